/*
 * Keeps a band's plan outline and its 3D mesh in step with its points, width and picture. The
 * outline's edge points serve drawing and hit testing, while its sections and bend triangles are
 * raw material for the mesh, which a derived class makes in its own Build3D. Reading from a
 * project computes the outline, builds and updates in the same order as Rebuild, then hands the
 * band to the document's list.
 */
#include "elements/CBandElement.h"

#include "document/CVerdelDoc.h"
#include "document/ElementReaders.h"
#include "document/PlanDrawingObjects.h"
#include "document/ProjectLines.h"

#include <wx/dc.h>

#include <memory>

namespace {

// (c - p) x (d - p): positive when p lies left of the way from c to d.
float Side(CPointF c, CPointF d, float x, float y) { return (c.x - x) * (d.y - y) - (c.y - y) * (d.x - x); }

}  // namespace

bool CBandElement::ComputeOutline() { return ComputeBandOutline(DistinctPoints(), m_fWidth, m_outline); }

void CBandElement::Rebuild() {
    Remove3D();
    // Has to come before each Build3D: CreateMesh empties the sections and joints, so an outline
    // used once cannot be used again.
    ComputeOutline();
    Build3D(m_pDoc ? m_pDoc : GetCurrentDocument());
    Update3D();
}

bool CBandElement::HitTest(float x, float y) {
    if (!m_bActive || m_points.size() < 2) return false;
    const CPointFArray& l = m_outline.left;
    const CPointFArray& r = m_outline.right;
    // Repeated points can leave the outline empty though m_points holds two; the loop then tests
    // nothing.
    for (size_t i = 1; i < l.size() && i < r.size(); ++i) {
        const CPointF quad[4] = {l[i - 1], r[i - 1], r[i], l[i]};
        bool inside = true;
        // The corners run anticlockwise with y up, so an inside point is left of all four sides;
        // on a side the product is 0 and counts as outside.
        for (int k = 0; k < 4 && inside; ++k) inside = Side(quad[k], quad[(k + 1) % 4], x, y) > 0;
        if (inside) return true;
    }
    const CVerdelDoc* doc = GetCurrentDocument();
    // Ten pixels turned into metres: 0.2 m at 50 pixels per metre.
    return m_bSelected && doc && doc->m_fPixelsPerMetre > 0 && FindVertex(x, y, 10 / doc->m_fPixelsPerMetre) >= 0;
}

void CBandElement::Draw(wxDC& dc) {
    if (!m_bActive || !GetCurrentDocument() || m_points.size() < 2) return;
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    const int pen = m_bSelected ? 4 : 3;
    const int brush = m_bSelected ? 2 : PlanBrush();
    if (g_planPens[pen].IsOk()) dc.SetPen(g_planPens[pen]);
    if (g_planBrushes[brush].IsOk()) dc.SetBrush(g_planBrushes[brush]);
    const CPointFArray& l = m_outline.left;
    const CPointFArray& r = m_outline.right;
    for (size_t i = 1; i < l.size() && i < r.size(); ++i) {
        const wxPoint quad[4] = {PagePixel(l[i - 1]), PagePixel(r[i - 1]), PagePixel(r[i]), PagePixel(l[i])};
        dc.DrawPolygon(4, quad);
    }
    if (m_bSelected) DrawVertexSquares(dc);
    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
}

void CBandElement::ReadInto(std::unique_ptr<CBandElement> band, ElementBlock& block) {
    band->SetType(block.type);
    band->m_strTexture = projectfile::TakeText(block.lines, block.pos);
    band->Load(block.lines, block.pos);
    ReadLockAndGroup(*band, block.lines, block.pos);
    band->ComputeOutline();
    band->Build3D(&block.doc);
    band->Update3D();
    block.doc.m_elements.AddTail(band.release());
}

void CBandElement::ReleaseMesh() {
    m_mesh.Release();
    m_sectionVertices.clear();
    m_jointVertices.clear();
    m_sectionFaces.clear();
    m_jointFaces.clear();
    m_nSectionGroup = m_nJointGroup = -1;
}

void CBandElement::CreateMesh(const wxString& folder) {
    m_mesh.Create(GetId());
    m_nSectionGroup = m_mesh.AddGroup(m_sectionVertices, m_sectionFaces);
    // Without joint vertices the index stays at the -1 that ReleaseMesh sets, and SetTexture is
    // handed that -1 too.
    if (!m_jointVertices.empty()) m_nJointGroup = m_mesh.AddGroup(m_jointVertices, m_jointFaces);
    m_mesh.SetTexture(folder, m_strTexture, {m_nSectionGroup, m_nJointGroup});
    m_outline.sections.clear();
    m_outline.joints.clear();
}

void CBandElement::UpdateMeshVertices() {
    m_mesh.SetVertices(m_nSectionGroup, m_sectionVertices);
    m_mesh.SetVertices(m_nJointGroup, m_jointVertices);
}
