// The terrain mesh against the document's height grid: heights, the grid surface, the skirt
// and the season's texture names.
#include "scene3d/CTerrainMesh.h"

#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "platform/rm/Root.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Members are destroyed in reverse order, so the mesh goes before the document, the frame and the
// root that Create was given. Keep this order when adding a member.
struct Terrain {
    explicit Terrain(float width = 50, float length = 50) {
        g_strTexturesFolder = wxString::FromUTF8((std::filesystem::path(HORTIVO_SAMPLE_DATA) / "Tekstury").string());
        doc.m_fPlotWidth = width;
        doc.m_fPlotLength = length;
        // The plot size goes in before the reset, and the node counts are read from the document
        // only after it.
        doc.ResetPlan();
        scene = root.CreateFrame(nullptr);
        mesh.Create(&root, scene, doc.m_nGridNodesX, doc.m_nGridNodesY, width, length, &doc);
    }
    // i counts nodes along x and j along z. The reference points into the mesh's own vertex list,
    // so take a fresh one after anything that rebuilds or releases the mesh.
    const rm::Vertex& Vertex(int i, int j) const { return mesh.GridMesh()->GetGroup(0)->vertices[mesh.NodeIndex(i, j)]; }
    const std::vector<rm::Vertex>& Skirt() const { return mesh.SkirtMesh()->GetGroup(0)->vertices; }

    rm::Root root;
    rm::FramePtr scene;
    CVerdelDoc doc;
    CTerrainMesh mesh;
};

// y starts at -1, a height no case expects, so a GetHeightAt that left it unset would fail the
// comparison.
float Height(const CTerrainMesh& mesh, float x, float z, bool* inside = nullptr) {
    float y = -1;
    const bool ok = mesh.GetHeightAt(x, y, z);
    if (inside) *inside = ok;
    return y;
}

TEST(TerrainMesh, HeightAtFollowsTheDocumentGrid) {
    Terrain t;
    auto& grid = t.doc.m_ppHeightGrid;
    // The document keeps heights in hundredths of the mesh's unit: 512 here is 5.12 in the scene.
    grid[127][127] = 512.0f;
    grid[0][0] = 250.0f;
    // Four nodes rising along x: 300, 300 at row 60 and 400, 400 at row 61.
    grid[61][40] = grid[61][41] = 400.0f;
    // 128 nodes make 127 steps. 60.5 steps from the edge at -25 lie midway between rows 60 and 61,
    // and 40.5 steps midway between columns 40 and 41, so the point is at about (-1.18, -9.06) and
    // its height is (3 + 3 + 4 + 4) / 4 = 3.5.
    const float step = 50.0f / 127;
    const float x = -25 + 60.5f * step, z = -25 + 40.5f * step;

    struct Case {
        float x, z;
        bool inside;
        float y;
    } const cases[] = {
        {25, 25, true, 5.12f},          // the far corner node exactly, nothing read past it
        {-25, -25, true, 2.5f},
        {x, z, true, 3.5f},             // halfway between 300, 300, 400, 400
        {0.1f, 0.1f, true, 3.0f},
        {25.0001f, 0, false, 0.0f},
        {0, -25.001f, false, 0.0f},
    };
    // The grid was changed after Create and UpdateHeights has not run yet, so these answers have
    // to come from the document's grid and not from the vertices. A point off the plot gives false
    // and a height of 0.
    for (const Case& c : cases) {
        bool inside = false;
        const float y = Height(t.mesh, c.x, c.z, &inside);
        EXPECT_EQ(inside, c.inside) << c.x << ", " << c.z;
        EXPECT_NEAR(y, c.y, 1e-4) << c.x << ", " << c.z;
    }
    EXPECT_EQ(Height(t.mesh, 25, 25), 5.12f);

    // Every node of the document's grid, where the mesh has it.
    t.mesh.UpdateHeights();
    // Steps of 9 and 7 sample 15 by 19 nodes. The vertex gives the place and the grid the height,
    // so a mix-up of i and j between the two would show.
    for (int i = 0; i < 128; i += 9)
        for (int j = 0; j < 128; j += 7) {
            const rm::Vector p = t.Vertex(i, j).position;
            EXPECT_NEAR(Height(t.mesh, p.x, p.z), grid[i][j] * 0.01f, 1e-4) << i << "," << j;
        }

    // Without a document there are no heights to read: a point on the plot still counts as inside,
    // at height 0.
    CTerrainMesh bare;
    rm::Root root;
    bare.Create(&root, root.CreateFrame(nullptr), 4, 4, 10, 10, nullptr);
    bool inside = false;
    EXPECT_EQ(Height(bare, 1, 1, &inside), 0.0f);
    EXPECT_TRUE(inside);
}

TEST(TerrainMesh, GridSurfaceSpansThePlotWithOneVertexPerNode) {
    Terrain t;
    const rm::Mesh::Group& g = *t.mesh.GridMesh()->GetGroup(0);
    EXPECT_EQ(g.vertices.size(), 16384u);
    // 127 by 127 cells of two triangles make 32258 faces, with three indices each.
    EXPECT_EQ(g.indices.size(), 32258u * 3);
    EXPECT_EQ(g.quality, rm::RENDER_GOURAUD);
    // The plot is centred on the origin, so a side of 50 runs from -25 to 25. The reset plan's
    // ground of 300 gives y = 3.
    EXPECT_EQ(t.Vertex(0, 0).position, rm::Vector(-25, 3, -25));
    EXPECT_EQ(t.Vertex(127, 127).position, rm::Vector(25, 3, 25));
    EXPECT_NEAR(t.Vertex(1, 0).position.x - t.Vertex(0, 0).position.x, 50.0f / 127, 1e-5);
    EXPECT_EQ(t.Vertex(127, 0).tu, 1.0f);
    EXPECT_EQ(t.Vertex(0, 127).tv, 1.0f);
    EXPECT_EQ(t.Vertex(64, 64).normal, rm::Vector(0, 1, 0));

    // Every face is clockwise seen from above: its normal by the corner order points up.
    for (size_t f = 0; f < g.indices.size(); f += 3 * 997) {
        const rm::Vector a = g.vertices[g.indices[f]].position, b = g.vertices[g.indices[f + 1]].position,
                         c = g.vertices[g.indices[f + 2]].position;
        EXPECT_GT(rm::Cross(b - a, c - a).y, 0) << f;
    }

    // A ramp rising along +x tilts the normals towards -x.
    for (int i = 0; i < 128; ++i)
        for (int j = 0; j < 128; ++j) t.doc.m_ppHeightGrid[i][j] = 300.0f + 10.0f * i;
    // The vertices take over the changed grid, positions and normals alike, on this call.
    t.mesh.UpdateHeights();
    const rm::Vector n = t.Vertex(50, 50).normal;
    EXPECT_LT(n.x, 0);
    EXPECT_GT(n.y, 0);
    EXPECT_NEAR(n.z, 0, 1e-6);
    // Row 100 holds 300 + 10 * 100 = 1300, which is 13 in the scene.
    EXPECT_NEAR(t.Vertex(100, 3).position.y, 13.0f, 1e-5);
}

TEST(TerrainMesh, SkirtClosesAroundThePlotAndFollowsTheEdges) {
    // The second width differs from the length, so a skirt that mixed up the two sides would fail
    // the limits below.
    for (const float width : {50.0f, 37.3f}) {
        Terrain t(width, 50);
        // The skirt has a build step of its own, which must come before Skirt() reads its mesh.
        t.mesh.BuildBorder();
        ASSERT_TRUE(t.mesh.IsBorderBuilt());
        const auto& v = t.Skirt();
        // Four sides of 127 grid steps give 508 quads, each with four vertices of its own.
        ASSERT_EQ(v.size(), 508u * 4);
        EXPECT_EQ(t.mesh.SkirtMesh()->GetGroup(0)->quality, rm::RENDER_FLAT);
        EXPECT_TRUE(t.mesh.SkirtMesh()->GetGroup(0)->texture);  // "ziemia.jpg"

        const float hw = width / 2;
        // Zero is a valid start for all four limits because the skirt surrounds the origin.
        float xmin = 0, xmax = 0, zmin = 0, zmax = 0;
        for (size_t q = 0; q < v.size(); q += 4) {
            const rm::Vector a = v[q].position, b = v[q + 1].position, c = v[q + 2].position;
            // Clockwise seen from outside: the corner-order normal points where the normal does.
            EXPECT_GT(rm::Dot(rm::Cross(b - a, c - a), v[q].normal), 0) << q;
            for (int k = 0; k < 4; ++k) {
                const rm::Vector p = v[q + k].position;
                EXPECT_TRUE(p.y == -3.0f || p.y == 3.0f) << q;
                xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
                zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
            }
        }
        // The skirt reaches 20 beyond the plot on each side: for a width of 37.3 that is 18.65 +
        // 20 = 38.65.
        EXPECT_FLOAT_EQ(xmin, -hw - 20);
        EXPECT_FLOAT_EQ(xmax, hw + 20);
        EXPECT_FLOAT_EQ(zmin, -45);
        EXPECT_FLOAT_EQ(zmax, 45);
        EXPECT_EQ(v[0].position, rm::Vector(-hw - 20, -3, -45));  // the corner bottom
        EXPECT_EQ(v[0].normal, rm::Vector(0, 0, -1));
        EXPECT_NEAR(v[0].tu, 0, 1e-6);

        // A raised plot: every top vertex, the corners too, stands at the ground's height.
        for (auto& row : t.doc.m_ppHeightGrid)
            for (float& h : row) h = 420.0f;
        t.mesh.UpdateHeights();
        int tops = 0;
        // Bottom vertices stay at exactly -3, which tells them from the tops. The count of two
        // tops per quad makes sure the height check did not pass by finding none.
        for (const rm::Vertex& s : t.Skirt())
            if (s.position.y != -3.0f) {
                EXPECT_FLOAT_EQ(s.position.y, 4.2f) << s.position.x << ", " << s.position.z;
                ++tops;
            }
        EXPECT_EQ(tops, 508 * 2);
    }
}

TEST(TerrainMesh, TexturesGoIntoTheSeasonsSlots) {
    Terrain t;
    // The season flag decides which pair of names SetTextures writes and OuterName reads; the
    // other season's pair must keep its values.
    t.mesh.m_bWinter = true;
    t.mesh.SetTextures("piasek01.jpg", "zwir01.jpg");
    EXPECT_EQ(t.mesh.m_strWinterInner, "piasek01.jpg");
    EXPECT_EQ(t.mesh.m_strWinterOuter, "zwir01.jpg");
    EXPECT_EQ(t.mesh.m_strSummerInner, "trawa01.jpg");
    EXPECT_EQ(t.mesh.m_strSummerOuter, "ziemia.jpg");
    EXPECT_EQ(t.mesh.OuterName(), "zwir01.jpg");

    t.mesh.m_bWinter = false;
    t.mesh.SetTextures("trawa02.jpg", "ziemia.jpg");
    EXPECT_EQ(t.mesh.m_strSummerInner, "trawa02.jpg");
    EXPECT_EQ(t.mesh.m_strWinterInner, "piasek01.jpg");
}

TEST(TerrainMesh, ReleaseTakesTheFramesOutAndCanRunTwice) {
    Terrain t;
    t.mesh.BuildBorder();
    // One frame belongs to the grid and one to the skirt.
    EXPECT_EQ(t.scene->GetChildren().size(), 2u);
    t.mesh.ReleaseAll();
    t.mesh.ReleaseAll();
    EXPECT_TRUE(t.scene->GetChildren().empty());
    EXPECT_FALSE(t.mesh.GridMesh());
}

TEST(TerrainMesh, GroundTextureComposedByTheDocumentReachesTheGridTexture) {
    // The default ground picture, defTer.jpg, is looked up in this folder, so it is set before the
    // load.
    g_strAppFolder = wxString::FromUTF8(HORTIVO_SAMPLE_DATA);
    Terrain t;
    t.mesh.LoadInnerTexture(true);
    const rm::TexturePtr texture = t.mesh.GridMesh()->GetGroup(0)->texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 1024);
    // This is a copy, because the composition below changes the same texture object.
    const std::vector<std::uint32_t> before = texture->Pixels();

    // The document reaches the mesh through this global. It is cleared again before the mesh goes
    // out of scope.
    g_pTerrainMesh = &t.mesh;
    t.doc.RebuildTerrainTexture();  // the season's "trawa01.jpg" tiled over the plot
    g_pTerrainMesh = nullptr;
    const CTextureImage& inner = *t.mesh.GetInnerImage();
    EXPECT_NE(texture->Pixels(), before);
    // The step of 4099 is four rows and three pixels at a width of 1024, so the samples move
    // across the columns. The texture's words carry no top byte, hence the mask.
    for (size_t k = 0; k < texture->Pixels().size(); k += 4099)
        EXPECT_EQ(texture->Pixels()[k], inner.Pixels()[k] & 0xFFFFFFu) << k;
}

TEST(TerrainMeshDeathTest, MissingDefaultPictureEndsTheProgram) {
    // In this style the child process runs the test binary anew instead of continuing from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ui::SetMessageHook([](const ui::MessageBoxCall& call) {
                // EXPECT_EXIT matches its pattern against stderr, so the hook sends the message
                // there. All of this runs in the child, and the hook and folder do not reach other
                // tests.
                std::fprintf(stderr, "%s\n", call.text.utf8_string().c_str());
                return wxOK;
            });
            g_strAppFolder = "/nonexistent-hortivo";
            Terrain t;
            t.mesh.LoadInnerTexture(true);
        },
        ::testing::ExitedWithCode(1), "Nie znaleziono pliku /nonexistent-hortivo/defTer.jpg");
}

}  // namespace
