/*
 * Draws the tool palette's pictograms. PaletteIcon selects a routine by icon id and hands it to
 * PaintIcon, which calls it on a 32 x 32 canvas, scales the result and makes the untouched
 * background transparent. The routines share the colours below and the Plant helper. They pass on
 * the DC's pen and brush as they leave them, so each one sets its own before drawing, and shapes
 * painted later cover earlier ones.
 */
#include "resources/PaletteIcons.h"

#include "resources/Icons.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace res {

namespace {

const wxColour kLeaf(40, 150, 40);
const wxColour kDarkLeaf(20, 90, 20);
const wxColour kSoil(150, 100, 50);
const wxColour kStone(130, 130, 130);
const wxColour kBrick(180, 60, 40);
const wxColour kWood(120, 80, 30);
const wxColour kInk(30, 30, 30);

// Leaves the thin dark green pen and the leaf brush selected in the DC. A caller that draws
// something else afterwards has to set its own again, as Growth and GroupSelection do.
void Plant(wxDC& dc, int x, int y, int r) {
    dc.SetPen(wxPen(kDarkLeaf, 1));
    dc.SetBrush(wxBrush(kLeaf));
    dc.DrawCircle(x, y, r);
}

void Bed(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 2));
    dc.SetBrush(wxBrush(kSoil));
    const wxPoint outline[] = {{4, 10}, {16, 4}, {28, 10}, {26, 26}, {8, 28}};
    dc.DrawPolygon(5, outline);
    Plant(dc, 12, 14, 3);
    Plant(dc, 20, 13, 3);
    Plant(dc, 16, 21, 3);
}

void Row(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 1, wxPENSTYLE_DOT));
    dc.DrawLine(4, 28, 28, 4);
    // The centres are (6, 26), (13, 19), (20, 12) and (27, 5); x + y is 32 for each, so they sit
    // exactly on the dotted line from (4, 28) to (28, 4).
    for (int i = 0; i < 4; ++i) Plant(dc, 6 + i * 7, 26 - i * 7, 3);
}

void Single(wxDC& dc) {
    Plant(dc, 16, 16, 10);
    // Only the brush changes; the outline still uses the pen that Plant selected.
    dc.SetBrush(wxBrush(kDarkLeaf));
    dc.DrawCircle(16, 16, 3);
}

void Spray(wxDC& dc) {
    const wxPoint dots[] = {{8, 9}, {17, 6}, {25, 11}, {12, 17}, {21, 18}, {7, 25}, {16, 26}, {26, 25}};
    for (const wxPoint& d : dots) Plant(dc, d.x, d.y, 3);
}

void Hedge(wxDC& dc) {
    dc.SetPen(wxPen(kDarkLeaf, 1));
    dc.SetBrush(wxBrush(kLeaf));
    dc.DrawRectangle(3, 14, 26, 12);
    // Gives crowns at x = 6, 13 and 20, centred on the rectangle's top edge so that their upper
    // halves stand out above it.
    for (int x = 6; x <= 26; x += 7) dc.DrawCircle(x, 14, 4);
}

void Road(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 1));
    dc.SetBrush(wxBrush(kStone));
    const wxPoint band[] = {{2, 24}, {22, 4}, {30, 10}, {10, 30}};
    dc.DrawPolygon(4, band);
    dc.SetPen(wxPen(*wxWHITE, 2, wxPENSTYLE_SHORT_DASH));
    dc.DrawLine(7, 26, 26, 7);
}

void Fence(wxDC& dc) {
    dc.SetPen(wxPen(kWood, 2));
    dc.SetBrush(wxBrush(wxColour(200, 160, 90)));
    // Gives boards at x = 5, 12 and 19; the rails come afterwards so that they run across the
    // front of them.
    for (int x = 5; x <= 25; x += 7) dc.DrawRectangle(x, 8, 4, 20);
    dc.DrawLine(3, 13, 29, 13);
    dc.DrawLine(3, 22, 29, 22);
}

void Wall(wxDC& dc) {
    dc.SetPen(wxPen(*wxWHITE, 1));
    dc.SetBrush(wxBrush(kBrick));
    for (int row = 0; row < 3; ++row) {
        // The middle row is moved 4 pixels, half a brick, to the left so that its joints fall
        // between those of the rows above and below.
        const int y = 9 + row * 6, shift = row % 2 ? 4 : 0;
        // Bricks are clipped to x = 2 to 30. In an even row the last one starts at 26 and is cut
        // to 4 pixels. In the shifted row the first starts at -2 and is drawn at 2 with its full
        // width of 8; the next one, at 6, covers its right half, so half a brick remains visible.
        for (int x = 2 - shift; x < 30; x += 8) dc.DrawRectangle(std::max(x, 2), y, std::min(8, 30 - std::max(x, 2)), 6);
    }
}

// The three faces meet at (16, 16) and get darker from top to left to right, which makes the box
// look solid.
void Library(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 1));
    const wxColour faces[3] = {wxColour(230, 190, 90), wxColour(200, 150, 60), wxColour(170, 120, 40)};
    const wxPoint top[] = {{16, 4}, {28, 10}, {16, 16}, {4, 10}};
    const wxPoint left[] = {{4, 10}, {16, 16}, {16, 29}, {4, 23}};
    const wxPoint right[] = {{16, 16}, {28, 10}, {28, 23}, {16, 29}};
    dc.SetBrush(wxBrush(faces[0]));
    dc.DrawPolygon(4, top);
    dc.SetBrush(wxBrush(faces[1]));
    dc.DrawPolygon(4, left);
    dc.SetBrush(wxBrush(faces[2]));
    dc.DrawPolygon(4, right);
}

void Cube3D(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(40, 70, 160), 2));
    // Unfilled squares let the rear one show through the front one; the four slanted lines then
    // join their matching corners.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(4, 11, 16, 16);
    dc.DrawRectangle(12, 4, 16, 16);
    dc.DrawLine(4, 11, 12, 4);
    dc.DrawLine(20, 11, 28, 4);
    dc.DrawLine(4, 27, 12, 20);
    dc.DrawLine(20, 27, 28, 20);
}

void Hill(wxDC& dc) {
    dc.SetPen(wxPen(kWood, 2));
    dc.SetBrush(wxBrush(wxColour(200, 170, 110)));
    // The ellipse's box reaches down to y = 48, beyond the canvas, but only the upper half is
    // drawn. Its centre is at 8 + 40 / 2 = 28, so the arc ends on the base line. The inner arc is
    // built alike: 16 + 24 / 2 = 28.
    dc.DrawEllipticArc(2, 8, 28, 40, 0, 180);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawEllipticArc(8, 16, 16, 24, 0, 180);
    dc.DrawLine(2, 28, 30, 28);
}

void Design(wxDC& dc) {
    dc.SetPen(wxPen(kStone, 1));
    for (int v = 6; v <= 26; v += 5) {
        dc.DrawLine(v, 4, v, 28);
        dc.DrawLine(4, v, 28, v);
    }
    dc.SetPen(wxPen(kInk, 3));
    dc.DrawLine(8, 26, 24, 10);
    dc.SetPen(wxPen(wxColour(220, 170, 40), 3));
    dc.DrawLine(14, 20, 26, 8);
}

void Eye(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 2));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawEllipse(3, 10, 26, 12);
    dc.SetBrush(wxBrush(kInk));
    dc.DrawCircle(16, 16, 4);
    dc.SetPen(wxPen(wxColour(200, 30, 30), 3));
    dc.DrawLine(5, 27, 27, 5);
}

// A positive `sign` adds the upright stroke and makes a plus; zero or a negative value leaves a
// minus.
void Magnifier(wxDC& dc, int sign) {
    dc.SetPen(wxPen(kInk, 3));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawCircle(13, 13, 9);
    dc.DrawLine(20, 20, 29, 29);
    dc.SetPen(wxPen(kInk, 2));
    dc.DrawLine(8, 13, 19, 13);
    if (sign > 0) dc.DrawLine(13, 8, 13, 19);
}

void ShowAll(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 2));
    dc.SetBrush(wxBrush(wxColour(180, 220, 180)));
    dc.DrawRectangle(9, 9, 14, 14);
    const int c[4][2] = {{3, 3}, {29, 3}, {3, 29}, {29, 29}};
    for (const auto& p : c) {
        // Points from the corner towards the middle. For (29, 3) this is dx = -1, dy = 1: the
        // shaft goes to (24, 8) and the barbs to (25, 3) and (29, 7), so the arrowhead sits in the
        // corner.
        const int dx = p[0] < 16 ? 1 : -1, dy = p[1] < 16 ? 1 : -1;
        dc.DrawLine(p[0], p[1], p[0] + 5 * dx, p[1] + 5 * dy);
        dc.DrawLine(p[0], p[1], p[0] + 4 * dx, p[1]);
        dc.DrawLine(p[0], p[1], p[0], p[1] + 4 * dy);
    }
}

void LineLength(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 2));
    dc.DrawLine(4, 16, 28, 16);
    dc.DrawLine(4, 10, 4, 22);
    dc.DrawLine(28, 10, 28, 22);
    dc.SetPen(wxPen(kInk, 1));
    for (int x = 8; x < 28; x += 4) dc.DrawLine(x, 16, x, 12);
}

void SeasonQuarters(wxDC& dc, bool allTextures) {
    const wxColour colours[4] = {wxColour(120, 200, 90), wxColour(40, 150, 40), wxColour(220, 140, 40), *wxWHITE};
    dc.SetPen(wxPen(kInk, 1));
    for (int i = 0; i < 4; ++i) {
        dc.SetBrush(wxBrush(colours[i]));
        // i % 2 picks the column and i / 2 the row, so i = 2 lands at (4, 16), the lower left
        // quarter.
        dc.DrawRectangle(4 + (i % 2) * 12, 4 + (i / 2) * 12, 12, 12);
    }
    if (allTextures) {
        dc.SetBrush(wxBrush(kSoil));
        // Covers the white lower right quarter completely; the other three stay as they are.
        dc.DrawRectangle(16, 16, 13, 13);
        dc.SetBrush(wxBrush(kStone));
        dc.DrawRectangle(20, 20, 9, 9);
    }
}

void SeasonChange(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(200, 140, 0), 2));
    dc.SetBrush(wxBrush(wxColour(250, 210, 40)));
    dc.DrawCircle(11, 11, 6);
    for (int a = 0; a < 8; ++a) {
        const double t = a * 3.14159265 / 4;
        // Eight rays, 45 degrees apart, run from radius 8 to radius 10, clear of the disc of
        // radius 6. The casts drop the fraction: at 45 degrees 5.66 becomes 5 and 7.07 becomes 7.
        dc.DrawLine(11 + static_cast<int>(8 * std::cos(t)), 11 + static_cast<int>(8 * std::sin(t)),
                    11 + static_cast<int>(10 * std::cos(t)), 11 + static_cast<int>(10 * std::sin(t)));
    }
    dc.SetPen(wxPen(wxColour(60, 120, 220), 2));
    for (int a = 0; a < 3; ++a) {
        const double t = a * 3.14159265 / 3;
        const int dx = static_cast<int>(7 * std::cos(t)), dy = static_cast<int>(7 * std::sin(t));
        dc.DrawLine(22 - dx, 22 - dy, 22 + dx, 22 + dy);
    }
}

void Growth(wxDC& dc) {
    dc.SetPen(wxPen(kWood, 2));
    dc.DrawLine(8, 28, 8, 22);
    dc.DrawLine(22, 28, 22, 14);
    // Drawn after the stems so that the crowns hide their upper ends.
    Plant(dc, 8, 20, 3);
    Plant(dc, 22, 11, 7);
    dc.SetPen(wxPen(kInk, 1));
    dc.DrawLine(2, 29, 30, 29);
}

void GroupSelection(wxDC& dc) {
    dc.SetPen(wxPen(kInk, 1, wxPENSTYLE_SHORT_DASH));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(3, 3, 26, 26);
    Plant(dc, 11, 12, 4);
    dc.SetPen(wxPen(kInk, 1));
    dc.SetBrush(wxBrush(kBrick));
    dc.DrawRectangle(16, 17, 9, 8);
}

void Undo(wxDC& dc) {
    dc.SetPen(wxPen(wxColour(30, 60, 160), 3));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Angles run anticlockwise from three o'clock, so the arc starts at the bottom, (18, 26), and
    // passes the right side and the top to end at the left. The straight line below continues it
    // from that starting point.
    dc.DrawEllipticArc(8, 8, 20, 18, -90, 180);
    dc.DrawLine(18, 26, 10, 26);
    dc.SetBrush(wxBrush(wxColour(30, 60, 160)));
    const wxPoint head[] = {{4, 8}, {13, 3}, {13, 13}};
    dc.DrawPolygon(3, head);
}

}  // namespace

wxBitmap PaletteIcon(int id, int size) {
    std::function<void(wxDC&)> draw;
    switch (id) {
        case 187: draw = Library; break;
        case 194: draw = Hill; break;
        case 195: draw = Design; break;
        case 196: draw = Cube3D; break;
        case 203: draw = Road; break;
        case 204: draw = Bed; break;
        case 205: draw = Fence; break;
        case 206: draw = Growth; break;
        case 215: draw = ShowAll; break;
        // Magnifier and SeasonQuarters take a second argument, so a lambda fixes it to fit the
        // one-argument signature.
        case 216: draw = [](wxDC& dc) { Magnifier(dc, 1); }; break;
        case 217: draw = [](wxDC& dc) { Magnifier(dc, -1); }; break;
        case 231: draw = Row; break;
        case 232: draw = Spray; break;
        case 233: draw = GroupSelection; break;
        case 234: draw = Single; break;
        case 237: draw = Wall; break;
        case 239: draw = Hedge; break;
        case 240: draw = Undo; break;
        case 306: draw = SeasonChange; break;
        case 321: draw = Eye; break;
        case 322: draw = [](wxDC& dc) { SeasonQuarters(dc, false); }; break;
        case 323: draw = [](wxDC& dc) { SeasonQuarters(dc, true); }; break;
        case 375: draw = LineLength; break;
        // Returning here keeps an empty `draw` from reaching PaintIcon, where calling it would
        // throw std::bad_function_call.
        default: return wxBitmap();
    }
    return PaintIcon(size, size, draw);
}

}  // namespace res
