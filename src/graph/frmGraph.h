#pragma once
// The graph window: plots one point (GraphMode 1), two points and their segment (2) or the
// equation in GraphTokens (anything else) on a zoomable square grid, with an optional coordinate
// list and quadrant numerals, two plot qualities, line and grid colours, three window sizes, and
// prints the graph. The window's logic lives here; the widget in qt/ implements GraphWindow,
// forwards its menus and buttons to these procedures and shows the state they leave.
#include <string>

#include "graph/EquationCurve.h"
#include "graph/GraphView.h"
#include "platform/Surface.h"

namespace oz::frmGraph {

// A control's place in graph units (top is the upper edge, y growing upwards).
struct ControlPlace {
    double left = 0, top = 0, width = 0, height = 0;
};

// The window's state while it is loaded: the view, the menu checks and what is shown.
struct Form {
    std::string Caption;
    GraphView View;
    bool QuadrantChecked = false;
    bool HighQualityChecked = false;
    bool HighSpeedChecked = true;
    bool QualityItemsEnabled = true;  // off once a point was plotted, until the next load
    bool ZoomButtonsChecked = true;
    bool ZoomButtonsVisible = true;
    bool CoordinatesChecked = false;
    bool ListVisible = false;
    WindowPlace Window{0, 0, 8000, 8000};  // twips
    // The user scale of the picture: left, top, width and a negative height.
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 0, ScaleHeight = 0;
    ControlPlace List1, Command1, Command2;
};

// What the widget gives the window's logic.
class GraphWindow {
  public:
    virtual ~GraphWindow() = default;
    // The persistent picture the graph is drawn on, and the list of coordinates.
    virtual Surface& Picture() = 0;
    virtual ListSink& List1() = 0;
    // The picture's size in pixels.
    virtual double PictureWidth() = 0;
    virtual double PictureHeight() = 0;
    // Control sizes in pixels: the coordinate list's width, a zoom button's width and height.
    virtual double ListWidth() = 0;
    virtual double ButtonWidth() = 0;
    virtual double ButtonHeight() = 0;
    // The screen's size in pixels.
    virtual double ScreenWidth() = 0;
    virtual double ScreenHeight() = 0;
    // The pixels the frame, the menu bar and the button strip add around the drawing area.
    virtual double ChromeWidth() { return 0; }
    virtual double ChromeHeight() { return 0; }
    // Puts the window at a place in twips (and makes the picture its new size).
    virtual void MoveWindow(const WindowPlace& place) = 0;
    // A picture of the graph's size for the printer, drawn finer than the screen (300 dots per
    // inch or more); the window's own picture where it has no finer one.
    virtual Surface& PrintPicture() { return Picture(); }
    // The colour dialog, starting from `color`; cancelled, it gives `color` back.
    virtual Color ChooseColor(Color color) = 0;
    virtual void SetBusy(bool) {}
    virtual void Hide() {}
};

// The widget installs itself while it is loaded; null when the window is not loaded.
void SetWindow(GraphWindow* window);
GraphWindow* Window();
Form& State();
EquationCurve& Curve();

// Events.
void Form_Load();
void Form_Resize();  // the rescale: user scale, plot step, controls
void Form_Unload();
void Command1_Click();  // Zoom In
void Command2_Click();  // Zoom Out
void PlotGraph();

// Menus. Print shows the print options ("frmPrintSetup") when they are there, else prints the
// graph without headings.
void mnuGraphPrint_Click();
void mnuGraphPrintSetup_Click();  // the main window's printer set-up
void mnuGraphExit_Click();
void mnuToggleZoomButtons_Click();
void mnuToggleCoordinates_Click();
void mnuGraphQuadrant_Click();
void mnuGraphHighQuality_Click();
void mnuGraphHighSpeed_Click();
void mnuGraphColor_Click();
void mnuGraphGridColor_Click();
void mnuGraphDefault_Click();
void mnuGraphSmall_Click();
void mnuGraphNormal_Click();
void mnuGraphMax_Click();
void mnuGraphZoomIn_Click();
void mnuGraphZoomOut_Click();

// The headings the print options may print above the graph.
struct Headings {
    std::string Text1, Text2, Text3;
};
// Prints the problem line and the graph's picture on the program's printer; with WithHeader the
// three headings first. Printer failures reach the caller.
void PrintTheGraph(bool WithHeader, const Headings& headings = {});

// The window's lifetime, through the seam its widget registers as "frmGraph"
// (platform/Windows.h). Show loads it first when it is not loaded.
bool IsLoaded();
void Unload();
void Show();

}  // namespace oz::frmGraph
