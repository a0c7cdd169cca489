// A mesh builder collects faces over shared vertex and normal lists, with texture coordinates and
// colours per vertex and colour, texture, material and quality per face. It is a visual itself
// (drawn through the mesh it makes, rebuilt after a change) and makes meshes with CreateMesh,
// which merges corners whose whole vertex record is equal.
#pragma once

#include "platform/rm/Material.h"
#include "platform/rm/Mesh.h"
#include "platform/rm/Texture.h"
#include "platform/rm/Types.h"
#include "platform/rm/Visual.h"

#include <vector>

namespace rm {

class MeshBuilder : public Visual {
public:
    MeshBuilder() = default;

    // `faceData`: per face its corner count n (>= 3), then n corners, each a vertex index followed
    // by a normal index when `normals` is given (else the vertex index alone); a 0 ends the list.
    // Polygons become triangle fans. Returns false (and adds nothing) on a bad index.
    bool AddFaces(unsigned vertexCount, const Vector* vertices, unsigned normalCount,
                  const Vector* normals, const unsigned* faceData);
    // Appends every group of the mesh as faces with the group's colour, texture, material and
    // quality; the added vertices carry the group colour as their vertex colour.
    void AddMesh(const Mesh& mesh);
    void AddMeshBuilder(const MeshBuilder& other);

    bool SetTextureCoordinates(unsigned vertex, float u, float v);
    bool GetTextureCoordinates(unsigned vertex, float& u, float& v) const;
    bool SetVertexColor(unsigned vertex, Color color);
    bool SetVertex(unsigned vertex, const Vector& position);
    bool SetNormal(unsigned normal, const Vector& direction);

    // Apply to every face, and to faces added later.
    void SetColorRGB(float r, float g, float b);
    void SetColor(Color color);
    void SetMaterial(MaterialPtr material);
    void SetTexture(TexturePtr texture);
    void SetQuality(Quality quality);
    Quality GetQuality() const { return m_quality; }
    void SetPerspective(bool on) { m_perspective = on; }
    void SetColorSource(ColorSource source);
    ColorSource GetColorSource() const { return m_colorSource; }

    // Replaces the normals: each corner gets the average of the face normals around its position
    // that lie within `crease` radians of its own face's normal. Where more than
    // kExactCreaseFaces faces meet, they are first gathered into at most kCreaseGroups groups
    // of normals within the crease of the group's first, and a corner takes its group's
    // average: the work stays linear in the faces, whatever the model.
    void GenerateNormals2(float crease, unsigned flags = 0);
    static constexpr size_t kExactCreaseFaces = 64;
    static constexpr size_t kCreaseGroups = 64;

    MeshPtr CreateMesh() const;
    Box GetBox() const override;
    void Scale(float sx, float sy, float sz);
    void Translate(float tx, float ty, float tz);
    std::shared_ptr<MeshBuilder> Clone() const;

    unsigned GetVertexCount() const { return static_cast<unsigned>(m_positions.size()); }
    unsigned GetNormalCount() const { return static_cast<unsigned>(m_normals.size()); }
    unsigned GetFaceCount() const { return static_cast<unsigned>(m_faces.size()); }
    Vector GetVertex(unsigned i) const { return m_positions.at(i); }

    const Mesh* RenderMesh() const override;
    std::shared_ptr<Visual> CloneVisual() const override { return Clone(); }

private:
    struct Corner {
        unsigned vertex = 0;
        unsigned normal = 0;
    };
    struct Face {
        Corner corners[3];
        Color color = 0xFFFFFFFF;
        TexturePtr texture;
        MaterialPtr material;
        Quality quality = RENDER_GOURAUD;
    };
    struct VertexAttributes {
        float tu = 0.0f;
        float tv = 0.0f;
        Color color = 0xFFFFFFFF;
    };

    void Touch() { m_cache.reset(); }

    std::vector<Vector> m_positions;
    std::vector<VertexAttributes> m_attributes;
    std::vector<Vector> m_normals;
    std::vector<Face> m_faces;
    Color m_color = 0xFFFFFFFF;
    TexturePtr m_texture;
    MaterialPtr m_material;
    Quality m_quality = RENDER_GOURAUD;
    ColorSource m_colorSource = COLOR_FROMFACE;
    bool m_perspective = false;
    mutable MeshPtr m_cache;
};

using MeshBuilderPtr = std::shared_ptr<MeshBuilder>;

}  // namespace rm
