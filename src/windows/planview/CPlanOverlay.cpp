/*
 * Keeps a list of shapes and paints it in the order the shapes were added, so later ones lie over
 * earlier ones. The adding methods append through Add and then fill in the fields their kind uses.
 * Draw and GetBounds switch on that kind and read the same fields, so a new kind needs a case in
 * both.
 */
#include "planview/CPlanOverlay.h"

#include <wx/dc.h>

#include <algorithm>

CPlanOverlay::Shape& CPlanOverlay::Add(Kind kind, const wxPen& pen) {
    // The reference points into the vector, so it holds only until the next Add, which may move
    // the elements.
    Shape& s = m_shapes.emplace_back();
    s.kind = kind;
    s.pen = pen;
    s.brush = *wxTRANSPARENT_BRUSH;
    return s;
}

void CPlanOverlay::AddLine(wxPoint a, wxPoint b, const wxPen& pen) { Add(Kind::Line, pen).points = {a, b}; }

void CPlanOverlay::AddPolyline(const std::vector<wxPoint>& points, const wxPen& pen) {
    // Fewer than two points make no line, so nothing is added.
    if (points.size() >= 2) Add(Kind::Polyline, pen).points = points;
}

void CPlanOverlay::AddRectangle(const wxRect& rect, const wxPen& pen, const wxBrush& brush) {
    Shape& s = Add(Kind::Rectangle, pen);
    s.rect = rect;
    s.brush = brush;
}

void CPlanOverlay::AddFocusRectangle(const wxRect& rect) {
    Add(Kind::FocusRectangle, wxPen(*wxBLACK, 1, wxPENSTYLE_DOT)).rect = rect;
}

void CPlanOverlay::AddCrosshair(wxPoint point, const wxRect& extent, const wxPen& pen) {
    Shape& s = Add(Kind::Crosshair, pen);
    s.points = {point};
    s.rect = extent;
}

void CPlanOverlay::AddMarker(wxPoint point, MarkerShape shape, int halfSize, const wxPen& pen, const wxBrush& brush) {
    Shape& s = Add(Kind::Marker, pen);
    s.points = {point};
    s.marker = shape;
    s.size = halfSize;
    s.brush = brush;
}

void CPlanOverlay::Draw(wxDC& dc) const {
    // The caller's pen and brush are kept here and put back at the end, since each shape sets its
    // own.
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    for (const Shape& s : m_shapes) {
        dc.SetPen(s.pen);
        dc.SetBrush(s.brush);
        switch (s.kind) {
            case Kind::Line:
            case Kind::Polyline:
                dc.DrawLines(static_cast<int>(s.points.size()), s.points.data());
                break;
            case Kind::Rectangle:
            case Kind::FocusRectangle:
                dc.DrawRectangle(s.rect);
                break;
            case Kind::Crosshair: {
                const wxPoint p = s.points.front();
                // DrawLine leaves out its end point and GetRight is the last pixel inside, hence
                // the + 1: an extent from 0 with width 100 draws to 100 and fills 0 to 99.
                dc.DrawLine(s.rect.GetLeft(), p.y, s.rect.GetRight() + 1, p.y);
                dc.DrawLine(p.x, s.rect.GetTop(), p.x, s.rect.GetBottom() + 1);
                break;
            }
            case Kind::Marker: {
                const wxPoint p = s.points.front();
                const int h = s.size;
                switch (s.marker) {
                    case MarkerShape::Square: dc.DrawRectangle(p.x - h, p.y - h, 2 * h, 2 * h); break;
                    case MarkerShape::Circle: dc.DrawEllipse(p.x - h, p.y - h, 2 * h, 2 * h); break;
                    case MarkerShape::Cross:
                        dc.DrawLine(p.x - h, p.y + h, p.x + h, p.y - h);
                        dc.DrawLine(p.x - h, p.y - h, p.x + h, p.y + h);
                        break;
                    case MarkerShape::Triangle: {
                        // The first corner is repeated because DrawLines does not close the
                        // outline. With h = 6 at (100, 100) the base runs from (94, 104) to (106,
                        // 104) and the tip is at (100, 94).
                        const wxPoint t[] = {{p.x - h, p.y + h * 2 / 3}, {p.x + h, p.y + h * 2 / 3}, {p.x, p.y - h},
                                             {p.x - h, p.y + h * 2 / 3}};
                        dc.DrawLines(4, t);
                        break;
                    }
                }
                break;
            }
        }
    }
    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
}

wxRect CPlanOverlay::GetBounds() const {
    wxRect bounds;
    for (const Shape& s : m_shapes) {
        wxRect r;
        switch (s.kind) {
            case Kind::Rectangle:
            case Kind::FocusRectangle:
            case Kind::Crosshair: r = s.rect; break;
            // One pixel grown by the half size on each side: 5 gives 11 by 11.
            case Kind::Marker: r = wxRect(s.points.front(), wxSize(1, 1)).Inflate(s.size); break;
            default:
                // Each point counts as one pixel, so a level or upright line still has an area
                // that is not empty.
                for (const wxPoint& p : s.points) r = r.IsEmpty() ? wxRect(p, wxSize(1, 1)) : r.Union(wxRect(p, wxSize(1, 1)));
                break;
        }
        // Room for the pen, at least one pixel wide, and one pixel more: a pen of 3 grows the area
        // by 4 on each side.
        r.Inflate(std::max(1, s.pen.IsOk() ? s.pen.GetWidth() : 1) + 1);
        bounds = bounds.IsEmpty() ? r : bounds.Union(r);
    }
    return bounds;
}
