#pragma once
// Small text tests shared by the simplifier family's rewrites.
#include <string>

#include "engine/Tables.h"

namespace oz::familytext {

inline bool Contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}
inline bool BeginsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The number of tokens Tokens(from) to Tokens(to) that hold a "/".
inline int CountSlashTokens(long from, long to) {
    int count = 0;
    for (long i = from; i <= to; ++i)
        if (Contains(Tokens(i), "/")) ++count;
    return count;
}

}  // namespace oz::familytext
