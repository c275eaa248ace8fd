#include "topics/PlaceValueTopics.h"

#include <cmath>

#include "engine/State.h"
#include "render/Paper.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "topics/TopicFrame.h"

namespace oz {

namespace {

// Place words by place counted from the right (index 1 is the ones).
const char* const kPlaceWords[] = {"",
                                   " one",
                                   " ten",
                                   " hundred",
                                   " thousand",
                                   " ten thousand",
                                   " hundred thousand",
                                   " million",
                                   " ten million",
                                   " hundred million",
                                   " billion"};

// Places up to the ten thousands move to a second line once the first is this long.
constexpr long kFirstLineLength = 60;

const char* const kRoundingRule =
    "If a number is 5 or greater, it rounds up.  If it is less than 5, it rounds down.";

}  // namespace

void SolveExpandedNotation(const std::string& P) {
    Restate(P);
    const std::string D = NumText(std::fabs(NumberOf(P)));
    const long n = Len(D);
    // A negative number is the opposite of its places: -5 is -(5 ones), not 5 ones.
    const bool negative = NumberOf(P) < 0;
    std::string first = negative ? "-(" : "", second;
    for (long j = 1; j <= n; ++j) {
        const long k = n - j + 1;
        std::string& line = (k >= 6 || Len(first) <= kFirstLineLength) ? first : second;
        const std::string digit = Mid(D, j, 1);
        line += digit + (k <= 10 ? kPlaceWords[k] : "");
        if (digit != "1") line += "s";
        if (k > 1) line += ", ";
    }
    if (negative) (second.empty() ? first : second) += ")";
    AddStep(first, P + " in expanded notation.");
    if (!second.empty()) AddStep(second, P + " in expanded notation.");
    DisplaySteps();
}

void RoundToPlace(const std::string& P, const std::string& Place) {
    Restate(P);
    FPrintLine("", 0);
    const std::string W = Place == "1000" ? "thousand" : Place == "100" ? "hundred" : "ten";
    const std::string heading = P + " rounded to the nearest " + W + ":";
    // The digits kept are those of the whole part as typed: rounding the number to a whole one
    // first would round twice (149.6 would reach 200).
    const int32_t x = WholeValue(Fix(NumberOf(P)));
    const int32_t p = WholeValue(Place);
    if (p < std::abs(static_cast<int64_t>(x))) {
        const std::string D = WholeText(x);
        const long keep = Len(D) - Len(Place);
        std::string R = Left(D, keep + 1);
        if (NumberOf(Mid(D, keep + 2, 1)) >= 5) R = WholeText(static_cast<int64_t>(WholeValue(R)) + 1);
        R += std::string(static_cast<size_t>(Len(Place) - 1), '0');
        AddStep(heading, "Find the " + W + " position in the number and round.");
        AddStep(R, P + " rounded to the nearest " + W + " is " + R + ".");
    } else {
        AddStep(heading, kRoundingRule);
        if (NumberOf(Place) / 2 > NumberOf(P)) {
            AddStep("0", P + " rounded to the nearest " + W + " is 0.");
        } else {
            AddStep(Place, P + " rounded to the nearest " + W + " is " + Place + ".");
        }
    }
    DisplaySteps();
}

void RoundToDecimals(const std::string& P, const std::string& PlaceWord, const std::string& Digits) {
    struct Rounding {
        const char* word;
        long threshold;  // decimals from which a tie is nudged upward
        const char* format;
        const char* explain;
    };
    static const Rounding kRoundings[] = {
        {"whole number", 1, "", "Round to the nearest whole number (no decimal places)."},
        {"tenth", 1, "#.0", "Round to the nearest tenth (one digit after the decimal point)."},
        {"hundredth", 2, "#.#0", "Round to the nearest hundredth (two digits after the decimal point)."},
        {"thousandth", 3, "#.##0", "Round to the nearest thousandth (three digits after the decimal point)."},
    };
    const Rounding* rounding = nullptr;
    for (const Rounding& r : kRoundings) {
        if (PlaceWord == r.word) rounding = &r;
    }
    if (rounding == nullptr) Raise(kInvalidArgument);

    Restate(P);
    const long point = InStrRev(P, ".");
    const long decimals = point > 0 ? Len(P) - point : 0;
    FPrintLine("", 0);
    AddStep(P + " rounded to the nearest " + PlaceWord + ":", kRoundingRule);
    // A trailing 1 lifts a number that ends exactly halfway just above the tie, so it rounds up
    // as taught rather than to the even digit.
    const std::string nudged = decimals >= rounding->threshold ? P + "1" : P;
    const double r = Round(NumberOf(nudged), WholeValue(Digits));
    AddStep(*rounding->format ? Format(r, rounding->format) : NumText(r), rounding->explain);
    DisplaySteps();
}

}  // namespace oz
