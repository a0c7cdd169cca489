/*
 * Collects an outline press by press in the view's construction points and keeps the rubber line's
 * loose end beside them. Presses and moves pass through the same working point and clamping. A
 * double click stops the rubber line, ends the press and hands over to the subclass's Finish. The
 * points live in the view rather than in the tool, so both Start and Cancel have to empty them.
 */
#include "planview/PolylineTool.h"

#include "planview/CVerdelView.h"

bool PolylineTool::Start() {
    DropPoints();
    m_view.Refresh();
    return true;
}

void PolylineTool::Cancel() { DropPoints(); }

void PolylineTool::DropPoints() {
    m_bStarted = false;
    m_view.m_constructionPoints.clear();
}

CPointF PolylineTool::PointToAdd(wxPoint clamped) const {
    // On the grid the snapped point is kept as it is, even where it lies outside the plot.
    return m_view.ClientToPlan(m_view.m_planAids.m_bGridShown ? m_view.m_snappedCursor : clamped);
}

bool PolylineTool::AddPoint(wxPoint mouse) {
    const wxPoint p = m_view.ClampIntoPlot(m_view.WorkingPoint(mouse.x, mouse.y));
    const CPointF added = PointToAdd(p);
    CPointFArray& points = m_view.m_constructionPoints;
    // Compared in client pixels at the present zoom, so two points some centimetres apart count as
    // one when they share a pixel.
    if (!points.empty() && m_view.PlanToClient(points.back()) == m_view.PlanToClient(added)) return false;
    points.push_back(added);
    m_bStarted = true;
    // The loose end follows the clamped mouse, which on the grid can differ from the snapped point
    // just added.
    m_end = m_view.ClientToPlan(p);
    return true;
}

void PolylineTool::OnPress(int, wxPoint mouse) {
    if (AddPoint(mouse)) m_view.UpdateOverlay();
}

void PolylineTool::OnMove(int, wxPoint mouse) {
    if (!m_bStarted) return;
    m_end = m_view.ClientToPlan(m_view.ClampIntoPlot(m_view.WorkingPoint(mouse.x, mouse.y)));
    m_view.UpdateOverlay();
}

void PolylineTool::OnDoubleClick(wxPoint) {
    // The double click's press added the last point; the rubber line ends there.
    m_bStarted = false;
    m_view.EndPressForDialog();
    Finish();
}

std::vector<wxPoint> PolylineTool::ClientPoints() const {
    std::vector<wxPoint> points;
    for (const CPointF& p : m_view.m_constructionPoints) points.push_back(m_view.PlanToClient(p));
    return points;
}

wxPoint PolylineTool::RubberEnd() const { return m_view.PlanToClient(m_end); }

CPointFArray PolylineTool::PlotCentredPoints() const {
    CPointFArray points;
    for (const CPointF& p : m_view.m_constructionPoints) points.push_back(m_view.PlanToPlotCentred(p));
    return points;
}
