// A road, wall or hedge: a centre polyline with a width, shown on the plan as a chain of filled
// four-sided sections between its two edge lines and in 3D as a mesh built on its outline.
// After any change of the points or the width the element is rebuilt in one order: Remove3D,
// ComputeOutline, Build3D, Update3D (Rebuild).
#pragma once

#include "elements/BandOutline.h"
#include "elements/CBandEdges.h"
#include "elements/CPolylineElement.h"
#include "elements/CPolylineMesh.h"
#include "platform/rm/Vertex.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class CVerdelDoc;
struct ElementBlock;

class CBandElement : public CPolylineElement, public CBandEdges {
public:
    CBandElement() : CPolylineElement(Shape::Open) {}

    const CPointFArray& GetLeftEdge() const override { return m_outline.left; }
    const CPointFArray& GetRightEdge() const override { return m_outline.right; }
    const BandOutline& GetOutline() const { return m_outline; }

    // The outline from the points, repeated points left out; false (no outline) with fewer
    // than two distinct points.
    bool ComputeOutline();
    // The mesh from the outline, kept with `doc`; false (no mesh) without an outline.
    virtual bool Build3D(CVerdelDoc* doc) = 0;
    void Rebuild() override;

    // Strictly inside a section between the edges; a selected band also at a centre point
    // (a 10-pixel box).
    bool HitTest(float x, float y) override;
    void Draw(wxDC& dc) override;

    const wxString& GetTextureName() const { return m_strTexture; }
    void SetTextureName(const wxString& name) { m_strTexture = name; }
    const CPolylineMesh& GetMesh() const { return m_mesh; }

    // The two vertex sets as the mesh has them: the sections' and the bend triangles'.
    const std::vector<rm::Vertex>& SectionVertices() const { return m_sectionVertices; }
    const std::vector<rm::Vertex>& JointVertices() const { return m_jointVertices; }
    const std::vector<unsigned>& SectionFaces() const { return m_sectionFaces; }
    const std::vector<unsigned>& JointFaces() const { return m_jointFaces; }

protected:
    // The plan brush of the band while it is not selected.
    virtual int PlanBrush() const = 0;
    // Reads a block into `band` after its kind and type line: the picture name, its Load, the
    // lock and group lines; then the outline and the mesh on the reader's document, and the
    // band joins the document's list.
    static void ReadInto(std::unique_ptr<CBandElement> band, ElementBlock& block);

    // The mesh and the vertex and face arrays go.
    void ReleaseMesh();
    // The mesh of the two vertex sets with the picture of the textures folder's `folder` on
    // both; the outline's sections and bend triangles are used up.
    void CreateMesh(const wxString& folder);
    // Both vertex sets to the mesh again.
    void UpdateMeshVertices();

    BandOutline m_outline;
    float m_fWidth = 1.0f;  // a road's width, a wall's thickness
    wxString m_strTexture;
    CPolylineMesh m_mesh;
    CVerdelDoc* m_pDoc = nullptr;
    std::vector<rm::Vertex> m_sectionVertices;
    std::vector<rm::Vertex> m_jointVertices;
    std::vector<unsigned> m_sectionFaces;
    std::vector<unsigned> m_jointFaces;
    int m_nSectionGroup = -1;
    int m_nJointGroup = -1;
};
