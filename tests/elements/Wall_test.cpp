/*
 * Checks walls and hedges, which share one class and differ by type: mesh sizes, texture
 * coordinates, normals, the foot on sloping or level ground, saved blocks and undo. Build3D makes
 * a top and two sides for each half-metre section, a cap at both ends and extra faces at bends,
 * and Update3D then sets the heights. The vertex order within a section is fixed, and the texture
 * and normal tests index into it directly, so reordering it breaks them.
 */
#include "elements/CWall.h"

#include "document/ElementReaders.h"
#include "elements/CElementState.h"

#include "HardscapeFixture.h"

#include <cmath>

namespace {

using hardscape_test::HardscapeTest;

class WallTest : public HardscapeTest {};

// Dot product in the ground plane; the y part of a is left out.
float Dot(const rm::Vector& a, float x, float z) { return a.x * x + a.z * z; }

// A section has three quads (top, left, right) and no bottom: 12 vertices and 6 triangles. The two
// caps add 8 vertices and 4 triangles, so the straight wall has 4 * 12 + 8 = 56 and 4 * 6 + 4 =
// 28. A bend triangle takes 9 vertices, 3 on top and 6 for its side face, and 3 triangles; the
// right angle has two of them, hence 18 and 6.
TEST_F(WallTest, BoxesPerSectionCapsAndBendFaces) {
    struct Case {
        const char* name;
        CPointFArray points;
        float thickness;
        size_t sections, sectionVertices, sectionTriangles, jointVertices, jointTriangles;
    };
    const Case cases[] = {
        {"straight", {{0, 0}, {2, 0}}, 0.5f, 4, 56, 28, 0, 0},
        {"right angle", {{0, 0}, {4, 0}, {4, 4}}, 1.0f, 14, 176, 88, 18, 6},
    };
    for (const Case& c : cases) {
        CWall wall(kTypeWall, c.points, c.thickness, 1.0f, "cegla01.jpg");
        EXPECT_EQ(wall.GetOutline().SectionCount(), c.sections) << c.name;
        ASSERT_TRUE(wall.Build3D(&doc)) << c.name;
        EXPECT_EQ(wall.SectionVertices().size(), c.sectionVertices) << c.name;
        EXPECT_EQ(wall.SectionFaces().size(), 3 * c.sectionTriangles) << c.name;
        EXPECT_EQ(wall.JointVertices().size(), c.jointVertices) << c.name;
        EXPECT_EQ(wall.JointFaces().size(), 3 * c.jointTriangles) << c.name;
    }
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(WallTest, TextureRunsAlongTheTopAndTheSides) {
    CWall wall(kTypeWall, {{0, 0}, {2, 0}}, 0.5f, 1.0f, "cegla01.jpg");
    ASSERT_TRUE(wall.Build3D(&doc));
    const auto& v = wall.SectionVertices();
    for (size_t s = 0; s < 4; ++s) {
        // Within the 12 vertices, 0 to 3 are the top, 4 to 7 the left side and 8 to 11 the right
        // side.
        const rm::Vertex* q = &v[12 * s];
        // Each section starts four tiles after the one before, always at a whole number, so the
        // picture repeats without a break. Along the wall this runs in v on the top but in u on
        // the sides.
        const float K = 4.0f * s;
        EXPECT_FLOAT_EQ(q[0].tv, K);
        EXPECT_FLOAT_EQ(q[1].tv, K + 1);
        EXPECT_FLOAT_EQ(q[2].tu, 1);  // thickness / tile
        EXPECT_FLOAT_EQ(q[4].tu, K);
        EXPECT_FLOAT_EQ(q[5].tu, K + 1);
        EXPECT_FLOAT_EQ(q[4].tv, 2);  // height / tile at the foot
        EXPECT_FLOAT_EQ(q[7].tv, 0);
        EXPECT_FLOAT_EQ(q[11].tu, K + 1);
    }
}

TEST_F(WallTest, NormalsStandOnTheFacesTheyLight) {
    // A right angle to the left: the bend's outer side faces away from the corner's inside.
    CWall wall(kTypeWall, {{0, 0}, {4, 0}, {4, 4}}, 1.0f, 1.0f, "");
    ASSERT_TRUE(wall.Build3D(&doc));
    const auto& v = wall.SectionVertices();
    // First section of the first segment: sides face +z (left) and -z (right).
    EXPECT_NEAR(v[4].normal.z, 1, 1e-6);
    EXPECT_NEAR(v[4].normal.x, 0, 1e-6);
    EXPECT_NEAR(v[8].normal.z, -1, 1e-6);
    // The caps face out of the ends: back along -x at the start, along +z at the end.
    const rm::Vertex* caps = &v[v.size() - 8];
    EXPECT_NEAR(caps[0].normal.x, -1, 1e-6);
    EXPECT_NEAR(caps[4].normal.z, 1, 1e-6);
    // Each side face of a bend is vertical and points away from its triangle.
    const auto& j = wall.JointVertices();
    for (size_t t = 0; t < j.size() / 9; ++t) {
        const rm::Vertex* top = &j[9 * t];
        const rm::Vertex* side = top + 3;
        // The side has one flat normal, so its first vertex is enough to look at.
        const rm::Vector& n = side[0].normal;
        EXPECT_NEAR(n.y, 0, 1e-6);
        EXPECT_NEAR(std::hypot(n.x, n.z), 1, 1e-5);
        // Along the side's bottom edge the normal is perpendicular.
        const float ex = side[1].position.x - side[0].position.x, ez = side[1].position.z - side[0].position.z;
        EXPECT_NEAR(Dot(n, ex, ez), 0, 1e-5) << t;
        // And it points away from the triangle's centre.
        const float cx = (top[0].position.x + top[1].position.x + top[2].position.x) / 3;
        const float cz = (top[0].position.z + top[1].position.z + top[2].position.z) / 3;
        // Being perpendicular leaves two directions open; the sign here picks the outer one. As n
        // is perpendicular to the side, any point on it would give the same distance from the
        // centre.
        EXPECT_GT(Dot(n, side[0].position.x - cx, side[0].position.z - cz), 0) << t;
    }
}

TEST_F(WallTest, FootFollowsTheTerrainOrLiesLevel) {
    MakeSlope();
    CWall wall(kTypeHedge, {{-3, 0}, {2, 0}, {2, 6}}, 0.5f, 1.0f, "zywoplot01.jpg");
    ASSERT_TRUE(wall.Build3D(&doc));
    wall.Update3D();
    for (const auto* vertices : {&wall.SectionVertices(), &wall.JointVertices()}) {
        for (const rm::Vertex& v : *vertices) {
            const float foot = Slope(v.position.x);
            // A vertex is either on the ground or one wall height, 1 m, above the ground at its
            // own x, so the top slopes with the foot.
            const bool top = std::fabs(v.position.y - foot - 1.0f) < 1e-3;
            EXPECT_TRUE(top || std::fabs(v.position.y - foot) < 1e-3) << v.position.x << " " << v.position.y;
        }
    }
    // In this mode the terrain under each vertex no longer matters. The foot lies at 4.5 for a
    // height of 1.5, so it is counted from a level of 3 and not from zero; the top is 1 higher.
    wall.m_bAbsoluteHeight = true;
    wall.m_fAbsoluteHeight = 1.5f;
    wall.Update3D();
    for (const auto* vertices : {&wall.SectionVertices(), &wall.JointVertices()})
        for (const rm::Vertex& v : *vertices)
            EXPECT_TRUE(std::fabs(v.position.y - 4.5f) < 1e-5 || std::fabs(v.position.y - 5.5f) < 1e-5) << v.position.y;
}

// Three equal points count as one, which leaves no segment to build on.
TEST_F(WallTest, FewerThanTwoPointsBuildNothing) {
    CWall wall(kTypeWall, {{1, 1}, {1, 1}, {1, 1}}, 0.5f, 1.0f, "");
    EXPECT_FALSE(wall.ComputeOutline());
    EXPECT_FALSE(wall.Build3D(&doc));
    wall.Update3D();  // nothing to place, nothing read
    EXPECT_FALSE(wall.GetMesh().Mesh());
}

TEST_F(WallTest, BlocksRoundTripForEveryFileVersionAndSizesAreKeptInRange) {
    for (int version = 1; version <= 3; ++version) {
        g_fileVersion = version;
        CWall saved(kTypeHedge, {{0, 0}, {3, 1}}, 0.75f, 1.25f, "zywoplot01.jpg");
        saved.m_bAbsoluteHeight = true;
        saved.m_fAbsoluteHeight = 2.5f;
        saved.m_nGroupId = 2;
        projectfile::Lines lines;
        saved.Save(lines);
        EXPECT_EQ(lines[1], "5 9");
        // Without the first and last lines the block starts with "5 9", so pos 1 is the picture
        // name.
        projectfile::Lines block(lines.begin() + 1, lines.end() - 1);
        // Older files: version 2 has no lock and group, version 1 neither the height mode.
        if (version < 3) block.resize(block.size() - 2);
        // Version 1 passes both cuts and loses four lines in all; its block ends after the
        // thickness.
        if (version < 2) block.resize(block.size() - 2);
        size_t pos = 1;
        ElementBlock element{doc, block, pos, kKindWall, kTypeHedge};
        FindElementReader(kKindWall)(element);
        ASSERT_EQ(doc.m_elements.GetCount(), 1);
        auto* read = dynamic_cast<CWall*>(doc.m_elements.GetAt(0));
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->IsHedge());
        EXPECT_EQ(read->GetPoints(), saved.GetPoints());
        EXPECT_FLOAT_EQ(read->GetThickness(), 0.75f);
        EXPECT_FLOAT_EQ(read->GetHeight(), 1.25f);
        // Values missing from an older block keep their defaults: ground-following, height 0 and
        // group 0.
        EXPECT_EQ(read->m_bAbsoluteHeight, version >= 2) << version;
        EXPECT_FLOAT_EQ(read->m_fAbsoluteHeight, version >= 2 ? 2.5f : 0.0f);
        EXPECT_EQ(read->m_nGroupId, version == 3 ? 2 : 0);
        EXPECT_TRUE(read->GetMesh().Mesh());
        // Empties the document so that the next version finds exactly one element again.
        doc.m_elements.RemoveAll();
    }

    struct Case {
        const char* height;
        const char* thickness;
        float readHeight, readThickness;
    };
    const Case cases[] = {
        {"0.000000", "-1.000000", CWall::kMinSize, CWall::kMinSize},
        {"50.000000", "1e30", CWall::kMaxSize, CWall::kMaxSize},
        {"nan", "x", 2.0f, 0.5f},  // not numbers: the wall's own values stay
    };
    g_fileVersion = 3;
    for (const Case& c : cases) {
        // Height comes before thickness. Here the picture name is the first line and pos 1 steps
        // over it, as Load starts at the point count.
        const projectfile::Lines block{"cegla01.jpg", "2", "0 0", "1 0", c.height, c.thickness, "0", "0.0", "0", "0"};
        // A new wall for each case, so the last one shows the defaults of 2.0 and 0.5 and not
        // values from the case before.
        CWall wall;
        size_t pos = 1;
        wall.Load(block, pos);
        EXPECT_FLOAT_EQ(wall.GetHeight(), c.readHeight) << c.height;
        EXPECT_FLOAT_EQ(wall.GetThickness(), c.readThickness) << c.thickness;
    }
}

TEST_F(WallTest, UndoOfPropertiesRestoresThemAllTogether) {
    CWall wall(kTypeWall, {{0, 0}, {4, 0}}, 0.5f, 1.0f, "cegla01.jpg");
    wall.Rebuild();
    CElementState before;
    // State 7 holds the properties together. Every one is changed before it is restored, so a
    // property left out of the state would fail its check.
    wall.GetState(before, 7);
    wall.SetThickness(1.0f);
    wall.SetHeight(3.0f);
    wall.m_bAbsoluteHeight = true;
    wall.m_fAbsoluteHeight = 2.0f;
    wall.SetTextureName("kamien01.jpg");
    wall.Rebuild();
    wall.SetState(before, 7);
    EXPECT_FLOAT_EQ(wall.GetThickness(), 0.5f);
    EXPECT_FLOAT_EQ(wall.GetHeight(), 1.0f);
    EXPECT_FALSE(wall.m_bAbsoluteHeight);
    EXPECT_FLOAT_EQ(wall.m_fAbsoluteHeight, 0.0f);
    EXPECT_EQ(wall.GetTextureName(), "cegla01.jpg");
    // Half of the restored thickness 0.5. No Rebuild follows SetState, so it must renew the
    // outline itself; with the thickness of 1.0 the point at 0.3 below would still be a hit.
    EXPECT_NEAR(wall.GetLeftEdge()[0].y, 0.25f, 1e-6);
    EXPECT_TRUE(wall.HitTest(2, 0.2f));
    EXPECT_FALSE(wall.HitTest(2, 0.3f));
}

}  // namespace
