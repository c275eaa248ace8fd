#pragma once
// Test doubles for drawing: a surface that records every operation with simple fixed metrics,
// and a paper desk of ten such sheets that records what the renderer asks of the workspace.
//
// Metrics: every character is 0.5 x the font size wide (6 at 12 points, 4 at 8), a text line is
// 1.5 x the font size high (18 at 12 points). A printed text is recorded at the position where it
// starts, with the colour, font, size and whether a line break followed.
#include <array>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "render/PaperHooks.h"

namespace oz::testing {

struct DrawOp {
    enum Kind { Text, LineOp, CircleOp, Picture, Clear, NewPageOp, EndDocOp, SurfacePicture, AbandonDocOp } kind = Text;
    double x = 0, y = 0;
    std::string text;  // the text, or the picture key
    Color color = 0;
    std::string font;
    double size = 0;
    bool bold = false;
    bool lineBreak = false;
    double x2 = 0, y2 = 0;  // line end, circle radius in x2
    int page = 0;           // printer page the operation went to
    int width = 1;          // pen width
    Color back = 0;         // the background colour (what a Clear filled with)
    bool filled = false;    // a circle filled with `fill`
    Color fill = 0;
    const Surface* source = nullptr;  // the surface whose picture was painted
};

class RecordingSurface : public PrinterSurface {
  public:
    std::vector<DrawOp> ops;
    int page = 0;
    double width = 800, height = 657;

    void Print(const std::string& text, bool lineBreak = true) override {
        DrawOp op = Snapshot(DrawOp::Text);
        op.text = text;
        op.lineBreak = lineBreak;
        ops.push_back(op);
        Surface::Print(text, lineBreak);
    }
    double TextWidth(const std::string& text) override {
        return 0.5 * FontSize * static_cast<double>(CharCount(text));
    }
    double TextHeight(const std::string&) override { return 1.5 * FontSize; }
    void Line(double x1, double y1, double x2, double y2, Color color) override {
        DrawOp op = Snapshot(DrawOp::LineOp);
        op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2, op.color = color;
        ops.push_back(op);
    }
    void Circle(double x, double y, double radius, Color color) override {
        DrawOp op = Snapshot(DrawOp::CircleOp);
        op.x = x, op.y = y, op.x2 = radius, op.color = color;
        op.filled = FillStyle == Fill::Solid, op.fill = FillColor;
        ops.push_back(op);
    }
    void PaintPicture(Surface& picture, double x, double y) override {
        DrawOp op = Snapshot(DrawOp::SurfacePicture);
        op.x = x, op.y = y, op.source = &picture;
        ops.push_back(op);
    }
    void DrawPicture(const std::string& key, double x, double y) override {
        DrawOp op = Snapshot(DrawOp::Picture);
        op.text = key, op.x = x, op.y = y;
        ops.push_back(op);
    }
    void Cls() override {
        ops.push_back(Snapshot(DrawOp::Clear));
        CurrentX = scaleLeft_;
        CurrentY = scaleTop_;
    }
    void Scale(double left, double top, double w, double h) override {
        scaleLeft_ = left, scaleTop_ = top, width = w, height = h;
    }
    void Refresh() override { ++refreshes; }
    void NewPage() override {
        ops.push_back(Snapshot(DrawOp::NewPageOp));
        ++page;
        CurrentX = scaleLeft_;
        CurrentY = scaleTop_;
    }
    void EndDoc() override {
        ops.push_back(Snapshot(DrawOp::EndDocOp));
        page = 0;
    }
    void AbandonDoc() override {
        ops.push_back(Snapshot(DrawOp::AbandonDocOp));
        page = 0;
        CurrentX = scaleLeft_;
        CurrentY = scaleTop_;
    }
    std::string DeviceName() const override { return "Recorder"; }
    std::string DocumentFile() const override { return documentFile; }
    std::string documentFile;  // what DocumentFile answers

    int refreshes = 0;

    // The printed texts that are not blank, in order.
    std::vector<DrawOp> Texts() const {
        std::vector<DrawOp> out;
        for (const auto& op : ops) {
            if (op.kind == DrawOp::Text && op.text.find_first_not_of(' ') != std::string::npos)
                out.push_back(op);
        }
        return out;
    }
    // All printed text joined, line breaks as "\n".
    std::string AllText() const {
        std::string out;
        for (const auto& op : ops) {
            if (op.kind != DrawOp::Text) continue;
            out += op.text;
            if (op.lineBreak) out += "\n";
        }
        return out;
    }

  protected:
    void DrawText(double, double, const std::string&) override {}

  private:
    DrawOp Snapshot(DrawOp::Kind kind) const {
        DrawOp op;
        op.kind = kind, op.x = CurrentX, op.y = CurrentY, op.color = ForeColor, op.font = FontName;
        op.size = FontSize, op.bold = FontBold, op.page = page, op.width = DrawWidth, op.back = BackColor;
        return op;
    }
    static size_t CharCount(const std::string& text) {
        size_t n = 0;
        for (unsigned char c : text) n += (c & 0xC0) != 0x80;
        return n;
    }
};

// Ten recording sheets and the workspace's controls around them. Installs itself as the paper
// hooks for its lifetime.
class RecordingPaper : public PaperHooks {
  public:
    struct Placement {
        double left = 0, top = 0, width = 800, height = 657;
        bool visible = false;
        int raisedAt = -1;  // order of the last raise, -1 never
    };
    struct Button {
        double left = 0, top = 0;
        bool visible = false;
    };

    std::array<RecordingSurface, kSheetCount> sheets;
    std::array<Placement, kSheetCount> placements;
    std::array<Button, kSheetCount> buttons;
    int blinkEnabled = 0, hintEnabled = 0, graphShown = 0, lightRaised = 0;
    std::vector<std::string> calls;  // names of the hook calls in order

    RecordingPaper() {
        for (auto& s : sheets) s.FontName = "CorvanthFont", s.FontSize = 12;
        placements[0].visible = true;
        SetPaperHooks(this);
    }
    ~RecordingPaper() override { SetPaperHooks(nullptr); }
    RecordingPaper(const RecordingPaper&) = delete;
    RecordingPaper& operator=(const RecordingPaper&) = delete;

    Surface& Sheet(int page) override { return sheets.at(static_cast<size_t>(page)); }
    RecordingSurface& Rec(int page) { return sheets.at(static_cast<size_t>(page)); }
    double SheetLeft(int page) override { return placements.at(static_cast<size_t>(page)).left; }
    double SheetTop(int page) override { return placements.at(static_cast<size_t>(page)).top; }
    void MoveSheet(int page, double left, double top, double width, double height) override {
        placements.at(static_cast<size_t>(page)) = {
            left, top, width, height, placements.at(static_cast<size_t>(page)).visible, -1};
        calls.push_back("MoveSheet");
    }
    void ShowSheet(int page) override {
        auto& p = placements.at(static_cast<size_t>(page));
        p.visible = true;
        p.raisedAt = raiseCounter_++;
        calls.push_back("ShowSheet");
    }
    void RaiseLightAndWizard() override {
        ++lightRaised;
        calls.push_back("RaiseLightAndWizard");
    }
    void MoveNextStep(int page, double left, double top) override {
        auto& b = buttons.at(static_cast<size_t>(page));
        b.left = left, b.top = top;
        calls.push_back("MoveNextStep");
    }
    void SetNextStepVisible(int page, bool visible) override {
        buttons.at(static_cast<size_t>(page)).visible = visible;
        calls.push_back(visible ? "ShowNextStep" : "HideNextStep");
    }
    void EnableBlinkTimer() override {
        ++blinkEnabled;
        calls.push_back("EnableBlinkTimer");
    }
    void EnableClickHintTimer() override {
        ++hintEnabled;
        calls.push_back("EnableClickHintTimer");
    }
    void ShowGraphWindow() override {
        ++graphShown;
        calls.push_back("ShowGraphWindow");
    }

  private:
    int raiseCounter_ = 0;
};

}  // namespace oz::testing
