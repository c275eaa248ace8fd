// Printing a solution writes every character through the printer's painter into a PDF, and the
// practice test's preview draws the whole test onto its page pictures before the window shows.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "QtBench.h"
#include "engine/State.h"
#include "platform/qt/QtPrinterSurface.h"
#include "platform/qt/QtSurface.h"
#include "printing/frmPrintPreview.h"
#include "printing/frmPrintSetup.h"
#include "render/PrintLines.h"
#include "workspace/TestLines.h"

namespace {

const oz::Headings kHeadings{"Corvanth Orvandelle Zintra!", "Fraction Arithmetic", "12/13/2026"};

// 30 steps with fractions, raised parts and roots, each with a sentence of explanation.
void FillSolution() {
    // Both arrays are emptied, so that no step left from an earlier run stays beyond the 30
    // written here.
    oz::Steps = {};
    oz::StepExplains = {};
    for (int i = 1; i <= 30; ++i) {
        const std::string n = std::to_string(i);
        // For i = 1 the step is "[#1/6#]+#1/3#*x^2^-~1~=1".
        oz::Steps(i) = "[#" + n + "/6#]+#" + n + "/3#*x^2^-~" + n + "~=" + n;
        oz::StepExplains(i) = "Multiply the numerators and denominators to form the new fraction (ex. #" + n +
                              "/6#), then combine all the terms in the numerator using arithmetic.";
    }
    oz::StepCount = 31;
}

void BM_PrintSolutionWithExplanations(benchmark::State& state) {
    oz::bench::EnsureApplication();
    // The printer writes its PDFs into this folder, which goes with its contents when dir leaves
    // scope.
    QTemporaryDir dir;
    oz::qt::QtPrinterSurface printer(dir.path().toStdString(), true);
    FillSolution();
    for (auto _ : state) {
        oz::frmPrintSetup::PrintSolution(printer, kHeadings, true);
        // EndDoc finishes the document, so each iteration times one whole PDF written.
        printer.EndDoc();
        // The clock is paused while the PDF is removed, so the deletion is not timed, and the
        // folder does not fill with a file per iteration.
        state.PauseTiming();
        QFile::remove(QString::fromStdString(printer.LastPdf()));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintSolutionWithExplanations)->Unit(benchmark::kMillisecond);

void BM_DrawPreviewOf120Lines(benchmark::State& state) {
    oz::bench::EnsureApplication();
    // Ten sections of twelve lines each make 120 lines: an empty line, the topic heading, then ten
    // problems. Problem 1, for example, reads "1)  #1/12#+#5/6#-x^2^ = ".
    oz::TestLines = {};
    oz::TestLineCount = 0;
    int problem = 0;
    for (int section = 0; section < 10; ++section) {
        oz::TestLines(oz::TestLineCount++) = "";
        oz::TestLines(oz::TestLineCount++) = "Fraction Arithmetic";
        for (int k = 0; k < 10; ++k) {
            const std::string n = std::to_string(++problem);
            oz::TestLines(oz::TestLineCount++) = n + ")  #" + n + "/12#+#5/6#-x^2^ = ";
        }
    }
    for (auto _ : state) {
        // New page images are made with the clock paused, so each drawing starts on blank pages
        // and only DrawPages is timed.
        state.PauseTiming();
        std::vector<std::unique_ptr<oz::qt::ImageSurface>> pages;
        std::vector<oz::Surface*> ptrs;
        for (int i = 0; i < oz::kPreviewPageCount; ++i) {
            pages.push_back(std::make_unique<oz::qt::ImageSurface>(544, 704));
            ptrs.push_back(pages.back().get());
        }
        state.ResumeTiming();
        oz::frmPrintPreview::DrawPages(ptrs, kHeadings);
        // Only the pages up to PreviewLastPage are read, that is, those DrawPages reports as used.
        for (int i = 0; i <= oz::PreviewLastPage; ++i)
            benchmark::DoNotOptimize(pages[static_cast<size_t>(i)]->Image());
        oz::frmPrintPreview::Form_Unload();
    }
}
BENCHMARK(BM_DrawPreviewOf120Lines)->Unit(benchmark::kMillisecond);

}  // namespace
