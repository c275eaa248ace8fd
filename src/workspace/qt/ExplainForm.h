#pragma once
// The explanation window: a small tool window captioned "Zazedavaz Ari" that shows its text
// drawn on a picture and closes when another window takes the focus.
#include <QWidget>
#include <optional>

#include "platform/qt/QtSurface.h"
#include "workspace/frmExplain.h"

namespace oz {

class ExplainForm : public QWidget, public frmExplain::ExplainWindow {
    Q_OBJECT
  public:
    static constexpr int kInnerWidth = 387;
    // The text keeps this far from the window's sides, so that no glyph touches the border.
    static constexpr int kSideMargin = 8;

    explicit ExplainForm(QWidget* owner = nullptr);

    Surface& Canvas() override { return canvas_; }
    double InnerWidth() const override { return kInnerWidth - 2 * kSideMargin; }
    double OuterHeight() const override;
    double FrameHeight() const override;
    void MoveTo(double left, double top) override;
    void SetInnerHeight(double height) override;

    qt::ImageSurface& Picture() { return canvas_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Puts the window where it was asked to be, moved back onto the screen where it would stand
    // partly outside.
    void Place();

    qt::ImageSurface canvas_;
    std::optional<QPoint> wanted_;
};

// Registers the explanation window as "frmExplain", a tool window of `owner`. Called once at
// start-up.
void InstallExplanation(QWidget& owner);

}  // namespace oz
