#pragma once
// The graph window's logic without its widget: a recording picture, a list of items and a screen
// of 1024 x 768 pixels, installed as the window for the fixture's lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/State.h"
#include "fakes/RecordingSurface.h"
#include "graph/frmGraph.h"

namespace oz::testing {

class FakeGraphWindow : public frmGraph::GraphWindow, public ListSink {
  public:
    RecordingSurface picture;
    std::vector<std::string> items;
    std::vector<WindowPlace> moves;
    Color answer = -1;  // what the colour dialog gives; -1 cancels
    int hides = 0;
    int busy = 0;

    FakeGraphWindow() { frmGraph::SetWindow(this); }
    ~FakeGraphWindow() override { frmGraph::SetWindow(nullptr); }
    FakeGraphWindow(const FakeGraphWindow&) = delete;
    FakeGraphWindow& operator=(const FakeGraphWindow&) = delete;

    Surface& Picture() override { return picture; }
    ListSink& List1() override { return *this; }
    double PictureWidth() override { return 533; }
    double PictureHeight() override { return 533; }
    double ListWidth() override { return 120; }
    double ButtonWidth() override { return 80; }
    double ButtonHeight() override { return 26; }
    double ScreenWidth() override { return 1024; }
    double ScreenHeight() override { return 768; }
    void MoveWindow(const WindowPlace& place) override { moves.push_back(place); }
    Color ChooseColor(Color color) override { return answer < 0 ? color : answer; }
    void SetBusy(bool on) override { busy += on ? 1 : 0; }
    void Hide() override { ++hides; }
    void Clear() override { items.clear(); }
    void AddItem(const std::string& item) override { items.push_back(item); }

    // The operations of the last drawing (from its last Clear on).
    std::vector<DrawOp> LastDrawing() const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : picture.ops) {
            if (op.kind == DrawOp::Clear) out.clear();
            out.push_back(op);
        }
        return out;
    }
    int Drawings() const {
        int n = 0;
        for (const DrawOp& op : picture.ops) n += op.kind == DrawOp::Clear;
        return n;
    }
    // Lines of one colour in the last drawing.
    std::vector<DrawOp> Lines(Color color) const {
        std::vector<DrawOp> out;
        for (const DrawOp& op : LastDrawing()) {
            if (op.kind == DrawOp::LineOp && op.color == color) out.push_back(op);
        }
        return out;
    }
};

// Each test starts with the window never loaded in this run and no hand-over.
class GraphTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GraphLineColor.clear();
        GraphGridColor.clear();
        GraphQuality = 0;
        GraphMode = 0;
        GraphX1 = GraphY1 = GraphX2 = GraphY2 = 0;
        GraphTokens = {};
        TopicId = 0;
        TopicName = "Graphing A Linear Equation";
        frmGraph::Curve() = EquationCurve{};
    }
    void TearDown() override { frmGraph::Form_Unload(); }

    // The equation's elements as Solve hands them over, and the window loaded.
    void LoadEquation(const std::vector<std::string>& elements) {
        GraphTokens = {};
        long i = 0;
        for (const auto& e : elements) GraphTokens(i++) = e;
        GraphMode = 3;
        frmGraph::Form_Load();
    }

    FakeGraphWindow window;
};

}  // namespace oz::testing
