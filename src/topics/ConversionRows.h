#pragma once
// The one-stage conversion pattern shared by the standard and the standard-metric converters:
// a fact, an instruction and a result, each converter being one row of data.
#include <string>

namespace oz {

struct ConversionFact {
    const char* line;
    const char* explain;
};

struct ConversionRow {
    ConversionFact fact;
    bool divide;  // divide by the factor, else multiply
    double factor;
    int places;  // places of the shown value; kUnrounded or kRoundSetting for the others
    const char* instructPrefix;
    const char* instructSuffix;
    const char* instructExplain;
    const char* resultMiddle;
    const char* resultEnd;
    const char* resultExplain;
};

inline constexpr bool kDivide = true;
inline constexpr bool kMultiply = false;
inline constexpr int kUnrounded = -1;
inline constexpr int kRoundSetting = -2;  // the user's rounding setting

// Writes the row's pairs for the typed value P (with the restatement and the drawing when
// standalone) and returns the value as shown.
double ConvertByRow(const std::string& P, const ConversionRow& row, bool Standalone);

}  // namespace oz
