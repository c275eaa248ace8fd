#pragma once
// The topic catalogue: the chooser's tree of categories, folders and topics, and its alphabetical
// index. The tree is built into any window's tree through a small sink, so that the chooser and
// the practice-test builder share one catalogue.
#include <cstdint>
#include <string>
#include <vector>

namespace oz {

struct CatalogueNode {
    const char* parentKey;  // "" for a category
    const char* key;        // "" for a topic; categories and folders have one
    const char* text;
    bool IsFolder() const { return *key != '\0'; }
};

// The 125 nodes in the order they are added: 14 categories, 12 folders and 99 topics.
const std::vector<CatalogueNode>& CatalogueNodes();

// A window's tree control as the catalogue fills it.
class TopicTreeSink {
  public:
    virtual ~TopicTreeSink() = default;
    virtual void Clear() = 0;
    // Adds a node under the node with key Relative (top level when empty); Key is empty for a
    // topic; Image is "book1" for a folder, "book2" for a topic.
    virtual void Add(const std::string& Relative, const std::string& Key, const std::string& Text,
                     const std::string& Image) = 0;
};

// Empties the tree and adds the catalogue; with ResetTopic the selected topic is cleared first.
void BuildTopicTree(TopicTreeSink& TreeView1, bool ResetTopic);

// The 99 topic texts in ascending character order: the chooser's index.
const std::vector<std::string>& IndexItems();
// The first index item that starts with Text, compared without regard to case; -1 when none.
int16_t SearchIndex(const std::string& Text);

}  // namespace oz
