#include "topics/CompareTopics.h"

#include <algorithm>
#include <string>

#include "platform/Surface.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "runtime/Strings.h"
#include "topics/TopicFrame.h"

namespace oz {

namespace {

// The axis runs along this y; ticks span 5 pixels either side and labels hang below them.
constexpr double kAxisY = 150;
constexpr double kTickTop = 145, kTickBottom = 155, kLabelTop = 158;
// The steps drawn after the figure start this much lower.
constexpr double kFigureHeight = 46;

void Tick(Surface& sheet, double x) {
    sheet.Line(x, kTickTop, x, kTickBottom, sheet.ForeColor);
}

// The value as a number prints: a blank before it unless negative, and one after. It is
// placed by the width of its digits at 7 pixels each.
void Label(Surface& sheet, double x, double value) {
    const std::string digits = NumText(value);
    sheet.CurrentX = x + 8 - 7 * static_cast<double>(Len(digits));
    sheet.CurrentY = kLabelTop;
    sheet.Print((value < 0 ? "" : " ") + digits + " ");
}

}  // namespace

void CompareValues(double A, double B) {
    const std::string a = NumText(A), b = NumText(B);
    Restate(a + " ? " + b);
    if (A == B) {
        AddStep(a + " = " + b,
                a + " equals " + b + " because they both appear at the same location on a number line.");
    } else if (A > B) {
        AddStep(a + " > " + b, a + " is greater than " + b + " because " + a +
                                   " appears further right on a number line than " + b + ".");
    } else {
        AddStep(a + " < " + b, a + " is less than " + b + " because " + a +
                                   " appears further left on a number line than " + b + ".");
    }
    DrawNumberLine(A, B);
    DisplaySteps();
}

void DrawNumberLine(double A, double B) {
    Surface& sheet = PaperSheet(0);
    const double x0 = sheet.CurrentX, y0 = sheet.CurrentY;
    const double L = std::min(A, B), H = std::max(A, B);
    sheet.DrawWidth = 2;
    const Color ink = sheet.ForeColor;
    sheet.Line(150, kAxisY, 550, kAxisY, ink);
    sheet.Line(150, kAxisY, 155, 155, ink);
    sheet.Line(150, kAxisY, 155, 145, ink);
    sheet.Line(550, kAxisY, 545, 145, ink);
    sheet.Line(550, kAxisY, 545, 155, ink);
    Tick(sheet, 350);
    sheet.CurrentX = 345;
    sheet.CurrentY = kLabelTop;
    sheet.Print("0", false);

    const bool sameSide = L != 0 && H != 0 && L != H && (L < 0) == (H < 0);
    if (sameSide) {
        const bool negative = H < 0;
        Tick(sheet, 217);
        if (negative) Label(sheet, 217, L);
        Tick(sheet, 284);
        if (negative) Label(sheet, 284, H);
        Tick(sheet, 417);
        if (!negative) Label(sheet, 417, L);
        Tick(sheet, 484);
        if (!negative) Label(sheet, 484, H);
    } else {
        Tick(sheet, 250);
        if (L < 0) Label(sheet, 250, L);
        Tick(sheet, 450);
        if (H > 0) Label(sheet, 450, H);
    }
    sheet.CurrentX = x0;
    sheet.CurrentY = y0 + kFigureHeight;
}

}  // namespace oz
