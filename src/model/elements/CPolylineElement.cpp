/*
 * Keeps an editable list of plan points and carries it through picking, moving, drawing, undo
 * states and the project file. Roads and walls build on it: their Load and Save begin with
 * LoadPoints and SaveHead and then handle their own values, while SetState puts points and values
 * back and ends in Rebuild. The index of the current vertex is brought into range when it is read,
 * so code that shrinks the points need not touch it.
 */
#include "elements/CPolylineElement.h"

#include "document/PlanDrawingObjects.h"
#include "document/ProjectFileVersion.h"
#include "elements/CElementState.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

size_t CPolylineElement::GetSegmentCount() const {
    const size_t n = m_points.size();
    // Three closed points give three segments, the last joining point 2 to point 0; two closed
    // points give none.
    if (IsClosed()) return n >= 3 ? n : 0;
    return n >= 2 ? n - 1 : 0;
}

int CPolylineElement::GetSelectedVertex() const {
    // Without this test clamp would get an upper bound of -1 below its lower bound of 0, which
    // std::clamp does not allow.
    if (m_points.empty()) return -1;
    return std::clamp(m_nCurrentVertex, 0, static_cast<int>(m_points.size()) - 1);
}

void CPolylineElement::SelectVertex(int index) {
    if (index >= 0 && index < static_cast<int>(m_points.size())) m_nCurrentVertex = index;
}

bool CPolylineElement::MoveVertex(int index, CPointF point) {
    if (index < 0 || index >= static_cast<int>(m_points.size())) return false;
    m_points[static_cast<size_t>(index)] = point;
    return true;
}

int CPolylineElement::FindVertex(float x, float y, float tolerance) const {
    for (size_t i = 0; i < m_points.size(); ++i)
        if (std::fabs(m_points[i].x - x) <= tolerance && std::fabs(m_points[i].y - y) <= tolerance)
            return static_cast<int>(i);
    return -1;
}

CPointFArray CPolylineElement::DistinctPoints() const {
    CPointFArray distinct;
    distinct.reserve(m_points.size());
    for (const CPointF& p : m_points)
        if (distinct.empty() || !(distinct.back() == p)) distinct.push_back(p);
    // A closed A, A, B, C, A has become A, B, C, A here and now loses its last A. One removal is
    // enough because neighbours already differ; the size test keeps a single point, which would
    // otherwise equal itself and go.
    if (IsClosed() && distinct.size() > 1 && distinct.back() == distinct.front()) distinct.pop_back();
    return distinct;
}

void CPolylineElement::Select(bool select) { m_bSelected = select; }

void CPolylineElement::LoadPoints(const projectfile::Lines& lines, size_t& pos) {
    const int n = projectfile::TakeCount(lines, pos, 1);
    for (int i = 0; i < n; ++i) {
        CPointF p;
        // Both numbers must be read and sane, otherwise the point is dropped and the element ends
        // up with fewer points than the count says.
        if (projectfile::ScanLine(lines, pos, "%f %f", &p.x, &p.y) == 2 && projectfile::IsSaneNumber(p.x) &&
            projectfile::IsSaneNumber(p.y))
            m_points.push_back(p);
    }
}

void CPolylineElement::SavePoints(projectfile::Lines& lines) const {
    projectfile::AddLine(lines, "%d", static_cast<int>(m_points.size()));
    for (const CPointF& p : m_points) projectfile::AddLine(lines, "%f %f", p.x, p.y);
}

void CPolylineElement::GetState(CElementState& state, int aspect) {
    state.m_nOwnerId = GetId();
    // Stays -1 for a move as well: unless the caller fills in the vertex and its point, SetState
    // with aspect 1 moves nothing.
    state.m_nVertex = -1;
    if (aspect == 3 || aspect == 7) state.m_points = m_points;
    if (aspect == 7) StoreProperties(state);
}

void CPolylineElement::SetState(const CElementState& state, int aspect) {
    switch (aspect) {
        case 1: MoveVertex(state.m_nVertex, state.m_vertexPoint); break;
        case 3:
            m_points = state.m_points;
            m_bActive = true;
            break;
        case 7:
            m_points = state.m_points;
            RestoreProperties(state);
            m_bActive = true;
            break;
        default: return;
    }
    // Comes last so that it works from the restored points and values. It also runs when
    // MoveVertex refused the index.
    Rebuild();
}

void CPolylineElement::StoreHeightMode(CElementState& state) const {
    state.m_fValueA = m_fAbsoluteHeight;
    state.m_fValueB = m_bAbsoluteHeight ? 1.0f : 0.0f;
}

void CPolylineElement::RestoreHeightMode(const CElementState& state) {
    m_fAbsoluteHeight = state.m_fValueA;
    m_bAbsoluteHeight = static_cast<int>(state.m_fValueB) == 1;
}

void CPolylineElement::SaveHead(projectfile::Lines& lines, const wxString& texture) const {
    // Leaves the block open; the caller adds its own values and the closing brace.
    lines.emplace_back("Object{");
    projectfile::AddLine(lines, "%d %d", m_nKind, m_nType);
    projectfile::AddText(lines, texture);
    SavePoints(lines);
}

void CPolylineElement::LoadHeightMode(const projectfile::Lines& lines, size_t& pos) {
    // Reset before the version test, so that an older file leaves the element on the terrain
    // whatever these fields held before.
    m_bAbsoluteHeight = false;
    m_fAbsoluteHeight = 0.0f;
    if (g_fileVersion < 2) return;
    int mode = 0;
    float level = 0.0f;
    projectfile::ScanLine(lines, pos, "%d", &mode);
    projectfile::ScanLine(lines, pos, "%f", &level);
    m_bAbsoluteHeight = mode == 1;
    if (projectfile::IsSaneNumber(level)) m_fAbsoluteHeight = level;
}

void CPolylineElement::SaveHeightMode(projectfile::Lines& lines) const {
    projectfile::AddLine(lines, "%d", m_bAbsoluteHeight ? 1 : 0);
    projectfile::AddLine(lines, "%f", m_fAbsoluteHeight);
}

wxPoint CPolylineElement::PagePixel(CPointF point) {
    wxPoint pixel;
    MetresToDrawnPixel(point.x, point.y, pixel.x, pixel.y);
    return pixel;
}

void CPolylineElement::DrawVertexSquares(wxDC& dc) const {
    for (const CPointF& p : m_points) {
        const wxPoint c = PagePixel(p);
        dc.DrawRectangle(c.x - 3, c.y - 3, 6, 6);
    }
    const int current = GetSelectedVertex();
    if (current < 0 || !g_planBrushes[7].IsOk()) return;
    const wxBrush previous = dc.GetBrush();
    dc.SetBrush(g_planBrushes[7]);
    const wxPoint c = PagePixel(m_points[static_cast<size_t>(current)]);
    dc.DrawRectangle(c.x - 3, c.y - 3, 6, 6);
    dc.SetBrush(previous);
}
