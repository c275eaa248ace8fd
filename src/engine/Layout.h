#pragma once
// Display layout: lays a line out in Layout cells and turns it into the step markup. The layout
// pass also switches the Solve command for the line typed so far.
#include <cstdint>
#include <string>

namespace oz {

// Tokens laid out into Layout, formatted, and joined: the step line in markup.
std::string TokensToLayout();
// Formats the typed line in Layout and joins it: the typed line in markup.
std::string RefreshLayoutString();
// One formatting pass over Layout; always true.
bool FormatLayoutPass();
// Copies LayoutIn(I) to Layout(LayoutOutPos), where the pass writes its output, when not empty and
// moves LayoutOutPos on by 4.
void EmitLayoutCell(int16_t I);

}  // namespace oz
