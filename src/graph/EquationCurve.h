#pragma once
// The curve of the equation that Solve hands over in GraphTokens: parsed once into term triples
// (coefficient, base, exponent) and markers, evaluated for each x of the view, with the root that
// the left-hand side's exponent asks for, drawn with its breaks and listed at every whole x. An
// equation whose left-hand side is a term of x is a vertical line.
#include <cstdint>
#include <string>

#include "graph/GraphView.h"
#include "platform/Surface.h"
#include "runtime/Table.h"

namespace oz {

// One entry of the curve's lists: empty, a text, or a number.
struct CurveEntry {
    enum class Kind : uint8_t { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string text;
    double number = 0;

    static CurveEntry Of(std::string t) { return {Kind::Text, std::move(t), 0}; }
    static CurveEntry Of(double n) { return {Kind::Number, {}, n}; }
    bool Empty() const { return kind == Kind::Empty; }
    bool Is(const char* t) const { return kind == Kind::Text && text == t; }
    // As a number: empty is 0, a text must read as a number (else run-time error 13).
    double Value() const;
};

using CurveList = Array<CurveEntry, 0, 100>;

// Where the coordinate list goes.
class ListSink {
  public:
    virtual ~ListSink() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& item) = 0;
};

class EquationCurve {
  public:
    CurveList WorkTerms, ParsedTerms, TermValues, ExpDenominators;
    int16_t RightStart = 0;
    int16_t ValueCount = 0;
    int16_t RootParity = 0;  // 0 not known, 1 even root, 2 odd root

    // Turns GraphTokens into ParsedTerms. A token list that needs more than 101 entries leaves
    // the lists empty, so the equation fails at every x.
    void ParseEquation();
    // Fills TermValues and ValueCount for x; raises a run-time error where the value fails.
    void EvaluateEquation(double X);
    void CheckExponentParity(int16_t Start);
    // Empties the four lists (the window's unload).
    void Clear();

    // Draws the equation's curve (or its vertical line) over the view and lists its whole points.
    void Draw(const GraphView& view, Surface& surface, ListSink& list);

  private:
    void DrawVerticalLine(const GraphView& view, Surface& surface, ListSink& list);
    void DrawCurve(const GraphView& view, Surface& surface, ListSink& list);
    // The group opened at `i`; returns the index after it and leaves its value in `value`.
    long EvaluateGroup(long i, double& value);
    // y of the right-hand side at x, before the left-hand side's root.
    double RightHandSide(double x, bool& negativeExponent);
};

// True when the hand-over is a vertical line (the left-hand side is a term of x).
bool IsVerticalLine();

}  // namespace oz
