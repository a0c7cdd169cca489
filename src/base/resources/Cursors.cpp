/*
 * Paints the four plan cursors on the 32 x 32 grid of PaintIcon, whose magenta background becomes
 * the see-through part. LoadCursor picks the drawing and hot spot for an id, and Paint turns them
 * into a wxCursor.
 */
#include "resources/Cursors.h"

#include "resources/Icons.h"

#include <wx/dc.h>
#include <wx/image.h>

#include <functional>

namespace res {

namespace {

wxCursor Paint(wxPoint hotSpot, const std::function<void(wxDC&)>& draw) {
    wxImage image = PaintIcon(32, 32, draw).ConvertToImage();
    // wxCursor reads the hot spot from the image's options while it is being constructed, so both
    // must be set before line's end result is built.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotSpot.x);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotSpot.y);
    return wxCursor(image);
}

void Arrow(wxDC& dc) {
    const wxPoint arrow[] = {{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}};
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawPolygon(7, arrow);
}

}  // namespace

wxCursor LoadCursor(int id) {
    switch (id) {
        case IDC_SELECT: return Paint({0, 0}, Arrow);
        case IDC_DRAW:
            return Paint({15, 15}, [](wxDC& dc) {
                dc.SetPen(wxPen(*wxBLACK, 1));
                // The four arms stop short of the centre, leaving the 5 x 5 square at 13 to 17
                // clear around the hot spot at 15, 15.
                dc.DrawLine(15, 3, 15, 12);
                dc.DrawLine(15, 19, 15, 28);
                dc.DrawLine(3, 15, 12, 15);
                dc.DrawLine(19, 15, 28, 15);
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(13, 13, 5, 5);
            });
        case IDC_GROUP_RECT:
            return Paint({0, 0}, [](wxDC& dc) {
                Arrow(dc);
                dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
                // Arrow leaves a white brush selected; without this the dotted rectangle would be
                // filled and hide the plan below it.
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(14, 18, 16, 12);
            });
        case IDC_ZOOM:
            return Paint({11, 11}, [](wxDC& dc) {
                dc.SetPen(wxPen(*wxBLACK, 2));
                dc.SetBrush(*wxWHITE_BRUSH);
                dc.DrawCircle(11, 11, 8);
                dc.DrawLine(17, 17, 28, 28);
                dc.SetPen(wxPen(*wxBLACK, 1));
                dc.DrawLine(7, 11, 16, 11);
                dc.DrawLine(11, 7, 11, 16);
            });
        default: return wxCursor(wxCURSOR_ARROW);
    }
}

}  // namespace res
