/*
 * Owns the frame, mesh and picture that show one element in the scene. Create comes first, then
 * AddGroup for each set of triangles, and SetTexture after that because it needs the group ids;
 * SetVertices can later move a group's vertices without new faces. Before Create and after Release
 * there is no mesh, and the other calls then do nothing or return -1.
 */
#include "elements/CPolylineMesh.h"

#include "resources/Folders.h"
#include "document/ScenePointers.h"
#include "platform/fs/Paths.h"
#include "platform/rm/Root.h"
#include "platform/ui/MessageBox.h"

#include <cstdint>
#include <set>

namespace {

// One message per picture in a run: a project with many elements of a missing picture, or one
// rebuilt at every vertex move, would otherwise repeat it.
bool FirstFailure(const wxString& path) {
    // Lives until the program ends; insert reports true just for a path that was not yet in the
    // set.
    static std::set<wxString> reported;
    return reported.insert(path).second;
}

}  // namespace

void CPolylineMesh::Create(int elementId) {
    Release();
    const rm::FramePtr scene = g_pSceneFrame ? g_pSceneFrame->shared_from_this() : nullptr;
    m_pFrame = rm::Frame::Create(scene);
    m_pFrame->SetAppData(static_cast<std::uint32_t>(elementId));
    m_pMesh = std::make_shared<rm::Mesh>();
    m_pFrame->AddVisual(m_pMesh);
}

int CPolylineMesh::AddGroup(const std::vector<rm::Vertex>& vertices, const std::vector<unsigned>& faces) {
    if (!m_pMesh) return -1;
    // Three indices make a face, so 6 indices are passed as 2 triangles; a remainder would be cut
    // off by the division.
    const int group = m_pMesh->AddGroup(static_cast<unsigned>(vertices.size()), static_cast<unsigned>(faces.size() / 3),
                                        3, faces.data());
    if (group < 0) return group;
    m_pMesh->SetGroupQuality(group, rm::RENDER_FLAT);
    SetVertices(group, vertices);
    return group;
}

void CPolylineMesh::SetVertices(int group, const std::vector<rm::Vertex>& vertices) {
    if (m_pMesh && group >= 0) m_pMesh->SetVertices(group, 0, static_cast<unsigned>(vertices.size()), vertices.data());
}

void CPolylineMesh::SetTexture(const wxString& subfolder, const wxString& name, std::initializer_list<int> groups) {
    m_texture.Release();
    if (!m_pMesh || name.empty()) return;
    const fsys::Path base = g_strTexturesFolder.utf8_string();
    const std::string relative = fsys::ToSlashes((subfolder + "\\" + name).utf8_string());
    const std::optional<fsys::Path> file = fsys::Resolve(base, relative);
    // If the file was not found, the plainly joined path stands in, so that the message still has
    // a name to show and FirstFailure a key.
    const wxString path = wxString::FromUTF8((file ? *file : fsys::Join(base, relative)).string());
    m_texture.SetRoot(g_pD3DRM);
    rm::TexturePtr texture;
    if (!file || !m_texture.LoadFromFile(path, g_pD3DRM ? &texture : nullptr)) {
        m_texture.Release();
        if (FirstFailure(path))
            ui::ShowMessage(wxString::FromUTF8("Nie można wczytać tekstury ") + path + ".", wxString(),
                            wxOK | wxICON_EXCLAMATION);
        return;
    }
    if (!texture) return;  // pixels only: there is no scene to make textures in
    texture->SetDecalTransparency(true);
    for (int group : groups) {
        m_pMesh->SetGroupTexture(group, texture);
        m_pMesh->SetGroupMapping(group, rm::MAP_PERSPCORRECT);
    }
}

void CPolylineMesh::Release() {
    m_texture.Release();
    if (m_pFrame) {
        // A frame created without a scene may have no parent, hence the test. The pointers are
        // reset last, which makes a repeated Release find nothing to detach.
        if (const rm::FramePtr parent = m_pFrame->GetParent()) parent->DeleteChild(m_pFrame);
        if (m_pMesh) m_pFrame->DeleteVisual(m_pMesh);
    }
    m_pFrame.reset();
    m_pMesh.reset();
}
