#pragma once
// How the workspace works each topic: one row per topic number, naming when a box topic's boxes
// are ready, how Solve works its problem and how its examples are made. What a topic is (its text, input
// classes, limits, instruction, practice-test section) is the engine's topic table (engine/TopicTable.h);
// this table holds what the windows do with it, since the engine may not name the windows' functions.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace oz::frmPaper {

// The random walk of keys through the key filter that makes a typed topic's examples.
enum class WalkKind { None, Equation, Polynomial, Arithmetic };

// What an example rule is asked for, and for a box topic its six values: the boxes themselves in
// the workspace, plain texts for a practice-test line, so that one rule serves both.
class ExampleRequest {
  public:
    ExampleRequest(bool toList, int16_t complex) : toList(toList), complex(complex) {}

    const bool toList;      // a practice-test line, not the workspace
    const int16_t complex;  // kSimpleExample or kComplexExample

    // Every box a random digit, two when complex (box topics only).
    void FillBoxes();
    std::string Box(int box) const;
    void SetBox(int box, const std::string& text);
    // Emptied in the workspace, "?" on a test line: the value to be found.
    void Unknown(int box);

  private:
    std::array<std::string, 6> values_;
};

struct TopicWork {
    int16_t id = 0;
    // A box topic: whether its boxes hold what Solve needs, checked as they change. Null for a
    // typed topic, whose line the key filter judges.
    bool (*ready)() = nullptr;
    // Works the problem in the boxes or on the typed line, drawing its own steps. Null for the
    // topics the engine's chain works (solver/SolveProblem.h), which Solve tries first.
    void (*solve)() = nullptr;
    // The example: the test line, or the text to type (a box topic fills its boxes and lists).
    // Null when a walk makes the examples.
    std::string (*example)(ExampleRequest& request) = nullptr;
    WalkKind walk = WalkKind::None;
};

// Every topic's row, in order of number.
std::span<const TopicWork> TopicWorks();
// The row of a topic number; null when none.
const TopicWork* FindTopicWork(int16_t id);

// Create Graph and its menu item, for the topics whose problems can be graphed.
void EnableGraphCommands();

}  // namespace oz::frmPaper
