// A fence: a polyline with a height, drawn on the plan as a line and built in 3D as a vertical
// band without thickness, ten pieces per segment, whose foot follows the terrain at every piece
// boundary or lies level at the absolute height. With two-sided faces on (the display option)
// only the front faces are built; otherwise front and back. After any change of its points or
// height it is rebuilt: Remove3D, Build3D, Update3D (Rebuild).
#pragma once

#include "elements/CPolylineElement.h"
#include "elements/CPolylineMesh.h"
#include "platform/rm/Vertex.h"

#include <wx/string.h>

#include <vector>

class CVerdelDoc;
struct ElementBlock;

class CFence : public CPolylineElement {
public:
    static constexpr int kPiecesPerSegment = 10;
    static constexpr float kTextureScale = 1.0f;  // metres of fence per picture repeat
    static constexpr float kMinHeight = 0.1f;
    static constexpr float kMaxHeight = 10.0f;

    CFence();
    CFence(const CPointFArray& points, float height, const wxString& texture);
    ~CFence() override;

    // Within 10 pixels of a segment, and of its ends along its line.
    bool HitTest(float x, float y) override;
    void Load(const std::vector<std::string>& lines, size_t& pos) override;
    void Save(std::vector<std::string>& lines) override;
    void Draw(wxDC& dc) override;
    void Update3D() override;
    void Remove3D() override;

    // The mesh from the points (segments of zero length left out), kept with `doc`; false
    // (no mesh) with fewer than two distinct points.
    bool Build3D(CVerdelDoc* doc);
    void Rebuild() override;

    float GetHeight() const { return m_fHeight; }
    void SetHeight(float height) { m_fHeight = height; }
    const wxString& GetTextureName() const { return m_strTexture; }
    void SetTextureName(const wxString& name) { m_strTexture = name; }

    // Four vertices per piece and side.
    const std::vector<rm::Vertex>& Vertices() const { return m_vertices; }
    const std::vector<unsigned>& Faces() const { return m_faces; }
    const CPolylineMesh& GetMesh() const { return m_mesh; }

    // The reader of element blocks of kind 3.
    static void ReadBlock(ElementBlock& block);

protected:
    void StoreProperties(CElementState& state) const override;
    void RestoreProperties(const CElementState& state) override;

private:
    float m_fHeight = 2.0f;
    wxString m_strTexture;
    bool m_bBackFaces = false;  // as built: the display option may change before the next build
    std::vector<rm::Vertex> m_vertices;
    std::vector<unsigned> m_faces;
    CPolylineMesh m_mesh;
    int m_nGroup = -1;
    CVerdelDoc* m_pDoc = nullptr;
};
