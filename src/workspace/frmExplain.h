#pragma once
// The explanation window, captioned "Zazedavaz Ari": it opens beside the last line on the paper
// and shows, word-wrapped and in math notation, why the last key was refused, the topic's
// instruction, or the explanation of the step last shown. It closes when it loses the focus.
#include <string>

#include "platform/Surface.h"

namespace oz::frmExplain {

// The window's text when the detail setting is not High.
inline constexpr const char* kAskHighDetail = "Select 'High' step-by-step detail for explanations.";

// What the window's logic asks of the window. Positions and sizes are in screen pixels; the canvas
// draws in the window's own unit, in its font ("Book Antiqua", 12, bold).
class ExplainWindow {
  public:
    virtual ~ExplainWindow() = default;
    virtual Surface& Canvas() = 0;
    // The wrapping width, in the canvas's unit.
    virtual double InnerWidth() const = 0;
    // The window's outer height as it stands, and how much of it the caption and borders take.
    virtual double OuterHeight() const = 0;
    virtual double FrameHeight() const = 0;
    // Moves the window's outer top-left corner; the window keeps itself on the screen.
    virtual void MoveTo(double left, double top) = 0;
    virtual void SetInnerHeight(double height) = 0;
};

// The showing window (never null: an inert one stands in). The caller keeps ownership.
ExplainWindow& Window();
void SetWindow(ExplainWindow* window);

// The window's load: brings the explained sheet and the assistant forward, stops the click hint,
// places the window beside the last line and lays the text out.
void Form_Load();
// Unloads the window.
void Form_LostFocus();
// Chooses the text, wraps it to the window's width, draws it and sizes the window.
void ShowExplainText();

// The window's lifetime, through the seam its widget registers as "frmExplain".
bool IsLoaded();
void Unload();
// Loads and shows the window, or activates it when it is already showing.
void Show();

}  // namespace oz::frmExplain
