/*
 * Builds the button strips of the print preview. LoadPreviewStrip gets a drawing function from
 * GlyphOf, lets DrawPicture paint the button face and glyph once for each of the four states, and
 * copies the results side by side. The glyph takes its ink as a parameter, so one drawing serves
 * the normal, pressed and disabled looks.
 */
#include "resources/PreviewBitmaps.h"

#include <wx/dcmemory.h>

#include <functional>

namespace res {

namespace {

// Every drawing below uses only these four colours; another one would fall outside what a button
// can map to system colours.
const wxColour kFace(192, 192, 192);
const wxColour kShadow(128, 128, 128);
const wxColour kHighlight(255, 255, 255);
const wxColour kText(0, 0, 0);

using Glyph = std::function<void(wxDC&, const wxColour&)>;

// The paper stays white whatever the ink is, and the ink pen stays selected, which the printer
// glyph relies on for its body.
void Page(wxDC& dc, int x, int y, int w, int h, const wxColour& ink) {
    dc.SetPen(wxPen(ink));
    dc.SetBrush(wxBrush(kHighlight));
    dc.DrawRectangle(x, y, w, h);
}

void Arrow(wxDC& dc, const wxColour& ink, bool right) {
    dc.SetPen(wxPen(ink));
    dc.SetBrush(wxBrush(ink));
    const wxPoint tip = right ? wxPoint(15, 11) : wxPoint(7, 11);
    // Both directions are 6 pixels long: from 9 to the tip at 15, or from 13 to the tip at 7.
    const int back = right ? 9 : 13;
    const wxPoint points[] = {tip, wxPoint(back, 5), wxPoint(back, 17)};
    dc.DrawPolygon(3, points);
}

void Magnifier(wxDC& dc, const wxColour& ink, bool plus) {
    dc.SetPen(wxPen(ink, 2));
    dc.SetBrush(wxBrush(kHighlight));
    dc.DrawCircle(10, 9, 5);
    dc.DrawLine(14, 13, 18, 17);
    dc.SetPen(wxPen(ink));
    dc.DrawLine(8, 9, 13, 9);
    if (plus) dc.DrawLine(10, 7, 10, 12);
}

Glyph GlyphOf(int id) {
    switch (id) {
        case IDB_PREVIEW_PRINT:
            return [](wxDC& dc, const wxColour& ink) {
                Page(dc, 7, 4, 9, 6, ink);
                dc.SetBrush(wxBrush(kFace));
                dc.DrawRectangle(4, 9, 15, 7);
                Page(dc, 7, 14, 9, 4, ink);
            };
        case IDB_PREVIEW_NEXT: return [](wxDC& dc, const wxColour& ink) { Arrow(dc, ink, true); };
        case IDB_PREVIEW_PREVIOUS: return [](wxDC& dc, const wxColour& ink) { Arrow(dc, ink, false); };
        case IDB_PREVIEW_TWO_PAGES:
            return [](wxDC& dc, const wxColour& ink) {
                Page(dc, 4, 5, 7, 11, ink);
                Page(dc, 12, 5, 7, 11, ink);
            };
        case IDB_PREVIEW_ONE_PAGE: return [](wxDC& dc, const wxColour& ink) { Page(dc, 7, 4, 9, 13, ink); };
        case IDB_PREVIEW_ZOOM_IN: return [](wxDC& dc, const wxColour& ink) { Magnifier(dc, ink, true); };
        case IDB_PREVIEW_ZOOM_OUT: return [](wxDC& dc, const wxColour& ink) { Magnifier(dc, ink, false); };
        default: return {};
    }
}

// One picture of the strip: 0 normal, 1 pressed (sunk, the glyph a pixel down and right),
// 2 focused (a dotted frame inside), 3 disabled (the glyph in grey on a white shadow).
void DrawPicture(wxDC& dc, const Glyph& glyph, int state) {
    const int w = kPreviewPictureWidth, h = kPreviewPictureHeight;
    dc.SetBackground(wxBrush(kFace));
    dc.Clear();
    const bool pressed = state == 1;
    // Light on the top and left edges looks raised; swapping the two colours makes the button look
    // sunk.
    dc.SetPen(wxPen(pressed ? kText : kHighlight));
    dc.DrawLine(0, 0, w - 1, 0);
    dc.DrawLine(0, 0, 0, h - 1);
    dc.SetPen(wxPen(pressed ? kHighlight : kText));
    // DrawLine leaves out its end point, so the line runs to w to include the corner pixel at w -
    // 1.
    dc.DrawLine(0, h - 1, w, h - 1);
    dc.DrawLine(w - 1, 0, w - 1, h);
    dc.SetPen(wxPen(kShadow));
    dc.DrawLine(1, h - 2, w - 1, h - 2);
    dc.DrawLine(w - 2, 1, w - 2, h - 1);
    if (state == 3) {
        // The white copy goes down first, one pixel lower and to the right, so the grey one covers
        // it except along its edge.
        dc.SetDeviceOrigin(1, 1);
        glyph(dc, kHighlight);
        dc.SetDeviceOrigin(0, 0);
        glyph(dc, kShadow);
        return;
    }
    if (pressed) dc.SetDeviceOrigin(1, 1);
    glyph(dc, kText);
    // The origin has to be back at zero before the focus frame, which is placed relative to the
    // button's own corner.
    dc.SetDeviceOrigin(0, 0);
    if (state == 2) {
        dc.SetPen(wxPen(kText, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // Leaves 3 pixels on every side: 3 + 17 + 3 = 23 across and 3 + 16 + 3 = 22 down.
        dc.DrawRectangle(3, 3, w - 6, h - 6);
    }
}

}  // namespace

wxBitmap LoadPreviewStrip(int id) {
    const Glyph glyph = GlyphOf(id);
    if (!glyph) return wxBitmap();
    wxBitmap strip(4 * kPreviewPictureWidth, kPreviewPictureHeight, 24);
    wxMemoryDC dc(strip);
    for (int state = 0; state < 4; ++state) {
        // DrawPicture clears its whole DC and moves the origin, so each state needs its own
        // bitmap; on the strip it would wipe the earlier ones.
        wxBitmap picture(kPreviewPictureWidth, kPreviewPictureHeight, 24);
        {
            wxMemoryDC pictureDc(picture);
            DrawPicture(pictureDc, glyph, state);
        }
        // The pictures start at x = 0, 23, 46 and 69. The inner DC is gone by now, so `picture` is
        // free to be drawn.
        dc.DrawBitmap(picture, state * kPreviewPictureWidth, 0);
    }
    dc.SelectObject(wxNullBitmap);
    return strip;
}

}  // namespace res
