#pragma once
// The eleven settings kept in the per-user store (application "Corvanth", section "Orvandelle"):
// seven values read into their globals at start-up, the check marks of four Options items set
// after the main window's load, and all eleven written back when the main window closes.
namespace oz {

// The seven values, in their order. A missing value, or one that does not read as a value of its
// range (an edited store), gives the default.
void ReadSettingValues();
// The check marks of Use Pencil, Show Step-By-Step, Show Wiz Assistant, Show Guided Input Light.
void ReadOptionMarks();
// All eleven, in their order, as one whole store: numbers as decimal text, truth values as "True"
// or "False". A store that cannot be written is left as it was, without a word.
void WriteSettings();

}  // namespace oz
