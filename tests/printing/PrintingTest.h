#pragma once
// The printing tests' stage: a recording printer installed as the program's printer, scripted
// dialogs, the windows around the print options (workspace captions, set-up dialog, graph
// printout) as a recording fake, and the graph window's registration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTest.h"
#include "fakes/RecordingSurface.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "printing/PrintHooks.h"
#include "render/Paper.h"
#include "render/PrintLines.h"
#include "shell/frmMain.h"

namespace oz::testing {

// A printed row: the texts up to a line break joined, with the colour, font and size of its first
// text that is not blank (a blank row is black).
struct PrintedLine {
    std::string text;
    Color color = kBlack;
    std::string font;
    double size = 0;
    bool operator==(const PrintedLine&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PrintedLine& l) {
    return out << "{\"" << l.text << "\", " << l.color << ", " << l.font << ", " << l.size << "}";
}

inline std::vector<PrintedLine> Lines(const std::vector<DrawOp>& ops) {
    std::vector<PrintedLine> lines;
    PrintedLine current;
    bool styled = false;
    for (const auto& op : ops) {
        if (op.kind != DrawOp::Text) continue;
        if (!styled && (current.text.empty() || op.text.find_first_not_of(' ') != std::string::npos)) {
            current.color = op.color, current.font = op.font, current.size = op.size;
            styled = op.text.find_first_not_of(' ') != std::string::npos;
        }
        current.text += op.text;
        if (op.lineBreak) {
            // A blank line shows no colour.
            if (!styled) current.color = kBlack;
            lines.push_back(current);
            current = {};
            styled = false;
        }
    }
    return lines;
}

// A line as the printer renderer prints markup in that font, for comparing whole printouts.
inline PrintedLine Rendered(const std::string& markup, const std::string& font, double size,
                            int16_t blueText) {
    RecordingSurface s;
    s.Scale(0, 0, 800, 600);
    s.FontName = font;
    s.FontSize = size;
    FPrintLine3(markup, s, blueText);
    return Lines(s.ops).at(0);
}

inline PrintedLine Plain(const std::string& text, const std::string& font = "CorvanthFont",
                         double size = 12) {
    return {text, kBlack, font, size};
}

// A printer that fails from its n-th printed line on, as a printer that goes offline does.
class FailingPrinter : public RecordingSurface {
  public:
    explicit FailingPrinter(int failAt) : failAt_(failAt) {}
    void Print(const std::string& text, bool lineBreak = true) override {
        if (lineBreak && ++lines_ >= failAt_) throw PrinterError("the printer is offline");
        RecordingSurface::Print(text, lineBreak);
    }

  private:
    int failAt_;
    int lines_ = 0;
};

class FakeWindow : public WindowSeam {
  public:
    bool loaded = false;
    int shown = 0;
    bool IsLoaded() const override { return loaded; }
    void Load() override { loaded = true; }
    void Unload() override { loaded = false; }
    void Show() override { ++shown; }
};

// The workspace's captions.
class FakeCaptions : public PrintHooks {
  public:
    std::string PaperTitle() override { return "Fraction Arithmetic"; }
    std::string PaperDate() override { return "12/13/2026"; }
};

// The main window's printer set-up dialog.
class FakePrinterSetup : public frmMain::PrinterSetup {
  public:
    int shown = 0;
    void Show() override { ++shown; }
};

// The printed rows of each ended document, in order.
inline std::vector<std::vector<PrintedLine>> Documents(const std::vector<DrawOp>& ops) {
    std::vector<std::vector<PrintedLine>> documents;
    std::vector<DrawOp> current;
    for (const auto& op : ops) {
        if (op.kind != DrawOp::EndDocOp) {
            current.push_back(op);
            continue;
        }
        documents.push_back(Lines(current));
        current.clear();
    }
    return documents;
}

class PrintingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ResetEngineState();
        dialogs = &ScriptedDialogs::Install();
        UsePrinter(std::make_unique<RecordingSurface>());
        SetPrintHooks(&captions);
        frmMain::SetPrinterSetup(&printerSetup);
        RegisterWindow("frmGraph", &graph);
        PreviewPage = PreviewLastPage = 0;
    }
    void TearDown() override {
        RegisterWindow("frmGraph", nullptr);
        frmMain::SetPrinterSetup(nullptr);
        SetPrintHooks(nullptr);
        SetPrinter(nullptr);
        SetDialogs(nullptr);
        PreviewPage = PreviewLastPage = 0;
    }
    template <class P>
    P& UsePrinter(std::unique_ptr<P> p) {
        P& ref = *p;
        printer = p.get();
        SetPrinter(std::move(p));
        return ref;
    }
    int Count(DrawOp::Kind kind) const {
        int n = 0;
        for (const auto& op : printer->ops) n += op.kind == kind;
        return n;
    }

    ScriptedDialogs* dialogs = nullptr;
    RecordingSurface* printer = nullptr;
    FakeCaptions captions;
    FakePrinterSetup printerSetup;
    FakeWindow graph;
};

}  // namespace oz::testing
