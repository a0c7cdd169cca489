// A mesh is groups of triangles; each group has its vertices and faces and one colour (white by
// default; the vertices' colour field is used only after SetGroupColorSource(vertex)), a render
// quality, a texture, a material and a mapping.
#pragma once

#include "platform/rm/Material.h"
#include "platform/rm/Texture.h"
#include "platform/rm/Types.h"
#include "platform/rm/Vertex.h"
#include "platform/rm/Visual.h"

#include <vector>

namespace rm {

class Mesh : public Visual {
public:
    struct Group {
        std::vector<Vertex> vertices;
        std::vector<unsigned> indices;  // three per face
        Color color = 0xFFFFFFFF;
        Quality quality = RENDER_GOURAUD;
        TexturePtr texture;
        MaterialPtr material;
        unsigned mapping = 0;
        bool colorFromVertex = false;
    };

    Mesh() = default;

    // Adds a group of `vertexCount` vertices (all zero) and `faceCount` faces of three indices;
    // returns its id, or -1 when an index is out of range or a face is not a triangle.
    int AddGroup(unsigned vertexCount, unsigned faceCount, unsigned verticesPerFace,
                 const unsigned* faceData);
    bool SetVertices(int group, unsigned start, unsigned count, const Vertex* vertices);
    bool GetVertices(int group, unsigned start, unsigned count, Vertex* out) const;
    bool SetGroupColor(int group, Color color);
    bool SetGroupColorRGB(int group, float r, float g, float b);
    Color GetGroupColor(int group) const;
    bool SetGroupQuality(int group, Quality quality);
    Quality GetGroupQuality(int group) const;
    bool SetGroupTexture(int group, TexturePtr texture);
    TexturePtr GetGroupTexture(int group) const;
    bool SetGroupMaterial(int group, MaterialPtr material);
    MaterialPtr GetGroupMaterial(int group) const;
    // Perspective-correct mapping is what the rasteriser does anyway; the flags are kept only.
    bool SetGroupMapping(int group, unsigned mapping);
    unsigned GetGroupMapping(int group) const;
    bool SetGroupColorSource(int group, ColorSource source);
    // Every group at once.
    void SetQuality(Quality quality);
    void SetColor(Color color);

    unsigned GetGroupCount() const { return static_cast<unsigned>(m_groups.size()); }
    const Group* GetGroup(int group) const;
    Group* GetGroup(int group);

    Box GetBox() const override;
    void Scale(float sx, float sy, float sz);
    void Translate(float tx, float ty, float tz);

    const Mesh* RenderMesh() const override { return this; }
    std::shared_ptr<Visual> CloneVisual() const override;
    std::shared_ptr<Mesh> Clone() const;

    // Bumped on every change; the renderer and picker cache the bounding sphere by it.
    unsigned Revision() const { return m_revision; }
    // Centre and radius of a sphere around all vertices (cached).
    void BoundingSphere(Vector& centre, float& radius) const;

private:
    bool Valid(int group) const { return group >= 0 && group < static_cast<int>(m_groups.size()); }
    void Touch() { ++m_revision; }

    std::vector<Group> m_groups;
    unsigned m_revision = 1;
    mutable unsigned m_sphereRevision = 0;
    mutable Vector m_sphereCentre;
    mutable float m_sphereRadius = 0.0f;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace rm
