#pragma once
// The settings kept in the per-user store (application "Corvanth", section "Orvandelle"), one row
// each in kSettingRows (engine/State.h): the values read into their globals at start-up, the check
// marks of the Options items set after the main window's load, and all of them written back when
// the main window closes.
namespace oz {

// The values, in their order. A missing value, or one that does not read as a value of its range
// (an edited store), gives the default.
void ReadSettingValues();
// The check marks of Use Pencil, Show Step-By-Step, Show Wiz Assistant, Show Guided Input Light; a
// missing one gives the item's design state.
void ReadOptionMarks();
// All of them, in their order, as one whole store: numbers as decimal text, truth values and
// marks as "True" or "False". A store that cannot be written is left as it was, without a word.
void WriteSettings();

}  // namespace oz
