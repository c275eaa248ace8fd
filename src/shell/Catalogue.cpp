/*
 * Builds the topic chooser's tree from the folder table and the topic table, caches it, and
 * derives an alphabetical index with a prefix search over it. TreeNodes walks the topic rows once
 * and adds each folder chain just before the first topic that needs it. Nodes keeps that result in
 * a function-local static built on the first call. BuildTopicTree replays the cached nodes into
 * any sink, and IndexItems keeps the sorted topic texts that SearchIndex scans.
 */
#include "shell/Catalogue.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "engine/TopicTable.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

// The chooser's categories (no parent) and folders: parent key, own key, caption. A topic's row
// in the topic table names its folder (engine/TopicTable.h); the rows' order is the tree's order.
const CatalogueNode kFolders[] = {
    {"", kFolderBasicOperations, "Basic Operations"},
    {"", kFolderMultiplesFactoring, "Multiples/Factoring"},
    {"", kFolderRootsExponents, "Roots/Exponents"},
    {"", kFolderFractionsRatios, "Fractions/Ratios"},
    {kFolderFractionsRatios, kFolderFractionMixedConversions, "Fraction/Mixed Conversions"},
    {"", kFolderDecimalPercentNotations, "Decimal/Percent Notations"},
    {"", kFolderScientificNotation, "Scientific Notation"},
    {"", kFolderMeansMediansModesRanges, "Means(Averages)/Medians/Modes/Ranges"},
    {"", kFolderAnglesTriangles, "Angles/Similar Triangles/Pythagorean Theorem"},
    {"", kFolderPerimetersCircumferences, "Perimeters/Circumferences"},
    {kFolderPerimetersCircumferences, kFolderPerimeters, "Perimeters"},
    {kFolderPerimetersCircumferences, kFolderCircumferences, "Circumferences"},
    {"", kFolderAreasVolumes, "Areas/Volumes"},
    {kFolderAreasVolumes, kFolderAreas, "Areas"},
    {kFolderAreasVolumes, kFolderVolumes, "Volumes"},
    {"", kFolderConversions, "Standard/Metric/Temperature Conversions"},
    {kFolderConversions, kFolderStandardConversions, "Standard Conversions"},
    {kFolderStandardConversions, kFolderLengths, "Lengths"},
    {kFolderStandardConversions, kFolderWeights, "Weights"},
    {kFolderStandardConversions, kFolderStandardToMetric, "Standard To Metric Conversions"},
    {kFolderConversions, kFolderMetricConversions, "Metric Conversions"},
    {kFolderMetricConversions, kFolderMetricToStandard, "Metric To Standard Conversions"},
    {kFolderConversions, kFolderTemperatureConversions, "Temperature Conversions"},
    {"", kFolderGraphing, "Graphing"},
    {"", kFolderMiscellaneousFormulas, "Miscellaneous Formulas"},
    {"", kFolderEquationsPolynomials, "Equations/Polynomials"},
};

// The tree in the order it is added: each topic row in turn, its folder (and that folder's
// parents) added just before the first topic that needs it, so a parent comes before its children.
std::vector<CatalogueNode> TreeNodes() {
    std::vector<CatalogueNode> nodes;
    std::vector<std::string_view> added;
    // Takes itself as self because a lambda cannot name itself to recurse. The added list keeps
    // each folder to one entry however many topics use it. Example: the first Lengths topic adds
    // Conversions, then Standard Conversions, then Lengths; a later Weights topic adds only
    // Weights.
    auto addFolder = [&](auto& self, std::string_view key) -> void {
        if (std::find(added.begin(), added.end(), key) != added.end()) return;
        const auto* folder = std::find_if(std::begin(kFolders), std::end(kFolders),
                                          [key](const CatalogueNode& f) { return f.key == key; });
        if (folder == std::end(kFolders)) return;  // a folder the tree does not have: CatalogueTest says so
        // The parent goes in before this folder is pushed, so each parent key names a node already
        // added. A category's empty parent key ends the recursion.
        if (*folder->parentKey != '\0') self(self, folder->parentKey);
        nodes.push_back(*folder);
        added.push_back(key);
    };
    for (const TopicEntry& topic : TopicTable()) {
        if (!topic.InCatalogue()) continue;
        addFolder(addFolder, topic.folder);
        // The empty key is what IsFolder reads as a topic, and the parent is the topic's folder.
        // The text points into the topic row's string, so that row must outlive the cached tree.
        nodes.push_back({topic.folder, "", topic.text.c_str()});
    }
    return nodes;
}

const std::vector<CatalogueNode>& Nodes() {
    static const std::vector<CatalogueNode> nodes = TreeNodes();
    return nodes;
}

std::vector<std::string> SortedTopics() {
    std::vector<std::string> items;
    for (const CatalogueNode& node : Nodes()) {
        if (!node.IsFolder()) items.emplace_back(node.text);
    }
    // Sorting strings compares character codes, so the order is case-sensitive and any text
    // starting with an upper-case letter comes before one starting with a lower-case letter.
    std::sort(items.begin(), items.end());
    return items;
}

}  // namespace

const std::vector<CatalogueNode>& CatalogueNodes() {
    return Nodes();
}

void BuildTopicTree(TopicTreeSink& TreeView1, bool ResetTopic) {
    TreeView1.Clear();
    // The tree is emptied first so that a rebuild does not add every node a second time.
    if (ResetTopic) TopicId = kNoTopic;
    for (const CatalogueNode& node : Nodes()) {
        TreeView1.Add(node.parentKey, node.key, node.text, node.IsFolder() ? "book1" : "book2");
    }
}

const std::vector<std::string>& IndexItems() {
    static const std::vector<std::string> items = SortedTopics();
    return items;
}

int16_t SearchIndex(const std::string& Text) {
    const std::string wanted = LCase(Text);
    const std::vector<std::string>& items = IndexItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // Only the first Text.size() characters of each item are lowered and compared, so an empty
        // Text matches item 0 of a non-empty index. The match is the first in the case-sensitive
        // order: with "Area" and "angle" both present, "a" finds "Area".
        if (LCase(items[i].substr(0, wanted.size())) == wanted) return static_cast<int16_t>(i);
    }
    return -1;
}

}  // namespace oz
