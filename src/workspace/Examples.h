#pragma once
// Example problems: a random problem of the topic's own kind, either put into the workspace and
// worked at once, or written as a numbered line of a practice test.
#include <cstdint>
#include <string>

namespace oz::frmPaper {

// Complexity of a generated example: short problems, or longer ones with more digits.
inline constexpr int16_t kSimpleExample = 0;
inline constexpr int16_t kComplexExample = 2;

// The Example command: a new problem, generated for TopicId, typed or filled, and solved.
void example_Click();
// Builds a problem for Topic; with ToList it becomes the next numbered line of the practice test,
// otherwise it goes into the workspace and Solve runs on it. Complex is 0 or 2.
void GenerateExample(int16_t Topic, bool ToList, int16_t Complex);
// The problem GenerateExample hands over: a test line in list mode; in the workspace the text to
// type (for a box topic the boxes and lists are filled and the text is never typed).
std::string ExampleText(int16_t Topic, bool ToList, int16_t Complex);
// Writes Text as the next practice-test line (ToList), or types it key by key into the
// workspace and runs Solve.
void ExampleChop(const std::string& Text, bool ToList);
// Types Text key by key into the workspace, as the student would (typed topics only). False when
// a key was refused, or the line reached the paper's edge or the typed problem's cells ran out
// before the end of Text.
bool RetypeProblem(const std::string& Text);
// Template with each capital letter replaced by a digit from 2 to 9, the same for every
// occurrence of one letter.
std::string create_example(const std::string& Template);

// A random walk of keys through the key filter, for the equation, polynomial and arithmetic
// topics. It ends when the line is long enough and well closed; a walk that cannot get there
// (under another topic's key rules) starts again from an empty line after kWalkMoves moves and
// gives up with the line as it stands after kWalkRestarts restarts.
inline constexpr int kWalkMoves = 1000;
inline constexpr int kWalkRestarts = 20;

struct WalkResult {
    std::string text;  // the markup of the typed line
    int moves = 0;     // moves of the last attempt
    int restarts = 0;
    bool gaveUp = false;
};

// True for the topics whose problems come from a walk.
bool IsWalkTopic(int16_t Topic);
// One walk for Topic, with the typed state reset before and after it.
WalkResult RandomWalk(int16_t Topic, int16_t Complex);

}  // namespace oz::frmPaper
