#pragma once
// What the printouts share: the logical page, the headings above a printout, and the handler
// around a print command.
#include <functional>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace oz {

// The three heading lines above a printout.
struct Headings {
    std::string Text1, Text2, Text3;
};

// A printed or previewed page: the 800 x 600 logical page, the math font at `fontSize`, black.
void SetUpPage(Surface& page, double fontSize);
// Three empty lines, then each heading after three spaces on a line of its own.
void PrintHeadings(Surface& page, const Headings& headings);

// The files that a print command's documents were written to (no printer installed).
using DocumentFiles = std::vector<std::string>;
// Ends the printer's document and notes where it went.
void EndDocument(PrinterSurface& printer, DocumentFiles& files);
// Notes where a document went that another window's printout has just ended.
void NoteDocument(const PrinterSurface& printer, DocumentFiles& files);

// Runs one print command on the program's printer. On any error the unfinished document is
// abandoned and the user is told that the print failed; the result is false then. After documents
// written to files the user is told which. `title` is the caption of the command's window.
bool RunPrintCommand(const std::string& title,
                     const std::function<void(PrinterSurface&, DocumentFiles&)>& body);

inline constexpr const char* kPrintFailedText =
    "The document could not be printed and has been cancelled. Check the printer and try again.";
// Printing into files (no printer installed): the folder is named, since the printer is not at fault.
std::string PrintFolderFailedText(const std::string& folder);

}  // namespace oz
