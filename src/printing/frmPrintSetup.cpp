/*
 * Backs the print options dialog through one static Controls record that the window displays and
 * edits. Form_Load resets it and sets the defaults, and the check handlers keep OK enabled while
 * Graph or Problem is checked. Command2_Click reads the boxes once, then prints the solution and
 * the graph as separate documents inside one RunPrintCommand, so both saved files are reported
 * together.
 */
#include "printing/frmPrintSetup.h"

#include <algorithm>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "graph/frmGraph.h"
#include "platform/Windows.h"
#include "printing/PrintHooks.h"
#include "render/Paper.h"
#include "render/PrintLines.h"

namespace oz::frmPrintSetup {

namespace {

void UpdateOk() {
    Controls& f = Form();
    // The Explanation box alone cannot enable OK.
    f.Command2Enabled = f.Check1.Value != 0 || f.Check2.Value != 0;
}

}  // namespace

Controls& Form() {
    static Controls controls;
    return controls;
}

void Show(bool modal) {
    if (modal)
        ShowWindow(kPrintSetupWindow);
    else
        ShowWindowModeless(kPrintSetupWindow);
}

void Form_Load() {
    Controls& f = Form();
    // Resetting first keeps a reopened dialog from carrying the last session's checks, enabled
    // states and headings.
    f = Controls{};
    f.Text1 = kProductHeading;
    f.Text2 = PrintWindows().PaperTitle();
    f.Text3 = PrintWindows().PaperDate();
    // The two topics that are plotted without steps.
    if (TopicId == kTopicLineThroughTwoPoints || TopicId == kTopicPlottingPoint) {
        f.Check2.Enabled = false;
        f.Check3.Enabled = false;
    } else {
        f.Check2.Value = 1;
    }
    if (IsFormLoaded(kGraphWindow)) {
        f.Check1.Enabled = true;
        f.Check1.Value = 1;
    }
    if (!f.Check1.Enabled && !f.Check2.Enabled) f.Command2Enabled = false;
}

void Check1_Click() {
    UpdateOk();
}

void Check2_Click() {
    UpdateOk();
}

Headings HeadingTexts() {
    const Controls& f = Form();
    return {f.Text1, f.Text2, f.Text3};
}

void PrintSolution(PrinterSurface& printer, const Headings& headings, bool explanations) {
    SetUpPage(printer, 12);
    PrintHeadings(printer, headings);
    printer.Print("");
    // The store ends at 200 steps: the line after a full store has no explanation of its own.
    const int last = std::min<int>(StepCount - 1, static_cast<int>(Steps.Upper()));
    for (int i = 1; i <= last; ++i) {
        FPrintLine3(Steps(i), printer, kFalse);
        if (!explanations) continue;
        printer.FontName = "Book Antiqua";
        printer.FontSize = 10;
        // Under step i goes StepExplains(i + 1); past the table's end an empty line is printed
        // instead.
        FPrintLine3(i + 1 <= StepExplains.Upper() ? StepExplains(i + 1) : std::string(), printer, kTrue);
        printer.FontSize = 12;
        printer.Print("");
        // The math font comes back before the next step is printed.
        printer.FontName = "CorvanthFont";
    }
}

bool Command2_Click() {
    const Controls& f = Form();
    const bool problem = f.Check2.Value == 1;
    const bool graph = f.Check1.Value == 1;
    const bool explanations = f.Check3.Value == 1;
    return RunPrintCommand(kCaption, [&](PrinterSurface& printer, DocumentFiles& files) {
        if (problem) {
            PrintSolution(printer, HeadingTexts(), explanations);
            EndDocument(printer, files);
        }
        if (graph) {
            // The headings stand on the graph's page only when the solution did not carry them.
            const Headings h = HeadingTexts();
            frmGraph::PrintTheGraph(!problem, {h.Text1, h.Text2, h.Text3});
            // The graph window ends its own document, so here its file is only noted, not ended.
            NoteDocument(printer, files);
        }
    });
}

}  // namespace oz::frmPrintSetup
