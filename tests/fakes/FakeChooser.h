#pragma once
// A topic chooser without widgets: it records what the chooser's logic does to its controls and
// plays the user's part while it is shown modally.
#include <functional>
#include <string>
#include <vector>

#include "shell/frmSelect.h"

namespace oz {

class FakeChooser : public frmSelect::SelectWindow, public TopicTreeSink {
  public:
    struct Node {
        std::string parent, key, text, image;
    };

    FakeChooser() { frmSelect::SetWindow(this); }
    ~FakeChooser() override { frmSelect::SetWindow(nullptr); }

    // What the user does while the chooser is shown.
    std::function<void()> whileShown;

    std::vector<Node> nodes;
    int clears = 0;
    int creates = 0;
    int destroys = 0;
    int showings = 0;
    std::string highlighted;
    std::string text1;
    int16_t listIndex = -1;
    int16_t tab = -1;

    // The user moves the tree's highlight (mouse or key): the control raises a node click.
    void MoveHighlight(const std::string& text) {
        highlighted = text;
        frmSelect::TreeView1_NodeClick(text);
    }
    // The user types into the search box.
    void Type(const std::string& text) { SetText1(text); }
    void PressKey(void (*event)(int16_t&), int16_t key) { event(key); }

    std::string ListText() const { return listIndex < 0 ? "" : IndexItems()[listIndex]; }

    TopicTreeSink& TreeView1() override { return *this; }
    std::string SelectedNodeText() const override { return highlighted; }
    int16_t ListIndex() const override { return listIndex; }
    void SetListIndex(int16_t index) override { listIndex = index; }
    void SetText1(const std::string& text) override {
        if (text == text1) return;
        text1 = text;
        frmSelect::Text1_Change(text);
    }
    void SetTab(int16_t t) override { tab = t; }

    void Clear() override {
        nodes.clear();
        highlighted.clear();
        ++clears;
    }
    void Add(const std::string& relative, const std::string& key, const std::string& text,
             const std::string& image) override {
        nodes.push_back({relative, key, text, image});
    }

  protected:
    void Create() override {
        ++creates;
        text1.clear();
        listIndex = -1;
        highlighted.clear();
    }
    void Destroy() override { ++destroys; }
    void ShowModal() override {
        ++showings;
        if (whileShown) whileShown();
    }
};

}  // namespace oz
