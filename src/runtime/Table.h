#pragma once
// Fixed-size tables with explicit lower and upper bounds in every dimension, as the program's
// state is laid out: an index outside raises run-time error 9, never a resize.
#include <array>
#include <cstddef>
#include <cstdint>

#include "runtime/RuntimeError.h"

namespace oz {

template <long Lo, long Hi>
struct Dim {
    static_assert(Hi >= Lo);
    static constexpr long lo = Lo;
    static constexpr long hi = Hi;
    static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);
};

template <class T, class... Dims>
class Table {
    static_assert(sizeof...(Dims) >= 1);

  public:
    static constexpr std::size_t kSize = (Dims::size * ...);
    static constexpr int kRank = sizeof...(Dims);

    template <class... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == sizeof...(Dims), "wrong number of subscripts");
        return data_[Offset(static_cast<long>(idx)...)];
    }
    template <class... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == sizeof...(Dims), "wrong number of subscripts");
        return data_[Offset(static_cast<long>(idx)...)];
    }

    // Bounds of dimension d (0-based), like LBound/UBound.
    static constexpr long Lower(int d = 0) { return kLowers[d]; }
    static constexpr long Upper(int d = 0) { return kUppers[d]; }

    void Fill(const T& value) { data_.fill(value); }
    T* begin() { return data_.data(); }
    T* end() { return data_.data() + kSize; }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + kSize; }

  private:
    static constexpr std::array<long, sizeof...(Dims)> kLowers{Dims::lo...};
    static constexpr std::array<long, sizeof...(Dims)> kUppers{Dims::hi...};
    static constexpr std::array<std::size_t, sizeof...(Dims)> kSizes{Dims::size...};

    template <class... I>
    static std::size_t Offset(I... idx) {
        const std::array<long, sizeof...(Dims)> at{idx...};
        std::size_t offset = 0;
        for (std::size_t d = 0; d < at.size(); ++d) {
            if (at[d] < kLowers[d] || at[d] > kUppers[d]) Raise(kSubscriptOutOfRange);
            offset = offset * kSizes[d] + static_cast<std::size_t>(at[d] - kLowers[d]);
        }
        return offset;
    }

    std::array<T, kSize> data_{};
};

// One-dimensional shorthand: Array<std::string, 0, 2000> is String(0 To 2000).
template <class T, long Lo, long Hi>
using Array = Table<T, Dim<Lo, Hi>>;

}  // namespace oz
