#pragma once
// The seam of a modal dialog window: created on its load, shown modally, destroyed when it
// closes. `shown` names the dialog while it is up, for whoever must reach the open window.
#include <QWidget>
#include <memory>

#include "platform/Windows.h"

namespace oz::qt {

template <class Dialog>
class ModalDialogSeam : public WindowSeam {
  public:
    ModalDialogSeam(QWidget* parent, Dialog*& shown) : parent_(parent), shown_(shown) {}
    bool IsLoaded() const override { return dialog_ != nullptr; }
    void Load() override {
        if (!dialog_) dialog_ = std::make_unique<Dialog>(parent_);
    }
    void Unload() override { dialog_.reset(); }
    void Show() override {
        Load();
        shown_ = dialog_.get();
        dialog_->exec();
        shown_ = nullptr;
        Unload();
    }

  private:
    QWidget* parent_;
    Dialog*& shown_;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace oz::qt
