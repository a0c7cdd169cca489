/*
 * Runs one drag from press to release: the press fixes the anchor, moves shift the opposite corner
 * and redraw the overlay, and the release selects the elements and hands over to the select tool.
 * Moves and releases without a press do nothing.
 */
#include "planview/GroupRectangleTool.h"

#include "document/CVerdelDoc.h"
#include "planview/CPlanOverlay.h"
#include "planview/CVerdelView.h"
#include "planview/PlanSelection.h"

bool GroupRectangleTool::Start() {
    m_bDragging = false;
    return true;
}

void GroupRectangleTool::OnPress(int, wxPoint mouse) {
    // Kept in plan metres and converted back at each drawing, so the rectangle follows the plan if
    // the view changes during the drag.
    m_anchor = m_corner = m_view.ClientToPlan(mouse);
    m_bDragging = true;
}

void GroupRectangleTool::OnMove(int, wxPoint mouse) {
    if (!m_bDragging) return;
    m_corner = m_view.ClientToPlan(mouse);
    m_view.UpdateOverlay();
}

void GroupRectangleTool::OnRelease(wxPoint mouse) {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!m_bDragging || !doc) return;
    m_bDragging = false;
    m_corner = m_view.ClientToPlan(mouse);
    const CPointF a = m_view.PlanToPlotCentred(m_anchor), b = m_view.PlanToPlotCentred(m_corner);
    doc->m_elements.SelectInRect(a.x, a.y, b.x, b.y);
    m_view.m_nTool = kSelectTool;
    m_view.GetOverlay().Clear();
    m_view.Render3D();
    m_view.Refresh();
}

void GroupRectangleTool::AddFeedback(CPlanOverlay& overlay) const {
    if (m_bDragging)
        overlay.AddFocusRectangle(plansel::NormalisedRect(m_view.PlanToClient(m_anchor), m_view.PlanToClient(m_corner)));
}
