/*
 * Checks a road from its centre line to its mesh, its place on the terrain and in the scene, its
 * hit area, its saved block and its undo states. A road is given points, a width and a picture
 * name; Build3D turns them into section and bend vertices, and Update3D is called before heights
 * are compared. The tests work on the fixture's document, scene and recorded messages, so counts
 * of messages and scene children are read as running totals within a test. Expected sizes follow
 * from sections and texture tiles of half a metre.
 */
#include "elements/CRoad.h"

#include "document/ElementReaders.h"
#include "elements/CElementState.h"

#include "HardscapeFixture.h"

#include <cmath>

namespace {

using hardscape_test::HardscapeTest;

class RoadTest : public HardscapeTest {};

TEST_F(RoadTest, MeshHasFourVerticesPerSectionAndThreePerBendTriangle) {
    CRoad straight({{0, 0}, {3, 0}}, 1.0f, "kostka01.jpg");
    ASSERT_TRUE(straight.Build3D(&doc));
    // 3 m in steps of 0.5 m make 6 sections: 6 * 4 = 24 vertices, and two triangles each give 12 *
    // 3 indices.
    EXPECT_EQ(straight.SectionVertices().size(), 24u);
    EXPECT_EQ(straight.SectionFaces().size(), 12u * 3);
    EXPECT_TRUE(straight.JointVertices().empty());

    CRoad bend({{0, 0}, {4, 0}, {4, 4}}, 1.0f, "kostka01.jpg");
    ASSERT_TRUE(bend.Build3D(&doc));
    // The inner mitre takes half the width off each 4 m segment, leaving 3.5 m or 7 sections: 14 *
    // 4 = 56 vertices. The bend is filled by two triangles, kept in a mesh group of their own.
    EXPECT_EQ(bend.SectionVertices().size(), 56u);
    ASSERT_EQ(bend.JointVertices().size(), 6u);
    EXPECT_EQ(bend.GetMesh().Mesh()->GetGroupCount(), 2u);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(RoadTest, TextureRepeatsOncePerSectionAndSpansTheWidth) {
    CRoad road({{0, 0}, {4, 0}, {4, 4}}, 1.0f, "kostka01.jpg");
    ASSERT_TRUE(road.Build3D(&doc));
    const auto& v = road.SectionVertices();
    for (size_t s = 0; s < v.size() / 4; ++s) {
        // Section s starts at v = 4 * s and ends one tile later. Section 0 ends at 1 and section 1
        // starts at 4; both are whole numbers, so a repeating texture still meets at the seam.
        const float near = 4.0f * s;
        // left, next left, next right, right
        EXPECT_FLOAT_EQ(v[4 * s].tv, near);
        EXPECT_FLOAT_EQ(v[4 * s + 1].tv, near + 1);
        EXPECT_FLOAT_EQ(v[4 * s + 2].tv, near + 1);
        EXPECT_FLOAT_EQ(v[4 * s + 3].tv, near);
        EXPECT_FLOAT_EQ(v[4 * s].tu, 0);
        // Across the road u is width / tile, here 1 / 0.5 = 2.
        EXPECT_FLOAT_EQ(v[4 * s + 2].tu, 2);
        EXPECT_FLOAT_EQ(v[4 * s + 3].tu, 2);
    }
    // The bend triangles: the one after the first segment ends at the outer mitre with u = 0,
    // the one before the second with u = w / tile; both reach 1 m / 0.5 m along v.
    const auto& j = road.JointVertices();
    EXPECT_FLOAT_EQ(j[2].tu, 0);
    EXPECT_FLOAT_EQ(j[2].tv, 2);
    EXPECT_FLOAT_EQ(j[5].tu, 2);
    EXPECT_FLOAT_EQ(j[5].tv, 2);
}

TEST_F(RoadTest, LiesATenthAboveTheTerrainAlsoWhereItsEdgesLeaveThePlot) {
    MakeSlope();
    // Along the plot's right edge: the right half lies beyond x = 25.
    CRoad road({{24.8f, -10}, {24.8f, 0}, {20, 5}}, 1.0f, "kostka01.jpg");
    ASSERT_TRUE(road.Build3D(&doc));
    road.Update3D();
    bool outside = false;
    for (const auto* vertices : {&road.SectionVertices(), &road.JointVertices()})
        for (const rm::Vertex& v : *vertices) {
            // Past the plot's edge the ground keeps the height of the edge. The road's outer side
            // lies at 24.8 + 0.5 = 25.3, so its height is that of x = 25.
            const float x = std::min(v.position.x, 25.0f);
            outside = outside || v.position.x > 25.0f;
            EXPECT_NEAR(v.position.y, Slope(x) + CRoad::kLift, 1e-3) << v.position.x << " " << v.position.z;
        }
    // Guards the test itself: without a vertex beyond the edge, the clamped case above would pass
    // unexercised.
    EXPECT_TRUE(outside);
    // The mesh got the heights too.
    EXPECT_NEAR(road.GetMesh().Mesh()->GetGroup(0)->vertices[0].position.y, road.SectionVertices()[0].position.y, 1e-6);
}

TEST_F(RoadTest, RepeatedPointsAreLeftOutAndOnePointBuildsNothing) {
    CRoad road({{0, 0}, {0, 0}, {3, 0}, {3, 0}}, 1.0f, "kostka01.jpg");
    ASSERT_TRUE(road.ComputeOutline());
    ASSERT_TRUE(road.Build3D(&doc));
    // The same count as for a plain 3 m road. A zero-length segment has no direction, and dividing
    // by its length would put NaN into the positions, which the next check would catch.
    EXPECT_EQ(road.SectionVertices().size(), 24u);
    for (const rm::Vertex& v : road.SectionVertices()) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.z));

    CRoad dot({{1, 1}, {1, 1}}, 1.0f, "kostka01.jpg");
    EXPECT_FALSE(dot.ComputeOutline());
    EXPECT_FALSE(dot.Build3D(&doc));
    EXPECT_FALSE(dot.GetMesh().Mesh());
    // Even the road's own point is no hit, as there is no outline to be inside of.
    EXPECT_FALSE(dot.HitTest(1, 1));
}

TEST_F(RoadTest, HitsStrictlyInsideItsSectionsAndNearItsPointsWhenSelected) {
    CRoad road({{0, 0}, {4, 0}}, 1.0f, "");
    struct Case {
        float x, y;
        bool selected, hit;
    };
    const Case cases[] = {
        {2, 0, false, true},      {2, 0.49f, false, true},  {2, 0.5f, false, false},  // the edge is outside
        {4.2f, 0, false, false},  {4.9f, 0, true, true},  // within 10 pixels of the end point
        {5.1f, 0, true, false},   {0, 0.95f, true, true},  {0, 1.05f, true, false},
    };
    // Unselected, only the strip counts: half the width is 0.5, so 0.49 hits and 0.5 does not.
    // Selected, the end points gain a reach of about 1 m: 4.9 is 0.9 from the end at 4 and hits,
    // 5.1 is 1.1 away and misses.
    for (const Case& c : cases) {
        road.Select(c.selected);
        EXPECT_EQ(road.HitTest(c.x, c.y), c.hit) << c.x << " " << c.y << " selected " << c.selected;
    }
    // The last case left the road selected, so this shows that an inactive road is not hit even
    // then.
    road.SetActive(false);
    EXPECT_FALSE(road.HitTest(2, 0));
}

TEST_F(RoadTest, MissingPictureIsSaidOnceAndTheRoadStillStands) {
    CRoad first({{0, 0}, {3, 0}}, 1.0f, "nie-ma-takiej.jpg");
    CRoad second({{0, 2}, {3, 2}}, 1.0f, "nie-ma-takiej.jpg");
    ASSERT_TRUE(first.Build3D(&doc));
    ASSERT_TRUE(second.Build3D(&doc));
    // Both roads ask for the same missing name, yet one message is recorded; the second failure
    // stays silent.
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_FALSE(second.GetMesh().Mesh()->GetGroupTexture(0));
    // An empty name (an empty pavement folder) is no failure: the road stays plain.
    CRoad plain({{0, 4}, {3, 4}}, 1.0f, "");
    ASSERT_TRUE(plain.Build3D(&doc));
    EXPECT_EQ(messages.Calls().size(), 1u);

    CRoad paved({{0, 6}, {3, 6}}, 1.0f, "KOSTKA01.JPG");  // names are found whatever their case
    ASSERT_TRUE(paved.Build3D(&doc));
    const rm::TexturePtr texture = paved.GetMesh().Mesh()->GetGroupTexture(0);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->GetDecalTransparency());
}

TEST_F(RoadTest, FramesHangUnderTheSceneUntilRemoved) {
    // The scene may already hold children, so the counts are compared with this one.
    const size_t before = scene->GetChildren().size();
    CRoad road({{0, 0}, {3, 0}}, 1.0f, "");
    ASSERT_TRUE(road.Build3D(&doc));
    ASSERT_EQ(scene->GetChildren().size(), before + 1);
    EXPECT_EQ(scene->GetChildren().back()->GetAppData(), static_cast<std::uint32_t>(road.GetId()));
    road.Remove3D();
    EXPECT_EQ(scene->GetChildren().size(), before);
    // Removing the 3D part also clears the outline, so the road must be rebuilt before its edges
    // are read again.
    EXPECT_TRUE(road.GetLeftEdge().empty());
}

TEST_F(RoadTest, BlocksRoundTripForEveryFileVersion) {
    for (int version = 1; version <= 3; ++version) {
        g_fileVersion = version;
        CRoad saved({{-1.5f, 2}, {3, 2}, {3, 7.25f}}, 2.5f, "zwir01.jpg");
        saved.SetType(kTypeRoad);
        saved.SetLocked(true);
        saved.m_nGroupId = 4;
        projectfile::Lines lines;
        saved.Save(lines);
        ASSERT_EQ(lines.front(), "Object{");
        EXPECT_EQ(lines[1], "4 5");
        EXPECT_EQ(lines[2], "zwir01.jpg");
        // Older files end after the width.
        projectfile::Lines block(lines.begin() + 1, lines.end() - 1);
        // Cuts the lock and group lines. This relies on Save writing them whatever g_fileVersion
        // is; otherwise the width would be lost here.
        if (version < 3) block.resize(block.size() - 2);
        size_t pos = 1;
        ElementBlock element{doc, block, pos, kKindRoad, kTypeRoad};
        FindElementReader(kKindRoad)(element);
        ASSERT_EQ(doc.m_elements.GetCount(), 1) << version;
        auto* read = dynamic_cast<CRoad*>(doc.m_elements.GetAt(0));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetPoints(), saved.GetPoints());
        EXPECT_FLOAT_EQ(read->GetWidth(), 2.5f);
        EXPECT_EQ(read->GetTextureName(), "zwir01.jpg");
        EXPECT_EQ(read->IsLocked(), version == 3);
        EXPECT_EQ(read->m_nGroupId, version == 3 ? 4 : 0);
        // Read in, the road has its outline and mesh.
        EXPECT_EQ(read->GetLeftEdge().size(), 3u);
        ASSERT_TRUE(saved.Build3D(&doc));
        ASSERT_EQ(read->SectionVertices().size(), saved.SectionVertices().size());
        // The document must be empty again, or the count of 1 fails in the next round.
        doc.m_elements.RemoveAll();
    }
}

TEST_F(RoadTest, UndoRestoresAMovedPointTheDeletedRoadAndItsProperties) {
    CRoad road({{0, 0}, {4, 0}}, 1.0f, "kostka01.jpg");
    road.Rebuild();
    CElementState moved;
    road.GetState(moved, 1);
    // The test fills in the vertex and its old place itself; SetState with 1 puts that point back
    // and renews the outline, as no Rebuild follows.
    moved.m_nVertex = 1;
    moved.m_vertexPoint = {4, 0};
    road.MoveVertex(1, {8, 0});
    road.Rebuild();
    road.SetState(moved, 1);
    EXPECT_EQ(road.GetPoints(), (CPointFArray{{0, 0}, {4, 0}}));
    EXPECT_NEAR(road.GetRightEdge()[1].x, 4, 1e-6);
    moved.m_nVertex = 7;  // a point the road no longer has
    road.SetState(moved, 1);
    EXPECT_EQ(road.GetPoints(), (CPointFArray{{0, 0}, {4, 0}}));

    CElementState deleted;
    // State 3 is taken while the road is still active. Restoring it has to bring back the active
    // flag, the outline and the mesh, which the hit and mesh checks show.
    road.GetState(deleted, 3);
    road.SetActive(false);
    road.Remove3D();
    road.SetState(deleted, 3);
    EXPECT_TRUE(road.HitTest(2, 0));
    EXPECT_TRUE(road.GetMesh().Mesh());

    CElementState properties;
    road.GetState(properties, 7);
    road.SetWidth(3);
    road.SetTextureName("plyty01.jpg");
    road.SetPoints({{0, 0}, {1, 1}});
    road.Rebuild();
    road.SetState(properties, 7);
    EXPECT_FLOAT_EQ(road.GetWidth(), 1);
    EXPECT_EQ(road.GetTextureName(), "kostka01.jpg");
    EXPECT_EQ(road.GetPoints(), (CPointFArray{{0, 0}, {4, 0}}));
    // Half of the restored width 1; an outline left from width 3 would not pass here.
    EXPECT_NEAR(road.GetLeftEdge()[0].y, 0.5f, 1e-6);
}

}  // namespace
