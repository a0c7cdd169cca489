// The 3D side of a road, wall, hedge or fence: one mesh in a frame of its own under the scene
// frame, and the element's picture, read from its file in a subfolder of the textures folder
// (not through the texture cache). Without a scene the frame stands alone, so an element read
// before the 3D window exists still has its mesh.
#pragma once

#include "platform/rm/Frame.h"
#include "platform/rm/Mesh.h"
#include "platform/rm/Vertex.h"
#include "scene3d/CTextureImage.h"

#include <wx/string.h>

#include <initializer_list>
#include <vector>

class CPolylineMesh {
public:
    CPolylineMesh() = default;
    ~CPolylineMesh() { Release(); }
    CPolylineMesh(const CPolylineMesh&) = delete;
    CPolylineMesh& operator=(const CPolylineMesh&) = delete;

    // A new, empty mesh in a new frame; the element id is the frame's application data.
    void Create(int elementId);
    // A group of flat-shaded triangles, three face indices each; its id, or -1.
    int AddGroup(const std::vector<rm::Vertex>& vertices, const std::vector<unsigned>& faces);
    void SetVertices(int group, const std::vector<rm::Vertex>& vertices);
    // The picture `name` of the textures folder's `subfolder` on the groups, black keyed out.
    // An empty name leaves them untextured; a picture that cannot be read is said once per
    // path in the run, and the groups stay untextured.
    void SetTexture(const wxString& subfolder, const wxString& name, std::initializer_list<int> groups);
    // Frame out of the scene, mesh and picture gone.
    void Release();

    const rm::MeshPtr& Mesh() const { return m_pMesh; }
    const rm::FramePtr& Frame() const { return m_pFrame; }

private:
    rm::FramePtr m_pFrame;
    rm::MeshPtr m_pMesh;
    CTextureImage m_texture;
};
