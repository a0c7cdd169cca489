/*
 * Collects the lines and markers that accompany the cursor: the crosshair, the sign of a snap and
 * the guide line being placed. Build turns the client point into metres, keeps it inside the grid
 * area and converts the results back to pixels. It adds to the overlay without clearing it, so the
 * caller supplies an empty one.
 */
#include "planview/CursorOverlay.h"

#include "planview/CPlanAids.h"
#include "planview/CPlanOverlay.h"
#include "planview/PlanLineGeometry.h"
#include "planview/PlanViewport.h"

#include <algorithm>
#include <cmath>

namespace cursoroverlay {

namespace {

// The crosshair's degree factor, with 3.14 for pi as the grid has it.
constexpr double kDegree = 0.017444444444444446;

}  // namespace

std::array<MetreLine, 2> CrosshairLines(float x, float y, int angle, const GridArea& area) {
    const double X = x, Y = y, ox = area.originX, oy = area.originY, ex = area.endX, ey = area.endY;
    const auto line = [](double x0, double y0, double x1, double y1) {
        return MetreLine{CPointF(static_cast<float>(x0), static_cast<float>(y0)),
                         CPointF(static_cast<float>(x1), static_cast<float>(y1))};
    };
    // Upright and level lines are handled apart, since a slope of 0 would be divided by below.
    if (angle == 0 || angle == 90 || angle == 180) return {line(ox, Y, ex, Y), line(X, oy, X, ey)};
    double s1 = std::tan(angle * kDegree);
    if (angle > 89) s1 = std::fabs(s1);
    double s2 = std::tan((angle + 90) * kDegree);
    if (angle > 89) s2 = -s2;
    // The end points rely on a rising first line (s1 above 0) and a falling second one (s2 below
    // 0). For 45 degrees, the point (4, 6) and an area from 0 to 10, they run from about (0, 2) to
    // (8, 10) and from (0, 10) to (10, 0).
    return {line(std::max(ox, X - (Y - oy) / s1), std::max(oy, Y - s1 * (X - ox)), std::min(ex, X + (ey - Y) / s1),
                 std::min(ey, Y + s1 * (ex - X))),
            line(std::max(ox, X + (ey - Y) / s2), std::min(ey, Y - s2 * (X - ox)), std::min(ex, X - (Y - oy) / s2),
                 std::max(oy, Y + s2 * (ex - X)))};
}

void Build(CPlanOverlay& overlay, wxPoint client, const CPlanAids& aids, const PlanViewport& view) {
    float X = 0.0f, Y = 0.0f;
    view.ClientToMetres(client.x, client.y, X, Y);
    aids.m_gridArea.Clamp(X, Y);
    const bool lineTool = aids.m_nLineTool != kNoLineTool;
    const wxPen guidePen = CPlanAids::GuidePen(view);
    const wxPen markerPen = CPlanAids::MarkerPen(view);

    // An element snap shows its cross alone.
    if (aids.m_bCrosshair && !(aids.m_bSnapToElements && aids.m_bSnapped))
        for (const MetreLine& l : CrosshairLines(X, Y, aids.m_nGridAngle, aids.m_gridArea))
            overlay.AddLine(view.MetresToClient(l.a.x, l.a.y), view.MetresToClient(l.b.x, l.b.y), guidePen);

    // One marker at most is drawn, and guide lines win over elements. The square for other snaps
    // is left out while a line tool is active.
    if (aids.m_bSnapped && (lineTool || aids.m_bCrosshair)) {
        const wxPoint q = view.MetresToClient(X, Y);
        if (aids.m_bSnapToGuideLines) overlay.AddMarker(q, CPlanOverlay::MarkerShape::Triangle, 6, markerPen);
        else if (aids.m_bSnapToElements) overlay.AddMarker(q, CPlanOverlay::MarkerShape::Cross, 5, markerPen);
        else if (!lineTool) overlay.AddMarker(q, CPlanOverlay::MarkerShape::Square, 5, markerPen);
    }

    // A guide line with its first point: a line from there through the cursor across the area.
    const wxPoint low = view.MetresToClient(aids.m_gridArea.originX, aids.m_gridArea.originY);
    const wxPoint high = view.MetresToClient(aids.m_gridArea.endX, aids.m_gridArea.endY);
    // Pixels count downwards, so the area's end gives the top edge and its origin the bottom.
    const planlines::PixelFrame frame{low.x, high.x, high.y, low.y};
    const wxPoint cursor = view.TruncatedClient(X, Y);
    for (const CLinePoints& line : aids.GetGuideLines()) {
        // A guide line with a single point is still being placed.
        if (line.size() != 1) continue;
        const wxPoint f = view.TruncatedClient(line[0].x, line[0].y);
        // From (100, 50) with the cursor at (300, 80), the horizontal tool aims at (300, 50), the
        // vertical one at (100, 80), and otherwise the cursor itself is used.
        const wxPoint s = aids.m_nLineTool == kHorizontalGuideLine ? wxPoint(cursor.x, f.y)
                          : aids.m_nLineTool == kVerticalGuideLine ? wxPoint(f.x, cursor.y)
                                                                   : cursor;
        // Two equal points give no direction to clip along, so building ends here.
        if (s == f) return;
        wxPoint start, end;
        planlines::ClipLine(f, s, frame, start, end);
        overlay.AddLine(start, end, guidePen);
        if (aids.m_gridArea.Contains(line[0].x, line[0].y) && aids.m_bSnapToGuideLines && aids.m_bSnapped)
            overlay.AddMarker(f, CPlanOverlay::MarkerShape::Square, 5, markerPen);
        overlay.AddMarker(s, CPlanOverlay::MarkerShape::Square, 5, markerPen);
    }
}

}  // namespace cursoroverlay
