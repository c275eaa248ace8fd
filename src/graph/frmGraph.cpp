/*
 * Keeps the graph window's logic apart from any widget. One static Form holds the view, menu
 * checks, user scale and control places; each event procedure updates it, then draws through the
 * registered GraphWindow if there is one. Redraw runs Form_Resize before PlotGraph, so any change
 * to the view, quality or window size must go through it to reach the scale and plot step. Colour
 * and quadrant changes only replot. Plot draws onto any Surface, which lets printing reuse it on a
 * finer picture with a list that discards its items.
 */
#include "graph/frmGraph.h"

#include <cmath>
#include <exception>

#include "engine/State.h"
#include "engine/Tokens.h"
#include "engine/TopicIds.h"
#include "platform/Printer.h"
#include "platform/Windows.h"
#include "render/PrintLines.h"
#include "runtime/Number.h"
#include "runtime/RuntimeError.h"
#include "shell/frmMain.h"
#include "workspace/frmPaper.h"

namespace oz::frmGraph {

namespace {

// Null while no widget is registered. Every drawing or window call checks it first, so the logic
// still updates its state without a window.
GraphWindow* g_window = nullptr;

// The window's design font, which the axis labels use.
constexpr const char* kFormFont = "MS Sans Serif";
constexpr double kFormFontSize = 8.25;
constexpr double kPointRadius = 0.2;

// Colours are kept as decimal text, the form the colour menus store, and turned back into a number
// here on each use.
Color ColorOf(const std::string& text) {
    return ToLong(text);
}

void Redraw() {
    Form_Resize();
    PlotGraph();
}

void DrawGrid(Surface& s, const GraphView& v) {
    const Color grid = ColorOf(GraphGridColor);
    const bool lines = v.xMax < kGridLimit;
    s.BackColor = lines ? kWhite : grid;
    // Cls runs after BackColor is set, so the clear fills the picture with white or with the grid
    // colour.
    s.Cls();
    if (!lines) return;
    s.DrawWidth = 1;
    s.ForeColor = grid;
    // One line each way per whole unit: the ±20 view draws 41 horizontal and 41 vertical lines.
    // xMin and xMax bound both loops because the view is square.
    for (int32_t i = ToLong(v.xMin); i <= ToLong(v.xMax); ++i) {
        s.Line(v.xMin, i, v.xMax, i, grid);
        s.Line(i, v.yMin, i, v.yMax, grid);
    }
}

void PrintAt(Surface& s, double x, double y, const std::string& text) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(text);
}

void DrawAxes(Surface& s, const GraphView& v) {
    s.ForeColor = kBlack;
    s.DrawWidth = 2;
    s.Line(v.xMin, 0, v.xMax, 0, kBlack);
    s.Line(0, v.yMin, 0, v.yMax, kBlack);
    PrintAt(s, v.xMin, 0, PrintedNumber(v.xMin));
    PrintAt(s, 0, 0, PrintedNumber(0));
    PrintAt(s, 0, v.yMax, PrintedNumber(v.yMax));
    // The bottom label ends at the bottom edge; under a y-up scale the text height is negative.
    const std::string bottom = PrintedNumber(v.yMin);
    PrintAt(s, 0, v.yMin + std::fabs(s.TextHeight(bottom)), bottom);
    const std::string right = PrintedNumber(v.xMax);
    // The right label is pulled left by its own width plus 2% of the half-width, for example 0.4
    // units in the ±20 view.
    PrintAt(s, v.xMax - s.TextWidth(right) - 0.02 * v.xMax, 0, right);
}

void DrawQuadrants(Surface& s, const GraphView& v) {
    // The numerals use a larger bold font. The design font is restored afterwards because the axis
    // labels on the next plot print in whatever font the surface holds.
    s.FontName = "Courier";
    s.FontSize = 16;
    s.FontBold = true;
    PrintAt(s, v.xMax / 2, v.yMax / 2, "I");
    PrintAt(s, v.xMin / 2, v.yMax / 2, "II");
    PrintAt(s, v.xMin / 2, v.yMin / 2, "III");
    PrintAt(s, v.xMax / 2, v.yMin / 2, "IV");
    s.FontBold = false;
    s.FontName = kFormFont;
    s.FontSize = kFormFontSize;
}

void DrawPoint(Surface& s, ListSink& list, double x, double y) {
    // The radius is in graph units, so a point looks smaller on screen as the view zooms out.
    s.Circle(x, y, kPointRadius, s.ForeColor);
    list.AddItem(CoordinateItem(x, y));
}

}  // namespace

void SetWindow(GraphWindow* window) {
    g_window = window;
}

GraphWindow* Window() {
    return g_window;
}

// A function-local static, so the state exists before any window loads and outlives unloads until
// the next Form_Load resets it.
Form& State() {
    static Form form;
    return form;
}

EquationCurve& Curve() {
    static EquationCurve curve;
    return curve;
}

void Form_Load() {
    Form& f = State();
    f = Form{};  // the +-20 view, the checks as designed
    f.Caption = TopicName;
    if (g_window) {
        // The screen size comes in pixels, while CenteredWindow works in twips.
        const double screenW = g_window->ScreenWidth() * kTwipsPerPixel;
        const double screenH = g_window->ScreenHeight() * kTwipsPerPixel;
        f.Window = CenteredWindow(8000, screenW, screenH);
        // Opened from a solution, it stands clear of the lines the student is reading.
        if (frmPaper::IsLoaded()) {
            const frmPaper::DrawnWork work = frmPaper::WorkOnScreen();
            if (!work.sheet.Empty())
                f.Window = PlaceBesideWork(8000, {0, 0, g_window->ScreenWidth(), g_window->ScreenHeight()},
                                           work.sheet, work.drawn, g_window->ChromeWidth(),
                                           g_window->ChromeHeight());
        }
        g_window->MoveWindow(f.Window);
        Surface& s = g_window->Picture();
        s.FontName = kFormFont;
        s.FontSize = kFormFontSize;
        s.FontBold = false;
    }
    if (TopicId == kTopicPointQuadrant) f.QuadrantChecked = true;
    // An empty line colour means the first load of the run: the defaults go in and quality starts
    // at highest speed, matching the Form's default checks. On later loads the checks follow the
    // remembered quality.
    if (GraphLineColor.empty()) {
        GraphLineColor = kDefaultLineColor;
        GraphGridColor = kDefaultGridColor;
        GraphQuality = kHighestSpeed;
    } else {
        f.HighSpeedChecked = GraphQuality == kHighestSpeed;
        f.HighQualityChecked = !f.HighSpeedChecked;
    }
    // The equation is parsed before Redraw, so the first plot draws the current equation.
    Curve().ParseEquation();
    Redraw();
}

void Form_Resize() {
    Form& f = State();
    GraphView& v = f.View;
    f.ScaleLeft = v.xMin;
    f.ScaleTop = v.yMax;
    // The height is negative so y grows upwards. The ±20 view gives ScaleTop 20, ScaleWidth
    // 40.0667 and ScaleHeight -40.0667.
    f.ScaleWidth = (v.xMax - v.xMin) + 1.0 / kTwipsPerPixel;
    f.ScaleHeight = -(v.yMax - v.yMin) - 1.0 / kTwipsPerPixel;
    // Recomputed on every rescale, so zoom and quality changes reach the curve.
    v.PlotStep = PlotStepFor(v.xMax, GraphQuality);
    if (!g_window) return;
    g_window->Picture().Scale(f.ScaleLeft, f.ScaleTop, f.ScaleWidth, f.ScaleHeight);
    const double w = g_window->PictureWidth();
    const double h = g_window->PictureHeight();
    if (!(w > 0 && h > 0)) return;  // a window with no room keeps its controls where they are
    // Graph units per picture pixel, used to turn pixel sizes of controls into graph units. For
    // example, 40.0667 units over 533 pixels is about 0.075 units per pixel.
    const double ux = f.ScaleWidth / w;
    const double uy = std::fabs(f.ScaleHeight) / h;
    const double listWidth = g_window->ListWidth() * ux;
    // The list hugs the right edge from the top and is yMax units tall, so in y-up units it covers
    // the upper half down to the x axis.
    f.List1 = {v.xMax - listWidth, v.yMax, listWidth, v.yMax};
    const double bw = g_window->ButtonWidth() * ux;
    const double bh = g_window->ButtonHeight() * uy;
    // Zoom In stands left of Zoom Out at the bottom right. The top is yMin plus one button height
    // because top means the upper edge.
    f.Command1 = {v.xMax - 2 * bw, v.yMin + bh, bw, bh};
    f.Command2 = {v.xMax - bw, v.yMin + bh, bw, bh};
}

void Form_Unload() {
    // Only the curve is cleared; the Form keeps its values until the next Form_Load replaces them.
    Curve().Clear();
}

void Command1_Click() {
    // Redraws only when the zoom actually changed the view.
    if (ZoomIn(State().View)) Redraw();
}

void Command2_Click() {
    if (ZoomOut(State().View)) Redraw();
}

namespace {

// The coordinate list of a picture that has none.
struct NoList : ListSink {
    void Clear() override {}
    void AddItem(const std::string&) override {}
};

// Draws the graph as the view and the menu checks say on `s`, listing its points in `list`.
void Plot(Surface& s, ListSink& list) {
    Form& f = State();
    const GraphView& v = f.View;
    try {
        DrawGrid(s, v);
        DrawAxes(s, v);
        if (f.QuadrantChecked) DrawQuadrants(s, v);
        const Color line = ColorOf(GraphLineColor);
        s.ForeColor = line;
        s.FillColor = line;
        s.FillStyle = Surface::Fill::Solid;
        // The list is cleared before any item is added, so coordinates from the last plot never
        // remain.
        list.Clear();
        if (GraphMode == 1) {
            DrawPoint(s, list, GraphX1, GraphY1);
            // Quality has no effect on a point or a segment, so its menu items are disabled until
            // the next load builds a fresh Form.
            f.QualityItemsEnabled = false;
        } else if (GraphMode == 2) {
            s.Circle(GraphX1, GraphY1, kPointRadius, line);
            s.Circle(GraphX2, GraphY2, kPointRadius, line);
            s.Line(GraphX1, GraphY1, GraphX2, GraphY2, line);
            list.AddItem(CoordinateItem(GraphX1, GraphY1));
            list.AddItem(CoordinateItem(GraphX2, GraphY2));
            f.QualityItemsEnabled = false;
        } else {
            Curve().Draw(v, s, list);
        }
    } catch (const RuntimeError&) {
        // Plotting shows no message; what was drawn stays.
    }
}

}  // namespace

void PlotGraph() {
    if (!g_window) return;
    GraphWindow& w = *g_window;
    // The busy state spans only the drawing; the refresh afterwards shows what was drawn,
    // including a partial plot after a caught RuntimeError.
    w.SetBusy(true);
    Plot(w.Picture(), w.List1());
    w.SetBusy(false);
    w.Picture().Refresh();
}

void mnuGraphPrint_Click() {
    if (FindWindow(kPrintSetupWindow)) {
        // From the graph the print options stay modeless beside it.
        ShowWindowModeless(kPrintSetupWindow);
        return;
    }
    // Without the print options the graph goes to the printer plainly; a printer failure
    // abandons the document quietly.
    try {
        PrintTheGraph(false);
    } catch (const std::exception&) {
        Printer().AbandonDoc();
    }
}

void mnuGraphPrintSetup_Click() {
    frmMain::mnuPrintSetup_Click();
}

void mnuGraphExit_Click() {
    if (g_window) g_window->Hide();
}

void mnuToggleZoomButtons_Click() {
    Form& f = State();
    // The visibility and its check mark always toggle together; the widget applies both after the
    // procedure returns.
    f.ZoomButtonsVisible = !f.ZoomButtonsVisible;
    f.ZoomButtonsChecked = f.ZoomButtonsVisible;
}

void mnuToggleCoordinates_Click() {
    Form& f = State();
    f.ListVisible = !f.ListVisible;
    f.CoordinatesChecked = f.ListVisible;
}

void mnuGraphQuadrant_Click() {
    // Quadrants change no scale, so a replot suffices.
    State().QuadrantChecked = !State().QuadrantChecked;
    PlotGraph();
}

void mnuGraphHighQuality_Click() {
    // A quality change goes through Redraw because the plot step depends on the quality.
    GraphQuality = kHighestQuality;
    State().HighQualityChecked = true;
    State().HighSpeedChecked = false;
    Redraw();
}

void mnuGraphHighSpeed_Click() {
    GraphQuality = kHighestSpeed;
    State().HighSpeedChecked = true;
    State().HighQualityChecked = false;
    Redraw();
}

namespace {
void ChangeColor(std::string& color) {
    if (!g_window) return;
    // The chosen colour is stored as decimal text like the defaults. A cancelled dialog returns
    // the old colour, so the replot shows no change.
    color = std::to_string(g_window->ChooseColor(ColorOf(color)));
    PlotGraph();
}
void Resize(const WindowPlace& place) {
    // The place is stored before the window moves, so the state records the menu choice. Redraw
    // then rescales to the picture's new size.
    State().Window = place;
    if (g_window) g_window->MoveWindow(place);
    Redraw();
}
double ScreenTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}
}  // namespace

void mnuGraphColor_Click() {
    ChangeColor(GraphLineColor);
}

void mnuGraphGridColor_Click() {
    ChangeColor(GraphGridColor);
}

void mnuGraphDefault_Click() {
    GraphLineColor = kDefaultLineColor;
    GraphGridColor = kDefaultGridColor;
    PlotGraph();
}

void mnuGraphSmall_Click() {
    if (!g_window) return;
    // A 4000-twip side is about 267 pixels, half the normal window.
    Resize(CenteredWindow(4000, ScreenTwips(g_window->ScreenWidth()), ScreenTwips(g_window->ScreenHeight())));
}

void mnuGraphNormal_Click() {
    if (!g_window) return;
    Resize(CenteredWindow(8000, ScreenTwips(g_window->ScreenWidth()), ScreenTwips(g_window->ScreenHeight())));
}

void mnuGraphMax_Click() {
    if (!g_window) return;
    Resize(LargestWindow(ScreenTwips(g_window->ScreenWidth()), ScreenTwips(g_window->ScreenHeight())));
}

void mnuGraphZoomIn_Click() {
    Command1_Click();
}

void mnuGraphZoomOut_Click() {
    Command2_Click();
}

void PrintTheGraph(bool WithHeader, const Headings& headings) {
    PrinterSurface& p = Printer();
    // The printer scale is 800 by 600. The picture goes in at y 70 after three blank lines and the
    // problem line, or at y 110 when the headings add four more lines.
    p.Scale(0, 0, 800, 600);
    p.CurrentX = 0;
    p.CurrentY = 0;
    p.FontName = "CorvanthFont";
    p.FontSize = 12;
    for (int i = 0; i < 3; ++i) p.Print("");
    if (WithHeader) {
        p.Print("   " + headings.Text1);
        p.Print("   " + headings.Text2);
        p.Print("   " + headings.Text3);
        p.Print("");
    }
    FPrintLine3(JoinLayout(), p, 0);
    if (g_window) {
        // Drawn afresh at the printer's fineness, so its labels print sharp.
        Surface& picture = g_window->PrintPicture();
        // Where the widget has no finer picture, it returns the screen picture itself, already
        // drawn, so the replot is skipped. Otherwise the fresh picture takes the screen's user
        // scale and gets a full plot, with its coordinates sent to a list that discards them.
        if (&picture != &g_window->Picture()) {
            const Form& f = State();
            picture.Scale(f.ScaleLeft, f.ScaleTop, f.ScaleWidth, f.ScaleHeight);
            NoList none;
            Plot(picture, none);
        }
        p.PaintPicture(picture, 12, WithHeader ? 110 : 70);
    }
    p.EndDoc();
}

bool IsLoaded() {
    return IsFormLoaded(kGraphWindow);
}

void Unload() {
    UnloadWindow(kGraphWindow);
}

void Show() {
    ShowWindow(kGraphWindow);
}

}  // namespace oz::frmGraph
