/*
 * Print draws the text, then moves the current position past it, drawing nothing for empty text.
 */
#include "platform/Surface.h"

namespace oz {

void Surface::Print(const std::string& text, bool lineBreak) {
    if (!text.empty()) DrawText(CurrentX, CurrentY, text);
    if (lineBreak) {
        // Empty text is measured as "A", so a blank line still moves down.
        CurrentY += TextHeight(text.empty() ? std::string("A") : text);
        CurrentX = scaleLeft_;
    } else {
        CurrentX += TextWidth(text);
    }
}

}  // namespace oz
