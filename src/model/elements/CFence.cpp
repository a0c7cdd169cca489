/*
 * Builds, draws, hit-tests and stores a fence: an upright strip of textured quads along an open
 * polyline. Build3D lays out the quads with placeholder heights, and Update3D then sets each
 * vertex from the ground or an absolute level, so it has to follow each Build3D. The vertex array
 * is kept after the mesh is made, because Update3D rewrites it and sends it again. Plan drawing
 * and hit testing work from the points and need no mesh.
 */
#include "elements/CFence.h"

#include "document/CVerdelDoc.h"
#include "document/ElementReaders.h"
#include "document/PlanDrawingObjects.h"
#include "document/ProjectLines.h"
#include "elements/CElementState.h"
#include "elements/GroundHeight.h"
#include "scene3d/DisplayOptions.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

rm::Vertex FenceVertex(float x, float z, bool top, const rm::Vector& normal, float u) {
    rm::Vertex vertex;
    vertex.position = rm::Vector(x, top ? 1.0f : 0.0f, z);  // Update3D gives the heights
    vertex.normal = normal;
    vertex.tu = u;
    vertex.tv = top ? 0.0f : 1.0f;
    return vertex;
}

}  // namespace

CFence::CFence() : CPolylineElement(Shape::Open) { m_nKind = kKindFence; }

CFence::CFence(const CPointFArray& points, float height, const wxString& texture) : CFence() {
    m_nType = kTypeFence;
    m_points = points;
    m_fHeight = height;
    m_strTexture = texture;
}

CFence::~CFence() { Remove3D(); }

bool CFence::Build3D(CVerdelDoc* doc) {
    m_pDoc = doc;
    Remove3D();
    const CPointFArray p = DistinctPoints();
    if (p.size() < 2) return false;
    m_bBackFaces = !g_bTwoSidedFaces;
    constexpr int M = kPiecesPerSegment;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // Equal pieces give the foot points between the segment's ends where it can follow the
        // ground. Their length divides the normal below, which is why repeated points are dropped
        // first.
        const float cx = (p[i + 1].x - p[i].x) / M, cz = (p[i + 1].y - p[i].y) / M;
        const float step = std::hypot(cx, cz);
        // The front is the side the clockwise quads face: for a fence running along +x, -z.
        const rm::Vector front(cz / step, 0, -cx / step);
        const rm::Vector back(-front.x, 0, -front.z);
        for (int g = 0; g < M; ++g) {
            const float ax = p[i].x + g * cx, az = p[i].y + g * cz;
            const float bx = p[i].x + (g + 1) * cx, bz = p[i].y + (g + 1) * cz;
            // Metres along the segment over the picture's scale. Neighbouring pieces share the
            // value where they meet, so the picture runs on; it starts again from 0 at each
            // segment.
            const float ua = g * step / kTextureScale, ub = (g + 1) * step / kTextureScale;
            m_vertices.push_back(FenceVertex(ax, az, false, front, ua));
            m_vertices.push_back(FenceVertex(ax, az, true, front, ua));
            m_vertices.push_back(FenceVertex(bx, bz, true, front, ub));
            m_vertices.push_back(FenceVertex(bx, bz, false, front, ub));
            if (!m_bBackFaces) continue;
            // The same corners in the opposite order, foot a, foot b, top b, top a, so these quads
            // face the other way and take the reversed normal.
            m_vertices.push_back(FenceVertex(ax, az, false, back, ua));
            m_vertices.push_back(FenceVertex(bx, bz, false, back, ub));
            m_vertices.push_back(FenceVertex(bx, bz, true, back, ub));
            m_vertices.push_back(FenceVertex(ax, az, true, back, ua));
        }
    }
    // Two triangles per quad, sharing corners 0 and 2: quad 1 gives 4 5 6 and 4 6 7.
    for (unsigned q = 0; q < m_vertices.size() / 4; ++q)
        for (unsigned k : {0u, 1u, 2u, 0u, 2u, 3u}) m_faces.push_back(4 * q + k);
    m_mesh.Create(GetId());
    m_nGroup = m_mesh.AddGroup(m_vertices, m_faces);
    m_mesh.SetTexture("fence", m_strTexture, {m_nGroup});
    return true;
}

void CFence::Rebuild() {
    Remove3D();
    Build3D(m_pDoc ? m_pDoc : GetCurrentDocument());
    Update3D();
}

void CFence::Update3D() {
    if (!m_bActive || !m_mesh.Mesh()) return;
    const float level = m_fAbsoluteHeight + kSceneBaseLevel;
    for (rm::Vertex& v : m_vertices) {
        // The exact comparison holds because FenceVertex stores a plain 0 or 1.
        const bool top = v.tv == 0.0f;  // the picture's top row is at the fence's top
        const float foot = m_bAbsoluteHeight ? level : GroundHeightNear(v.position.x, v.position.z);
        v.position.y = top ? foot + m_fHeight : foot;
    }
    m_mesh.SetVertices(m_nGroup, m_vertices);
}

void CFence::Remove3D() {
    m_mesh.Release();
    m_vertices.clear();
    m_faces.clear();
    m_nGroup = -1;
}

bool CFence::HitTest(float x, float y) {
    const CVerdelDoc* doc = GetCurrentDocument();
    if (!m_bActive || !doc || doc->m_fPixelsPerMetre <= 0) return false;
    const float t = 10 / doc->m_fPixelsPerMetre;
    for (size_t i = 0; i < GetSegmentCount(); ++i) {
        const CPointF a = SegmentStart(i), b = SegmentEnd(i);
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::hypot(dx, dy);
        const float toA = std::hypot(x - a.x, y - a.y);
        // A segment of no length is its point.
        if (length == 0.0f) {
            if (toA < t) return true;
            continue;
        }
        // Distance to the endless line through a and b; the next test limits it to the segment.
        // From (0,0) to (4,0) with t = 0.2, the point (4.1,0.1) hits, while (4.3,0) lies 4.3 from
        // a, beyond 4.2, and misses.
        const float line = std::fabs((x - a.x) * dy - (y - a.y) * dx) / length;
        if (line < t && toA < length + t && std::hypot(x - b.x, y - b.y) < length + t) return true;
    }
    return false;
}

void CFence::Draw(wxDC& dc) {
    if (!m_bActive || !GetCurrentDocument()) return;
    const wxPen oldPen = dc.GetPen();
    const int pen = m_bSelected ? 4 : 3;
    if (g_planPens[pen].IsOk()) dc.SetPen(g_planPens[pen]);
    for (size_t i = 0; i < GetSegmentCount(); ++i) {
        const wxPoint a = PagePixel(SegmentStart(i)), b = PagePixel(SegmentEnd(i));
        dc.DrawLine(a, b);
    }
    if (m_bSelected && GetSegmentCount() > 0) DrawVertexSquares(dc);
    dc.SetPen(oldPen);
}

void CFence::StoreProperties(CElementState& state) const {
    state.m_size[1] = m_fHeight;
    state.m_strText = m_strTexture;
    StoreHeightMode(state);
}

void CFence::RestoreProperties(const CElementState& state) {
    // The new height reaches the mesh with Update3D, a new picture only with Build3D.
    m_fHeight = state.m_size[1];
    m_strTexture = state.m_strText;
    RestoreHeightMode(state);
}

void CFence::Load(const std::vector<std::string>& lines, size_t& pos) {
    LoadPoints(lines, pos);
    float height = m_fHeight;
    // A height that cannot be read or is not finite leaves the current one; clamping alone would
    // not stop a NaN.
    if (projectfile::ScanLine(lines, pos, "%f", &height) == 1 && std::isfinite(height))
        m_fHeight = std::clamp(height, kMinHeight, kMaxHeight);
    LoadHeightMode(lines, pos);
}

void CFence::Save(std::vector<std::string>& lines) {
    // Lines must go out in the order ReadBlock and Load take them: the height after the head, then
    // the height mode, then lock and group.
    SaveHead(lines, m_strTexture);
    projectfile::AddLine(lines, "%f", m_fHeight);
    SaveHeightMode(lines);
    SaveLockAndGroup(*this, lines);
    lines.emplace_back("}");
}

void CFence::ReadBlock(ElementBlock& block) {
    auto fence = std::make_unique<CFence>();
    fence->SetType(block.type);
    fence->m_strTexture = projectfile::TakeText(block.lines, block.pos);
    fence->Load(block.lines, block.pos);
    ReadLockAndGroup(*fence, block.lines, block.pos);
    fence->Build3D(&block.doc);
    fence->Update3D();
    // AddTail takes ownership, so the pointer is released to it.
    block.doc.m_elements.AddTail(fence.release());
}
