// The sky: a dome from the resource library far outside the garden (where the sky pass of the
// 3D window sees it), textured with one of the nineteen sky pictures whose clouds drift with
// every frame, and a large ground plane around the garden.
#pragma once

#include "document/CSkyTextures.h"
#include "platform/rm/Root.h"
#include "scene3d/CTextureImage.h"

#include <memory>

class CVerdelDoc;

class CSkyDome : public CSkyTextures {
public:
    static constexpr int kMeshId = 4;
    static constexpr float kHeightScale = 0.58823526f;  // the dome's height against its width
    static constexpr float kOffset = 15000.0f;
    static constexpr float kFrameY = -3.0f;
    static constexpr float kTilt = -1.57f;              // radians about x: the mesh's z turns up
    static constexpr float kGroundY = -2.5f;
    static constexpr float kCloudStep = 0.003f;

    CSkyDome() = default;
    ~CSkyDome() override;
    CSkyDome(const CSkyDome&) = delete;
    CSkyDome& operator=(const CSkyDome&) = delete;

    // Builds the dome of `size` metres across (from the document's resource library; no dome
    // when it has none), its picture and drift, and the ground plane, under `scene`.
    bool Create(rm::Root* root, const rm::FramePtr& scene, float size, CVerdelDoc* doc);
    void SetTextures(int skyId, int groundId) override;
    void SetGroundTexture(const wxString& name) override;
    // Everything 3D goes, the drift first; safe to call again.
    void ReleaseAll();

    const rm::MeshPtr& SkyMesh() const { return m_pSkyMesh; }
    const rm::FramePtr& SkyFrame() const { return m_pSkyFrame; }
    const rm::MeshPtr& GroundMesh() const { return m_pGroundMesh; }
    const rm::TexturePtr& SkyTexture() const { return m_pSkyTexture; }
    int SkyId() const { return m_nSkyId; }

    // The process-wide drift of the clouds, 0 .. 1.
    static float CloudOffset();
    static void SetCloudOffset(float offset);

private:
    struct CallbackCell {
        rm::MeshPtr mesh;
    };
    static void CloudMoveCallback(rm::Frame* frame, void* arg, float delta);
    void ScaleMeshToSize(float size);
    void CreateGround(float halfSize, float y);
    rm::TexturePtr LoadBitmapTexture(int id);

    CVerdelDoc* m_pDoc = nullptr;
    rm::Root* m_pD3DRM = nullptr;
    rm::FramePtr m_pScene;
    rm::MeshBuilderPtr m_pBuilder;
    rm::MeshPtr m_pSkyMesh;
    rm::FramePtr m_pSkyFrame;
    rm::FramePtr m_pGroundFrame;
    rm::TexturePtr m_pSkyTexture;
    rm::TexturePtr m_pGroundTexture;
    rm::Vertex m_groundVertices[4];
    rm::MeshPtr m_pGroundMesh;
    std::unique_ptr<CallbackCell> m_pCallbackCell;
    CTextureImage m_groundImage;
    int m_nSkyId = 40;
};
