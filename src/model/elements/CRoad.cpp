/*
 * Turns a road's outline into a flat textured mesh and lays it on the terrain. The outline has to
 * exist before Build3D, which fills one vertex set for the cross sections and one for the bend
 * triangles; Update3D then changes just the heights in those sets. Load and Save treat the points
 * first and the width after them.
 */
#include "elements/CRoad.h"

#include "document/CVerdelDoc.h"
#include "document/ElementReaders.h"
#include "document/ProjectLines.h"
#include "elements/CElementState.h"
#include "elements/GroundHeight.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// These limits are applied to widths read from a file; the constructor and SetWidth take a width
// as it is.
constexpr float kMinWidth = 0.1f;
constexpr float kMaxWidth = 10.0f;

rm::Vertex UpVertex(CPointF p, float u, float v) {
    rm::Vertex vertex;
    // The plan's y becomes the scene's z; the height is a bare lift until Update3D adds the
    // ground.
    vertex.position = rm::Vector(p.x, CRoad::kLift, p.y);
    vertex.normal = rm::Vector(0, 1, 0);
    vertex.tu = u;
    vertex.tv = v;
    return vertex;
}

float Distance(const CCorner& a, const CCorner& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

CRoad::CRoad() { m_nKind = kKindRoad; }

CRoad::CRoad(const CPointFArray& points, float width, const wxString& texture) : CRoad() {
    m_nType = kTypeRoad;
    m_points = points;
    m_fWidth = width;
    m_strTexture = texture;
    // Comes after the points and the width have been set, since the outline describes the band
    // they make.
    ComputeOutline();
}

CRoad::~CRoad() { Remove3D(); }

bool CRoad::Build3D(CVerdelDoc* doc) {
    m_pDoc = doc;
    ReleaseMesh();
    if (m_outline.sections.empty()) return false;

    // A road 2 m wide repeats the picture 2 / 0.5 = 4 times across.
    const float across = m_fWidth / kTextureTile;
    const CPointFArray& c = m_outline.sections;
    for (size_t s = 0; s < m_outline.SectionCount(); ++s) {
        // Every section shows the picture once along the road.
        const float v = 4.0f * static_cast<float>(s);
        // Corners 0 and 1 of a section are its start, 2 and 3 its end. Taking them as 0, 2, 3, 1
        // goes round the quad, which the indices below split into two triangles sharing a
        // diagonal.
        const unsigned first = static_cast<unsigned>(m_sectionVertices.size());
        m_sectionVertices.push_back(UpVertex(c[4 * s], 0, v));
        m_sectionVertices.push_back(UpVertex(c[4 * s + 2], 0, v + 1));
        m_sectionVertices.push_back(UpVertex(c[4 * s + 3], across, v + 1));
        m_sectionVertices.push_back(UpVertex(c[4 * s + 1], across, v));
        for (unsigned k : {0u, 1u, 2u, 0u, 2u, 3u}) m_sectionFaces.push_back(first + k);
    }
    const CCornerArray& j = m_outline.joints;
    for (size_t t = 0; t + 2 < j.size(); t += 3) {
        // The third corner lies on the side of the second when side is 1, otherwise on that of the
        // first, and its v is the distance to that corner. On a 2 m road with side 1 and 0.3 m
        // between them it gets (4, 0.6).
        const bool far = j[t].side == 1;
        const float u2 = far ? across : 0.0f;
        const float v2 = (far ? Distance(j[t + 2], j[t + 1]) : Distance(j[t + 2], j[t])) / kTextureTile;
        m_jointVertices.push_back(UpVertex({j[t].x, j[t].z}, 0, 0));
        m_jointVertices.push_back(UpVertex({j[t + 1].x, j[t + 1].z}, across, 0));
        m_jointVertices.push_back(UpVertex({j[t + 2].x, j[t + 2].z}, u2, v2));
    }
    for (unsigned i = 0; i < m_jointVertices.size(); ++i) m_jointFaces.push_back(i);

    CreateMesh("pavement");
    return true;
}

void CRoad::Update3D() {
    if (!m_bActive || !m_mesh.Mesh()) return;
    // Each height is worked out afresh from the ground at the vertex's x and z, so repeated calls
    // do not add up.
    for (auto* vertices : {&m_sectionVertices, &m_jointVertices})
        for (rm::Vertex& v : *vertices) v.position.y = GroundHeightNear(v.position.x, v.position.z) + kLift;
    UpdateMeshVertices();
}

void CRoad::Remove3D() {
    ReleaseMesh();
    // With the outline gone, Build3D returns false until the outline is computed again.
    m_outline.Clear();
}

void CRoad::StoreProperties(CElementState& state) const {
    state.m_size[0] = m_fWidth;
    state.m_strText = m_strTexture;
}

void CRoad::RestoreProperties(const CElementState& state) {
    m_fWidth = state.m_size[0];
    m_strTexture = state.m_strText;
}

void CRoad::Load(const std::vector<std::string>& lines, size_t& pos) {
    LoadPoints(lines, pos);
    // Starts at the current width, which stays if the line gives no finite number; a width of 25
    // becomes 10.
    float width = m_fWidth;
    if (projectfile::ScanLine(lines, pos, "%f", &width) == 1 && std::isfinite(width))
        m_fWidth = std::clamp(width, kMinWidth, kMaxWidth);
}

void CRoad::Save(std::vector<std::string>& lines) {
    SaveHead(lines, m_strTexture);
    projectfile::AddLine(lines, "%f", m_fWidth);
    SaveLockAndGroup(*this, lines);
    lines.emplace_back("}");
}

void CRoad::ReadBlock(ElementBlock& block) { ReadInto(std::make_unique<CRoad>(), block); }
