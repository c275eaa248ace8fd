#pragma once
// The number of members of an aggregate, for tests that check a list keeps up with a struct.
#include <cstddef>

namespace oz::testing {

// Converts to any member's type: the number of these an aggregate takes is its number of members.
struct AnyMember {
    template <class T>
    operator T() const;
};
template <class T, class... Members>
constexpr std::size_t MemberCount() {
    if constexpr (requires { T{Members{}..., AnyMember{}}; }) {
        return MemberCount<T, Members..., AnyMember>();
    } else {
        return sizeof...(Members);
    }
}

}  // namespace oz::testing
