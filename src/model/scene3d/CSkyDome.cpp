/*
 * Builds the sky dome and the ground plane of the 3D scene and drifts the clouds by re-projecting
 * the sky picture on each move of the sky frame. Create drops whatever an earlier call made,
 * shapes the dome in a mesh builder, turns it into a mesh under its own frame and registers the
 * move callback. The callback is static and reaches the mesh through a small heap cell, which has
 * to outlive the registration. Pictures come from the document's resource library by id, or from a
 * terrain picture file for the ground. The root and the document are held as plain pointers, so
 * both must outlive their use here.
 */
#include "scene3d/CSkyDome.h"

#include "document/CVerdelDoc.h"
#include "document/TerrainPictures.h"

#include <wx/image.h>

#include <algorithm>

namespace {

// Shared by all domes and untouched by ReleaseAll, so a rebuilt dome carries on from the same
// cloud position.
float s_cloudOffset = 0.0f;

// Projects the picture flat along the mesh's own z axis with y as up, so u follows x and v follows
// y, each scaled by su, sv and shifted by ou, ov.
void ApplyFlatWrap(rm::Root& root, rm::Mesh& mesh, float ou, float ov, float su, float sv) {
    root.CreateWrap(rm::WRAP_FLAT, nullptr, 0, 0, 0, 0, 0, 1, 0, 1, 0, ou, ov, su, sv)->Apply(mesh);
}

}  // namespace

float CSkyDome::CloudOffset() { return s_cloudOffset; }
void CSkyDome::SetCloudOffset(float offset) { s_cloudOffset = offset; }

// ReleaseAll keeps the ground image, which outlives a rebuild, so it is released separately here.
CSkyDome::~CSkyDome() {
    ReleaseAll();
    m_groundImage.Release();
}

bool CSkyDome::Create(rm::Root* root, const rm::FramePtr& scene, float size, CVerdelDoc* doc) {
    ReleaseAll();
    m_pDoc = doc;
    m_pD3DRM = root;
    m_pScene = scene;
    m_groundImage.SetRoot(root);
    m_pBuilder = root->CreateMeshBuilder();
    resources::MeshData dome;
    if (doc && doc->m_resourceLibrary.LoadMesh(resources::ResourceLibrary::kMeshType, kMeshId, dome)) {
        std::vector<rm::Vector> positions;
        positions.reserve(dome.positions.size());
        for (const auto& p : dome.positions) positions.push_back({p[0], p[1], p[2]});
        std::vector<unsigned> faces;
        faces.reserve(dome.faces.size() * 4 + 1);
        for (const auto& f : dome.faces)
            for (unsigned k : {3u, f[0], f[1], f[2]}) faces.push_back(k);
        // Each face is a corner count and its vertex indices, so triangle 5, 6, 7 becomes 3, 5, 6,
        // 7; the zero count ends the list.
        faces.push_back(0);
        m_pBuilder->AddFaces(static_cast<unsigned>(positions.size()), positions.data(), 0, nullptr, faces.data());
    }
    // Without a dome mesh only the ground is built, and Create still succeeds.
    if (m_pBuilder->GetFaceCount() > 0) {
        // Scaling comes before the shift, because it would otherwise multiply the fixed offset
        // too.
        ScaleMeshToSize(size);
        m_pBuilder->Translate(kOffset, kOffset, 0);
        m_pSkyMesh = m_pBuilder->CreateMesh();
        m_pSkyFrame = root->CreateFrame(scene);
        m_pSkyFrame->SetPosition(scene, 0, kFrameY, 0);
        m_pSkyFrame->AddRotation(rm::COMBINE_REPLACE, 1, 0, 0, kTilt);
        // Ground id 0 leaves the ground alone, whose mesh does not exist yet; the sky mesh must
        // already exist to receive its picture.
        SetTextures(doc ? doc->m_nSkyId : m_nSkyId, 0);
        // This wrap holds only until the first move callback replaces it with one fitted to the
        // mesh's box.
        ApplyFlatWrap(*root, *m_pSkyMesh, 0, 0, 0.01f, 0.01f);
        m_pSkyMesh->SetGroupQuality(0, rm::RENDER_UNLITFLAT);
        m_pSkyFrame->AddVisual(m_pSkyMesh);
        m_pCallbackCell = std::make_unique<CallbackCell>(CallbackCell{m_pSkyMesh});
        m_pSkyFrame->AddMoveCallback(&CSkyDome::CloudMoveCallback, m_pCallbackCell.get());
    }
    CreateGround(10 * size, kGroundY);
    return true;
}

// Fits the largest side to `size` and flattens z. A 2 x 2 x 2 box with size 100 gets factor 50 and
// becomes 100 x 100 x about 58.8. An empty or single-point box is left as it is, which avoids
// dividing by zero.
void CSkyDome::ScaleMeshToSize(float size) {
    const rm::Box box = m_pBuilder->GetBox();
    const float largest = std::max({box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z});
    if (largest <= 0) return;
    const float factor = size / largest;
    m_pBuilder->Scale(factor, factor, factor * kHeightScale);
}

// Advances by a fixed step per call and ignores the elapsed time, so the drift speed follows the
// frame rate. From 0 the offset returns to 0 after about 334 calls. Scaling by the inverse extents
// spreads one picture width over the box.
void CSkyDome::CloudMoveCallback(rm::Frame*, void* arg, float) {
    auto* cell = static_cast<CallbackCell*>(arg);
    s_cloudOffset += kCloudStep;
    if (s_cloudOffset >= 1.0f) s_cloudOffset = 0.0f;
    if (!cell || !cell->mesh) return;
    const rm::Box box = cell->mesh->GetBox();
    const float xext = box.max.x - box.min.x, yext = box.max.y - box.min.y;
    if (xext <= 0 || yext <= 0) return;
    rm::Root root;
    ApplyFlatWrap(root, *cell->mesh, s_cloudOffset, 0.5f, 1.0f / xext, 1.0f / yext);
}

// The half side is `a` and the texture runs to 0.1 * a over 2 * a, so one texture unit covers 20
// units of ground whatever the size. Both triangles are wound so that their cross product points
// up, like the normals.
void CSkyDome::CreateGround(float a, float y) {
    const float t = 0.1f * a;
    const rm::Vector up(0, 1, 0);
    m_groundVertices[0] = {{-a, y, -a}, up, 0, 0, 0};
    m_groundVertices[1] = {{-a, y, a}, up, 0, t, 0};
    m_groundVertices[2] = {{a, y, a}, up, t, t, 0};
    m_groundVertices[3] = {{a, y, -a}, up, t, 0, 0};
    const unsigned faces[] = {0, 1, 2, 0, 2, 3};
    m_pGroundMesh = m_pD3DRM->CreateMesh();
    const int group = m_pGroundMesh->AddGroup(4, 2, 3, faces);
    m_pGroundMesh->SetVertices(group, 0, 4, m_groundVertices);
    m_pGroundMesh->SetGroupQuality(group, rm::RENDER_FLAT);
    m_pGroundFrame = m_pD3DRM->CreateFrame(m_pScene);
    m_pGroundFrame->AddVisual(m_pGroundMesh);
}

rm::TexturePtr CSkyDome::LoadBitmapTexture(int id) {
    wxImage picture;
    if (!m_pDoc || !m_pD3DRM || !m_pDoc->m_resourceLibrary.LoadBitmap(id, picture)) return nullptr;
    // A resource picture keeps its top row as texture row 0.
    const int w = picture.GetWidth(), h = picture.GetHeight();
    std::vector<std::uint32_t> words(static_cast<size_t>(w) * h);
    const unsigned char* rgb = picture.GetData();
    // Packs opaque alpha, red, green and blue from the high byte down: 16, 32, 48 becomes
    // 0xFF102030.
    for (size_t k = 0; k < words.size(); ++k, rgb += 3)
        words[k] = 0xFF000000u | std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
    const rm::Image image{w, h, words.data()};
    rm::TexturePtr texture = m_pD3DRM->CreateTexture(image);
    // The pixel words are local to this function, so the texture must let go of them before they
    // are freed.
    if (texture) texture->DetachImage();
    return texture;
}

// An id of 0 means no change for that layer. The sky id is stored here and in the document even
// when there is no mesh or the picture fails to load; on failure the previous texture stays.
void CSkyDome::SetTextures(int skyId, int groundId) {
    if (skyId != 0) {
        m_nSkyId = skyId;
        if (m_pDoc) m_pDoc->m_nSkyId = skyId;
        if (m_pSkyMesh)
            if (rm::TexturePtr texture = LoadBitmapTexture(skyId)) {
                m_pSkyTexture = texture;
                m_pSkyMesh->SetGroupTexture(0, texture);
                m_pSkyMesh->SetGroupMapping(0, rm::MAP_PERSPCORRECT);
            }
    }
    if (groundId != 0 && m_pGroundMesh)
        if (rm::TexturePtr texture = LoadBitmapTexture(groundId)) {
            m_pGroundTexture = texture;
            m_pGroundMesh->SetGroupTexture(0, texture);
            m_pGroundMesh->SetGroupMapping(0, rm::MAP_PERSPCORRECT);
        }
}

void CSkyDome::SetGroundTexture(const wxString& name) {
    if (name.empty() || !m_pGroundMesh) return;
    rm::TexturePtr texture;
    // Loads into a local pointer, so the texture member and the mesh change only on success.
    if (!m_groundImage.LoadFromFile(TerrainPicturePath(name), &texture)) return;
    m_pGroundTexture = texture;
    m_pGroundMesh->SetGroupTexture(0, texture);
    m_pGroundMesh->SetGroupMapping(0, rm::MAP_PERSPCORRECT);
}

// The document, root and sky id stay, so a later Create without a document reuses the last sky. A
// repeated call finds null pointers and does nothing.
void CSkyDome::ReleaseAll() {
    // The drift must not run on a freed cell, nor the frames stay in the scene.
    if (m_pSkyFrame && m_pCallbackCell) m_pSkyFrame->DeleteMoveCallback(&CSkyDome::CloudMoveCallback, m_pCallbackCell.get());
    if (m_pScene) {
        if (m_pSkyFrame) m_pScene->DeleteChild(m_pSkyFrame);
        if (m_pGroundFrame) m_pScene->DeleteChild(m_pGroundFrame);
    }
    m_pBuilder.reset();
    m_pSkyMesh.reset();
    m_pSkyTexture.reset();
    m_pSkyFrame.reset();
    m_pGroundMesh.reset();
    m_pGroundFrame.reset();
    m_pGroundTexture.reset();
    m_pCallbackCell.reset();
    m_pScene.reset();
}
