/*
 * Builds walls and hedges as closed boxes along an outline and sets them on the terrain or at a
 * fixed level. Build3D writes positions, normals and picture coordinates once, and beside each
 * vertex a flag telling whether it belongs to the top. Update3D needs those flags to work out
 * heights, so vertex and flag arrays must grow and be cleared together. Undo states and the
 * project file carry the thickness, height, picture and height mode, from which the mesh can be
 * built again.
 */
#include "elements/CWall.h"

#include "document/CVerdelDoc.h"
#include "document/ElementReaders.h"
#include "document/ProjectLines.h"
#include "elements/CElementState.h"
#include "elements/GroundHeight.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

CPointF Minus(CPointF a, CPointF b) { return {a.x - b.x, a.y - b.y}; }
float Distance(CPointF a, CPointF b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The unit vector along a plan direction, in the ground plane.
rm::Vector Flat(CPointF direction) { return rm::Normalized(rm::Vector(direction.x, 0, direction.y)); }

// The normal of a vertical face on the edge a-b that points away from `inside`.
rm::Vector Outward(CPointF a, CPointF b, CPointF inside) {
    // Takes a perpendicular of the edge and turns it round if it leans towards `inside`. For a (0,
    // 0), b (2, 0) and inside (1, 1) the perpendicular (0, 2) has a dot product of 2 with (1, 1),
    // so it becomes (0, -2) and the result is (0, 0, -1).
    const CPointF edge = Minus(b, a);
    CPointF n{-edge.y, edge.x};
    const CPointF in = Minus(inside, a);
    if (n.x * in.x + n.y * in.y > 0) n = {-n.x, -n.y};
    return Flat(n);
}

float ClampSize(float value, float fallback) {
    // The finite test comes first because clamp would let a NaN through. A value of 25 becomes 10
    // and 0 becomes 0.01.
    return std::isfinite(value) ? std::clamp(value, CWall::kMinSize, CWall::kMaxSize) : fallback;
}

}  // namespace

CWall::CWall() {
    // Hedges have this kind too; m_nType tells the two apart.
    m_nKind = kKindWall;
    m_fWidth = 0.5f;
}

CWall::CWall(int type, const CPointFArray& points, float thickness, float height, const wxString& texture) : CWall() {
    m_nType = type;
    m_points = points;
    m_fWidth = thickness;
    m_fHeight = height;
    m_strTexture = texture;
    ComputeOutline();
}

CWall::~CWall() { Remove3D(); }

void CWall::AddVertex(std::vector<rm::Vertex>& vertices, std::vector<bool>& top, CPointF p, bool atTop,
                      const rm::Vector& normal, float u, float v) const {
    rm::Vertex vertex;
    // Half the height above or below zero merely keeps foot and top apart until Update3D sets the
    // real height.
    vertex.position = rm::Vector(p.x, atTop ? m_fHeight / 2 : -m_fHeight / 2, p.y);
    vertex.normal = normal;
    vertex.tu = u;
    vertex.tv = v;
    vertices.push_back(vertex);
    // Pushed with the vertex so that both have the same index, which Update3D relies on.
    top.push_back(atTop);
}

bool CWall::Build3D(CVerdelDoc* doc) {
    m_pDoc = doc;
    // Not Remove3D, which would also clear the outline that is read next.
    Remove3DArrays();
    const size_t sections = m_outline.SectionCount();
    if (sections == 0) return false;

    // Picture repeats across the thickness and up the height: 0.5 m thick and 2 m high give T = 1
    // and H = 4.
    const float T = m_fWidth / kTextureTile;
    const float H = m_fHeight / kTextureTile;
    const rm::Vector up(0, 1, 0);
    auto& sv = m_sectionVertices;
    auto& st = m_sectionTop;
    const CPointFArray& c = m_outline.sections;
    for (size_t s = 0; s < sections; ++s) {
        const CPointF c0 = c[4 * s], c1 = c[4 * s + 1], c2 = c[4 * s + 2], c3 = c[4 * s + 3];
        // Whole-number steps let each section show the picture once along the wall: section 2 runs
        // from 8 to 9.
        const float K = 4.0f * static_cast<float>(s);
        // The sides face straight out to the left and to the right.
        const rm::Vector n = Flat(Minus(c0, c1));
        const rm::Vector back(-n.x, 0, -n.z);
        // Each group of four goes round one face: the top, the side through c0 and c2, then the
        // side through c1 and c3. The last one goes foot, top, top, foot, so that its triangles
        // wind outwards like those of the opposite side.
        AddVertex(sv, st, c0, true, up, 0, K);
        AddVertex(sv, st, c2, true, up, 0, K + 1);
        AddVertex(sv, st, c3, true, up, T, K + 1);
        AddVertex(sv, st, c1, true, up, T, K);
        AddVertex(sv, st, c0, false, n, K, H);
        AddVertex(sv, st, c2, false, n, K + 1, H);
        AddVertex(sv, st, c2, true, n, K + 1, 0);
        AddVertex(sv, st, c0, true, n, K, 0);
        AddVertex(sv, st, c1, false, back, K, H);
        AddVertex(sv, st, c1, true, back, K, 0);
        AddVertex(sv, st, c3, true, back, K + 1, 0);
        AddVertex(sv, st, c3, false, back, K + 1, H);
    }
    // The caps face out of the ends.
    const CPointF f0 = c[0], f1 = c[1], f2 = c[2];
    // From the end corner of the first section back to its start corner, so it points away from
    // the wall; the other cap uses the opposite direction on the last section.
    const rm::Vector startNormal = Flat(Minus(f0, f2));
    AddVertex(sv, st, f1, false, startNormal, 0, 0);
    AddVertex(sv, st, f0, false, startNormal, T, 0);
    AddVertex(sv, st, f0, true, startNormal, T, H);
    AddVertex(sv, st, f1, true, startNormal, 0, H);
    // Index of the last section's first corner: with 3 sections it is 8, and the corners are 8 to
    // 11.
    const size_t last = 4 * (sections - 1);
    const CPointF l0 = c[last], l2 = c[last + 2], l3 = c[last + 3];
    const rm::Vector endNormal = Flat(Minus(l2, l0));
    AddVertex(sv, st, l2, false, endNormal, 0, 0);
    AddVertex(sv, st, l3, false, endNormal, T, 0);
    AddVertex(sv, st, l3, true, endNormal, T, H);
    AddVertex(sv, st, l2, true, endNormal, 0, H);
    // Relies on the vertices having been added in fours. Three sections give 36 + 8 = 44 vertices,
    // hence 11 quads and 66 indices.
    for (unsigned q = 0; q < sv.size() / 4; ++q)
        for (unsigned k : {0u, 1u, 2u, 0u, 2u, 3u}) m_sectionFaces.push_back(4 * q + k);

    auto& jv = m_jointVertices;
    auto& jt = m_jointTop;
    const CCornerArray& j = m_outline.joints;
    for (size_t t = 0; t + 2 < j.size(); t += 3) {
        const CPointF p0{j[t].x, j[t].z}, p1{j[t + 1].x, j[t + 1].z}, p2{j[t + 2].x, j[t + 2].z};
        // Tells which edge of the bend triangle is the open one: p1-p2 when side is 1, otherwise
        // p0-p2. That edge gets the side face, facing away from the remaining corner, and d is its
        // length in picture repeats, 0.5 for 0.25 m.
        const bool f = j[t].side == 1;
        const float d = (f ? Distance(p2, p1) : Distance(p2, p0)) / kTextureTile;
        AddVertex(jv, jt, p0, true, up, 0, 0);
        AddVertex(jv, jt, p1, true, up, T, 0);
        AddVertex(jv, jt, p2, true, up, f ? T : 0, d);
        if (f) {
            const rm::Vector n = Outward(p1, p2, p0);
            AddVertex(jv, jt, p1, false, n, 0, H);
            AddVertex(jv, jt, p2, false, n, d, H);
            AddVertex(jv, jt, p1, true, n, 0, 0);
            AddVertex(jv, jt, p1, true, n, 0, 0);
            AddVertex(jv, jt, p2, false, n, d, H);
            AddVertex(jv, jt, p2, true, n, d, 0);
        } else {
            const rm::Vector n = Outward(p0, p2, p1);
            AddVertex(jv, jt, p2, false, n, 0, H);
            AddVertex(jv, jt, p0, false, n, d, H);
            AddVertex(jv, jt, p0, true, n, d, 0);
            AddVertex(jv, jt, p2, false, n, 0, H);
            AddVertex(jv, jt, p0, true, n, d, 0);
            AddVertex(jv, jt, p2, true, n, 0, 0);
        }
    }
    // The bend triangles share no vertices, as top and side need different normals, so the indices
    // simply count up.
    for (unsigned i = 0; i < jv.size(); ++i) m_jointFaces.push_back(i);

    CreateMesh(TextureFolder());
    return true;
}

void CWall::Update3D() {
    if (!m_bActive || !m_mesh.Mesh()) return;
    const float level = m_fAbsoluteHeight + kSceneBaseLevel;
    auto place = [&](std::vector<rm::Vertex>& vertices, const std::vector<bool>& top) {
        for (size_t i = 0; i < vertices.size(); ++i) {
            rm::Vector& p = vertices[i].position;
            // A top vertex looks up the ground at its own x and z, like the foot vertex below it,
            // so the wall keeps its height on a slope. Ground at 1.2 and a height of 2 put the top
            // at 3.2.
            const float foot = m_bAbsoluteHeight ? level : GroundHeightNear(p.x, p.z);
            p.y = top[i] ? foot + m_fHeight : foot;
        }
    };
    place(m_sectionVertices, m_sectionTop);
    place(m_jointVertices, m_jointTop);
    UpdateMeshVertices();
}

void CWall::Remove3DArrays() {
    ReleaseMesh();
    // Flags are appended in Build3D; old ones left here would come first and be matched with the
    // wrong vertices.
    m_sectionTop.clear();
    m_jointTop.clear();
}

void CWall::Remove3D() {
    Remove3DArrays();
    // Build3D returns false after this until the outline is computed again.
    m_outline.Clear();
}

void CWall::StoreProperties(CElementState& state) const {
    // Slot 0 is the thickness and slot 1 the height; RestoreProperties must read them in the same
    // way.
    state.m_size[0] = m_fWidth;
    state.m_size[1] = m_fHeight;
    state.m_strText = m_strTexture;
    StoreHeightMode(state);
}

void CWall::RestoreProperties(const CElementState& state) {
    m_fWidth = state.m_size[0];
    m_fHeight = state.m_size[1];
    m_strTexture = state.m_strText;
    RestoreHeightMode(state);
}

void CWall::Load(const std::vector<std::string>& lines, size_t& pos) {
    LoadPoints(lines, pos);
    // The file has the height before the thickness, the reverse of the constructor and the undo
    // state. Both start at the current values, which also replace a number that is not finite.
    float height = m_fHeight, thickness = m_fWidth;
    projectfile::ScanLine(lines, pos, "%f", &height);
    projectfile::ScanLine(lines, pos, "%f", &thickness);
    m_fHeight = ClampSize(height, m_fHeight);
    m_fWidth = ClampSize(thickness, m_fWidth);
    LoadHeightMode(lines, pos);
}

void CWall::Save(std::vector<std::string>& lines) {
    SaveHead(lines, m_strTexture);
    projectfile::AddLine(lines, "%f", m_fHeight);
    projectfile::AddLine(lines, "%f", m_fWidth);
    SaveHeightMode(lines);
    SaveLockAndGroup(*this, lines);
    lines.emplace_back("}");
}

void CWall::ReadBlock(ElementBlock& block) { ReadInto(std::make_unique<CWall>(), block); }
