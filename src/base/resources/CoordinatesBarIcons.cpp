/*
 * Picks a drawing function by icon id and hands it to PaintIcon with the wanted size. The
 * functions use fixed design-grid coordinates and know nothing of the final size. Pen and brush
 * stay set on the DC from one step to the next, so each shape depends on what was set before it,
 * also across the calls to Dots and Magnet.
 */
#include "resources/CoordinatesBarIcons.h"

#include "resources/Icons.h"

#include <wx/dc.h>

#include <functional>

namespace res {

namespace {

const wxColour kInk(30, 30, 30);
const wxColour kGuide(40, 90, 200);
const wxColour kMark(210, 30, 30);

// Both ends are included and each dot is 3 x 3 around its point: 4 to 28 by 6 gives 4, 10, 16, 22
// and 28, so Grid draws 25 dots.
void Dots(wxDC& dc, int from, int to, int step) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kGuide));
    for (int x = from; x <= to; x += step)
        for (int y = from; y <= to; y += step) dc.DrawRectangle(x - 1, y - 1, 3, 3);
}

void Grid(wxDC& dc) { Dots(dc, 4, 28, 6); }

void GridSettings(wxDC& dc) {
    // Stopping at 16 leaves nine dots in the upper left, with the right and bottom edges free for
    // the sliders.
    Dots(dc, 4, 16, 6);
    // A slider with its knob.
    dc.SetPen(wxPen(kInk, 2));
    dc.DrawLine(6, 26, 28, 26);
    dc.DrawLine(24, 6, 24, 28);
    dc.SetBrush(wxBrush(kMark));
    dc.DrawRectangle(12, 23, 5, 7);
    dc.DrawRectangle(21, 10, 7, 5);
}

// Shared by the two snap icons, which add their own sign below it; it leaves a transparent brush
// and a thick pen behind.
void Magnet(wxDC& dc) {
    dc.SetPen(wxPen(kMark, 4));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawEllipticArc(4, 2, 16, 16, 180, 360);
    dc.DrawLine(4, 10, 4, 16);
    dc.DrawLine(20, 10, 20, 16);
    dc.SetPen(wxPen(kInk, 4));
    dc.DrawLine(4, 16, 4, 19);
    dc.DrawLine(20, 16, 20, 19);
}

void SnapToLines(wxDC& dc) {
    Magnet(dc);
    dc.SetPen(wxPen(kGuide, 2, wxPENSTYLE_SHORT_DASH));
    dc.DrawLine(2, 27, 30, 27);
}

void SnapToObjects(wxDC& dc) {
    Magnet(dc);
    dc.SetPen(wxPen(kInk, 1));
    // Needed after Magnet, whose transparent brush would leave the rectangle hollow.
    dc.SetBrush(wxBrush(wxColour(40, 150, 40)));
    dc.DrawRectangle(18, 21, 11, 9);
}

void Crosshair(wxDC& dc) {
    dc.SetPen(wxPen(kGuide, 1, wxPENSTYLE_DOT));
    dc.DrawLine(2, 16, 30, 16);
    dc.DrawLine(16, 2, 16, 30);
    dc.SetPen(wxPen(kMark, 2));
    // An unfilled square, 11 to 21 around the centre 16, lets the dotted lines show through.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(11, 11, 11, 11);
}

void FreeGuide(wxDC& dc) {
    dc.SetPen(wxPen(kGuide, 2));
    dc.DrawLine(3, 28, 29, 4);
    dc.SetPen(wxPen(kMark, 1));
    dc.SetBrush(wxBrush(kMark));
    dc.DrawCircle(8, 23, 3);
    dc.DrawCircle(24, 9, 3);
}

void HorizontalGuide(wxDC& dc) {
    dc.SetPen(wxPen(kGuide, 2));
    dc.DrawLine(2, 16, 30, 16);
    dc.SetPen(wxPen(kInk, 1));
    dc.DrawLine(4, 11, 4, 21);
    dc.DrawLine(28, 11, 28, 21);
}

void VerticalGuide(wxDC& dc) {
    dc.SetPen(wxPen(kGuide, 2));
    dc.DrawLine(16, 2, 16, 30);
    dc.SetPen(wxPen(kInk, 1));
    dc.DrawLine(11, 4, 21, 4);
    dc.DrawLine(11, 28, 21, 28);
}

void Dimension(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 1));
    dc.DrawLine(4, 20, 28, 20);
    dc.DrawLine(4, 14, 4, 26);
    dc.DrawLine(28, 14, 28, 26);
    // The tips lie on the ends of the line, at x = 4 and x = 28, and the heads point outwards.
    const wxPoint left[] = {{4, 20}, {9, 17}, {9, 23}};
    const wxPoint right[] = {{28, 20}, {23, 17}, {23, 23}};
    dc.SetBrush(wxBrush(kInk));
    dc.DrawPolygon(3, left);
    dc.DrawPolygon(3, right);
    dc.SetPen(wxPen(kMark, 2));
    dc.DrawLine(12, 10, 20, 10);
}

void LocalOrigin(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 2));
    dc.DrawLine(8, 24, 28, 24);
    dc.DrawLine(8, 24, 8, 4);
    dc.SetPen(wxPen(kMark, 1));
    dc.SetBrush(wxBrush(kMark));
    const wxPoint diamond[] = {{8, 19}, {13, 24}, {8, 29}, {3, 24}};
    // Centred on (8, 24), where the axes meet, and drawn after them so that it covers the corner.
    dc.DrawPolygon(4, diamond);
    dc.SetBrush(wxBrush(wxColour(40, 150, 40)));
    dc.DrawCircle(20, 12, 5);
}

}  // namespace

wxBitmap CoordinatesBarIcon(int id, int size) {
    std::function<void(wxDC&)> draw;
    switch (id) {
        case 309: draw = LocalOrigin; break;
        case 315: draw = Crosshair; break;
        case 316: draw = Dimension; break;
        case 318: draw = HorizontalGuide; break;
        case 319: draw = FreeGuide; break;
        case 324: draw = Grid; break;
        case 327: draw = GridSettings; break;
        case 328: draw = SnapToLines; break;
        case 329: draw = SnapToObjects; break;
        case 330: draw = VerticalGuide; break;
        // Returns before PaintIcon, so `draw` is never empty there; a new icon needs its own case
        // above.
        default: return wxBitmap();
    }
    return PaintIcon(size, size, draw);
}

}  // namespace res
