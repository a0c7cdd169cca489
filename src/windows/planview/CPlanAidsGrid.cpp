// The dot grid and the coordinate frames of the plan aids.
#include "planview/CPlanAids.h"

#include "planview/GridLattice.h"
#include "planview/PlanViewport.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <cmath>

wxString CPlanAids::GridThinnedMessage() {
    return wxString::FromUTF8("Program automatycznie dobrał gęstość siatki \n do wymagań ekranu.");
}

// The thinned spacing replaces the members, so the finer spacing is not kept for a later zoom in.
// The message is returned only when this call raised one of them, for example from 1 m to 2 m.
wxString CPlanAids::UpdateGrid(const PlanViewport& view) {
    const float ppm = view.PixelsPerMetre();
    const float x = grid::ThinSpacing(m_fGridSpacingX, ppm);
    const float y = grid::ThinSpacing(m_fGridSpacingY, ppm);
    const bool thinned = x > m_fGridSpacingX || y > m_fGridSpacingY;
    m_fGridSpacingX = x;
    m_fGridSpacingY = y;

    grid::Lattice lattice;
    lattice.spacingX = x;
    lattice.spacingY = y;
    lattice.angle = m_nGridAngle;
    lattice.plotWidth = m_fPlotWidth;
    lattice.plotLength = m_fPlotLength;
    lattice.area = m_gridArea;
    // The points are kept in metres. SnapToGrid searches this list, so it must be rebuilt after
    // the grid or the visible part changes, or the cursor snaps to points no longer drawn.
    m_gridPoints = grid::LatticePoints(lattice, view.geometry, view.VisibleLogical());
    return thinned ? GridThinnedMessage() : wxString();
}

wxString CPlanAids::DrawGrid(wxDC& dc, const PlanViewport& view) {
    const wxString message = UpdateGrid(view);

    // One pixel per dot: smoothing would spread it over its neighbours.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    // A context not built on wxGraphicsContext gives null here and needs no change. Otherwise the
    // mode is saved and put back after the dots, so later drawing keeps its smoothing.
    const wxAntialiasMode smoothing = gc ? gc->GetAntialiasMode() : wxANTIALIAS_NONE;
    if (gc) gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(view.IsDesignMode() ? wxColour(0, 0, 255) : *wxWHITE));
    for (const CPointF& p : m_gridPoints) {
        const wxPoint px = view.MetresToLogical(p.x, p.y);
        dc.DrawRectangle(px.x, px.y, 1, 1);
    }
    if (gc) gc->SetAntialiasMode(smoothing);
    return message;
}

wxPoint CPlanAids::SnapToGrid(wxPoint client, const PlanViewport& view) {
    // Written as a negated comparison so that a NaN spacing is refused too.
    if (!m_bGridShown || !(std::fabs(m_fGridSpacingX) >= grid::kMinSpacing) ||
        !(std::fabs(m_fGridSpacingY) >= grid::kMinSpacing))
        return client;
    float x = 0.0f, y = 0.0f;
    view.ClientToMetres(client.x, client.y, x, y);
    for (const CPointF& g : m_gridPoints) {
        // The first match in list order wins, even if a later point is nearer. With a tolerance of
        // 0.5 and points at x = 1 and x = 2, a cursor at 1.5 in their row takes whichever comes
        // first. A miss leaves m_bSnapped as it was.
        if (std::fabs(g.x - x) <= m_fSnapTolerance && std::fabs(g.y - y) <= m_fSnapTolerance) {
            m_snappedGridPoint = g;
            m_bSnapped = true;
            return view.MetresToClient(g.x, g.y);
        }
    }
    return client;
}

void CPlanAids::NormalizeGridAngle() {
    m_nGridAngle = grid::GridAngleFromFrame(m_localFrame.m_nAngle);
    // The switch is only ever turned on here; an angle of zero leaves it alone.
    if (m_nGridAngle != 0) m_bGridRotation = true;
}

void CPlanAids::ShowGrid(bool shown) {
    // Only the change from off to on clears the snaps, so a repeated call with true keeps a snap
    // chosen since.
    if (shown && !m_bGridShown) m_bSnapToGuideLines = m_bSnapToElements = false;
    m_bGridShown = shown;
}

void CPlanAids::DrawFrames(wxDC& dc, const PlanViewport& view) {
    const wxPoint corner = view.MetresToLogical(0.0f, 0.0f);
    m_globalFrame.DrawAxes(dc, corner.x, corner.y, 60);
    m_localFrame.DrawOriginMarker(dc, view);
}
