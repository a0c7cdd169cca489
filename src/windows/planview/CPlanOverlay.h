// Feedback drawn over the plan while the mouse moves (rubber lines, drag rectangles, the
// crosshair, snap and camera markers). The plan view keeps its last composed plan as a bitmap;
// a tool changes this list and asks for a repaint, and the paint copies the bitmap and draws
// the list on top. Nothing is drawn outside the paint and nothing has to be erased by drawing
// it again. Coordinates are client pixels.
#pragma once

#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

#include <vector>

class wxDC;

class CPlanOverlay {
public:
    enum class Kind { Line, Polyline, Rectangle, FocusRectangle, Crosshair, Marker };
    enum class MarkerShape { Square, Triangle, Cross, Circle };

    struct Shape {
        Kind kind = Kind::Line;
        std::vector<wxPoint> points;  // line: 2, polyline: any, crosshair and marker: 1
        wxRect rect;                  // rectangles; the crosshair's extent
        wxPen pen;
        wxBrush brush;                // rectangles and circle markers; transparent by default
        MarkerShape marker = MarkerShape::Square;
        int size = 5;                 // a marker's half size
    };

    void Clear() { m_shapes.clear(); }
    bool IsEmpty() const { return m_shapes.empty(); }
    const std::vector<Shape>& GetShapes() const { return m_shapes; }

    void AddLine(wxPoint a, wxPoint b, const wxPen& pen);
    void AddPolyline(const std::vector<wxPoint>& points, const wxPen& pen);
    void AddRectangle(const wxRect& rect, const wxPen& pen, const wxBrush& brush = *wxTRANSPARENT_BRUSH);
    // A dotted rectangle, as a selection rubber band is drawn.
    void AddFocusRectangle(const wxRect& rect);
    // Two lines through the point across `extent`.
    void AddCrosshair(wxPoint point, const wxRect& extent, const wxPen& pen);
    void AddMarker(wxPoint point, MarkerShape shape, int halfSize, const wxPen& pen,
                   const wxBrush& brush = *wxTRANSPARENT_BRUSH);

    void Draw(wxDC& dc) const;
    // The client area the shapes cover (pens included), empty for no shapes.
    wxRect GetBounds() const;

private:
    Shape& Add(Kind kind, const wxPen& pen);
    std::vector<Shape> m_shapes;
};
