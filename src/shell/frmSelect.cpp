/*
 * Runs the topic chooser's events against the installed SelectWindow and the shared topic state.
 * Each load marks the showing cancelled and saves TopicId, InputMask, MaxDigits and VarLimit; an
 * unload that finds it still marked cancelled puts them back and sets SelectCancelled, so a
 * showing counts as a choice only once something clears Cancelled. The search box, the index list
 * and the tree all pass their selection to TreeViewSelect. With no window installed, most entry
 * points do nothing.
 */
#include "shell/frmSelect.h"

#include "engine/State.h"
#include "shell/TopicChoice.h"
#include "workspace/frmPaper.h"

namespace oz::frmSelect {

namespace {

// Enter and Escape come as character codes in key presses; the arrows come as key codes in
// TreeView1_KeyDown.
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;
constexpr int16_t kRight = 39;
constexpr int16_t kUp = 38;
constexpr int16_t kDown = 40;

// Not owned; null until SetWindow installs a window and again after the main window removes it.
SelectWindow* window = nullptr;

// Lets TreeView1 return a reference even with no window installed; everything added to it is
// dropped.
class NoTree : public TopicTreeSink {
  public:
    void Clear() override {}
    void Add(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

// Opens a showing: marked cancelled until a choice clears the flag, with the snapshot that
// Form_Unload restores on a cancel.
void TakeTopic() {
    Cancelled = true;
    ArrowNav = false;
    SavedTopicId = TopicId;
    SavedInputMask = InputMask;
    SavedMaxDigits = MaxDigits;
    SavedVarLimit = VarLimit;
}

// Empty when there is no window or the list index is -1 or past the end of IndexItems, so callers
// can pass the result straight to TreeViewSelect.
std::string SelectedIndexText() {
    if (!window) return {};
    const int16_t i = window->ListIndex();
    if (i < 0 || i >= static_cast<int16_t>(IndexItems().size())) return {};
    return IndexItems()[i];
}

}  // namespace

// The controls are created before the load event runs, and a second Load does nothing.
void SelectWindow::Load() {
    if (loaded_) return;
    Create();
    loaded_ = true;
    Form_Load();
}

// loaded_ is cleared before the unload event, so an Unload reached again from inside it returns at
// once; the window is destroyed only after the event.
void SelectWindow::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    Form_Unload();
    Destroy();
}

// Loading first puts the snapshot and the reset list in place before the modal loop starts.
void SelectWindow::Show() {
    Load();
    ShowModal();
}

void SetWindow(SelectWindow* w) {
    window = w;
    RegisterWindow(kSelectWindow, w);
    // A chooser put in or taken out has been neither cancelled nor walked with the arrows: the
    // unload of one left loaded when the main window goes counts as a cancel, and would keep the
    // next New Problem from opening the workspace.
    SelectCancelled = false;
    Cancelled = false;
    ArrowNav = false;
}

SelectWindow* Window() {
    return window;
}

void Load() {
    if (window) window->Load();
}

void Unload() {
    if (window) window->Unload();
}

// Loading here also runs Form_Load, so filling the tree also takes the topic snapshot and resets
// the list and tab.
TopicTreeSink& TreeView1() {
    static NoTree none;
    if (!window) return none;
    window->Load();
    return window->TreeView1();
}

// A chooser that is already loaded gets only TakeTopic, so its list index and tab stay where the
// last showing left them; a fresh load goes through Form_Load, which also resets both to 0.
void BeginShowing() {
    if (!window) return;
    if (window->IsLoaded()) {
        TakeTopic();
    } else {
        window->Load();
    }
}

void Show() {
    if (window) window->Show();
}

void Form_Load() {
    TakeTopic();
    window->SetListIndex(0);
    window->SetTab(0);
}

// A choice that cleared Cancelled leaves the chosen topic in place.
void Form_Unload() {
    if (!Cancelled) return;
    TopicId = SavedTopicId;
    InputMask = SavedInputMask;
    MaxDigits = SavedMaxDigits;
    VarLimit = SavedVarLimit;
    SelectCancelled = true;
}

// TopicId first gets PrevTopicId, but if Cancelled is still set, the unload that follows
// overwrites it with SavedTopicId.
void Cancel() {
    SelectCancelled = true;
    TopicId = PrevTopicId;
    Unload();
}

// A text with no match (found -1) leaves the highlight where it was.
void Text1_Change(const std::string& text) {
    const int16_t found = SearchIndex(text);
    if (found >= 0 && window) window->SetListIndex(found);
}

// Enter uses the highlighted index entry even when the typed text matched nothing; with no entry
// highlighted, an empty text is passed.
void Text1_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == kEnter) {
        TreeViewSelect(SelectedIndexText());
    } else if (KeyAscii == kEscape) {
        Cancel();
    }
}

void IndexList_DblClick() {
    TreeViewSelect(SelectedIndexText());
    // The workspace must not take the double-click's last mouse position as the start of a drag.
    frmPaper::ResetDragAnchor = true;
}

// SetText1 raises Text1_Change only for a different text, and that event then looks the same entry
// up again.
void IndexList_KeyUp() {
    if (window) window->SetText1(SelectedIndexText());
}

void IndexList_KeyPress(int16_t& KeyAscii) {
    Text1_KeyPress(KeyAscii);
}

void TreeView1_NodeClick(const std::string& nodeText) {
    TreeViewSelect(nodeText);
}

// A click clears ArrowNav first, so a topic found by clicking closes the chooser; with no node
// highlighted, nothing is selected.
void TreeView1_Click() {
    ArrowNav = false;
    if (!window) return;
    const std::string text = window->SelectedNodeText();
    if (!text.empty()) TreeViewSelect(text);
}

// Recomputed on every key down: any key other than Up, Right or Down (Enter and Left included)
// clears the flag, so Enter on a node chooses it and closes the chooser.
void TreeView1_KeyDown(int16_t KeyCode) {
    ArrowNav = KeyCode == kUp || KeyCode == kRight || KeyCode == kDown;
    if (KeyCode != kEnter || !window) return;
    const std::string text = window->SelectedNodeText();
    if (!text.empty()) TreeViewSelect(text);
}

// Escape cancels from the tree and from the tab strip, as it does from the search box.
void TreeView1_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == kEscape) Cancel();
}

void SSTab1_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == kEscape) Cancel();
}

}  // namespace oz::frmSelect
