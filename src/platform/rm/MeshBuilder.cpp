/*
 * Gathers polygons into flat lists of positions, normals and triangular faces, and turns them into
 * a grouped Mesh on demand. Faces refer to the lists by index, so whatever is appended has its
 * indices shifted by the list sizes from before the append. GenerateNormals2 replaces the normal
 * list and renumbers the corners from the positions and faces present at that moment, so it
 * belongs after the geometry is complete. CreateMesh sorts faces into groups by look and merges
 * equal corners. RenderMesh keeps one such result until Touch drops it.
 */
#include "platform/rm/MeshBuilder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace rm {

namespace {

// Corners merge only if position, normal, texture coordinates and colour all agree. A cube corner
// with three flat face normals therefore stays three vertices.
struct VertexKey {
    Vertex v;
    bool operator==(const VertexKey& o) const {
        return v.position == o.v.position && v.normal == o.v.normal && v.tu == o.v.tu &&
               v.tv == o.v.tv && v.color == o.v.color;
    }
};

struct VertexKeyHash {
    std::size_t operator()(const VertexKey& k) const {
        const float f[8] = {k.v.position.x, k.v.position.y, k.v.position.z, k.v.normal.x,
                            k.v.normal.y,   k.v.normal.z,   k.v.tu,         k.v.tv};
        std::size_t h = k.v.color;
        // Multiplying before each mix makes the order of the fields count, so swapping x and y
        // normally changes the hash.
        for (float x : f) h = h * 1000003u ^ std::bit_cast<std::uint32_t>(x);
        return h;
    }
};

// Hashes the bit patterns, in which -0 and 0 differ although they compare equal, so a key needs
// its zeros made alike before the lookup.
struct PositionHash {
    std::size_t operator()(const Vector& p) const {
        return std::bit_cast<std::uint32_t>(p.x) * 73856093u ^
               std::bit_cast<std::uint32_t>(p.y) * 19349663u ^
               std::bit_cast<std::uint32_t>(p.z) * 83492791u;
    }
};

}  // namespace

bool MeshBuilder::AddFaces(unsigned vertexCount, const Vector* vertices, unsigned normalCount,
                           const Vector* normals, const unsigned* faceData) {
    if ((vertexCount && !vertices) || (normalCount && !normals) || !faceData) return false;
    const unsigned vertexBase = GetVertexCount();
    const unsigned normalBase = GetNormalCount();
    const bool withNormals = normals != nullptr;
    // Faces and extra normals collect in local lists, and the members are touched only once the
    // whole face list has been read. That is how a bad index in the last face still adds nothing.
    std::vector<Face> faces;
    std::vector<Vector> extraNormals;
    for (const unsigned* p = faceData; *p != 0;) {
        const unsigned n = *p++;
        if (n < 3) return false;
        std::vector<Corner> corners(n);
        for (unsigned i = 0; i < n; ++i) {
            corners[i].vertex = *p++;
            // The index is checked against the caller's own vertex count, and only afterwards
            // shifted by vertexBase to its place in the combined list.
            if (corners[i].vertex >= vertexCount) return false;
            if (withNormals) {
                corners[i].normal = *p++;
                if (corners[i].normal >= normalCount) return false;
                corners[i].normal += normalBase;
            } else {
                // Without normals every corner gets a zero normal of its own until generated.
                corners[i].normal = normalBase + normalCount + static_cast<unsigned>(extraNormals.size());
                extraNormals.push_back({});
            }
            corners[i].vertex += vertexBase;
        }
        // The fan turns around corner 0: a quad with n = 4 gives the triangles 0,1,2 and 0,2,3.
        // That fits convex polygons, and n corners give n - 2 triangles.
        for (unsigned i = 1; i + 1 < n; ++i) {
            Face f;
            f.corners[0] = corners[0];
            f.corners[1] = corners[i];
            f.corners[2] = corners[i + 1];
            f.color = m_color;
            f.texture = m_texture;
            f.material = m_material;
            f.quality = m_quality;
            faces.push_back(f);
        }
    }
    // Positions go in first because the next line sizes the attributes by them. The two lists must
    // stay equally long, as one vertex index serves both; new entries start with texture
    // coordinates 0,0 and white.
    m_positions.insert(m_positions.end(), vertices, vertices + vertexCount);
    m_attributes.resize(m_positions.size());
    if (withNormals) m_normals.insert(m_normals.end(), normals, normals + normalCount);
    // These follow the caller's normals, matching the corner numbers given out above, which start
    // at normalBase + normalCount.
    m_normals.insert(m_normals.end(), extraNormals.begin(), extraNormals.end());
    m_faces.insert(m_faces.end(), faces.begin(), faces.end());
    Touch();
    return true;
}

void MeshBuilder::AddMesh(const Mesh& mesh) {
    for (unsigned gi = 0; gi < mesh.GetGroupCount(); ++gi) {
        const Mesh::Group& g = *mesh.GetGroup(static_cast<int>(gi));
        const unsigned base = GetVertexCount();
        const unsigned normalBase = GetNormalCount();
        for (const Vertex& v : g.vertices) {
            // Each mesh vertex adds one position, one normal and one attribute record, so a group
            // index needs only the two bases to name both the vertex and the normal. The bases are
            // read again for each group because the lists have grown.
            m_positions.push_back(v.position);
            m_normals.push_back(v.normal);
            m_attributes.push_back({v.tu, v.tv, g.colorFromVertex ? v.color : g.color});
        }
        for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
            Face f;
            for (int k = 0; k < 3; ++k) f.corners[k] = {base + g.indices[i + k], normalBase + g.indices[i + k]};
            f.color = g.color;
            f.texture = g.texture;
            f.material = g.material;
            f.quality = g.quality;
            m_faces.push_back(f);
        }
    }
    // Dropping the cache comes last, as the mesh passed in may be the very one this builder got
    // from RenderMesh.
    Touch();
}

void MeshBuilder::AddMeshBuilder(const MeshBuilder& other) {
    const unsigned base = GetVertexCount(), normalBase = GetNormalCount();
    m_positions.insert(m_positions.end(), other.m_positions.begin(), other.m_positions.end());
    m_attributes.insert(m_attributes.end(), other.m_attributes.begin(), other.m_attributes.end());
    m_normals.insert(m_normals.end(), other.m_normals.begin(), other.m_normals.end());
    // Each face is taken by value, so shifting its corners leaves the other builder unchanged. The
    // bases were read before the lists grew.
    for (Face f : other.m_faces) {
        for (auto& c : f.corners) {
            c.vertex += base;
            c.normal += normalBase;
        }
        m_faces.push_back(f);
    }
    Touch();
}

bool MeshBuilder::SetTextureCoordinates(unsigned vertex, float u, float v) {
    if (vertex >= m_attributes.size()) return false;
    m_attributes[vertex].tu = u;
    m_attributes[vertex].tv = v;
    Touch();
    return true;
}

bool MeshBuilder::GetTextureCoordinates(unsigned vertex, float& u, float& v) const {
    if (vertex >= m_attributes.size()) return false;
    u = m_attributes[vertex].tu;
    v = m_attributes[vertex].tv;
    return true;
}

// The colour reaches a made mesh only while the colour source is COLOR_FROMVERTEX; otherwise
// CreateMesh writes 0 into the vertices and the face colour counts.
bool MeshBuilder::SetVertexColor(unsigned vertex, Color color) {
    if (vertex >= m_attributes.size()) return false;
    m_attributes[vertex].color = color;
    Touch();
    return true;
}

bool MeshBuilder::SetVertex(unsigned vertex, const Vector& position) {
    if (vertex >= m_positions.size()) return false;
    m_positions[vertex] = position;
    Touch();
    return true;
}

// The index counts in the normal list, not the vertex list. GenerateNormals2 renumbers that list,
// so an index noted before it names a different normal afterwards.
bool MeshBuilder::SetNormal(unsigned normal, const Vector& direction) {
    if (normal >= m_normals.size()) return false;
    m_normals[normal] = direction;
    Touch();
    return true;
}

void MeshBuilder::SetColorRGB(float r, float g, float b) { SetColor(CreateColorRGB(r, g, b)); }

// Sets the current colour, which AddFaces copies into new faces, and recolours the faces already
// there. Faces from AddMesh and AddMeshBuilder bring their own colour and are affected only if
// added before this call.
void MeshBuilder::SetColor(Color color) {
    m_color = color;
    for (auto& f : m_faces) f.color = color;
    Touch();
}

void MeshBuilder::SetMaterial(MaterialPtr material) {
    m_material = material;
    for (auto& f : m_faces) f.material = material;
    Touch();
}

void MeshBuilder::SetTexture(TexturePtr texture) {
    m_texture = texture;
    for (auto& f : m_faces) f.texture = texture;
    Touch();
}

void MeshBuilder::SetQuality(Quality quality) {
    m_quality = quality;
    for (auto& f : m_faces) f.quality = quality;
    Touch();
}

void MeshBuilder::SetColorSource(ColorSource source) {
    m_colorSource = source;
    Touch();
}

// Works in three passes: face normals and position numbers, then a list of the faces around each
// position, then one normal for each face at each position. Only positions and faces are read, so
// the old normals have no influence, and the vertex and face lists keep their size.
void MeshBuilder::GenerateNormals2(float crease, unsigned) {
    const unsigned faceCount = static_cast<unsigned>(m_faces.size());
    std::vector<Vector> faceNormals(faceCount);
    // Corners name vertices, and several vertices may share a position: number the positions.
    std::unordered_map<Vector, unsigned, PositionHash> positionIds;
    std::vector<unsigned> cornerPosition(size_t(faceCount) * 3);
    std::vector<unsigned> facesAtCount;
    for (unsigned fi = 0; fi < faceCount; ++fi) {
        const Face& f = m_faces[fi];
        const Vector& a = m_positions[f.corners[0].vertex];
        const Vector& b = m_positions[f.corners[1].vertex];
        const Vector& c = m_positions[f.corners[2].vertex];
        // The normal is brought to unit length, so each face weighs the same in an average
        // whatever its area, and a dot product of two of them is the cosine of their angle.
        faceNormals[fi] = Normalized(Cross(b - a, c - a));
        for (int k = 0; k < 3; ++k) {
            const Vector& p = m_positions[f.corners[k].vertex];
            const Vector key{p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};  // -0 and 0 are one position
            // The next free number is the current size of facesAtCount, and a new position adds
            // its counter at once, so numbers run from 0 without gaps and index that list
            // directly.
            const auto [it, added] = positionIds.try_emplace(key, static_cast<unsigned>(facesAtCount.size()));
            if (added) facesAtCount.push_back(0);
            cornerPosition[size_t(fi) * 3 + size_t(k)] = it->second;
        }
    }
    // The faces around each position, each face once, in one flat list (counting sort).
    auto firstCornerAt = [&](unsigned fi, int k) {
        // True only if no earlier corner of this face has the same position. For position numbers
        // 5, 5, 7 the second corner fails, so a collapsed triangle is not counted twice at 5.
        // Counting and filling must use this same test, or the slots would not match the counts.
        const unsigned* c = &cornerPosition[size_t(fi) * 3];
        return std::find(c, c + k, c[k]) == c + k;
    };
    for (unsigned fi = 0; fi < faceCount; ++fi)
        for (int k = 0; k < 3; ++k)
            if (firstCornerAt(fi, k)) ++facesAtCount[cornerPosition[size_t(fi) * 3 + size_t(k)]];
    // Running totals give each position its slice: counts 2, 1, 3 become starts 0, 2, 3, 6. The
    // extra last entry is the total, and lets every slice end where the next one starts.
    std::vector<size_t> facesAtStart(facesAtCount.size() + 1, 0);
    for (size_t p = 0; p < facesAtCount.size(); ++p) facesAtStart[p + 1] = facesAtStart[p] + facesAtCount[p];
    std::vector<unsigned> facesAt(facesAtStart.back());
    {
        // A moving copy of the starts serves as write cursors, since facesAtStart itself is still
        // needed to find the slices. Faces are written in rising order within each slice.
        std::vector<size_t> fill(facesAtStart.begin(), facesAtStart.end() - 1);
        for (unsigned fi = 0; fi < faceCount; ++fi)
            for (int k = 0; k < 3; ++k)
                if (firstCornerAt(fi, k)) facesAt[fill[cornerPosition[size_t(fi) * 3 + size_t(k)]]++] = fi;
    }

    // The small margin absorbs rounding. With crease 0 the limit would be exactly 1, and a unit
    // normal whose dot with itself comes out at 0.9999999 would miss even its own average.
    const float cosCrease = std::cos(crease) - 1e-6f;
    // Normals that cancel out leave no direction to normalise, so the face then falls back on its
    // own normal.
    auto finish = [&](const Vector& sum, unsigned fi) { return Dot(sum, sum) > 0 ? Normalized(sum) : faceNormals[fi]; };
    std::vector<Vector> normals(size_t(faceCount) * 3);
    std::vector<Vector> atPosition;  // the normal of each face around the position in hand
    std::vector<Vector> clusterSums, clusterFirst;
    std::vector<unsigned> clusterOf;
    for (size_t p = 0; p + 1 < facesAtStart.size(); ++p) {
        const unsigned* around = facesAt.data() + facesAtStart[p];
        const size_t n = facesAtStart[p + 1] - facesAtStart[p];
        atPosition.assign(n, Vector());
        if (n <= kExactCreaseFaces) {
            // Each face takes the faces within the crease of its own normal.
            for (size_t i = 0; i < n; ++i) {
                // The crease is measured from each face separately, so neighbours can get
                // different averages. With crease 0.5 and normals turned by 0, 0.4 and 0.8
                // radians, the middle face averages all three, while each outer face averages only
                // itself and the middle one.
                Vector sum;
                for (size_t j = 0; j < n; ++j)
                    if (Dot(faceNormals[around[j]], faceNormals[around[i]]) >= cosCrease) sum += faceNormals[around[j]];
                atPosition[i] = finish(sum, around[i]);
            }
        } else {
            // Many faces meet here (a fan, a cone's tip): comparing every pair would be quadratic,
            // so the faces are gathered into groups whose first normals lie a crease apart, at
            // most kCreaseGroups of them, and each face takes its group's average.
            clusterSums.clear();
            clusterFirst.clear();
            clusterOf.assign(n, 0);
            for (size_t i = 0; i < n; ++i) {
                const Vector& normal = faceNormals[around[i]];
                // An index equal to the number of groups means that none has been found yet. The
                // starting bestDot of -2 lies below any dot product of unit normals, so the first
                // candidate always beats it.
                size_t best = clusterFirst.size();
                float bestDot = -2.0f;
                for (size_t c = 0; c < clusterFirst.size(); ++c) {
                    const float d = Dot(clusterFirst[c], normal);
                    // The first group within the crease wins, even if a later one is nearer, so
                    // the result depends on face order. For normals at 0, 0.4 and 0.8 radians and
                    // crease 0.5, the second joins the first group and the third opens another.
                    if (d >= cosCrease) {
                        best = c;
                        break;
                    }
                    // The nearest group is tracked only once the limit is reached. Before that,
                    // best stays at the end and a new group opens; afterwards a face outside every
                    // crease joins the nearest group instead.
                    if (d > bestDot && clusterFirst.size() >= kCreaseGroups) {
                        bestDot = d;
                        best = c;
                    }
                }
                if (best == clusterFirst.size()) {
                    clusterFirst.push_back(normal);
                    clusterSums.emplace_back();
                }
                clusterSums[best] += normal;
                clusterOf[i] = static_cast<unsigned>(best);
            }
            for (size_t i = 0; i < n; ++i) atPosition[i] = finish(clusterSums[clusterOf[i]], around[i]);
        }
        // A face stands once in the slice but may have several corners at this position, so all
        // three are tested and each match gets the normal.
        for (size_t i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k)
                if (cornerPosition[size_t(around[i]) * 3 + size_t(k)] == p) normals[size_t(around[i]) * 3 + size_t(k)] = atPosition[i];
    }
    // Every corner now has a normal of its own at face * 3 + corner: corner 1 of face 2 uses entry
    // 7. The list has exactly three entries per face, so normals are no longer shared between
    // corners.
    for (unsigned fi = 0; fi < faceCount; ++fi)
        for (int k = 0; k < 3; ++k) m_faces[fi].corners[k].normal = fi * 3 + static_cast<unsigned>(k);
    m_normals = std::move(normals);
    Touch();
}

// Makes one mesh group for each distinct look, in the order in which the looks first appear among
// the faces. The group lists built here run in parallel, all indexed by the same group number.
MeshPtr MeshBuilder::CreateMesh() const {
    struct GroupKey {
        Texture* texture;
        Material* material;
        Color color;
        Quality quality;
        bool operator==(const GroupKey&) const = default;
    };
    auto mesh = std::make_shared<Mesh>();
    std::vector<GroupKey> keys;
    std::vector<std::vector<Vertex>> groupVertices;
    std::vector<std::vector<unsigned>> groupIndices;
    std::vector<std::unordered_map<VertexKey, unsigned, VertexKeyHash>> merged;
    std::vector<const Face*> firstFace;
    const bool vertexColors = m_colorSource == COLOR_FROMVERTEX;
    for (const Face& f : m_faces) {
        // Textures and materials are compared by address, so two equal but separate materials make
        // two groups. With vertex colours the face colour is left out of the key, as it would
        // split groups for nothing.
        const GroupKey key{f.texture.get(), f.material.get(), vertexColors ? 0u : f.color, f.quality};
        auto it = std::find(keys.begin(), keys.end(), key);
        std::size_t gi = static_cast<std::size_t>(it - keys.begin());
        if (it == keys.end()) {
            keys.push_back(key);
            groupVertices.emplace_back();
            groupIndices.emplace_back();
            merged.emplace_back();
            firstFace.push_back(&f);
        }
        for (const Corner& c : f.corners) {
            Vertex v;
            // Vertex indices are used without a check here: they were tested or shifted when the
            // faces were added, and vertices are never removed.
            v.position = m_positions[c.vertex];
            v.normal = c.normal < m_normals.size() ? m_normals[c.normal] : Vector();
            v.tu = m_attributes[c.vertex].tu;
            v.tv = m_attributes[c.vertex].tv;
            // A fixed 0 keeps leftover vertex colours from holding apart corners that are
            // otherwise equal when the face colour is what counts.
            v.color = vertexColors ? m_attributes[c.vertex].color : 0u;
            // The candidate number is the vertex's place if it is new. If an equal vertex exists,
            // the map keeps the old number and the corner reuses it, so two triangles sharing an
            // edge with equal records need 4 vertices instead of 6.
            auto [pos, inserted] = merged[gi].try_emplace(VertexKey{v}, static_cast<unsigned>(groupVertices[gi].size()));
            if (inserted) groupVertices[gi].push_back(v);
            groupIndices[gi].push_back(pos->second);
        }
    }
    for (std::size_t gi = 0; gi < keys.size(); ++gi) {
        const int id = mesh->AddGroup(static_cast<unsigned>(groupVertices[gi].size()),
                                      static_cast<unsigned>(groupIndices[gi].size() / 3), 3,
                                      groupIndices[gi].data());
        mesh->SetVertices(id, 0, static_cast<unsigned>(groupVertices[gi].size()), groupVertices[gi].data());
        // Any face of the group would give the same texture, material and quality, since these are
        // in the key. With vertex colours the group colour is simply that of its first face.
        const Face& f = *firstFace[gi];
        mesh->SetGroupColor(id, f.color);
        mesh->SetGroupQuality(id, f.quality);
        mesh->SetGroupTexture(id, f.texture);
        mesh->SetGroupMaterial(id, f.material);
        mesh->SetGroupMapping(id, m_perspective ? MAP_PERSPCORRECT : 0);
        mesh->SetGroupColorSource(id, m_colorSource);
    }
    mesh->SetAppData(GetAppData());
    return mesh;
}

// Builds the mesh at the first request after a change and keeps it in a mutable member. The
// builder owns the result, so the pointer should not be held across a change that calls Touch.
const Mesh* MeshBuilder::RenderMesh() const {
    if (!m_cache) m_cache = CreateMesh();
    return m_cache.get();
}

Box MeshBuilder::GetBox() const {
    Box b;
    // Every position counts, including vertices that no face uses, so this box can be larger than
    // that of the created mesh.
    for (std::size_t i = 0; i < m_positions.size(); ++i) b.Include(m_positions[i], i == 0);
    return b;
}

void MeshBuilder::Scale(float sx, float sy, float sz) {
    for (Vector& p : m_positions) p = {p.x * sx, p.y * sy, p.z * sz};
    // Normals are divided by the factors so that they stay perpendicular to the stretched surface.
    // A zero factor leaves them alone, and zero normals still waiting to be generated are skipped,
    // having no direction to normalise.
    if (sx != 0 && sy != 0 && sz != 0)
        for (Vector& n : m_normals)
            if (Dot(n, n) > 0) n = Normalized({n.x / sx, n.y / sy, n.z / sz});
    Touch();
}

void MeshBuilder::Translate(float tx, float ty, float tz) {
    for (Vector& p : m_positions) p += Vector(tx, ty, tz);
    Touch();
}

// Copies member by member because the base class forbids copying, so a new member has to be added
// here too. The cached mesh is left out, and the clone builds its own when first drawn.
std::shared_ptr<MeshBuilder> MeshBuilder::Clone() const {
    auto copy = std::make_shared<MeshBuilder>();
    copy->m_positions = m_positions;
    copy->m_attributes = m_attributes;
    copy->m_normals = m_normals;
    copy->m_faces = m_faces;
    copy->m_color = m_color;
    copy->m_texture = m_texture;
    copy->m_material = m_material;
    copy->m_quality = m_quality;
    copy->m_colorSource = m_colorSource;
    copy->m_perspective = m_perspective;
    copy->SetAppData(GetAppData());
    return copy;
}

}  // namespace rm
