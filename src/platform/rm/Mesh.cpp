/*
 * Stores triangle groups and edits them by group id, which is the group's index in the order of
 * adding. AddGroup fixes the vertex count and the faces, SetVertices then fills in the vertices,
 * and the setters put one colour, texture or material on a whole group. Methods that take an id
 * check it first and answer a bad one with false, zero or null. Geometry changes advance
 * m_revision, and BoundingSphere recomputes its cached result only when that number has moved.
 */
#include "platform/rm/Mesh.h"

#include <algorithm>
#include <cmath>

namespace rm {

int Mesh::AddGroup(unsigned vertexCount, unsigned faceCount, unsigned verticesPerFace,
                   const unsigned* faceData) {
    // A null index list passes only with zero faces, where the assign below copies an empty range.
    if (verticesPerFace != 3 || (faceCount > 0 && !faceData)) return -1;
    Group g;
    g.vertices.resize(vertexCount);
    g.indices.assign(faceData, faceData + static_cast<std::size_t>(faceCount) * 3);
    // The group is still local here, so a bad index leaves the mesh as it was. With 4 vertices the
    // index 3 passes and 4 is refused.
    for (unsigned i : g.indices)
        if (i >= vertexCount) return -1;
    m_groups.push_back(std::move(g));
    Touch();
    return static_cast<int>(m_groups.size()) - 1;
}

bool Mesh::SetVertices(int group, unsigned start, unsigned count, const Vertex* vertices) {
    if (!Valid(group) || !vertices) return false;
    auto& v = m_groups[group].vertices;
    // The count is compared with the room left, because start + count could wrap. With 4 vertices,
    // start 3 and count 0xFFFFFFFF would add up to 2 and pass, whereas 4 - 3 = 1 refuses it.
    if (start > v.size() || count > v.size() - start) return false;
    std::copy(vertices, vertices + count, v.begin() + start);
    Touch();
    return true;
}

bool Mesh::GetVertices(int group, unsigned start, unsigned count, Vertex* out) const {
    if (!Valid(group) || !out) return false;
    const auto& v = m_groups[group].vertices;
    if (start > v.size() || count > v.size() - start) return false;
    std::copy(v.begin() + start, v.begin() + start + count, out);
    return true;
}

bool Mesh::SetGroupColor(int group, Color color) {
    if (!Valid(group)) return false;
    m_groups[group].color = color;
    Touch();
    return true;
}

bool Mesh::SetGroupColorRGB(int group, float r, float g, float b) {
    return SetGroupColor(group, CreateColorRGB(r, g, b));
}

// A bad id gives 0, which is also a colour a group can have, so the result alone does not show
// that the id was wrong.
Color Mesh::GetGroupColor(int group) const { return Valid(group) ? m_groups[group].color : 0; }

bool Mesh::SetGroupQuality(int group, Quality quality) {
    if (!Valid(group)) return false;
    m_groups[group].quality = quality;
    Touch();
    return true;
}

Quality Mesh::GetGroupQuality(int group) const {
    return Valid(group) ? m_groups[group].quality : 0;
}

bool Mesh::SetGroupTexture(int group, TexturePtr texture) {
    if (!Valid(group)) return false;
    m_groups[group].texture = std::move(texture);
    Touch();
    return true;
}

TexturePtr Mesh::GetGroupTexture(int group) const {
    return Valid(group) ? m_groups[group].texture : nullptr;
}

bool Mesh::SetGroupMaterial(int group, MaterialPtr material) {
    if (!Valid(group)) return false;
    m_groups[group].material = std::move(material);
    Touch();
    return true;
}

MaterialPtr Mesh::GetGroupMaterial(int group) const {
    return Valid(group) ? m_groups[group].material : nullptr;
}

bool Mesh::SetGroupMapping(int group, unsigned mapping) {
    if (!Valid(group)) return false;
    m_groups[group].mapping = mapping;
    return true;
}

unsigned Mesh::GetGroupMapping(int group) const {
    return Valid(group) ? m_groups[group].mapping : 0;
}

bool Mesh::SetGroupColorSource(int group, ColorSource source) {
    if (!Valid(group)) return false;
    m_groups[group].colorFromVertex = source == COLOR_FROMVERTEX;
    Touch();
    return true;
}

void Mesh::SetQuality(Quality quality) {
    for (auto& g : m_groups) g.quality = quality;
    Touch();
}

void Mesh::SetColor(Color color) {
    for (auto& g : m_groups) g.color = color;
    Touch();
}

// The pointer goes into m_groups, so a later AddGroup may move the groups and leave it dangling.
const Mesh::Group* Mesh::GetGroup(int group) const {
    return Valid(group) ? &m_groups[group] : nullptr;
}

Mesh::Group* Mesh::GetGroup(int group) {
    if (!Valid(group)) return nullptr;
    Touch();  // the caller may change it
    return &m_groups[group];
}

Box Mesh::GetBox() const {
    Box b;
    bool first = true;
    for (const auto& g : m_groups)
        for (const auto& v : g.vertices) {
            b.Include(v.position, first);
            first = false;
        }
    return b;
}

void Mesh::Scale(float sx, float sy, float sz) {
    for (auto& g : m_groups)
        for (auto& v : g.vertices) {
            // Positions scale even when a factor is 0, but the normals then keep their old values,
            // since the division below needs three non-zero factors.
            v.position = {v.position.x * sx, v.position.y * sy, v.position.z * sz};
            // Normals follow the inverse scale so that lighting stays right on stretched meshes.
            if (sx != 0 && sy != 0 && sz != 0)
                v.normal = Normalized({v.normal.x / sx, v.normal.y / sy, v.normal.z / sz});
        }
    Touch();
}

void Mesh::Translate(float tx, float ty, float tz) {
    for (auto& g : m_groups)
        for (auto& v : g.vertices) v.position += Vector(tx, ty, tz);
    Touch();
}

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_shared<Mesh>();
    // Vertices and indices are copied in full, while textures and materials stay shared through
    // their pointers. The sphere cache is not copied: the new mesh starts at revision 1 against
    // sphere revision 0, so its first query computes it.
    copy->m_groups = m_groups;
    copy->SetAppData(GetAppData());
    return copy;
}

std::shared_ptr<Visual> Mesh::CloneVisual() const { return Clone(); }

void Mesh::BoundingSphere(Vector& centre, float& radius) const {
    if (m_sphereRevision != m_revision) {
        const Box b = GetBox();
        // The centre is the middle of the box, so the sphere holds every vertex but need not be
        // the smallest one. Vertices (0,0,0), (2,0,0) and (0,2,0) give centre (1,1,0) and radius
        // sqrt(2).
        m_sphereCentre = (b.min + b.max) * 0.5f;
        float r2 = 0.0f;
        for (const auto& g : m_groups)
            for (const auto& v : g.vertices) {
                const Vector d = v.position - m_sphereCentre;
                r2 = std::max(r2, Dot(d, d));
            }
        m_sphereRadius = std::sqrt(r2);
        m_sphereRevision = m_revision;
    }
    centre = m_sphereCentre;
    radius = m_sphereRadius;
}

}  // namespace rm
