#pragma once
// A surface that draws nothing, with simple proportional metrics (a character half the font size
// wide, a line one and a half high): what headless runs draw on until a window installs its own.
#include "platform/Surface.h"

namespace oz {

template <class Base>
class BlankSurfaceOf : public Base {
  public:
    double TextWidth(const std::string& text) override {
        return 0.5 * this->FontSize * static_cast<double>(text.size());
    }
    double TextHeight(const std::string&) override { return 1.5 * this->FontSize; }
    void Line(double, double, double, double, Color) override {}
    void Circle(double, double, double, Color) override {}
    void DrawPicture(const std::string&, double, double) override {}
    void Cls() override {
        this->CurrentX = this->scaleLeft_;
        this->CurrentY = this->scaleTop_;
    }
    void Scale(double left, double top, double, double) override {
        this->scaleLeft_ = left;
        this->scaleTop_ = top;
    }

  protected:
    void DrawText(double, double, const std::string&) override {}
};

using BlankSurface = BlankSurfaceOf<Surface>;

}  // namespace oz
