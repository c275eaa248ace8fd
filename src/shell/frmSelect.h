#pragma once
// The topic chooser "Choose problem type:": its events, the topic it puts back when cancelled,
// and the window it runs in. The Qt dialog (src/shell/qt/) implements SelectWindow and forwards
// its events here; tests install a fake.
#include <cstdint>
#include <string>

#include "platform/Windows.h"
#include "shell/Catalogue.h"

namespace oz {

// The chooser was last closed without a choice; read and cleared by the commands that open it.
inline bool SelectCancelled = false;

namespace frmSelect {

// The chooser has not yet produced a choice in this showing.
inline bool Cancelled = false;
// The tree's highlight was last moved with Up, Right or Down: a topic is then set without closing.
inline bool ArrowNav = false;
// What a cancel puts back.
inline int16_t SavedTopicId = 0;
inline int16_t SavedInputMask = 0;
inline int16_t SavedMaxDigits = 5;
inline int16_t SavedVarLimit = 0;

// The chooser's window: its lifetime (the load and unload events run inside Load and Unload) and
// the controls its events read and set.
class SelectWindow : public WindowSeam {
  public:
    bool IsLoaded() const final { return loaded_; }
    void Load() final;
    void Unload() final;
    // Shows the chooser modally; returns when it has closed.
    void Show() final;

    // TreeView1, filled by BuildTopicTree.
    virtual TopicTreeSink& TreeView1() = 0;
    // The text of the highlighted tree node; empty when none is highlighted.
    virtual std::string SelectedNodeText() const = 0;
    // IndexList: the selected item (-1 none) and selecting one.
    virtual int16_t ListIndex() const = 0;
    virtual void SetListIndex(int16_t index) = 0;
    // Text1: setting a different text raises Text1_Change.
    virtual void SetText1(const std::string& text) = 0;
    // SSTab1: the tab shown (0 "Topic", 1 "Index").
    virtual void SetTab(int16_t tab) = 0;

  protected:
    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual void ShowModal() = 0;

  private:
    bool loaded_ = false;
};

// Installs the chooser's window (also registered as "frmSelect"); null removes it. The caller
// keeps ownership. Either way the chooser starts over: not cancelled, no arrow move.
void SetWindow(SelectWindow* window);
SelectWindow* Window();

// Loads the chooser when it is not loaded; unloads it when it is.
void Load();
void Unload();
// The chooser's tree (loading the chooser first); a tree that keeps nothing when no window is
// installed.
TopicTreeSink& TreeView1();
// Opens a showing: loads the chooser if needed and takes the topic a cancel puts back. A chooser
// left loaded since start-up would otherwise put back the topic of that time.
void BeginShowing();
// Shows the chooser modally.
void Show();

// Events.
void Form_Load();
void Form_Unload();
void Cancel();
void Text1_Change(const std::string& text);
void Text1_KeyPress(int16_t& KeyAscii);
void IndexList_DblClick();
void IndexList_KeyUp();
void IndexList_KeyPress(int16_t& KeyAscii);
void TreeView1_NodeClick(const std::string& nodeText);
void TreeView1_Click();
void TreeView1_KeyDown(int16_t KeyCode);
void TreeView1_KeyPress(int16_t& KeyAscii);
void SSTab1_KeyPress(int16_t& KeyAscii);

// Sets the topic state from a catalogue text (TopicId 0 when the text is no topic); a topic found
// without an arrow move closes the chooser.
void TreeViewSelect(const std::string& Topic);

}  // namespace frmSelect

}  // namespace oz
