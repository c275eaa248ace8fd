/*
 * Shared printing helpers: page setup and headings for any Surface, and RunPrintCommand, which
 * runs a command's body on the program's printer and reports the result in a message box. The body
 * records each finished document's file through EndDocument, or through NoteDocument when another
 * window ended it. On success the files are listed; on any std::exception the open document is
 * abandoned and the files saved before it are named.
 */
#include "printing/PrintJob.h"

#include <exception>

#include "platform/Files.h"
#include "platform/Printer.h"
#include "platform/Ui.h"

namespace oz {

namespace {
std::string JoinLines(const DocumentFiles& files) {
    std::string out;
    // Each name is preceded by a newline, so the list starts on a line below the message text.
    for (const auto& f : files) out += "\n" + f;
    return out;
}
}  // namespace

std::string PrintFolderFailedText(const std::string& folder) {
    return "The document could not be printed and has been cancelled. Its PDF file could not be written "
           "into " +
           FolderToCheckText(folder);
}

void SetUpPage(Surface& page, double fontSize) {
    page.Scale(0, 0, 800, 600);
    page.FontName = "CorvanthFont";
    page.FontSize = fontSize;
    page.FontBold = false;
    // Text is black wherever the renderer does not colour it.
    page.ForeColor = kBlack;
}

void PrintHeadings(Surface& page, const Headings& headings) {
    for (int i = 0; i < 3; ++i) page.Print("");
    page.Print("   " + headings.Text1);
    page.Print("   " + headings.Text2);
    page.Print("   " + headings.Text3);
}

void EndDocument(PrinterSurface& printer, DocumentFiles& files) {
    printer.EndDoc();
    NoteDocument(printer, files);
}

void NoteDocument(const PrinterSurface& printer, DocumentFiles& files) {
    std::string file = printer.DocumentFile();
    // An empty name means the document was not written to a file. Only a repeat of the last entry
    // is skipped: a.pdf after a.pdf stays one entry, but a.pdf after b.pdf is added.
    if (!file.empty() && (files.empty() || files.back() != file)) files.push_back(file);
}

bool RunPrintCommand(const std::string& title,
                     const std::function<void(PrinterSurface&, DocumentFiles&)>& body) {
    PrinterSurface& printer = Printer();
    DocumentFiles files;
    try {
        body(printer, files);
    } catch (const std::exception& e) {
        printer.AbandonDoc();
        // Only a PrintFolderError gets the folder-specific text; any other std::exception gets the
        // generic printer text.
        const auto* folder = dynamic_cast<const PrintFolderError*>(&e);
        std::string text = folder ? PrintFolderFailedText(folder->folder) : kPrintFailedText;
        // A document finished before the failure stays where it was saved.
        if (!files.empty()) text += "\n\nWhat was printed before was saved as:" + JoinLines(files);
        Ui().MessageBox(text, title, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!files.empty()) {
        std::string text = files.size() == 1 ? "The printout was saved as a PDF file:\n"
                                             : "The printout was saved as PDF files:\n";
        Ui().MessageBox(text + JoinLines(files), title, MsgButtons::Ok, MsgIcon::Information);
    }
    return true;
}

}  // namespace oz
