// The graph window redraws everything on every change of view, quality, size or colour: at
// Highest Quality 4001 evaluations of the equation, and one drawing of grid, axes, labels,
// numerals and the curve into the picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "QtBench.h"
#include "engine/State.h"
#include "graph/EquationCurve.h"
#include "graph/frmGraph.h"
#include "platform/qt/QtSurface.h"

namespace {

// y = 2x + 3 as Solve hands it over.
void HandOver() {
    const std::vector<std::string> elements = {"+", "1/1", "y",   "^", "+", "1",
                                               "=", "+",   "2/1", "x", "+", "3/1"};
    // Emptied first, so that no element left from an earlier hand-over stays after the twelve
    // written here.
    oz::GraphTokens = {};
    long i = 0;
    for (const auto& e : elements) oz::GraphTokens(i++) = e;
    oz::GraphMode = 3;
}

// ParseEquation runs inside the loop, so each iteration times one parse as well as the 4001
// evaluations.
void BM_ParseAnd4001Evaluations(benchmark::State& state) {
    HandOver();
    oz::EquationCurve curve;
    for (auto _ : state) {
        curve.ParseEquation();
        // k runs from 0 to 4000, so x goes from -20 to 20 in steps of 0.01. For example, k = 2000
        // gives x = 0.
        for (int k = 0; k <= 4000; ++k) curve.EvaluateEquation(-20 + k * 0.01);
        benchmark::DoNotOptimize(curve.ValueCount);
    }
}
BENCHMARK(BM_ParseAnd4001Evaluations)->Unit(benchmark::kMillisecond);

// Stands in for the graph window. It draws into a fixed 533 by 533 image surface, and its list is
// a sink that only counts added items. Moving does nothing, and the colour chooser returns the
// colour it is given, so no dialog opens while drawing.
class ImageWindow : public oz::frmGraph::GraphWindow, public oz::ListSink {
  public:
    oz::qt::ImageSurface picture{533, 533};
    int items = 0;
    oz::Surface& Picture() override { return picture; }
    oz::ListSink& List1() override { return *this; }
    double PictureWidth() override { return 533; }
    double PictureHeight() override { return 533; }
    double ListWidth() override { return 130; }
    double ButtonWidth() override { return 76; }
    double ButtonHeight() override { return 26; }
    double ScreenWidth() override { return 1280; }
    double ScreenHeight() override { return 1024; }
    void MoveWindow(const oz::WindowPlace&) override {}
    oz::Color ChooseColor(oz::Color color) override { return color; }
    void Clear() override { items = 0; }
    void AddItem(const std::string&) override { ++items; }
};

void BM_PlotGraphIntoImage(benchmark::State& state) {
    // The image surface is made as the window is constructed, so the QApplication must exist
    // before that.
    oz::bench::EnsureApplication();
    HandOver();
    ImageWindow window;
    // frmGraph is given a pointer to this local window. It is set back to nullptr after the loop,
    // before the window goes out of scope.
    oz::frmGraph::SetWindow(&window);
    oz::frmGraph::Form_Load();
    oz::frmGraph::mnuGraphQuadrant_Click();
    oz::frmGraph::mnuGraphHighQuality_Click();  // 4001 points
    for (auto _ : state) {
        oz::frmGraph::PlotGraph();
        // Reading the image's bits keeps the drawing from being treated as unused.
        benchmark::DoNotOptimize(window.picture.Image().constBits());
    }
    oz::frmGraph::SetWindow(nullptr);
}
BENCHMARK(BM_PlotGraphIntoImage)->Unit(benchmark::kMillisecond);

}  // namespace
