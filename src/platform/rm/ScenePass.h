// The CPU half of rendering: walks a frame tree, culls visuals against the view, transforms
// vertices into eye space, lights them (per vertex, or per face with the face's first vertex),
// and batches the triangles by texture; blended faces are kept apart and sorted back to front.
// Opaque faces of a colour-keyed picture are cut to where the picture shows: the same pixels
// from fewer fragments.
#pragma once

#include "platform/rm/DrawList.h"
#include "platform/rm/Lighting.h"

#include <unordered_map>
#include <vector>

namespace rm {

class Frame;
class Mesh;
class Viewport;

class ScenePass {
public:
    static DrawList Build(const Frame& root, const Viewport& viewport);
    // Builds into `list`, reusing the memory of what it held (the last frame's batches).
    // `cutToOpaque` off leaves the keyed faces whole, to compare against.
    static void Build(const Frame& root, const Viewport& viewport, DrawList& list, bool cutToOpaque = true);

private:
    struct BlendedFace {
        float depth;
        std::size_t order;
        Texture* texture;
        bool wireframe;
        DrawVertex v[3];
    };

    ScenePass(const Frame& root, const Viewport& viewport, DrawList& list, bool cutToOpaque);
    DrawBatch& NewBatch(std::vector<DrawBatch>& batches);
    void Walk(const Frame& frame, const Frame* colorFrame);
    void DrawMesh(const Mesh& mesh, const Matrix& world, const Frame* colorFrame);
    bool Culled(const Mesh& mesh, const Matrix& toEye) const;
    DrawBatch& OpaqueBatch(const TexturePtr& texture, bool wireframe);
    void FinishBlended();

    const Viewport& m_viewport;
    DrawList& m_list;
    std::vector<std::vector<DrawVertex>> m_spare;
    std::size_t m_nextSpare = 0;
    Lighting m_lighting;
    Matrix m_view;
    Vector m_eye;
    Quality m_deviceQuality;
    bool m_blending;
    bool m_sorting;
    bool m_cutToOpaque;
    float m_tanX, m_tanY;
    std::unordered_map<const Texture*, std::size_t> m_batchIndex[2];
    std::vector<TexturePtr> m_blendedTextures;
    std::vector<BlendedFace> m_blendedFaces;
    std::vector<Vector> m_eyeVertices;
    std::vector<ColorF> m_colors;
};

}  // namespace rm
