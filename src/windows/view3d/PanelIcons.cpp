/*
 * Paints each panel icon on demand into a 16 x 16 bitmap. Icon clears the bitmap to the button
 * face, Draw picks the strokes for the id with the help of Arrow, Glyph and Camera, and the pixels
 * still in the face colour are then masked out. Every call gets its own device context, so a pen
 * or brush set for one id does not reach the next.
 */
#include "view3d/PanelIcons.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/settings.h>

namespace panelicons {

namespace {

constexpr int kSize = 16;

// The shaft, then two head strokes running back from the tip (x2, y2). It is meant for level or
// upright arrows: (2, 8) to (14, 8) gives hx = -3 and strokes to (11, 5) and (11, 11).
void Arrow(wxDC& dc, int x1, int y1, int x2, int y2) {
    dc.DrawLine(x1, y1, x2, y2);
    // Zero here means an upright arrow and selects the second branch: (8, 14) to (8, 2) gives hy =
    // 3 and strokes to (5, 5) and (11, 5).
    const int hx = x2 > x1 ? -3 : x2 < x1 ? 3 : 0;
    const int hy = y2 > y1 ? -3 : y2 < y1 ? 3 : 0;
    if (hx) {
        dc.DrawLine(x2, y2, x2 + hx, y2 - 3);
        dc.DrawLine(x2, y2, x2 + hx, y2 + 3);
    } else {
        dc.DrawLine(x2, y2, x2 - 3, y2 + hy);
        dc.DrawLine(x2, y2, x2 + 3, y2 + hy);
    }
}

void Glyph(wxDC& dc, const wxString& text, const wxColour& colour) {
    wxFont font(wxFontInfo(8).Bold());
    dc.SetFont(font);
    dc.SetTextForeground(colour);
    // Measured after SetFont, since the extent depends on the font in the context. A text 20
    // pixels wide would start at (16 - 20) / 2 = -2 and lose both ends.
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, (kSize - extent.x) / 2, (kSize - extent.y) / 2);
}

// A small camera body with its number.
void Camera(wxDC& dc, int number) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(90, 110, 160)));
    dc.DrawRectangle(0, 5, 4, 6);
    Glyph(dc, wxString::Format("%d", number), *wxBLACK);
}

void Draw(wxDC& dc, int id) {
    const wxPen dark(wxColour(30, 30, 30), 2);
    const wxPen blue(wxColour(20, 60, 180), 2);
    switch (id) {
    // Ids 189 to 193 become the numbers 1 to 5.
    case 189: case 190: case 191: case 192: case 193: Camera(dc, id - 188); break;
    case 178:  // turning horizontally
        dc.SetPen(blue);
        // An elliptic arc also fills its pie slice with the current brush, so the arcs need a
        // transparent one.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // Angles run counter-clockwise from three o'clock in degrees, so 200 to 340 is the lower
        // side of the ellipse; 110 to 250 in case 180 is the left side.
        dc.DrawEllipticArc(2, 4, 12, 8, 200, 340);
        Arrow(dc, 4, 10, 12, 10);
        break;
    case 179: dc.SetPen(blue); Arrow(dc, 2, 8, 14, 8); Arrow(dc, 8, 14, 8, 2); break;       // moving horizontally
    case 180: dc.SetPen(blue); dc.SetBrush(*wxTRANSPARENT_BRUSH); dc.DrawEllipticArc(4, 2, 8, 12, 110, 250); Arrow(dc, 8, 12, 8, 3); break;
    case 181: dc.SetPen(blue); Arrow(dc, 8, 14, 8, 2); break;                              // moving vertically
    case 182: dc.SetPen(dark); Arrow(dc, 2, 8, 14, 8); dc.DrawRectangle(5, 2, 6, 4); break; // object move
    case 184: dc.SetPen(dark); dc.SetBrush(*wxTRANSPARENT_BRUSH); dc.DrawEllipticArc(2, 3, 12, 10, 30, 330); break;
    case 185: dc.SetPen(dark); dc.SetBrush(*wxTRANSPARENT_BRUSH); dc.DrawRectangle(2, 2, 8, 8); dc.DrawRectangle(6, 6, 8, 8); break;
    case 186: dc.SetPen(dark); dc.SetBrush(*wxTRANSPARENT_BRUSH); dc.DrawCircle(7, 7, 5); dc.DrawLine(11, 11, 15, 15); break;
    case 221: dc.SetBrush(wxBrush(wxColour(120, 170, 230))); dc.SetPen(*wxTRANSPARENT_PEN); dc.DrawRectangle(0, 0, 16, 16);
              dc.SetBrush(*wxWHITE_BRUSH); dc.DrawEllipse(3, 5, 10, 5); break;                                   // sky
    case 222: dc.SetBrush(wxBrush(wxColour(70, 140, 50))); dc.SetPen(*wxTRANSPARENT_PEN); dc.DrawRectangle(0, 6, 16, 10); break;  // ground
    case 223: case 224:  // sky drift: still or drifting
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxGREY_PEN);
        dc.DrawEllipse(2, 4, 12, 7);
        if (id == 224) { dc.SetPen(blue); Arrow(dc, 2, 14, 14, 14); }
        break;
    case 225: case 226: {  // textured terrain or wireframe
        dc.SetPen(id == 226 ? dark : wxPen(wxColour(70, 140, 50), 1));
        // Lines at 2, 6, 10 and 14 both ways; the two ids share this grid and differ only in the
        // pen.
        for (int k = 2; k <= 14; k += 4) {
            dc.DrawLine(k, 2, k, 14);
            dc.DrawLine(2, k, 14, k);
        }
        break;
    }
    case 371: dc.SetBrush(wxBrush(wxColour(200, 200, 200))); dc.SetPen(*wxGREY_PEN); dc.DrawRectangle(1, 4, 14, 8); break;  // fog
    case 372: dc.SetBrush(wxBrush(wxColour(60, 120, 40))); dc.SetPen(*wxTRANSPARENT_PEN);
              { const wxPoint hill[3] = {{0, 14}, {6, 4}, {15, 14}}; dc.DrawPolygon(3, hill); } break;        // landscapes
    case 373: dc.SetBrush(wxBrush(wxColour(250, 200, 40))); dc.SetPen(*wxTRANSPARENT_PEN); dc.DrawCircle(6, 8, 5);
              // Drawn second, the dark disc covers the right part of the yellow one and leaves a
              // crescent.
              dc.SetBrush(wxBrush(wxColour(40, 40, 90))); dc.DrawCircle(11, 8, 4); break;                     // day/night
    case 374: {  // the camera's flight: a path of key frames ending in an arrow
        dc.SetPen(blue);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        const wxPoint path[4] = {{2, 13}, {5, 6}, {9, 10}, {13, 3}};
        dc.DrawLines(4, path);
        dc.SetBrush(wxBrush(wxColour(90, 110, 160)));
        for (const wxPoint& p : path) dc.DrawRectangle(p.x - 1, p.y - 1, 3, 3);
        break;
    }
    case 174: case 175: {  // narrow and wide view angle
        dc.SetPen(dark);
        // The two lines open from (2, 8) to y = 2 and 14 for id 175, and to y = 6 and 10 for id
        // 174.
        const int spread = id == 175 ? 6 : 2;
        dc.DrawLine(2, 8, 14, 8 - spread);
        dc.DrawLine(2, 8, 14, 8 + spread);
        break;
    }
    case 302: case 303:  // dark and bright light
        dc.SetBrush(wxBrush(id == 303 ? wxColour(255, 230, 80) : wxColour(80, 70, 40)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawCircle(8, 8, 5);
        break;
    default: break;
    }
}

}  // namespace

wxBitmap Icon(int id) {
    // Drawn on the button face, which the mask then leaves out: smoothed edges blend with the
    // face, not with a key colour.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    wxBitmap bitmap(kSize, kSize, 24);
    {
        // The inner scope ends the context and so releases the bitmap before the mask is built
        // from it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(face));
        dc.Clear();
        Draw(dc, id);
    }
    // The bitmap takes ownership of the mask. A stroke in exactly the face colour would turn
    // transparent too.
    bitmap.SetMask(new wxMask(bitmap, face));
    return bitmap;
}

}  // namespace panelicons
