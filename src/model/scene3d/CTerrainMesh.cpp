/*
 * Builds the plot's ground as a textured grid mesh, keeps its heights in step with the document's
 * grid and answers height queries. Create makes a flat surface; UpdateHeights then brings in the
 * document's heights, and BuildBorder adds the skirt from the node positions current at that
 * moment. The grid vertices are kept in a working copy that is edited and then written back to the
 * mesh as a whole, with a node map giving the vertex index of each row and column. Height queries
 * read the document's grid directly rather than the mesh, so they can be ahead of what is drawn
 * until UpdateHeights runs.
 */
#include "scene3d/CTerrainMesh.h"

#include "document/CVerdelDoc.h"
#include "document/TerrainPictures.h"
#include "platform/fs/Paths.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Metres; equal to the grid's base level of 300 centimetres.
constexpr float kBaseHeight = 3.0f;

}  // namespace

CTerrainMesh::~CTerrainMesh() {
    ReleaseAll();
    m_innerImage.Release();
    m_outerImage.Release();
}

// Starts with ReleaseAll, so a skirt, an inner texture or heights from an earlier surface have to
// be set up again afterwards.
bool CTerrainMesh::Create(rm::Root* root, const rm::FramePtr& scene, int rows, int columns, float width,
                          float length, CVerdelDoc* doc) {
    ReleaseAll();
    m_pD3DRM = root;
    m_pScene = scene;
    m_nRows = rows;
    m_nColumns = columns;
    m_fWidth = width;
    m_fLength = length;
    m_pDoc = doc;
    // Points at the document's own grid and copies nothing, so the document must outlive this use.
    // Null means there is no grid and UpdateHeights does nothing.
    m_ppGrid = doc && doc->HasHeightGrid() ? &doc->m_ppHeightGrid : nullptr;
    m_innerImage.SetRoot(root);
    m_outerImage.SetRoot(root);
    m_pBuilder = root->CreateMeshBuilder();

    std::vector<rm::Vector> positions(static_cast<size_t>(rows) * columns);
    // Vertices start at whole lattice coordinates, row in x and column in z, not in metres;
    // PlaceVertices relies on this to recognise each node.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) positions[i * columns + j] = {float(i), kBaseHeight, float(j)};
    const std::vector<rm::Vector> normals(positions.size(), rm::Vector(0, 1, 0));
    std::vector<unsigned> faces;
    // Each cell takes 14 numbers, two triangles of one count and three vertex and normal index
    // pairs, and the list ends with one zero.
    faces.reserve(static_cast<size_t>(std::max(rows - 1, 0)) * std::max(columns - 1, 0) * 14 + 1);
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j + 1 < columns; ++j) {
            const unsigned n = i * columns + j;
            const unsigned c00 = n, c01 = n + 1, c10 = n + columns, c11 = n + columns + 1;
            // With 4 columns, cell (1, 2) has n = 6 and gives triangles 6, 7, 10 and 10, 7, 11.
            // All six corners may share normal n because every normal points straight up at this
            // stage.
            for (unsigned corner : {3u, c00, n, c01, n, c10, n, 3u, c10, n, c01, n, c11, n}) faces.push_back(corner);
        }
    faces.push_back(0);
    m_pBuilder->AddFaces(static_cast<unsigned>(positions.size()), positions.data(),
                         static_cast<unsigned>(normals.size()), normals.data(), faces.data());
    // Stretches one picture over the whole grid: with 5 rows, row 2 gets u = 0.5. A single row or
    // column gets 0 instead of a division by zero.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            m_pBuilder->SetTextureCoordinates(i * columns + j, rows > 1 ? float(i) / (rows - 1) : 0.0f,
                                              columns > 1 ? float(j) / (columns - 1) : 0.0f);

    m_nodeMap.assign(rows, std::vector<int>(columns, 0));
    m_pMaterial = root->CreateMaterial(0.0f);
    m_pBuilder->SetMaterial(m_pMaterial);
    m_pGridMesh = m_pBuilder->CreateMesh();
    m_pGridFrame = root->CreateFrame(scene);
    PlaceVertices();
    m_pGridFrame->AddVisual(m_pGridMesh);
    // Applies the remembered quality, which may have been chosen before the mesh existed.
    SetQuality(m_nQuality);
    return true;
}

// Turns the lattice positions into metres centred on the plot. The node map has to be filled
// first, since the second loop overwrites the coordinates it is derived from; running this twice
// on the same mesh would therefore break the map.
void CTerrainMesh::PlaceVertices() {
    if (!m_pGridMesh || m_pGridMesh->GetGroupCount() == 0) return;
    const rm::Mesh::Group& group = *m_pGridMesh->GetGroup(0);
    m_gridVertices = group.vertices;
    // The builder may have ordered the vertices its own way: find each node by its lattice place.
    for (size_t k = 0; k < m_gridVertices.size(); ++k) {
        const int i = static_cast<int>(std::lround(m_gridVertices[k].position.x));
        const int j = static_cast<int>(std::lround(m_gridVertices[k].position.z));
        if (i >= 0 && i < m_nRows && j >= 0 && j < m_nColumns) m_nodeMap[i][j] = static_cast<int>(k);
    }
    // In double, so the edge nodes land exactly on +-width/2 and +-length/2.
    const double halfRows = (m_nRows - 1) / 2.0, halfColumns = (m_nColumns - 1) / 2.0;
    // With 5 rows over a width of 20 the step is 5 and halfRows is 2, so the rows land at x = -10,
    // -5, 0, 5 and 10. A single row gets step 0 and stays at the centre.
    const double stepX = m_nRows > 1 ? double(m_fWidth) / (m_nRows - 1) : 0.0;
    const double stepZ = m_nColumns > 1 ? double(m_fLength) / (m_nColumns - 1) : 0.0;
    for (rm::Vertex& v : m_gridVertices) {
        v.position.x = static_cast<float>((v.position.x - halfRows) * stepX);
        v.position.z = static_cast<float>((v.position.z - halfColumns) * stepZ);
    }
    ComputeNormals();
    m_pGridMesh->SetVertices(0, 0, static_cast<unsigned>(m_gridVertices.size()), m_gridVertices.data());
}

// Takes the cross product of the edge towards the next column and the edge towards the next row,
// in that order so that it points up: on flat ground it gives (0, 1, 0). Nodes of the last row and
// column lack one of these neighbours and keep the normal they have.
void CTerrainMesh::ComputeNormals() {
    for (int i = 0; i + 1 < m_nRows; ++i)
        for (int j = 0; j + 1 < m_nColumns; ++j) {
            const rm::Vector p = Node(i, j).position;
            const rm::Vector n = rm::Normalized(rm::Cross(Node(i, j + 1).position - p, Node(i + 1, j).position - p));
            m_gridVertices[m_nodeMap[i][j]].normal = n;
        }
}

// Converts centimetres to metres, so 300 becomes 3.0. Nodes beyond the document's grid keep their
// height. Normals are recomputed before the upload because they depend on the new heights.
void CTerrainMesh::UpdateHeights() {
    if (!m_pGridMesh || !m_ppGrid) return;
    const auto& grid = *m_ppGrid;
    for (int i = 0; i < m_nRows && i < static_cast<int>(grid.size()); ++i)
        for (int j = 0; j < m_nColumns && j < static_cast<int>(grid[i].size()); ++j)
            m_gridVertices[m_nodeMap[i][j]].position.y = grid[i][j] * 0.01f;
    ComputeNormals();
    m_pGridMesh->SetVertices(0, 0, static_cast<unsigned>(m_gridVertices.size()), m_gridVertices.data());
    if (m_pSkirtMesh) UpdateBorder();
}

float CTerrainMesh::GetHeightNear(float x, float z) const {
    float y = 0.0f;
    GetHeightAt(std::clamp(x, -m_fWidth / 2, m_fWidth / 2), y, std::clamp(z, -m_fLength / 2, m_fLength / 2));
    return y;
}

bool CTerrainMesh::GetHeightAt(float x, float& y, float z) const {
    if (x < -m_fWidth / 2 || x > m_fWidth / 2 || z < -m_fLength / 2 || z > m_fLength / 2) {
        y = 0.0f;
        return false;
    }
    if (!m_ppGrid) {
        y = m_pGridFrame ? m_pGridFrame->GetPosition(nullptr).y : 0.0f;
        return true;
    }
    const auto& grid = *m_ppGrid;
    // In double, so a point on the far edge gives exactly the edge node.
    const double fx = (double(x) + m_fWidth / 2.0) * (m_nRows - 1) / m_fWidth;
    const double fz = (double(z) + m_fLength / 2.0) * (m_nColumns - 1) / m_fLength;
    const int row = std::clamp(static_cast<int>(fx), 0, m_nRows - 1);
    const int column = std::clamp(static_cast<int>(fz), 0, m_nColumns - 1);
    // Reads outside the grid give 0. On the far edge the next row or column does not exist, but
    // its weight is 0 there, so the result is still the edge node's height.
    auto at = [&grid](int i, int j) -> double {
        return i < static_cast<int>(grid.size()) && j < static_cast<int>(grid[i].size()) ? grid[i][j] * 0.01 : 0.0;
    };
    const double h00 = at(row, column), h10 = at(row + 1, column);
    const double h01 = at(row, column + 1), h11 = at(row + 1, column + 1);
    // Blends along x on both column sides, then along z. With h00 = 3, h10 = 4, h01 = h11 = 3 and
    // fractions 0.6 and 0.5, a is 3.6, b is 3.0 and y is 3.3.
    const double a = h00 + (fx - row) * (h10 - h00);
    const double b = h01 + (fx - row) * (h11 - h01);
    y = static_cast<float>(a + (fz - column) * (b - a));
    return true;
}

// Can be called before Create; the value is kept and applied once there is a mesh.
void CTerrainMesh::SetQuality(rm::Quality quality) {
    m_nQuality = quality;
    ApplyGridLook();
}

void CTerrainMesh::ApplyGridLook() {
    if (!m_pGridMesh) return;
    m_pGridMesh->SetGroupQuality(0, m_nQuality);
    // Lines drawn with the ground picture read as the picture itself: the wireframe shows
    // its lines in the lit material's colour over the ground around the plot.
    const bool lines = (m_nQuality & rm::FILL_MASK) != rm::FILL_SOLID;
    // The inner texture stays held in its member, so returning to solid fill brings the picture
    // back without loading it again.
    m_pGridMesh->SetGroupTexture(0, lines ? rm::TexturePtr() : m_pInnerTexture);
}

// Belongs after Create, whose ReleaseAll drops the inner texture. A failed load exits the process,
// so callers get control back only with a picture loaded.
void CTerrainMesh::LoadInnerTexture(bool useDefault) {
    const wxString file = useDefault ? wxString::FromUTF8(fsys::Join(g_strAppFolder.utf8_string(), "defTer.jpg").string())
                                     : TerrainPicturePath(InnerName());
    if (!m_innerImage.LoadFromFile(file, &m_pInnerTexture)) {
        // Without the default picture the data folder itself is missing or wrong: say which
        // folder it is and where it was set.
        ui::ShowMessage(useDefault ? MissingDataMessage(file) : file + "   nie znaleziono!!!");
        std::exit(1);
    }
    if (m_pGridMesh) {
        m_pGridMesh->SetGroupMapping(0, rm::MAP_PERSPCORRECT);
        // Goes through the common look so that a picture loaded in wireframe mode does not show on
        // the lines.
        ApplyGridLook();
    }
}

// Makes four separate vertices for each edge segment, so neighbouring sides keep their own
// normals. A 5 x 5 grid gives 16 quads, 64 vertices and 32 triangles. It needs at least one cell
// and may be called again to replace the skirt.
void CTerrainMesh::BuildBorder() {
    if (!m_pGridMesh || m_nRows < 2 || m_nColumns < 2) return;
    const rm::Vector first = Node(0, 0).position, last = Node(m_nRows - 1, m_nColumns - 1).position;
    const float xmin = first.x, zmin = first.z, xmax = last.x, zmax = last.z;
    const float w = kSkirtWidth;
    m_skirtVertices.clear();
    m_skirtTop.clear();
    auto add = [&](rm::Vector p, const rm::Vector& normal, bool top) {
        rm::Vertex v;
        v.position = p;
        v.normal = normal;
        // The picture repeats ten times across the skirt's full outer width: a 60 m plot with 20 m
        // on both sides spans 100 m, so u grows by 1 every 10 m from the outer edge.
        v.tu = (p.x - (xmin - w)) / ((xmax - xmin + 2 * w) * 0.1f);
        v.tv = (p.z - (zmin - w)) / ((zmax - zmin + 2 * w) * 0.1f);
        m_skirtVertices.push_back(v);
        m_skirtTop.push_back(top);
    };
    // The bottom vertex below and outside an edge node; at the plot's corners it also moves
    // along the edge, so the four sides close.
    auto bottom = [&](int i, int j, const rm::Vector& out) {
        // For a corner node at x = -10, z = -30 the zmin side moves z to -50 and x to -30; the
        // xmin side reaches the same point from the other direction, which leaves no gap.
        rm::Vector p = Node(i, j).position + out * w;
        p.y = kSkirtBottom;
        if (out.z != 0) {
            if (i == 0) p.x -= w;
            if (i == m_nRows - 1) p.x += w;
        } else {
            if (j == 0) p.z -= w;
            if (j == m_nColumns - 1) p.z += w;
        }
        return p;
    };
    auto top = [&](int i, int j) { return Node(i, j).position; };
    const int lastRow = m_nRows - 1, lastColumn = m_nColumns - 1;
    const rm::Vector outZmin(0, 0, -1), outZmax(0, 0, 1), outXmin(-1, 0, 0), outXmax(1, 0, 0);
    // The corner order differs between opposite sides, so that the triangles 0, 1, 2 and 0, 2, 3
    // of each quad face up and outwards on all four.
    for (int i = 0; i < lastRow; ++i) {
        add(bottom(i, 0, outZmin), outZmin, false);
        add(top(i, 0), outZmin, true);
        add(top(i + 1, 0), outZmin, true);
        add(bottom(i + 1, 0, outZmin), outZmin, false);
    }
    for (int i = 0; i < lastRow; ++i) {
        add(bottom(i, lastColumn, outZmax), outZmax, false);
        add(bottom(i + 1, lastColumn, outZmax), outZmax, false);
        add(top(i + 1, lastColumn), outZmax, true);
        add(top(i, lastColumn), outZmax, true);
    }
    for (int j = 0; j < lastColumn; ++j) {
        add(bottom(0, j, outXmin), outXmin, false);
        add(bottom(0, j + 1, outXmin), outXmin, false);
        add(top(0, j + 1), outXmin, true);
        add(top(0, j), outXmin, true);
    }
    for (int j = 0; j < lastColumn; ++j) {
        add(bottom(lastRow, j, outXmax), outXmax, false);
        add(top(lastRow, j), outXmax, true);
        add(top(lastRow, j + 1), outXmax, true);
        add(bottom(lastRow, j + 1, outXmax), outXmax, false);
    }
    const unsigned quads = static_cast<unsigned>(m_skirtVertices.size() / 4);
    std::vector<unsigned> faces;
    faces.reserve(quads * 6);
    // Quad 2 starts at vertex 8 and gives triangles 8, 9, 10 and 8, 10, 11.
    for (unsigned q = 0; q < quads; ++q)
        for (unsigned k : {0u, 1u, 2u, 0u, 2u, 3u}) faces.push_back(4 * q + k);

    // The old frame has to leave the scene before its pointer is overwritten, or the previous
    // skirt would still be drawn.
    if (m_pSkirtFrame && m_pScene) m_pScene->DeleteChild(m_pSkirtFrame);
    m_pSkirtMesh = m_pD3DRM->CreateMesh();
    m_nSkirtGroup = m_pSkirtMesh->AddGroup(static_cast<unsigned>(m_skirtVertices.size()), quads * 2, 3, faces.data());
    m_pSkirtMesh->SetVertices(m_nSkirtGroup, 0, static_cast<unsigned>(m_skirtVertices.size()), m_skirtVertices.data());
    m_pSkirtMesh->SetGroupQuality(m_nSkirtGroup, rm::RENDER_FLAT);
    m_pSkirtFrame = m_pD3DRM->CreateFrame(m_pScene);
    m_pSkirtFrame->AddVisual(m_pSkirtMesh);
    // Stores the same names again, but also loads the outer picture onto the new mesh, so the mesh
    // and its group must exist by now.
    SetTextures(InnerName(), OuterName());
    m_bBorderBuilt = 1;
}

// Moves only the top vertices; the bottom ones stay at their fixed depth, and x, z and texture
// coordinates do not change. The caller checks that the skirt mesh exists.
void CTerrainMesh::UpdateBorder() {
    for (size_t k = 0; k < m_skirtVertices.size(); ++k) {
        if (!m_skirtTop[k]) continue;
        rm::Vector& p = m_skirtVertices[k].position;
        // An edge vertex can lie a rounding error outside the plot.
        p.y = GetHeightNear(p.x, p.z);
    }
    m_pSkirtMesh->SetVertices(m_nSkirtGroup, 0, static_cast<unsigned>(m_skirtVertices.size()), m_skirtVertices.data());
}

// Loads only the outer picture; the inner name is just stored until LoadInnerTexture uses it. If
// loading fails, the outer texture member is left null and the skirt mesh is not touched. Without
// a skirt the texture is only held, and BuildBorder calls this again.
void CTerrainMesh::SetTextures(const wxString& inner, const wxString& outer) {
    CTerrainTextures::SetTextures(inner, outer);
    m_outerImage.Release();
    m_pOuterTexture.reset();
    if (!m_outerImage.LoadFromFile(TerrainPicturePath(outer), &m_pOuterTexture)) return;
    if (m_pSkirtMesh) {
        m_pSkirtMesh->SetGroupTexture(m_nSkirtGroup, m_pOuterTexture);
        m_pSkirtMesh->SetGroupMapping(m_nSkirtGroup, rm::MAP_PERSPCORRECT);
    }
}

// Frames are taken out of the scene first, while the scene pointer is still held. The two image
// objects and the chosen quality survive for the next Create. The node map is emptied, so node
// lookups are invalid until then.
void CTerrainMesh::ReleaseAll() {
    if (m_pScene) {
        if (m_pGridFrame) m_pScene->DeleteChild(m_pGridFrame);
        if (m_pSkirtFrame) m_pScene->DeleteChild(m_pSkirtFrame);
    }
    m_pSkirtFrame.reset();
    m_pSkirtMesh.reset();
    m_pOuterTexture.reset();
    m_skirtVertices.clear();
    m_skirtTop.clear();
    m_pBuilder.reset();
    m_pGridMesh.reset();
    m_pGridFrame.reset();
    m_pMaterial.reset();
    m_pInnerTexture.reset();
    m_gridVertices.clear();
    m_nodeMap.clear();
    m_pScene.reset();
    m_bBorderBuilt = 0;
    m_nSkirtGroup = -1;
}
