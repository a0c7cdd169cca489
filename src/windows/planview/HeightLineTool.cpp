/*
 * Lays a height line with two presses, keeping the start and the moving end in plan metres between
 * them. OnPress sets or uses the start, OnMove shifts the end, and both have the view update its
 * overlay, for which AddFeedback supplies the line while m_bStarted holds.
 */
#include "planview/HeightLineTool.h"

#include "planview/CHeightEditor.h"
#include "planview/CPlanOverlay.h"
#include "planview/CVerdelView.h"

void HeightLineTool::OnPress(int, wxPoint mouse) {
    if (m_editor.IsDrawingArea()) return;
    m_view.UpdateCursorOverlay(mouse.x, mouse.y);
    const bool snapped = m_view.m_planAids.m_bSnapped;
    const wxPoint p = snapped ? m_view.m_snappedCursor : m_view.ClampIntoPlot(m_view.m_snappedCursor);
    if (!m_bStarted) {
        m_start = m_end = m_view.ClientToPlan(p);
        m_bStarted = true;
        m_view.UpdateOverlay();
        return;
    }
    // The tool is back at rest before LayHeightLine runs, so moves during it draw no line.
    m_bStarted = false;
    m_view.GetOverlay().Clear();
    m_editor.LayHeightLine(m_view.PlanToClient(m_start), p);
}

void HeightLineTool::OnMove(int, wxPoint mouse) {
    if (!m_bStarted) return;
    const wxPoint c = m_view.WorkingPoint(mouse.x, mouse.y);
    m_end = m_view.ClientToPlan(m_view.ClampIntoPlot(c));
    m_view.UpdateOverlay();
}

void HeightLineTool::AddFeedback(CPlanOverlay& overlay) const {
    if (!m_bStarted) return;
    // Dark under light: the line shows on every colour of the height picture.
    const wxPoint a = m_view.PlanToClient(m_start), b = m_view.PlanToClient(m_end);
    overlay.AddLine(a, b, wxPen(*wxBLACK, 3));
    overlay.AddLine(a, b, *wxWHITE_PEN);
}
