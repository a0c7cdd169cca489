/*
 * Covers the fence element from its points to its mesh, its place on the terrain, picking, saving
 * and undo. Build3D makes the pieces for each segment, and Update3D then sets their heights from
 * the terrain or the base level. The tests read the vertices directly and so rely on their order:
 * segment by segment, piece by piece, four to a quad. The global face option decides whether back
 * quads are built, so the fixture restores it after each test.
 */
#include "elements/CFence.h"

#include "document/ElementReaders.h"
#include "elements/CElementState.h"
#include "scene3d/DisplayOptions.h"

#include "HardscapeFixture.h"

#include <cmath>

namespace {

using hardscape_test::HardscapeTest;

class FenceTest : public HardscapeTest {
protected:
    void TearDown() override {
        g_bTwoSidedFaces = twoSided;
        HardscapeTest::TearDown();
    }
    // Read when the fixture object is constructed, before the test body changes the option;
    // googletest constructs a new one for each test.
    bool twoSided = g_bTwoSidedFaces;
};

TEST_F(FenceTest, TenPiecesPerSegmentWithOrWithoutBackFaces) {
    struct Case {
        bool twoSided;
        size_t vertices, triangles;
    };
    // Two segments of ten pieces with four vertices make 80 vertices, and two triangles a piece
    // make 40. With the option off each piece gets a second quad for its back, which doubles both
    // numbers.
    for (const Case& c : {Case{true, 80, 40}, Case{false, 160, 80}}) {
        g_bTwoSidedFaces = c.twoSided;
        CFence fence({{0, 0}, {5, 0}, {5, 2}}, 2.0f, "sztachety01.png");
        ASSERT_TRUE(fence.Build3D(&doc));
        EXPECT_EQ(fence.Vertices().size(), c.vertices) << c.twoSided;
        EXPECT_EQ(fence.Faces().size(), 3 * c.triangles) << c.twoSided;
    }
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(FenceTest, TextureRunsAMetreARepeatAndRestartsAtEverySegment) {
    g_bTwoSidedFaces = true;
    CFence fence({{0, 0}, {5, 0}, {5, 2}}, 2.0f, "");
    ASSERT_TRUE(fence.Build3D(&doc));
    const auto& v = fence.Vertices();
    // The 5 m segment has ten pieces of 0.5 m, so tu grows by 0.5 a piece and equals the metres
    // from the start of the segment. A tv of 1 is the foot and 0 the top.
    for (int g = 0; g < 10; ++g) {
        EXPECT_NEAR(v[4 * g].tu, 0.5f * g, 1e-5);
        EXPECT_NEAR(v[4 * g + 3].tu, 0.5f * (g + 1), 1e-5);
        EXPECT_NEAR(v[4 * g + 3].position.x - v[4 * g].position.x, 0.5f, 1e-5);
        EXPECT_FLOAT_EQ(v[4 * g].tv, 1);
        EXPECT_FLOAT_EQ(v[4 * g + 1].tv, 0);
    }
    // Vertex 40 is the first of the second segment, where tu starts again at 0. Vertex 79 is the
    // last one, at 2 because that segment is 2 m long.
    EXPECT_NEAR(v[40].tu, 0, 1e-5);
    EXPECT_NEAR(v[40 + 4 * 9 + 3].tu, 2, 1e-5);
}

TEST_F(FenceTest, NormalsStandOnTheBand) {
    g_bTwoSidedFaces = false;
    CFence fence({{0, 0}, {3, 4}}, 2.0f, "");
    ASSERT_TRUE(fence.Build3D(&doc));
    const auto& v = fence.Vertices();
    // With back faces on, a piece's front quad takes vertices 0 to 3 and its back quad starts at
    // 4. The segment (3, 4) has length 5, hence the direction 0.6, 0.8 used below.
    const rm::Vector front = v[0].normal, back = v[4].normal;
    EXPECT_NEAR(front.x * 0.6f + front.z * 0.8f, 0, 1e-6);  // perpendicular to the direction
    EXPECT_NEAR(std::hypot(front.x, front.z), 1, 1e-6);
    EXPECT_NEAR(front.y, 0, 1e-6);
    EXPECT_NEAR(back.x, -front.x, 1e-6);
    EXPECT_NEAR(back.z, -front.z, 1e-6);
    // The front is the side the clockwise front quad faces: (v1 - v0) x (v2 - v1) points to it
    // in the scene's left-handed frame.
    const rm::Vector a = v[1].position - v[0].position, b = v[2].position - v[1].position;
    const rm::Vector facing = rm::Cross(a, b);
    EXPECT_GT(facing.x * front.x + facing.z * front.z, 0);
}

TEST_F(FenceTest, FootFollowsTheTerrainAtEveryPieceOrLiesAtTheBaseLevel) {
    MakeSlope();
    g_bTwoSidedFaces = false;
    CFence fence({{-10, 0}, {10, 0}}, 2.0f, "");
    ASSERT_TRUE(fence.Build3D(&doc));
    fence.Update3D();
    const auto& v = fence.Vertices();
    for (size_t i = 0; i < v.size(); ++i) {
        // The top edge is recognised by its texture coordinate, so the check holds for front and
        // back quads alike. The top follows the ground too, the fence height above each foot, and
        // isn't level.
        const bool top = v[i].tv == 0;
        EXPECT_NEAR(v[i].position.y, Slope(v[i].position.x) + (top ? 2.0f : 0.0f), 1e-3) << i;
    }
    fence.m_bAbsoluteHeight = true;
    // With an offset of 0 the foot lies at the base level 3 and the top at 3 + 2 = 5, whatever the
    // slope does.
    fence.m_fAbsoluteHeight = 0.0f;
    fence.Update3D();
    for (const rm::Vertex& vertex : fence.Vertices())
        EXPECT_FLOAT_EQ(vertex.position.y, vertex.tv == 0 ? 5.0f : 3.0f);
}

TEST_F(FenceTest, HitsWithinTenPixelsOfItsSegments) {
    // 10 pixels a metre: the tolerance is 1 m.
    CFence fence({{0, 0}, {10, 0}, {10, 0}}, 2.0f, "");
    struct Case {
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {5, 0.5f, true},  {5, 0.99f, true}, {5, 1.01f, false},
        {10.9f, 0, true},  // 9 pixels beyond the end along the line
        {11.1f, 0, false}, {-0.9f, 0, true}, {-1.1f, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(fence.HitTest(c.x, c.y), c.hit) << c.x << " " << c.y;
    fence.SetActive(false);
    EXPECT_FALSE(fence.HitTest(5, 0));
}

TEST_F(FenceTest, RepeatedPointsAreLeftOutOfTheMesh) {
    g_bTwoSidedFaces = true;
    CFence fence({{0, 0}, {0, 0}, {4, 0}}, 2.0f, "");
    ASSERT_TRUE(fence.Build3D(&doc));
    // The repeated point adds no pieces: one segment of ten quads remains. A segment without
    // length has no direction, so no finite unit normal could be worked out for it.
    EXPECT_EQ(fence.Vertices().size(), 40u);
    for (const rm::Vertex& v : fence.Vertices()) EXPECT_TRUE(std::isfinite(v.normal.x) && std::isfinite(v.normal.z));
    CFence post({{2, 2}, {2, 2}}, 2.0f, "");
    EXPECT_FALSE(post.Build3D(&doc));
    EXPECT_TRUE(post.HitTest(2.5f, 2));  // a fence of no length is still picked at its point
}

TEST_F(FenceTest, BlocksRoundTripForEveryFileVersion) {
    for (int version = 1; version <= 3; ++version) {
        // Has to agree with the trimmed block below, as the version tells which values an older
        // file contains.
        g_fileVersion = version;
        CFence saved({{0, 0}, {3, 1}, {3, 5}}, 1.5f, "siatka01.png");
        saved.m_bAbsoluteHeight = true;
        saved.m_fAbsoluteHeight = 1.0f;
        saved.SetLocked(true);
        projectfile::Lines lines;
        saved.Save(lines);
        EXPECT_EQ(lines[1], "3 6");
        projectfile::Lines block(lines.begin() + 1, lines.end() - 1);
        // The newest values stand last, so older files are imitated by cutting from the end: two
        // lines for version 2, which loses the lock, and four for version 1, which loses the
        // absolute height as well.
        if (version < 3) block.resize(block.size() - 2);
        if (version < 2) block.resize(block.size() - 2);
        // Reading starts at the block's second line; kind and type are handed over beside it.
        size_t pos = 1;
        ElementBlock element{doc, block, pos, kKindFence, kTypeFence};
        FindElementReader(kKindFence)(element);
        ASSERT_EQ(doc.m_elements.GetCount(), 1);
        auto* read = dynamic_cast<CFence*>(doc.m_elements.GetAt(0));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetPoints(), saved.GetPoints());
        EXPECT_FLOAT_EQ(read->GetHeight(), 1.5f);
        EXPECT_EQ(read->GetTextureName(), "siatka01.png");
        EXPECT_EQ(read->m_bAbsoluteHeight, version >= 2);
        EXPECT_EQ(read->IsLocked(), version == 3);
        EXPECT_TRUE(read->GetMesh().Mesh());
        // Each pass expects its fence to be the only element, at position 0.
        doc.m_elements.RemoveAll();
    }
}

TEST_F(FenceTest, UndoRestoresAPointAndTheProperties) {
    CFence fence({{0, 0}, {4, 0}}, 2.0f, "sztachety01.png");
    fence.Rebuild();
    CElementState state;
    fence.GetState(state, 7);
    // The vertex and its old place are entered by hand before the move. SetState with 1 then puts
    // back this point, while 7, further down, restores the height, base level settings and
    // texture.
    state.m_nVertex = 0;
    state.m_vertexPoint = {0, 0};
    fence.MoveVertex(0, {-3, 0});
    fence.Rebuild();
    fence.SetState(state, 1);
    EXPECT_EQ(fence.GetPoints()[0], CPointF(0, 0));

    // Each property gets a value different from the saved one, so that one missed by the restore
    // would show.
    fence.SetHeight(4);
    fence.m_bAbsoluteHeight = true;
    fence.m_fAbsoluteHeight = 2;
    fence.SetTextureName("siatka01.png");
    fence.Rebuild();
    fence.SetState(state, 7);
    EXPECT_FLOAT_EQ(fence.GetHeight(), 2);
    EXPECT_FALSE(fence.m_bAbsoluteHeight);
    EXPECT_FLOAT_EQ(fence.m_fAbsoluteHeight, 0);
    EXPECT_EQ(fence.GetTextureName(), "sztachety01.png");
    EXPECT_TRUE(fence.GetMesh().Mesh());
}

}  // namespace
