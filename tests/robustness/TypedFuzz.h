#pragma once
// Random typing and Solving of the typed engine topics, shared by the seeded test and the fuzz
// target: keys go through the workspace's key filter exactly as a student's do, then the Solve chain runs,
// draws every step and answers its input boxes from a script. A run may end normally or with a run-time error
// (Solve's handler turns that into a message); anything else is a fault.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineTest.h"
#include "engine/TopicIds.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/BlankSurface.h"
#include "render/MarkupEngine.h"
#include "render/Paper.h"
#include "render/PaperHooks.h"
#include "render/PaperState.h"
#include "render/PrintLines.h"
#include "runtime/Number.h"
#include "runtime/Random.h"
#include "runtime/RuntimeError.h"
#include "shell/TopicChoice.h"
#include "solver/SolveProblem.h"
#include "workspace/Examples.h"
#include "workspace/frmPaper.h"

namespace oz::fuzz {

// Every topic typed into the workspace and worked by the engine.
inline const std::vector<int16_t> kTypedTopics = {kTopicFractionArithmetic,
                                                  kTopicExponents,
                                                  kTopicRoots,
                                                  kTopicExponentialNotation,
                                                  kTopicArithmetic,
                                                  kTopicSolvingEquations,
                                                  kTopicSimplifyingPolynomials,
                                                  kTopicEvaluatingPolynomials,
                                                  kTopicGraphLinearEquation,
                                                  kTopicAbsoluteValues,
                                                  kTopicComplexArithmetic,
                                                  kTopicNegativeExponents};

inline constexpr char kBackspace = '\b';

struct Case {
    int16_t topic = 0;
    std::string keys;                                 // as pressed, Backspace included
    std::vector<std::optional<std::string>> answers;  // input boxes, in order; nullopt is Cancel
    bool useFraction = true;
    int16_t roundDigits = 2;
    int16_t detail = 1;
    bool stepByStep = false;  // shown one step per Next Step click
};

// NotSolvable: the typed line leaves Solve switched off, so the student cannot press it.
enum class End { Solved, NotSolvable, RuntimeError, NoChain, GaveUp, Fault };

struct Outcome {
    End end = End::Solved;
    int error = 0;                      // the run-time error's number
    std::string errorText;              // and its message
    std::string typed;                  // the characters the filter let through
    std::string markup;                 // the typed line as the workspace lays it out
    std::string fault;                  // what went wrong, for End::Fault
    int steps = 0;                      // StepCount after the Solve
    std::vector<std::string> lines;     // the steps recorded
    std::vector<std::string> explains;  // and their explanations
    std::vector<std::string> messages;  // every message box shown, in order
    double solveSeconds = 0;            // the Solve alone, without typing or drawing the explanations
    bool overLimits = false;            // a line too long for the renderer was reported as such
    int refused = 0;                    // keys other than Backspace that did not land on the line
};

// A student who keeps cancelling a question that asks again and again gives up in the end; the
// Solve is then abandoned with the question still open, which is no fault of the program.
struct GaveUp {};

// A line the renderer refuses by design: longer than 3000 characters, or a numerator,
// denominator or radicand longer than 50.
inline bool OverDisplayLimits(const std::string& markup) {
    if (markup.size() > render::kLineCells) return true;
    for (std::size_t open = markup.find('#'); open != std::string::npos;) {
        const std::size_t close = markup.find('#', open + 1);
        if (close == std::string::npos) break;
        const auto [num, den] = render::SplitFraction(markup.substr(open + 1, close - open - 1));
        if (num.size() > render::kPartCells || den.size() > render::kPartCells) return true;
        open = markup.find('#', close + 1);
    }
    for (std::size_t open = markup.find('~'); open != std::string::npos;) {
        const std::size_t close = markup.find('~', open + 1);
        if (close == std::string::npos) break;
        if (close - open - 1 > render::kPartCells) return true;
        open = markup.find('~', close + 1);
    }
    return false;
}

class FuzzDialogs : public ScriptedDialogs {
  public:
    static constexpr int kPromptBudget = 40;
    std::vector<std::string> faults;
    int overLimitErrors = 0;
    std::string where;  // what was being drawn

    MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                         MsgIcon icon) override {
        // Running out of sheets is reported the same way but is the paper's limit, not a bad line.
        // A line over the renderer's limits is refused by design; the steps are read as they stand
        // when the error is shown, before the Solve thins them.
        if (text == kDisplayErrorText && !render::SheetsExhausted) {
            bool overLimits = OverDisplayLimits(where);
            for (long i = 1; i < StepCount && i <= 200; ++i)
                overLimits = overLimits || OverDisplayLimits(Steps(i));
            if (overLimits)
                ++overLimitErrors;
            else
                faults.push_back("display error" + where);
        }
        return ScriptedDialogs::MessageBox(text, title, buttons, icon);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        if (static_cast<int>(prompts.size()) >= kPromptBudget) throw GaveUp{};
        return ScriptedDialogs::InputBox(prompt, title, defaultText);
    }
};

// The catalogue text of a topic, as the chooser passes it on.
inline std::string TopicText(int16_t topic) {
    for (const TopicEntry& e : TopicTable())
        if (e.id == topic && e.InCatalogue()) return e.text;
    return {};
}

// The characters of each input class, in the order of the mask's bits from bit 0.
inline const std::vector<std::string>& ClassKeys() {
    static const std::vector<std::string> keys = {"0123456789", "+-", "*", "/", "^", "()", "=",
                                                  "xyabXt",     "~",  "|", ".", ",", ":",  "%"};
    return keys;
}

// The keys of every class a mask allows; digits come twice as often, as in real problems.
inline std::string AllowedKeys(int16_t mask) {
    std::string allowed;
    const auto& keys = ClassKeys();
    for (std::size_t bit = 0; bit < keys.size(); ++bit)
        if ((mask >> bit) & 1) allowed += keys[bit];
    if (mask & 1) allowed += keys[0];
    return allowed;
}

// The typed line as the workspace redraws it after each key, on a cleared first sheet. Keys stop
// being typed once the line reaches the right edge, which no line of fewer than twenty cells
// does, so shorter ones are drawn only before the Solve.
inline void DrawTypedLine(const std::string& markup) {
    PaperPage = 0;
    Desk().Sheet(0).Cls();
    Desk().Sheet(0).CurrentY = 81;
    if (auto* d = dynamic_cast<FuzzDialogs*>(&Ui())) d->where = " in the typed line " + markup;
    FPrintLine(markup, kFalse);
}

inline std::string Describe(const Case& c) {
    std::string s = "topic " + std::to_string(c.topic) + " keys \"";
    for (char k : c.keys) s += k == kBackspace ? std::string("<BS>") : std::string(1, k);
    s += "\" answers [";
    for (const auto& a : c.answers) s += (a ? "\"" + *a + "\"" : std::string("Cancel")) + " ";
    s += "] fraction " + std::to_string(c.useFraction) + " round " + std::to_string(c.roundDigits) +
         " detail " + std::to_string(c.detail) + (c.stepByStep ? " step by step" : "");
    return s;
}

// Starts a case from the state the program starts with, the topic chosen from the catalogue.
inline void StartCase(const Case& c, FuzzDialogs& dialogs) {
    test::ResetEngineState();
    frmSelect::TreeViewSelect(TopicText(c.topic));
    UseFraction = c.useFraction;
    RoundDigits = c.roundDigits;
    DetailLevel = c.detail;
    for (const auto& a : c.answers) dialogs.inputs.push_back(a);
    for (int page = 0; page < PaperHooks::kSheetCount; ++page) Desk().Sheet(page).Cls();
}

// Solve on the typed line, its steps drawn, then every explanation drawn as the explanation
// window would.
inline void Solve(const Case& c, Outcome& out, FuzzDialogs& dialogs) {
    dialogs.where = " in the steps";
    const auto start = std::chrono::steady_clock::now();
    try {
        if (!SolveTypedProblem(TopicId, c.stepByStep, true)) out.end = End::NoChain;
    } catch (const RuntimeError& e) {
        out.end = End::RuntimeError;
        out.error = e.Number();
        out.errorText = e.what();
        // A Solve that fills the step store or the recursion guard is one that would never end.
        if (e.Number() == kOutOfStackSpace) dialogs.faults.push_back("runaway recursion");
        if (e.Number() == kSubscriptOutOfRange && StepCount >= 200)
            dialogs.faults.push_back("step store full");
    } catch (const GaveUp&) {
        out.end = End::GaveUp;
    }
    out.solveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Next Step, clicked until the check mark; nothing handles an error raised there.
    if (c.stepByStep && out.end == End::Solved) {
        while (CurStep > 0 && CurStep < StepCount - 1 && !render::SheetsExhausted) {
            ++CurStep;
            dialogs.where = " in step " + std::to_string(CurStep) + " " + Steps(CurStep);
            DisplaySteps();
        }
    }
    out.steps = StepCount;
    for (long i = 1; i < StepCount && i <= 200; ++i) {
        out.lines.push_back(Steps(i));
        out.explains.push_back(StepExplains(i));
    }
    BlankSurface window;
    window.FontSize = 10;
    for (long i = 1; i < StepCount && i <= 200; ++i) {
        dialogs.where = " in the explanation " + StepExplains(i);
        FPrintLine2(StepExplains(i), window);
    }
}

// Types the case's keys and Solves, as the workspace would, and reports how it ended.
inline Outcome RunCase(const Case& c) {
    auto owned = std::make_unique<FuzzDialogs>();
    FuzzDialogs& dialogs = *owned;
    SetDialogs(std::move(owned));
    bool solveEnabled = false;
    Hooks().SetSolveEnabled = [&solveEnabled](bool on) { solveEnabled = on; };
    Outcome out;
    try {
        StartCase(c, dialogs);
        std::string markup;
        for (char key : c.keys) {
            if (LineEndX >= 730 && key != kBackspace) {
                ++out.refused;
                continue;
            }
            // The workspace's own filter, without drawing: it returns the line's markup, and its
            // layout pass switches Solve.
            int16_t ascii = static_cast<unsigned char>(key);
            markup = frmPaper::FormFilter(ascii, true);
            if (!frmPaper::KeyAccepted && key != kBackspace) ++out.refused;
            if (InputCharCount >= 20) DrawTypedLine(markup);
        }
        DrawTypedLine(markup);
        out.markup = markup;
        for (long i = 0; i < InputCharCount; ++i) out.typed += InputChars(i);
        if (solveEnabled)
            Solve(c, out, dialogs);
        else
            out.end = End::NotSolvable;
        out.overLimits = dialogs.overLimitErrors > 0;
        for (const auto& m : dialogs.messages) out.messages.push_back(m.title + ": " + m.text);
        if (!dialogs.faults.empty()) {
            out.end = End::Fault;
            out.fault = dialogs.faults.front();
        }
    } catch (const std::exception& e) {
        out.end = End::Fault;
        out.fault = std::string("exception: ") + e.what();
    } catch (...) {
        out.end = End::Fault;
        out.fault = "unknown exception";
    }
    SetDialogs(nullptr);
    Hooks().SetSolveEnabled = nullptr;
    return out;
}

// What the Solve command shows for a run-time error other than an overflow or a division by 0.
inline constexpr const char* kFormatMessage = "The format of the entered problem was not recognized.";

inline bool ShowsFormatMessage(int errorNumber) {
    return errorNumber != kOverflow && errorNumber != kDivisionByZero;
}

// The engine adds at most 20 fractions in one sum; more end in the format message by design.
// Fraction Arithmetic counts each whole number as a fraction, the other topics all of them as one.
inline constexpr int kFractionsInASum = 20;

// The terms of a typed line without parentheses: one more than the operators after its first key.
inline int TermsOfTypedLine(const std::string& typed) {
    int terms = 1;
    for (std::size_t k = 1; k < typed.size(); ++k)
        if (typed[k] == '+' || typed[k] == '-' || typed[k] == '*') ++terms;
    return terms;
}

// The fractions a sum of the typed line adds, as the topic counts them.
inline int FractionsOfTypedLine(int16_t topic, const std::string& typed) {
    const int terms = TermsOfTypedLine(typed);
    if (topic == kTopicFractionArithmetic) return terms;
    const auto bars = static_cast<int>(std::count(typed.begin(), typed.end(), '/'));
    return bars + (terms > bars ? 1 : 0);
}

// A line holds at most 51 groups: more, once the powers of a value are written out as factors
// (x^9(x^9+x^8+x^7+x^6) at x=1), end in the format message by design.
inline constexpr int kGroupsInALine = 51;

// The groups of a line once the powers of its groups are written out as factors: (-7)^3^ is three.
inline int GroupsWrittenOut(const std::string& line) {
    int groups = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '(') ++groups;
        if (line[k] == ')' && k + 2 < line.size() && line[k + 1] == '^' &&
            std::isdigit(static_cast<unsigned char>(line[k + 2])))
            groups += std::atoi(line.c_str() + k + 2) - 1;
    }
    return groups;
}

// Solve runs only on a line the key filter accepted: the format message is no answer to it, but
// for a sum of more fractions than the engine adds, or a line of more groups than it holds. What went
// wrong, nothing when the case ended otherwise.
inline std::optional<std::string> FormatMessageFault(const Case& c, const Outcome& out) {
    if (out.end != End::RuntimeError || !ShowsFormatMessage(out.error)) return std::nullopt;
    if (out.error == kSubscriptOutOfRange && FractionsOfTypedLine(c.topic, out.typed) > kFractionsInASum)
        return std::nullopt;
    // A product of groups multiplied out can make a sum of more fractions than were typed.
    if (out.error == kSubscriptOutOfRange && !out.lines.empty() &&
        std::count(out.lines.back().begin(), out.lines.back().end(), '#') / 2 > kFractionsInASum)
        return std::nullopt;
    if (out.error == kSubscriptOutOfRange && !out.lines.empty() &&
        GroupsWrittenOut(out.lines.back()) > kGroupsInALine)
        return std::nullopt;
    return "format message (run-time error " + std::to_string(out.error) + ")";
}

// A random case for one topic: mostly keys of the topic's classes, now and then a Backspace or a
// key of a class it refuses, and a few answers for input boxes.
template <class Gen>
Case RandomCase(int16_t topic, Gen& gen) {
    Case c;
    c.topic = topic;
    frmSelect::TreeViewSelect(TopicText(topic));
    const std::string allowed = AllowedKeys(InputMask);
    const std::string stray = "+-*/^()=x~|.,:%[]# ";
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    const int length = 1 + pick(pick(4) == 0 ? 60 : 20);
    for (int k = 0; k < length; ++k) {
        const int roll = pick(100);
        if (roll < 4)
            c.keys += kBackspace;
        else if (roll < 7)
            c.keys += stray[pick(static_cast<int>(stray.size()))];
        else
            c.keys += allowed[pick(static_cast<int>(allowed.size()))];
    }
    const int answers = pick(6);
    for (int k = 0; k < answers; ++k) {
        const int roll = pick(10);
        if (roll == 0)
            c.answers.push_back(std::nullopt);
        else if (roll == 1)
            c.answers.push_back(std::string());
        else if (roll == 2)
            c.answers.push_back(std::string(1, "xyab"[pick(4)]));
        else if (roll == 3)
            c.answers.push_back(std::to_string(pick(2000) - 1000) + "." + std::to_string(pick(100)));
        else
            c.answers.push_back(std::to_string(pick(41) - 20));
    }
    c.useFraction = pick(2) == 0;
    c.roundDigits = static_cast<int16_t>(1 + pick(5));
    c.detail = static_cast<int16_t>(1 + pick(3));
    c.stepByStep = pick(3) == 0;
    return c;
}

// An example problem of the topic, simple or complex, typed as the Example command types it,
// with the settings and answers of a random case.
template <class Gen>
Case ExampleCase(int16_t topic, Gen& gen) {
    Case c = RandomCase(topic, gen);
    const bool complex = std::uniform_int_distribution<int>(0, 1)(gen) == 1;
    c.keys =
        frmPaper::ExampleText(topic, false, complex ? frmPaper::kComplexExample : frmPaper::kSimpleExample);
    return c;
}

// Keys of shapes that random typing seldom reaches, one of those the topic's keys allow:
// numbers with many small factors raised to high powers, whose factors written out pass a hundred;
// a negative exponent in parentheses, 2^-(8), with a minus or a second pair inside now and then; a
// sum of about twenty fractions; fractions whose numerators carry powers between a factor and a
// parenthesis. The key filter decides what reaches the line; the settings are a random case's.
template <class Gen>
Case ShapeCase(int16_t topic, Gen& gen) {
    Case c = RandomCase(topic, gen);
    const std::string allowed = AllowedKeys(InputMask);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    auto has = [&](char key) { return allowed.find(key) != std::string::npos; };
    auto number = [&](int digits) {
        std::string text(1, static_cast<char>('1' + pick(9)));
        for (int d = 1; d < digits; ++d) text += static_cast<char>('0' + pick(10));
        return text;
    };
    enum Shape { kPowers, kNegativeExponent, kFractionSum, kFractionPowers };
    std::vector<Shape> shapes;
    if (has('^') && has('*')) shapes.push_back(kPowers);
    if (has('^') && has('-') && has('(')) shapes.push_back(kNegativeExponent);
    if (topic == kTopicFractionArithmetic) shapes.push_back(kFractionSum);
    // Only two topics take all of these keys: there the shape is drawn twice as often as the others.
    if (has('^') && has('*') && has('/') && has('(') && has('-'))
        shapes.insert(shapes.end(), 2, kFractionPowers);
    if (shapes.empty()) return c;
    // Each draw in a statement of its own, so that every build makes the same keys.
    std::string keys;
    switch (shapes[static_cast<std::size_t>(pick(static_cast<int>(shapes.size())))]) {
        case kPowers:
            for (int k = 0, factors = 1 + pick(3); k < factors; ++k) {
                if (k > 0) keys += "*";
                // A digit and zeros (8000000 has 15 prime factors) to a high power, or any number.
                keys += pick(2) == 0 ? number(1) + std::string(static_cast<std::size_t>(3 + pick(4)), '0')
                                     : number(1 + pick(7));
                keys += "^";
                keys += static_cast<char>('6' + pick(4));
            }
            break;
        case kNegativeExponent: {
            if (pick(3) == 0) keys = "1+";
            keys += number(1 + pick(3)) + "^-";
            const auto pairs = static_cast<std::size_t>(1 + pick(2));
            keys += std::string(pairs, '(');
            if (pick(4) == 0) keys += "-";
            keys += number(1 + pick(4)) + std::string(pairs, ')');
            if (pick(3) == 0) keys += "*3";
            break;
        }
        case kFractionSum:
            for (int k = 0, count = kFractionsInASum - 2 + pick(5); k < count; ++k) {
                if (k > 0) keys += "+";
                keys += number(1) + "/";
                keys += number(1 + pick(2));
            }
            break;
        case kFractionPowers: {
            // A factor, a number in parentheses or a difference in front, two or three fractions whose
            // numerators carry a power (0 now and then), and a parenthesis after them.
            const int front = pick(4);
            if (front == 0) keys = number(1) + "*";
            if (front == 1) {
                keys = pick(2) == 0 ? "(-" : "(";
                keys += number(1) + ")*";
            }
            if (front == 2) {
                keys = "(" + number(1) + "-";
                keys += number(1) + "*";
                keys += number(1) + ")*";
            }
            for (int k = 0, count = 2 + pick(2); k < count; ++k) {
                keys += number(1) + "^";
                keys += static_cast<char>('0' + pick(4));
                keys += "/" + number(1 + pick(2));
                keys += "*";
            }
            keys += "(" + number(1);
            if (pick(2) == 0) {
                keys += "-" + number(1);
                keys += "*" + number(1);
            }
            keys += ")";
            break;
        }
    }
    c.keys = keys;
    return c;
}

}  // namespace oz::fuzz
