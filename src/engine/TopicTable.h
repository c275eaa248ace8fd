#pragma once
// What the program knows of each topic a user can choose: one row per catalogue text, holding
// its folder in the chooser, its number, its input classes and limits, its instruction and its
// practice-test section. The rows stand in the chooser's order. How a topic is solved and how its
// examples are made is found from the number in the workspace's rows (workspace/TopicWork.h).
// Adding a topic: name its number in engine/TopicIds.h, add its row here where the chooser shows
// it, and add its row to workspace/TopicWork.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/TopicIds.h"

namespace oz {

// The chooser's folders, by the key its tree gives each; shell/Catalogue.cpp captions and nests
// them. A topic row names the folder that holds it.
inline constexpr const char* kFolderBasicOperations = "Tree1";
inline constexpr const char* kFolderMultiplesFactoring = "Tree2";
inline constexpr const char* kFolderRootsExponents = "Tree2.1";
inline constexpr const char* kFolderFractionsRatios = "Tree3";
inline constexpr const char* kFolderFractionMixedConversions = "Tree3Child";
inline constexpr const char* kFolderDecimalPercentNotations = "Tree3.1";
inline constexpr const char* kFolderScientificNotation = "Tree3.2";
inline constexpr const char* kFolderMeansMediansModesRanges = "Tree4";
inline constexpr const char* kFolderAnglesTriangles = "Tree5";
inline constexpr const char* kFolderPerimetersCircumferences = "Tree5.1";
inline constexpr const char* kFolderPerimeters = "Tree5Child1";
inline constexpr const char* kFolderCircumferences = "Tree5Child2";
inline constexpr const char* kFolderAreasVolumes = "Tree6";
inline constexpr const char* kFolderAreas = "Tree6Child";
inline constexpr const char* kFolderVolumes = "Tree6Child2";
inline constexpr const char* kFolderConversions = "Tree7";
inline constexpr const char* kFolderStandardConversions = "Tree7Child";
inline constexpr const char* kFolderLengths = "Tree7Child.1";
inline constexpr const char* kFolderWeights = "Tree7Child.2";
inline constexpr const char* kFolderStandardToMetric = "Tree7Child.3";
inline constexpr const char* kFolderMetricConversions = "Tree7Child2";
inline constexpr const char* kFolderMetricToStandard = "Tree7Child.4";
inline constexpr const char* kFolderTemperatureConversions = "Tree7Child3";
inline constexpr const char* kFolderGraphing = "Tree7.1";
inline constexpr const char* kFolderMiscellaneousFormulas = "Tree7.2";
inline constexpr const char* kFolderEquationsPolynomials = "Tree8";

// A topic as a practice-test section.
struct PracticeTestSection {
    const char* heading = nullptr;  // null: the topic's own text
    const char* suffix = "";        // after every problem line
    const char* mask = nullptr;     // input classes its typed examples obey; null keeps the mask
    int16_t varLimit = 0;
};

struct TopicEntry {
    std::string text;              // the catalogue text, matched exactly
    const char* folder = nullptr;  // the chooser's folder that shows it; null: not shown
    int16_t id = kNoTopic;
    const char* mask = nullptr;  // fourteen "0"/"1" characters, first one bit 13; null keeps the mask
    int16_t maxDigits = 5;
    int16_t varLimit = 0;
    const char* hint = nullptr;  // the instruction; null: "Enter a number." with a random example
    PracticeTestSection test;

    // Shown in the chooser (two texts without a folder are accepted from problem files only).
    bool InCatalogue() const { return folder != nullptr; }
};

// Every catalogue text with its values, in the chooser's order.
const std::vector<TopicEntry>& TopicTable();

// The row of a catalogue text (matched exactly, as the chooser and problem files give it); null
// when none.
const TopicEntry* FindTopic(const std::string& text);
// The first row of a topic number; null when none. Rows sharing a number agree on everything
// but their text and practice-test heading.
const TopicEntry* FindTopic(int16_t id);

}  // namespace oz
