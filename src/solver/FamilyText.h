#pragma once
// Small text tests shared by the simplifier family's rewrites.
#include <string>

namespace oz::familytext {

inline bool Contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}
inline bool BeginsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The number of tokens Tokens(from) to Tokens(to) that hold a "/".
int CountSlashTokens(long from, long to);

}  // namespace oz::familytext
