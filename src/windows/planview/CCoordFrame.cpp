/*
 * Converts vectors between the plan and a turned frame, draws the frame's axes and origin, and
 * lets the mouse grab and turn them. DrawAxes stores the pixel position of both arrow heads;
 * HitTestAxisHandles compares the mouse with those, so it answers for the last drawing, and notes
 * the handle in m_nAxis. TurnTowards reads m_nAxis to work out the whole-degree angle that later
 * drawings and conversions use.
 */
#include "planview/CCoordFrame.h"

#include "planview/PlanViewport.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <cmath>
#include <cstdlib>

namespace {

// Drawn coordinates are rounded by adding a half and cutting toward zero.
int Px(double v) { return static_cast<int>(v + 0.5); }

// The point `distance` pixels from (x, y) in the direction `degrees` (counterclockwise on the
// screen, whose y grows downward).
wxPoint Along(int x, int y, double distance, double degrees) {
    const double r = degrees * CCoordFrame::kDegree;
    return wxPoint(Px(x + distance * std::cos(r)), Px(y - distance * std::sin(r)));
}

CPointF Turned(CPointF v, double degrees) {
    if (degrees == 0.0) return v;
    const double r = degrees * CCoordFrame::kDegree;
    const double c = std::cos(r), s = std::sin(r);
    return CPointF(static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c));
}

struct AxisStyle {
    wxColour line;
    wxColour label;
    const char* name;
    int fontHeight;
    double turn;  // degrees from the frame's angle
};

wxPoint DrawAxis(wxDC& dc, int x, int y, int length, double angle, const AxisStyle& style) {
    const double f = angle + style.turn;
    dc.SetPen(wxPen(style.line, 0));
    dc.SetBrush(wxBrush(style.line));
    const wxPoint end = Along(x, y, length, f);
    dc.DrawLine(x, y, end.x, end.y);
    // The two back corners lie 10 pixels nearer the start and 5 degrees to either side: at length
    // 40 they are 30 pixels out and about 2.6 pixels off the axis.
    const wxPoint head[3] = {end, Along(x, y, length - 10, f + 5), Along(x, y, length - 10, f - 5)};
    dc.DrawPolygon(3, head);

    dc.SetFont(wxFont(wxFontInfo(wxSize(0, style.fontHeight)).FaceName("Arial")));
    dc.SetTextForeground(style.label);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString label(style.name);
    const wxSize extent = dc.GetTextExtent(label);
    const wxPoint at = Along(x, y, length + 8, f);
    dc.DrawText(label, at.x - extent.x / 2, at.y - extent.y / 2);
    // The grab point is 5 pixels short of the tip, midway along the arrow head.
    return Along(x, y, length - 5, f);
}

}  // namespace

CPointF CCoordFrame::ToFrame() const { return Turned(m_vector, -m_nAngle); }
CPointF CCoordFrame::FromFrame() const { return Turned(m_vector, m_nAngle); }

void CCoordFrame::DrawAxes(wxDC& dc, int x, int y, int length) {
    static const AxisStyle xAxis{wxColour(255, 0, 0), wxColour(255, 0, 0), "X", 14, 0.0};
    static const AxisStyle yAxis{wxColour(0, 176, 40), wxColour(0, 150, 40), "Y", 16, 90.0};
    m_xTip = DrawAxis(dc, x, y, length, m_nAngle, xAxis);
    m_yTip = DrawAxis(dc, x, y, length, m_nAngle, yAxis);
}

void CCoordFrame::DrawOriginMarker(wxDC& dc, const PlanViewport& view) {
    const wxPoint p = view.MetresToLogical(m_origin.x, m_origin.y);
    if (m_origin != CPointF() || m_nAngle != 0) DrawAxes(dc, p.x, p.y, 40);
    const wxColour fill = m_bOriginGrabbed ? *wxWHITE : wxColour(0, 0, 255);
    dc.SetPen(wxPen(wxColour(0, 0, 255), 0));
    dc.SetBrush(wxBrush(fill));
    const wxPoint diamond[4] = {{p.x, p.y - 5}, {p.x - 5, p.y}, {p.x, p.y + 5}, {p.x + 5, p.y}};
    dc.DrawPolygon(4, diamond);
}

bool CCoordFrame::HitTestOrigin(int clientX, int clientY, const PlanViewport& view) const {
    const wxPoint o = view.MetresToClient(m_origin.x, m_origin.y);
    // The square is half open, 10 pixels a side: for o.x = 100 it takes 95 to 104.
    return clientX >= o.x - 5 && clientX < o.x + 5 && clientY >= o.y - 5 && clientY < o.y + 5;
}

bool CCoordFrame::HitTestAxisHandles(int clientX, int clientY, const PlanViewport& view) {
    // The tips are stored in logical pixels, so the scroll offset is added to the client position
    // before comparing.
    const wxPoint p(clientX + view.scroll.x, clientY + view.scroll.y);
    const auto near = [&p](wxPoint tip) { return std::abs(p.x - tip.x) <= 4 && std::abs(p.y - tip.y) <= 4; };
    if (near(m_xTip)) {
        m_nAxis = 1;
        return true;
    }
    if (near(m_yTip)) {
        m_nAxis = 0;
        return true;
    }
    return false;
}

bool CCoordFrame::TurnTowards(float cursorX, float cursorY) {
    const double dx = static_cast<double>(m_origin.x) - cursorX;
    const double dy = static_cast<double>(m_origin.y) - cursorY;
    // Without this the division below would be 0 / 0.
    if (dx == 0.0 && dy == 0.0) return false;
    const double q = dy / std::sqrt(dx * dx + dy * dy);
    const int k = static_cast<int>(std::asin(q) * kRadianDegrees + 0.5);
    // asin covers just -90 to 90, so the sign of dx picks the half-plane. A cursor left of the
    // origin and 30 degrees below it gives k = 30 and a = -30, which becomes -180 + 30 = -150.
    int a = -k;
    if (dx > 0) {
        if (a > 0) a = 180 - a;
        else if (a < 0) a = -180 - a;
        else a = 180;
    }
    // The Y handle stands 90 degrees ahead of the frame's angle. Taking that off can pass -179,
    // and adding 360 brings it back into -179 to 180: -150 becomes -240, then 120.
    if (m_nAxis == 0) {
        a -= 90;
        if (a < -179) a += 360;
    }
    m_nAngle = a;
    return true;
}
