// The plan view's snapping and its cursor overlay: the cursor's snap chain at every update,
// and the snaps of a dropped element, on the rules of PlanSnapping at the present view.
#include "planview/CVerdelView.h"

#include "document/CVerdelDoc.h"
#include "planview/CursorOverlay.h"
#include "planview/PlanSnapping.h"

#include <wx/dc.h>

// Works in client pixels and gives the point back unchanged without a document. Like the other
// snaps here it can set m_bSnapped but does not clear it, so an earlier hit in a chain is kept.
wxPoint CVerdelView::SnapToElements(int x, int y) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return wxPoint(x, y);
    const PlanViewport view = GetAidsViewport();
    const snapping::Result r = snapping::SnapToElements(wxPoint(x, y), doc->m_elements, view, m_planAids.TolerancePixels(view));
    if (r.snapped) m_planAids.m_bSnapped = true;
    return r.point;
}

wxPoint CVerdelView::SnapToGuideLines(int x, int y) {
    // The tolerance handed over here is the raw m_fSnapTolerance, while the element snaps convert
    // it with TolerancePixels for the present view.
    const snapping::Lines lines{m_planAids.GetGuideLines(), m_planAids.GetDimensionLines(),
                                m_planAids.GetGuideLineIntersections(), m_planAids.m_fSnapTolerance};
    const snapping::Result r = snapping::SnapToLines(wxPoint(x, y), lines, GetAidsViewport());
    if (r.snapped) m_planAids.m_bSnapped = true;
    return r.point;
}

wxPoint CVerdelView::SnapToGrid(int x, int y) { return m_planAids.SnapToGrid(wxPoint(x, y), GetAidsViewport()); }

bool CVerdelView::SnapToGuideIntersection(int x, int y, float& X, float& Y) {
    // X and Y are filled from the cursor before the search, so the caller has a position in metres
    // even when the result is false.
    ClientToMetres(x, y, X, Y);
    return snapping::NearestIntersection(m_planAids.GetGuideLineIntersections(), m_planAids.m_fSnapTolerance, X, Y);
}

// No point is returned: the snap works on the element itself, at the given vertex, and a null
// element is ignored.
void CVerdelView::SnapElementToGuideLines(int x, int y, CPlanElement* element, int vertex) {
    if (!element) return;
    const PlanViewport view = GetAidsViewport();
    if (snapping::SnapElementToGuideLines(wxPoint(x, y), *element, vertex, m_planAids.GetGuideLines(), view,
                                          m_planAids.TolerancePixels(view)))
        m_planAids.m_bSnapped = true;
}

void CVerdelView::SnapElementToElements(CPlanElement* element, int x, int y, int vertex) {
    CVerdelDoc* doc = GetDocument();
    if (!element || !doc) return;
    const PlanViewport view = GetAidsViewport();
    if (snapping::SnapElementToElements(*element, wxPoint(x, y), vertex, doc->m_elements, view, m_planAids.TolerancePixels(view)))
        m_planAids.m_bSnapped = true;
}

void CVerdelView::UpdateCursorOverlay(int x, int y) {
    // The raw position is stored first, so m_snappedCursor is current even without a document.
    m_snappedCursor = wxPoint(x, y);
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    m_snappedCursor = snapping::SnapCursor(wxPoint(x, y), m_planAids, doc->m_elements, GetAidsViewport()).point;

    // Only what the overlay covered before and covers now is painted again.
    wxRect changed = m_cursorOverlay.GetBounds();
    m_cursorOverlay.Clear();
    cursoroverlay::Build(m_cursorOverlay, m_snappedCursor, m_planAids, GetAidsViewport());
    m_nCursorOverlay = 1;
    if (m_planAids.m_nLineTool == kDimensionLine) m_planAids.m_bDimensionRubberBand = true;
    const wxRect now = m_cursorOverlay.GetBounds();
    changed = changed.IsEmpty() ? now : now.IsEmpty() ? changed : changed.Union(now);
    // The dimension line being placed follows the cursor across the window.
    if (m_planAids.m_nLineTool == kDimensionLine) changed = wxRect(GetClientSize());
    // The background is not erased, which avoids flicker. The qualified name calls the base class
    // directly, past any Refresh of the view's own.
    if (!changed.IsEmpty()) wxScrolledWindow::Refresh(false, &changed);
}

void CVerdelView::DrawCursorOverlay(wxDC& dc, wxPoint point) {
    // A local overlay is built for the given point, so drawing here leaves m_cursorOverlay and its
    // bounds as UpdateCursorOverlay needs them.
    CPlanOverlay overlay;
    cursoroverlay::Build(overlay, point, m_planAids, GetAidsViewport());
    overlay.Draw(dc);
}
