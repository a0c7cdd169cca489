// The plot's ground in 3D: the document's height grid as a textured surface, a skirt sloping
// 20 m out and down from its edges, and the ground height every element stands on.
//
// Metres; x across the plot width, z across its length, y up, origin at the plot centre. The
// grid holds centimetres with the base level at 300, so the base lies at y = 3.0. Node (i, j)
// is row i (along x) and column j (along z).
#pragma once

#include "document/CTerrainTextures.h"
#include "platform/rm/Root.h"
#include "scene3d/CTextureImage.h"

#include <vector>

class CVerdelDoc;

class CTerrainMesh : public CTerrainTextures {
public:
    static constexpr float kSkirtWidth = 20.0f;
    static constexpr float kSkirtBottom = -3.0f;

    CTerrainMesh() = default;
    ~CTerrainMesh() override;
    CTerrainMesh(const CTerrainMesh&) = delete;
    CTerrainMesh& operator=(const CTerrainMesh&) = delete;

    // Builds the grid surface of rows x columns nodes over width x length under `scene`.
    bool Create(rm::Root* root, const rm::FramePtr& scene, int rows, int columns, float width, float length,
                CVerdelDoc* doc);
    // The application folder's "defTer.jpg", or the season's inner picture, onto the grid. A
    // picture that cannot be loaded ends the program after a message.
    void LoadInnerTexture(bool useDefault);
    void BuildBorder();
    void SetQuality(rm::Quality quality);
    // Heights and normals again from the document's grid; the skirt follows.
    void UpdateHeights();
    // The pair goes into the season's slots; the outer picture onto the skirt.
    void SetTextures(const wxString& inner, const wxString& outer) override;
    // The ground height (metres, y) under (x, z); false and 0 outside the plot.
    bool GetHeightAt(float x, float& y, float z) const;
    // The ground height at the point of the plot nearest to (x, z): the edges of what stands
    // at the plot's border reach beyond it.
    float GetHeightNear(float x, float z) const;
    // Everything 3D goes; safe to call again.
    void ReleaseAll();

    // The picture the document composes the ground texture into.
    CTextureImage* GetInnerImage() override { return &m_innerImage; }
    const rm::MeshPtr& GridMesh() const { return m_pGridMesh; }
    const rm::MeshPtr& SkirtMesh() const { return m_pSkirtMesh; }
    const rm::FramePtr& GridFrame() const { return m_pGridFrame; }
    int NodeIndex(int row, int column) const { return m_nodeMap[row][column]; }
    bool IsBorderBuilt() const { return m_bBorderBuilt != 0; }
    rm::Quality Quality() const { return m_nQuality; }

private:
    // The grid's quality, and its picture unless it is drawn as lines.
    void ApplyGridLook();
    void PlaceVertices();
    void ComputeNormals();
    void UpdateBorder();
    const rm::Vertex& Node(int i, int j) const { return m_gridVertices[m_nodeMap[i][j]]; }

    int m_bBorderBuilt = 0;
    rm::Quality m_nQuality = rm::RENDER_GOURAUD;
    CVerdelDoc* m_pDoc = nullptr;
    const std::vector<std::vector<float>>* m_ppGrid = nullptr;
    int m_nColumns = 0;
    int m_nRows = 0;
    float m_fWidth = 0.0f;
    float m_fLength = 0.0f;
    int m_nSkirtGroup = -1;
    rm::FramePtr m_pSkirtFrame;
    rm::MeshPtr m_pSkirtMesh;
    rm::TexturePtr m_pOuterTexture;
    std::vector<rm::Vertex> m_skirtVertices;
    std::vector<bool> m_skirtTop;  // which skirt vertices copy an edge node
    rm::MeshBuilderPtr m_pBuilder;
    rm::MeshPtr m_pGridMesh;
    rm::FramePtr m_pGridFrame;
    rm::MaterialPtr m_pMaterial;
    rm::Root* m_pD3DRM = nullptr;
    rm::FramePtr m_pScene;
    std::vector<rm::Vertex> m_gridVertices;
    std::vector<std::vector<int>> m_nodeMap;
    rm::TexturePtr m_pInnerTexture;
    CTextureImage m_innerImage;
    CTextureImage m_outerImage;
};
