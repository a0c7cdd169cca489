// The plant element without a window: its billboard, size and growth, placement on the
// terrain, plan circle, probe points and hit test, selection box and ground cover.
#include "PlanObjectFixture.h"

#include "platform/ui/MessageBox.h"
#include "../support/TestSupport.h"
#include "resources/Strings.h"

#include <cmath>

namespace planobject_test {
namespace {

// The record's width equals its height, but the plant's width comes from height times picture
// ratio: 2.0 and 0.5 give a mature width of 1.0. A number as ground-cover text makes a
// flat-picture plant, and the number is then the factor that sets how high the flat picture lies.
PlantRecord Record(float height, float ratio, const char* groundCover = "") {
    PlantRecord r;
    r.m_nId = 999;
    r.m_fHeight = height;
    r.m_fWidth = height;
    r.m_fPictureRatio = ratio;
    r.m_bSeasonalPictures = 1;
    r.m_strSeasonPicturesName = "test.bmp";
    r.m_strGroundCover = groundCover;
    return r;
}

// Growth 0 is passed because it leaves the size alone, so the vertices are still where the mesh
// builder put them. Half the mature 2.0 by 1.0 is the young size of 1.0 by 0.5.
TEST_F(PlanObjectTest, BillboardIsThreeCrossedQuadsAtTheYoungSize) {
    // As built, before any growth scales it.
    CPlanObject* plant = AddPlant(Record(2.0f, 0.5f), 0, 0, 0);
    ASSERT_TRUE(plant->m_pBillboard);
    const rm::Mesh::Group* quads = plant->m_pBillboard->GetGroup(plant->m_nQuadGroup);
    ASSERT_NE(quads, nullptr);
    ASSERT_EQ(quads->vertices.size(), 12u);
    // Four vertices and two triangles for each quad. The middle quad is wound the other way round
    // from the first and third.
    EXPECT_EQ(quads->indices, (std::vector<unsigned>{0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 8, 10, 9, 8, 11, 10}));
    // Half the young height and half the young width, as the mesh is centred on its origin: y runs
    // from -0.5 to 0.5 and the corners lie 0.25 from the axis.
    const float h = 0.5f, w = 0.25f;
    // Two opposite corners of each quad. The quads stand 3.14 / 3 apart, so the second has its
    // edges at 1.0466667 and that plus 3.14, and each normal is its quad's first angle plus 1.57.
    // The angles are built from 3.14 and not from a finer pi; at 60 degrees the difference is
    // larger than the 1e-5 tolerance.
    struct Case {
        int vertex;
        float angle, y, tu, tv, normal;
    } const cases[] = {
        {0, 0.0f, -h, 1, 0, 1.57f},          {2, 3.14f, h, 0, 1, 1.57f},
        {5, 4.1866667f, h, 1, 1, 2.6166667f}, {7, 1.0466667f, -h, 0, 0, 2.6166667f},
        {8, 2.0933334f, -h, 1, 0, 3.6633334f}, {10, 5.2333335f, h, 0, 1, 3.6633334f},
    };
    for (const Case& c : cases) {
        const rm::Vertex& v = quads->vertices[c.vertex];
        EXPECT_NEAR(v.position.x, w * std::cos(c.angle), 1e-5) << c.vertex;
        EXPECT_NEAR(v.position.z, w * std::sin(c.angle), 1e-5) << c.vertex;
        EXPECT_FLOAT_EQ(v.position.y, c.y) << c.vertex;
        EXPECT_EQ(v.tu, c.tu) << c.vertex;
        EXPECT_EQ(v.tv, c.tv) << c.vertex;
        EXPECT_NEAR(v.normal.x, std::cos(c.normal), 1e-5) << c.vertex;
        EXPECT_NEAR(v.normal.z, std::sin(c.normal), 1e-5) << c.vertex;
    }
    EXPECT_EQ(quads->quality, rm::RENDER_FLAT);
    // Record height 2.0 and picture ratio 0.5: 1.0 high and 0.5 wide at 20 %.
    plant->SetGrowth(20);
    EXPECT_NEAR(plant->GetSize().y, 1.0f, 1e-5);
    EXPECT_NEAR(plant->GetSize().x, 0.5f, 1e-3);
    // -1 marks a billboard that has no flat group, so the index must be checked before it is used
    // with GetGroup.
    EXPECT_EQ(plant->m_nFlatGroup, -1);

    // A flat-picture plant: the flat group lies at factor * W - H.
    CPlanObject* flat = AddPlant(Record(2.0f, 0.5f, "0.5"), 5, 5);
    // The text "0.5" has been read as a number, which gives kind 2. This plant has growth 20,
    // which is the young size, so its vertices can be compared with the same w and h.
    ASSERT_EQ(flat->m_nPlantKind, 2);
    const rm::Mesh::Group* across = flat->m_pBillboard->GetGroup(flat->m_nFlatGroup);
    ASSERT_NE(across, nullptr);
    ASSERT_EQ(across->vertices.size(), 4u);
    for (const rm::Vertex& v : across->vertices) {
        // 0.5 * 0.25 - 0.5 puts the flat picture at -0.375, a little above the foot of the quads
        // at -0.5.
        EXPECT_FLOAT_EQ(v.position.y, 0.5f * w - h);
        EXPECT_FLOAT_EQ(std::abs(v.position.x), w);
        EXPECT_EQ(v.normal, rm::Vector(0, 1, 0));
    }
    EXPECT_EQ(across->indices, (std::vector<unsigned>{0, 1, 2, 0, 2, 3}));
}

TEST_F(PlanObjectTest, GrowthScalesBetweenTheYoungAndTheMatureSize) {
    CPlanObject* plant = AddPlant(Record(2.0f, 0.5f), 0, 0);
    ASSERT_FLOAT_EQ(plant->m_fYoungHeight, 1.0f);
    ASSERT_FLOAT_EQ(plant->m_fMatureWidth, 1.0f);
    // Two straight lines meet at growth 20. Above it the size runs from young to mature: 60 is
    // halfway, so 1.0 becomes 1.5. Below it the young size shrinks in proportion: 10 gives 0.5 and
    // 1 gives 0.05. Growth 0 and 101 are out of range and keep what was there.
    struct Case {
        int growth;
        float height, width;  // expected; the last size stays for growth that changes nothing
    } const cases[] = {
        {100, 2.0f, 1.0f}, {20, 1.0f, 0.5f}, {10, 0.5f, 0.25f}, {0, 0.5f, 0.25f},
        {101, 0.5f, 0.25f}, {60, 1.5f, 0.75f}, {1, 0.05f, 0.025f},
    };
    // The order of the cases matters, since one plant goes through them all: 0 and 101 expect the
    // size that growth 10 left behind.
    for (const Case& c : cases) {
        plant->SetGrowth(c.growth);
        EXPECT_NEAR(plant->GetSize().y, c.height, 1e-5) << c.growth;
        EXPECT_NEAR(plant->GetSize().x, c.width, 1e-5) << c.growth;
        EXPECT_NEAR(plant->GetSize().z, c.width, 1e-5) << c.growth;
        // The mesh follows the size.
        const rm::Box box = plant->m_pBillboard->GetBox();
        EXPECT_NEAR(box.max.y - box.min.y, c.height, 1e-4) << c.growth;
    }
    EXPECT_EQ(plant->GetGrowth(), 1);

    // A lock makes SetGrowth do nothing, so the height stays at the 0.05 of growth 1.
    plant->SetLocked(true);
    plant->SetGrowth(100);
    EXPECT_NEAR(plant->GetSize().y, 0.05f, 1e-5);

    // Growth applies to plants only. The model gets a frame and nonzero heights, so a size change
    // would show if SetGrowth acted on it; it keeps the default growth of 20 and, having no mesh,
    // a zero size.
    CPlanObject model;
    model.SetType(kTypeModel);
    model.Create3DFrame();
    model.m_fYoungHeight = model.m_fMatureHeight = 1.0f;
    model.SetGrowth(50);
    EXPECT_EQ(model.GetGrowth(), 20);
    EXPECT_EQ(model.GetSize(), rm::Vector());
}

TEST_F(PlanObjectTest, StandsOnTheTerrainOrAtItsAbsoluteHeight) {
    // A hill of 2 m around the plot centre's node.
    for (int i = 60; i <= 67; ++i)
        for (int j = 60; j <= 67; ++j) doc.m_ppHeightGrid[i][j] = 500.0f;
    // The terrain takes the edited grid over here; the plants ask the terrain for their height, so
    // this has to come before they are placed. A grid value of 500 comes back as 5.0.
    terrain.UpdateHeights();
    // A corner well away from the hill, where the ground is 3.0. The position is the plant's
    // centre, so half of the young height of 1.0 is added to the ground.
    CPlanObject* plant = AddPlant(Record(2.0f, 0.5f), -20, -20);
    EXPECT_NEAR(plant->GetPosition().y, 3.0f + 0.5f, 1e-4);
    plant->SetPosition(0, 0);
    float ground = 0;
    // The height is the middle argument, an output between x and z, and the return value tells
    // whether the point is on the terrain.
    ASSERT_TRUE(terrain.GetHeightAt(0, ground, 0));
    EXPECT_NEAR(ground, 5.0f, 1e-4);
    EXPECT_NEAR(plant->GetPosition().y, ground + 0.5f, 1e-4);
    // The plan extent is half the young width of 0.5 to either side of the centre, and it has
    // followed the move.
    EXPECT_FLOAT_EQ(plant->m_planExtent[0], -0.25f);
    EXPECT_FLOAT_EQ(plant->m_planExtent[3], 0.25f);

    // The elevation comes with Update3D; outside the plot the height stays.
    plant->m_fElevation = 0.3f;
    plant->Update3D();
    EXPECT_NEAR(plant->GetPosition().y, ground + 0.8f, 1e-4);
    plant->SetPosition(10000, 10000);
    EXPECT_NEAR(plant->GetPosition().y, ground + 0.8f, 1e-4);
    EXPECT_FLOAT_EQ(plant->GetPosition().x, 10000);

    // The absolute height counts from the base level of 3.0, not from the hilltop of 5.0 under the
    // plant, and the elevation of 0.3 set above is left out: 3.0 + 1.5 + 0.5 = 5.0. Update3D must
    // come to the same result.
    plant->m_bAbsoluteHeight = true;
    plant->m_fAbsoluteHeight = 1.5f;
    plant->SetPosition(0, 0);
    EXPECT_NEAR(plant->GetPosition().y, 3.0f + 1.5f + 0.5f, 1e-5);
    plant->Update3D();
    EXPECT_NEAR(plant->GetPosition().y, 3.0f + 1.5f + 0.5f, 1e-5);

    // The lock turns away all three setters, so the earlier position, the default orientation
    // along z and the young height of 1.0 remain.
    plant->SetLocked(true);
    plant->SetPosition(3, 3);
    plant->SetOrientation({1, 0, 0});
    plant->SetSize(4, 4, 4);
    EXPECT_FLOAT_EQ(plant->GetPosition().x, 0.0f);
    EXPECT_NEAR(plant->GetOrientation().z, 1.0f, 1e-6);
    EXPECT_NEAR(plant->GetSize().y, 1.0f, 1e-5);
}

// The number of probe points goes up in steps with the circle's size. At 10 pixels a metre the
// steps are at a radius of 4 pixels (width 0.8) and of 30 pixels (width 6.0), and the limit itself
// already belongs to the larger set.
TEST_F(PlanObjectTest, PlanCircleProbePointsAndHits) {
    CPlanObject* plant = AddPlant(Record(2.0f, 0.5f), 0, 0);
    struct Case {
        float width;
        size_t probes;
    } const cases[] = {{0.6f, 1}, {0.79f, 1}, {0.8f, 4}, {2.0f, 4}, {5.9f, 4}, {6.0f, 16}, {8.0f, 16}};
    for (const Case& c : cases) {
        plant->SetSize(c.width, 1.0f, c.width);
        plant->SetPosition(0, 0);
        EXPECT_EQ(plant->m_probePoints.size(), c.probes) << c.width;
    }
    plant->SetSize(2.0f, 1.0f, 2.0f);  // radius 10 pixels around (250, 250)
    plant->SetPosition(0, 0);
    // The four diagonal points: 10 * 0.707 is 7.07, so they lie 7 pixels from the centre on both
    // axes. They start at the top left and go by the bottom left round to the top right.
    EXPECT_EQ(plant->m_probePoints,
              (std::vector<wxPoint>{{243, 243}, {243, 257}, {257, 257}, {257, 243}}));
    EXPECT_EQ(plant->m_rcPixel.left, 240);
    EXPECT_EQ(plant->m_rcPixel.bottom, 260);
    EXPECT_EQ(plant->GetPlanPoint(), wxPoint(250, 250));

    plant->SetSize(8.0f, 1.0f, 8.0f);  // radius 40: the four, the axes, then two more groups
    plant->SetPosition(0, 0);
    ASSERT_EQ(plant->m_probePoints.size(), 16u);
    // Points 4 to 7 begin with the left and the lower axis point at the full radius. The later
    // ones fill the gaps: offsets of 15 and 36 pixels are about 22.5 degrees off an axis, between
    // an axis point and a diagonal one.
    EXPECT_EQ(plant->m_probePoints[4], wxPoint(210, 250));
    EXPECT_EQ(plant->m_probePoints[5], wxPoint(250, 290));
    EXPECT_EQ(plant->m_probePoints[8], wxPoint(235, 214));
    EXPECT_EQ(plant->m_probePoints[15], wxPoint(286, 235));

    // A plant far smaller than 2 pixels is still hit within 2 pixels (0.2 m) of its centre.
    plant->SetSize(0.05f, 1.0f, 0.05f);
    // The test is made for each axis on its own, so the hit area is a square: this point is about
    // 0.24 from the centre, yet both its offsets are under 0.2. The same goes for (0.99, 0.99)
    // with a half width of 1.0.
    EXPECT_TRUE(plant->HitTest(0.15f, -0.19f));
    EXPECT_FALSE(plant->HitTest(0.25f, 0.0f));
    plant->SetSize(2.0f, 1.0f, 2.0f);
    EXPECT_TRUE(plant->HitTest(0.99f, 0.99f));
    EXPECT_FALSE(plant->HitTest(1.01f, 0.0f));
    // Only the centre counts, and a centre on the rectangle's edge is inside. The next rectangle
    // overlaps the plant but begins 0.1 beyond its centre, so it misses.
    EXPECT_TRUE(plant->IsInRect(-1, -1, 0, 0));
    EXPECT_FALSE(plant->IsInRect(0.1f, -1, 1, 1));
    plant->SetActive(false);
    EXPECT_FALSE(plant->HitTest(0, 0));
    EXPECT_FALSE(plant->IsInRect(-1, -1, 1, 1));
}

TEST_F(PlanObjectTest, SelectionBoxComesAndGoesWithTheSelection) {
    CPlanObject* plant = AddPlant(Record(3.0f, 1.0f), 0, 0);
    plant->Select(true);
    ASSERT_TRUE(plant->IsSelected());
    ASSERT_TRUE(plant->HasSelectionBox());
    const rm::FramePtr holder = plant->GetVisualFrame();
    ASSERT_EQ(holder->GetChildren().size(), 1u);
    const rm::FramePtr box = holder->GetChildren().front();
    // Rendered but not pickable, so that a ray goes through the selection box and finds what is
    // behind it.
    EXPECT_EQ(box->GetTraversalOptions(), rm::FRAME_RENDERENABLE);
    ASSERT_EQ(box->GetVisuals().size(), 1u);
    const auto builder = std::dynamic_pointer_cast<rm::MeshBuilder>(box->GetVisuals().front());
    ASSERT_TRUE(builder);
    // One prism for each of the 12 edges of the box, with six faces and six vertices apiece.
    EXPECT_EQ(builder->GetFaceCount(), 12u * 6u);
    EXPECT_EQ(builder->GetVertexCount(), 12u * 6u);
    // The prisms stand out of the box by its diagonal / 60.
    const rm::Box model = plant->m_modelBox, frame = builder->GetBox();
    const float r = rm::Length(model.max - model.min) / 60;
    EXPECT_NEAR(frame.max.y - model.max.y, r, 1e-4);
    // Sideways the overhang is only bounded, between half of r and r, because a prism's corners
    // need not point straight along x.
    EXPECT_GT(model.min.x - frame.min.x, 0.5f * r);
    EXPECT_LE(model.min.x - frame.min.x, r + 1e-5f);

    // Resizing takes the box away, and with it the selection.
    plant->SetGrowth(50);
    EXPECT_FALSE(plant->IsSelected());
    EXPECT_FALSE(plant->HasSelectionBox());
    EXPECT_TRUE(holder->GetChildren().empty());

    // A locked plant refuses the selection. After unlocking, the same plant takes it again, and
    // deselecting removes the box frame from the holder.
    plant->SetLocked(true);
    plant->Select(true);
    EXPECT_FALSE(plant->IsSelected());
    plant->SetLocked(false);
    plant->Select(true);
    plant->Select(false);
    EXPECT_FALSE(plant->IsSelected());
    EXPECT_TRUE(holder->GetChildren().empty());

    // Without a 3D frame the element is selected and deselected all the same.
    CPlanObject bare;
    bare.SetType(kTypePlant);
    bare.Select(true);
    EXPECT_TRUE(bare.IsSelected());
    bare.Select(false);
    EXPECT_FALSE(bare.IsSelected());
}

TEST_F(PlanObjectTest, FramesCarryTheIdForPickingAndLeaveWithRemove3D) {
    CPlanObject* plant = AddPlant(Record(2.0f, 0.5f), 1, 2);
    // A pointer of the test's own keeps the frame alive, so its parent can still be checked once
    // Remove3D has dropped the plant's pointer.
    const rm::FramePtr frame = plant->m_pFrame;
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetParent().get(), scene.get());
    EXPECT_EQ(frame->GetAppData(), static_cast<std::uint32_t>(plant->GetId()));
    // Both frames carry the id, as the innermost frame of a pick is the one that is read to find
    // the element.
    EXPECT_EQ(plant->GetVisualFrame()->GetAppData(), static_cast<std::uint32_t>(plant->GetId()));
    EXPECT_EQ(frame->GetTraversalOptions(), rm::FRAME_RENDERENABLE | rm::FRAME_PICKENABLE);
    plant->SetPickable(false);
    EXPECT_EQ(frame->GetTraversalOptions(), rm::FRAME_RENDERENABLE);
    plant->SetPickable(true);

    // A ray along the plot's length finds the plant's pictures.
    const float y = plant->GetPosition().y;
    // The direction comes first, then the origin. The ray starts at z = -20 with the plant's own x
    // and the height of its centre, 0.5 above the flat ground, so it meets the quads and not the
    // terrain.
    const rm::PickArray picks = scene->RayPick(nullptr, rm::Ray{{0, 0, 1}, {1, y, -20}});
    ASSERT_FALSE(picks.empty());
    EXPECT_EQ(picks.front().frames.back()->GetAppData(), static_cast<std::uint32_t>(plant->GetId()));

    plant->Remove3D();
    EXPECT_FALSE(plant->m_pFrame);
    EXPECT_EQ(frame->GetParent(), nullptr);
    EXPECT_TRUE(plant->m_textureNames.empty());
    EXPECT_EQ(plant->GetPosition(), rm::Vector());
}

TEST_F(PlanObjectTest, GroundCoverWithoutItsPrototypeSaysSoOnceAndStandsAsPictures) {
    // An objects folder without the ground-cover model.
    testing_support::TempDir objects;
    g_strObjectsFolder = wxString::FromUTF8(objects.Path().string());
    ui::MessageCapture messages;
    CPlanObject* ivy = AddPlant(Species(kIvy), 0, 0);
    CPlanObject* second = AddPlant(Species(kIvy), 2, 0);
    // One message for two plants: the failed load is remembered, and the second plant does not try
    // again.
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Nie odnaleziono obiektu \"Bodendecker\".")));
    EXPECT_EQ(CPlanObject::GetGroundCoverPrototype(), nullptr);
    for (CPlanObject* plant : {ivy, second}) {
        // The kind stays ground cover although the plant is shown with quads. Its young and mature
        // widths are equal, so growth does not widen it.
        EXPECT_EQ(plant->m_nPlantKind, 1);
        EXPECT_FLOAT_EQ(plant->m_fYoungWidth, 1.0f);
        EXPECT_FLOAT_EQ(plant->m_fMatureWidth, 1.0f);
        ASSERT_TRUE(plant->m_pBillboard);
        EXPECT_NEAR(plant->GetSize().x, 1.0f, 1e-3);
    }

    // A new scene tries again.
    CPlanObject::DeleteGroundCoverPrototype();
    AddPlant(Species(kIvy), 4, 0);
    EXPECT_EQ(messages.Calls().size(), 2u);
}

TEST_F(PlanObjectTest, AGroundCoverPlantClonesThePrototypesMesh) {
    testing_support::TempDir objects;
    // The loader here reads nothing, so the packed prototype need not unpack.
    objects.Write("GRZADKA_opt.wrc", "#VRML V2.0 utf8\n");
    g_strObjectsFolder = wxString::FromUTF8(objects.Path().string());
    int loads = 0;
    // The hook stands in for the file reader. It is asked for the .wrl name although the folder
    // holds the packed .wrc, and it has to leave the element with a frame, a visual and a bounding
    // box, in that order.
    CPlanObject::SetModelLoader([&loads](CPlanObject& element, const wxString&, const wxString& file) {
        ++loads;
        EXPECT_EQ(file, "GRZADKA_opt.wrl");
        element.Create3DFrame();
        auto builder = std::make_shared<rm::MeshBuilder>();
        const rm::Vector corners[4] = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
        // A face list: the corner count 4, the four corner indices, and a 0 that ends the list.
        const unsigned faces[] = {4, 0, 1, 2, 3, 0};
        builder->AddFaces(4, corners, 0, nullptr, faces);
        element.GetVisualFrame()->AddVisual(builder);
        element.UpdateBoundingBox();
        return true;
    });
    ui::MessageCapture messages;
    CPlanObject* ivy = AddPlant(Species(kIvy), 1, 1);
    // The loader is static and its lambda refers to the local counter, so it is taken out before
    // the first ASSERT could leave the test and let it outlive that counter.
    CPlanObject::SetModelLoader(nullptr);
    const CPlanObject* prototype = CPlanObject::GetGroundCoverPrototype();
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(loads, 1);
    // The prototype is an element of its own, kept out of the way: inactive, so it answers no hit
    // test, and parked at x = 10000, far outside the plot.
    EXPECT_FALSE(prototype->m_bActive);
    EXPECT_FLOAT_EQ(prototype->GetPosition().x, 10000.0f);
    EXPECT_FALSE(ivy->m_pBillboard);
    ASSERT_TRUE(ivy->m_pTexturedMesh);
    // The plant holds a mesh object of its own, not the prototype's, so a change to one mesh does
    // not reach the other.
    EXPECT_NE(ivy->m_pTexturedMesh, prototype->GetVisualFrame()->GetVisuals().front());
    EXPECT_EQ(ivy->m_strModelPath, "GRZADKA_opt.wrc");
    EXPECT_TRUE(messages.Calls().empty());
}

}  // namespace
}  // namespace planobject_test
