#include "solver/Monomials.h"

#include <cctype>
#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "runtime/Strings.h"
#include "runtime/Table.h"
#include "solver/NumberText.h"

namespace oz {

namespace {

using Exponents = Array<float, 0, 10>;

// Called for a "^" that no letter took as its exponent mark: the slot of the letter read last in
// the text (0 before any) and the text after the "^".
using BareCaret = std::function<void(long slot, const std::string& after)>;

// Walks a letter text, adding each letter's exponent to its variable's slot times `sign`.
void ScanExponents(const std::string& text, float sign, Exponents& slots, const BareCaret& onBareCaret) {
    const long length = Len(text);
    long slot = 0;
    for (long i = 1; i <= length; ++i) {
        const std::string c = Mid(text, i, 1);
        if (IsLetter(c)) {
            slot = FindVariable(c);
            double d = 1;
            if (Mid(text, i + 1, 1) == "^") {
                if (Mid(text, i + 2, 1) != "-") {
                    d = LeadingValue(Mid(text, i + 2));
                    i += 2;
                } else {
                    d = -LeadingValue(Mid(text, i + 3));
                    i += 3;
                }
            }
            slots(slot) = static_cast<float>(slots(slot) + sign * d);
        } else if (c == "^") {
            onBareCaret(slot, Mid(text, i + 1));
            i += Mid(text, i + 1, 1) == "-" ? 2 : 1;
        }
    }
}

std::string NoBlanks(const std::string& s) {
    return Replace(s, " ", "");
}

}  // namespace

std::string MultiplyMonomialVars(const std::string& A, const std::string& B) {
    NextStepTag = 2;
    if (Left(A, 1) == "~" || Left(B, 1) == "~") {
        std::string a = Replace(A, "~", "");
        std::string b = Replace(B, "~", "");
        if (a.empty()) a = "1";
        if (b.empty()) b = "1";
        NextStepExplain =
            "When multiplying square roots multiply values under radical to form the new square root.";
        return "~" + Dt64(LeadingValue(a) * LeadingValue(b));
    }
    Exponents slots;
    if (!A.empty())
        ScanExponents(A, 1, slots, [&](long slot, const std::string& after) {
            slots(slot) = static_cast<float>(slots(slot) + LeadingValue(after));
        });
    if (!B.empty())
        ScanExponents(B, 1, slots, [&](long, const std::string& after) {
            slots(0) = static_cast<float>(slots(0) + LeadingValue(after));
        });
    if (A.empty() && B.empty()) return "";
    std::string product;
    for (long v = 1; v <= VarCount - 1; ++v)
        if (slots(v) != 0) product += NoBlanks(VarNames(v)) + "^" + Dt(slots(v));
    return product;
}

bool SharesVariable(const std::string& A, const std::string& B) {
    if (A.empty() || B.empty() || Holds(A, '~') || Holds(B, '~')) return false;
    Exponents above;
    Exponents below;
    ScanExponents(A, 1, above, [](long, const std::string&) {});
    ScanExponents(B, 1, below, [](long, const std::string&) {});
    for (long v = 1; v <= 10; ++v)
        if (above(v) != 0 && below(v) != 0) return true;
    return false;
}

std::string DivideMonomials(const std::string& NumTextIn, float Num, const std::string& DenText, float Den) {
    NextStepTag = 2;
    // A whole power on the number raises it before the fraction is reduced: 6^2/8 is 36/8, where
    // reducing first would raise 3/4's top alone; a negative one moves it below the bar, 6^-1 is
    // 1/6 exactly and not a rounded decimal.
    std::string NumText = NumTextIn;
    const bool negative = Mid(NumText, 1, 2) == "^-";
    if ((Den != 1 || negative) && Left(NumText, 1) == "^" && Num != 0) {
        std::size_t end = negative ? 2 : 1;
        const std::size_t digits = end;
        while (end < NumText.size() && std::isdigit(static_cast<unsigned char>(NumText[end]))) ++end;
        const double raised = Power(std::fabs(Num), LeadingValue(NumText.substr(digits, end - digits)));
        // 1 over eight digits cannot be written in the number texts: 6^-9 overflows.
        if (end > digits && negative && raised * std::fabs(Den) > kLargestWholeText) Raise(kOverflow);
        if (end > digits && raised * (negative ? std::fabs(Den) : 1) <= kLargestWholeText) {
            if (negative) {
                Den = static_cast<float>(raised * Den);
                Num = std::copysign(1.0F, Num);
            } else {
                Num = static_cast<float>(std::copysign(raised, Num));
            }
            NumText = NumText.substr(end);
        }
    }
    const std::string written = Dt(std::abs(Num)) + "/" + Dt(Den);
    int32_t maxDen = 0;
    // Whole parts are the exact fraction to reduce: the search alone would write 1592/8513 as the
    // nearby 1497/8005. A decimal answer rounds the quotient of the parts as written.
    const bool exact = !UseFraction || (Num == std::floor(Num) && Den == std::floor(Den));
    constexpr auto kNone = static_cast<float>(kLargestWholeText);
    std::string reduced = NumberToText(static_cast<float>(Divide(std::abs(Num), Den)), maxDen, true,
                                       exact ? std::abs(Num) : kNone, exact ? Den : kNone);
    // A letter term too small to show at the chosen places keeps its fraction: rounded, 2x/4111 at
    // three places would be 0x, its letter kept and its value lost, and 1/(999x) would be 0/x.
    if (!UseFraction && !RadicalFound && Num != 0 && LeadingValue(reduced) == 0 &&
        (HoldsLetter(NumText) || HoldsLetter(DenText)))
        reduced =
            Num == std::floor(Num) && Den == std::floor(Den) ? ReduceFraction(std::abs(Num), Den) : written;
    if (InStr(reduced, "/") == 0 && !RadicalFound) reduced += "/1";
    if (InStr(NumText, "~") > 0 || RadicalFound) return Dt(Num) + NumText;

    std::string top;
    std::string bottom;
    if (reduced != written) {
        const long bar = InStr(reduced, "/");
        top = NoBlanks(Left(reduced, bar - 1));
        bottom = NoBlanks(Mid(reduced, bar + 1));
    } else {
        top = PlainText(std::abs(Num));
        bottom = PlainText(Den);
    }
    if (bottom == "1") bottom.clear();

    Exponents slots;
    const double base = LeadingValue(top);
    ScanExponents(NumText, 1, slots, [&](long slot, const std::string& after) {
        const bool negative = Left(after, 1) == "-";
        const double e = LeadingValue(negative ? Mid(after, 2) : after);
        const double raised = negative ? Round(Power(base, -e), 5) : Power(base, e);
        slots(slot) = static_cast<float>(slots(slot) + raised);
    });
    ScanExponents(DenText, -1, slots, [](long, const std::string&) {});

    if (slots(0) > 0) top = PlainText(slots(0));
    bool letterWritten = false;
    for (long v = 1; v <= VarCount; ++v) {
        if (slots(v) > 0) {
            top += NoBlanks(VarNames(v)) + "^" + Dt(slots(v));
            letterWritten = true;
        } else if (slots(v) < 0) {
            bottom += NoBlanks(VarNames(v)) + "^" + Dt(std::abs(slots(v)));
            letterWritten = true;
        }
    }
    if (top.empty()) top = "1";
    if (!letterWritten) top += "^1";
    return NoBlanks(top) + (bottom.empty() ? "" : "/" + bottom);
}

}  // namespace oz
