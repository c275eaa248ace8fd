/*
 * Joins a run of token cells into one text, and tests whether a text contains a given part.
 */
#include "solver/EquationText.h"

#include "engine/Engine.h"
#include "runtime/Strings.h"

namespace oz {

std::string JoinTokenRange(long first, long last) {
    std::string text;
    for (long i = first; i <= last; ++i) text += Tokens(i);
    return text;
}

bool Holds(const std::string& Text, const std::string& Part) {
    // A position above 0 means Part was found; 0 means it was not.
    return InStr(Text, Part) > 0;
}

}  // namespace oz
