// What a render makes on the CPU: lighting numbers, fog, transparency order, culling; and
// picking along a ray.
#include "platform/rm/Lighting.h"
#include "platform/rm/Root.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A square of side 2 at depth z, facing a camera at the origin that looks along +z.
rm::MeshPtr Square(float z, const rm::Vector& normal = {0, 0, -1}) {
    auto mesh = std::make_shared<rm::Mesh>();
    // Both triangles start at corner 0, which the flat shading test depends on.
    const unsigned faces[] = {0, 1, 2, 0, 2, 3};
    const int g = mesh->AddGroup(4, 2, 3, faces);
    rm::Vertex v[4];
    const rm::Vector p[4] = {{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = p[i];
        // Stored as given, even when it does not match the face's geometry, so a test can pick any
        // angle to the light without turning the square.
        v[i].normal = normal;
    }
    mesh->SetVertices(g, 0, 4, v);
    return mesh;
}

// The device is created without a canvas, so nothing is drawn here: the tests call Prepare on the
// viewport and inspect the draw list it returns. Scene, camera, device and viewport are each
// initialised from members above them, so their order must stay.
class RmScene : public ::testing::Test {
protected:
    rm::Root root;
    rm::FramePtr scene = root.CreateFrame(nullptr);
    rm::FramePtr camera = root.CreateFrame(scene);
    rm::DevicePtr device = root.CreateDevice(nullptr, 64, 64);
    rm::ViewportPtr view = root.CreateViewport(device, camera, 0, 0, 64, 64);

    // The sun's direction comes from its frame's orientation, not from the light itself.
    void AddDaylight() {
        scene->AddLight(root.CreateLightRGB(rm::LIGHT_AMBIENT, 0.8f, 0.8f, 0.8f));
        auto sun = root.CreateFrame(scene);
        sun->SetOrientation(scene, 0.5f, -1.0f, 1.0f, 0, 1.0f, 0);
        sun->AddLight(root.CreateLightRGB(rm::LIGHT_DIRECTIONAL, 0.3f, 0.3f, 0.3f));
    }
    // The frame stays at the scene's origin, so the mesh's own z is its depth. Callers keep the
    // returned frame to move, hide or remove the visual.
    rm::FramePtr Show(const rm::VisualPtr& visual) {
        auto f = root.CreateFrame(scene);
        f->AddVisual(visual);
        return f;
    }
    // The result refers into the list, so the caller must keep the list in a variable while using
    // it. With no opaque batch, at() throws and the test fails instead of reading out of bounds.
    const rm::DrawVertex& FirstVertex(const rm::DrawList& list) {
        EXPECT_FALSE(list.opaque.empty());
        return list.opaque.at(0).vertices.at(0);
    }
};

TEST_F(RmScene, AmbientPlusDirectionalLightOnAKnownNormal) {
    AddDaylight();
    // N . -L for the sun's direction (1/3, -2/3, 2/3): 1/3 for a normal along -x, 2/3 for +y.
    struct Case {
        rm::Vector normal;
        rm::Quality quality;
        float expected;
    } cases[] = {
        {{-1, 0, 0}, rm::RENDER_GOURAUD, 0.8f + 0.3f / 3},
        {{0, 1, 0}, rm::RENDER_GOURAUD, 1.0f},
        {{1, 0, 0}, rm::RENDER_FLAT, 0.8f},  // facing away: ambient only
        {{-1, 0, 0}, rm::RENDER_UNLITFLAT, 1.0f},  // unlit: the colour as it is
    };
    for (const Case& c : cases) {
        auto mesh = Square(5, c.normal);
        mesh->SetGroupQuality(0, c.quality);
        auto f = Show(mesh);
        const rm::DrawList list = view->Prepare(*scene);
        const rm::DrawVertex& v = FirstVertex(list);
        // The expected value goes through the same ToByte conversion, so both sides round alike.
        // For a normal along -x it is 0.8 + 0.3 / 3 = 0.9.
        EXPECT_EQ(v.rgba[0], rm::ToByte(c.expected)) << c.normal.x << " " << c.normal.y;
        EXPECT_EQ(v.rgba[3], 255);
        // Takes the square out again, so that the first vertex in the next round belongs to the
        // next case.
        scene->DeleteChild(f);
    }
}

TEST_F(RmScene, FlatShadingLightsTheFaceWithItsFirstVertex) {
    AddDaylight();
    auto mesh = Square(5, {0, 1, 0});
    mesh->SetGroupQuality(0, rm::RENDER_FLAT);
    mesh->SetGroupColorRGB(0, 0.5f, 0.5f, 0.5f);
    auto* group = mesh->GetGroup(0);
    // Corner 0 now receives 0.9 while the other three would receive 1.0. Both triangles begin with
    // it, so this one normal decides the light of the whole square.
    group->vertices[0].normal = {-1, 0, 0};
    Show(mesh);
    const rm::DrawList list = view->Prepare(*scene);
    const auto& vertices = list.opaque.at(0).vertices;
    // Vertices are not shared in the draw list: two triangles give six.
    ASSERT_EQ(vertices.size(), 6u);
    // Grey 0.5 times the first corner's 0.9 gives 0.45; any vertex lit by its own normal would
    // give 0.5.
    for (const rm::DrawVertex& v : vertices) EXPECT_EQ(v.rgba[1], rm::ToByte(0.5f * 0.9f));
}

TEST_F(RmScene, SpotLightWithUmbraPenumbraAndAttenuation) {
    auto mesh = Square(5, {0, 0, -1});
    Show(mesh);
    auto lamp = root.CreateFrame(scene);
    lamp->SetPosition(scene, 0, 0, 3);  // 2 m in front of the square's centre
    lamp->SetOrientation(scene, 0, 0, 1, 0, 1, 0);
    auto spot = root.CreateLightRGB(rm::LIGHT_SPOT, 1, 1, 1);
    spot->SetUmbra(2.0f);
    spot->SetPenumbra(3.0f);
    // The constant term divides the light, so 2 halves it at any distance.
    spot->SetConstantAttenuation(2.0f);
    lamp->AddLight(spot);
    rm::Lighting lighting;
    // Collect finds the lights in the tree and Prepare readies them; both come before the first
    // call of Diffuse.
    lighting.Collect(*scene);
    lighting.Prepare(rm::Matrix(), {});
    // Straight ahead: full cone, attenuation 1 / 2, N . L = 1.
    EXPECT_NEAR(lighting.Diffuse({0, 0, 5}, {0, 0, -1}).r, 0.5f, 1e-5f);
    // Outside the penumbra (half angle 1.5 rad): nothing; a face turned away: nothing.
    EXPECT_EQ(lighting.Diffuse({10, 0, 3.1f}, {-1, 0, 0}).r, 0.0f);
    // The normal points away from the lamp, and the negative cosine counts as zero, not as
    // negative light.
    EXPECT_EQ(lighting.Diffuse({0, 0, 5}, {0, 0, 1}).r, 0.0f);
    // The penumbra shrinks first, to 2, and the umbra then to 1, so the inner cone is never wider
    // than the outer one.
    spot->SetPenumbra(2.0f);
    spot->SetUmbra(1.0f);
    lighting.Collect(*scene);
    lighting.Prepare(rm::Matrix(), {});
    // 45 degrees off axis lies between umbra (0.5) and penumbra (1.0) half angles.
    const float between = lighting.Diffuse({2, 0, 5}, {-1, 0, 0}).r;
    // The point is offset (2, 0, 2) from the lamp, 0.785 rad off axis. In the full cone it would
    // get 0.5 x cos 45 degrees, about 0.354; the falloff between the cones must bring it below
    // that without reaching zero.
    EXPECT_GT(between, 0.0f);
    EXPECT_LT(between, 0.5f * std::sqrt(0.5f));
}

TEST_F(RmScene, LightsAreFoundWhereverTheyAreAddedMovedOrRemoved) {
    rm::Lighting lighting;
    // The same Lighting object collects again for each count, so lights that have left the scene
    // must drop out of it.
    auto count = [&] {
        lighting.Collect(*scene);
        return lighting.LightCount();
    };
    EXPECT_EQ(count(), 0u);
    auto lamp = root.CreateFrame(root.CreateFrame(scene));
    auto bulb = root.CreateLightRGB(rm::LIGHT_POINT, 1, 1, 1);
    lamp->AddLight(bulb);
    EXPECT_EQ(count(), 1u);
    auto aside = root.CreateFrame(nullptr);
    // Adding a frame to a new parent takes it away from the old one, so the lamp leaves the scene
    // along with its parent.
    aside->AddChild(lamp->GetParent());
    EXPECT_EQ(count(), 0u);
    // The lamp is now four levels below the scene and must still be found.
    root.CreateFrame(scene)->AddChild(aside);
    EXPECT_EQ(count(), 1u);
    lamp->AddLight(root.CreateLightRGB(rm::LIGHT_DIRECTIONAL, 1, 1, 1));
    EXPECT_EQ(count(), 2u);
    EXPECT_TRUE(lamp->DeleteLight(bulb));
    // The bulb is already gone, so a second removal reports failure and leaves the other light
    // alone.
    EXPECT_FALSE(lamp->DeleteLight(bulb));
    EXPECT_EQ(count(), 1u);
}

TEST_F(RmScene, FogComesFromTheSceneFrame) {
    Show(Square(5));
    EXPECT_FALSE(view->Prepare(*scene).fog.enabled);
    scene->SetSceneFogEnable(true);
    scene->SetSceneFogMethod(rm::FOGMETHOD_ANY);
    scene->SetSceneFogParams(0.0f, 40.0f, 0.0f);
    scene->SetSceneFogColor(0xFFEBEBEB);
    const rm::DrawList list = view->Prepare(*scene);
    EXPECT_TRUE(list.fog.enabled);
    // No mode was set, so this is the default.
    EXPECT_EQ(list.fog.mode, rm::FOG_LINEAR);
    EXPECT_EQ(list.fog.start, 0.0f);
    EXPECT_EQ(list.fog.end, 40.0f);
    EXPECT_EQ(list.fog.color, 0xFFEBEBEBu);
    scene->SetSceneFogEnable(false);
    EXPECT_FALSE(view->Prepare(*scene).fog.enabled);
}

TEST_F(RmScene, FrameMaterialModeDrawsInTheFrameColourUntextured) {
    auto mesh = Square(5);
    // A white texel and unlit quality leave the colour untouched, so the result shows directly
    // which colour was chosen.
    std::uint32_t px = 0xFFFFFFFF;
    rm::Image image{1, 1, &px};
    mesh->SetGroupTexture(0, root.CreateTexture(image));
    mesh->SetGroupQuality(0, rm::RENDER_UNLITFLAT);
    auto f = Show(mesh);
    f->SetColor(0xFF808080);
    // By default the mesh keeps its own texture even though the frame has a colour.
    EXPECT_NE(view->Prepare(*scene).opaque.at(0).texture, nullptr);
    f->SetMaterialMode(rm::MATERIAL_FROMFRAME);
    const rm::DrawList list = view->Prepare(*scene);
    EXPECT_EQ(list.opaque.at(0).texture, nullptr);
    EXPECT_EQ(list.opaque.at(0).vertices[0].rgba[0], 0x80);
}

TEST_F(RmScene, BlendedFacesFollowTheOpaqueOnesBackToFront) {
    device->SetRenderMode(rm::RENDERMODE_BLENDEDTRANSPARENCY | rm::RENDERMODE_SORTEDTRANSPARENCY |
                          rm::RENDERMODE_DISABLESORTEDALPHAZWRITE);
    auto nearGlass = Square(4);
    auto farGlass = Square(8);
    nearGlass->SetGroupColor(0, 0x80FF0000);
    farGlass->SetGroupColor(0, 0x800000FF);
    nearGlass->SetQuality(rm::RENDER_UNLITFLAT);
    farGlass->SetQuality(rm::RENDER_UNLITFLAT);
    // Added near, opaque, far, so drawing in scene order would put the near glass before the far
    // one.
    Show(nearGlass);
    Show(Square(6));  // opaque
    Show(farGlass);
    rm::DrawList list = view->Prepare(*scene);
    ASSERT_EQ(list.opaque.size(), 1u);
    // One run of untextured faces: the far, blue square's two triangles first.
    ASSERT_EQ(list.blended.size(), 1u);
    // Two squares of two triangles make 12 vertices: 0 to 5 are the far square and 6 to 11 the
    // near one.
    ASSERT_EQ(list.blended[0].vertices.size(), 12u);
    EXPECT_EQ(list.blended[0].vertices[0].rgba[2], 255);
    EXPECT_EQ(list.blended[0].vertices[6].rgba[0], 255);
    EXPECT_FALSE(list.depthWriteForBlended);
    // Without sorting they keep the scene order; without blending they are opaque.
    device->SetRenderMode(rm::RENDERMODE_BLENDEDTRANSPARENCY);
    list = view->Prepare(*scene);
    // The near, red square comes first again because it was added first.
    EXPECT_EQ(list.blended[0].vertices[0].rgba[0], 255);
    // With blending off the alpha of 0x80 no longer sends a face to the blended batches.
    device->SetRenderMode(0);
    list = view->Prepare(*scene);
    EXPECT_TRUE(list.blended.empty());
}

TEST_F(RmScene, VisualsOutsideTheViewAreCulledAndRenderDisabledFramesSkipped) {
    view->SetBack(50.0f);
    Show(Square(5));
    Show(Square(-5));   // behind the camera
    Show(Square(80));   // beyond the back plane
    auto side = Show(Square(5));
    side->SetPosition(scene, 40, 0, 0);  // far to the right
    auto hidden = Show(Square(5));
    // Pickable but not renderable.
    hidden->SetTraversalOptions(rm::FRAME_PICKENABLE);
    const rm::DrawList list = view->Prepare(*scene);
    EXPECT_EQ(list.stats.visuals, 1u);
    // Of the five squares one is drawn and three are culled; the hidden one appears in neither
    // count because its frame is skipped before the view test.
    EXPECT_EQ(list.stats.culled, 3u);
    EXPECT_EQ(list.stats.triangles, 2u);
}

TEST(RmPick, NearestFirstSkipsPickDisabledSubtreesAndHitsBothFaces) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto element = root.CreateFrame(scene);
    // The application data values are tags by which the hits below are recognised.
    element->SetAppData(7);
    auto holder = root.CreateFrame(element);
    auto nearMesh = Square(5);
    nearMesh->SetAppData(70);
    holder->AddVisual(nearMesh);
    // Faces away from the ray: still hit.
    auto farFrame = root.CreateFrame(scene);
    farFrame->AddVisual(Square(15, {0, 0, 1}));
    farFrame->GetVisuals()[0]->SetAppData(15);
    // A selection box: its whole subtree is skipped.
    auto box = root.CreateFrame(scene);
    // Renderable but not pickable. The square below it is at z = 10, between the other two, and
    // would be the second hit if it were not skipped.
    box->SetTraversalOptions(rm::FRAME_RENDERENABLE);
    auto inside = root.CreateFrame(box);
    inside->AddVisual(Square(10));

    // A ray is a direction followed by a starting point. The direction has length 2, so z = 5 is
    // reached after 2.5 steps, yet the distance must be 5. The start lies off the diagonal shared
    // by each square's two triangles.
    const rm::PickArray hits = scene->RayPick(nullptr, {{0, 0, 2}, {0.2f, 0.1f, 0}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].visual->GetAppData(), 70u);
    EXPECT_NEAR(hits[0].distance, 5.0f, 1e-4f);  // in world units, not ray steps
    // The path runs from the scene down to the frame that holds the visual: scene, element,
    // holder.
    ASSERT_EQ(hits[0].frames.size(), 3u);
    EXPECT_EQ(hits[0].frames.front(), scene);
    EXPECT_EQ(hits[0].frames.back(), holder);
    EXPECT_EQ(hits[0].frames[1]->GetAppData(), 7u);
    EXPECT_EQ(hits[1].visual->GetAppData(), 15u);
    EXPECT_NEAR(hits[1].position.z, 15.0f, 1e-4f);
    // A moved frame is picked where it stands; a miss gives nothing.
    element->SetPosition(scene, 100, 0, 0);
    // The near square has moved away with its ancestor, which leaves the far one. This ray passes
    // through the centre, on the edge between two triangles, and still counts as a single hit.
    EXPECT_EQ(scene->RayPick(nullptr, {{0, 0, 1}, {0, 0, 0}}).size(), 1u);
    // Straight up from the origin, parallel to the squares, so it meets none.
    EXPECT_TRUE(scene->RayPick(nullptr, {{0, 1, 0}, {0, 0, 0}}).empty());
}

TEST(RmPick, RayGivenInTheCameraFrame) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto camera = root.CreateFrame(scene);
    camera->SetPosition(scene, -10, 0, 5);
    // The camera's own z axis now points along the scene's +x, so the ray below travels from x =
    // -10 towards the square at x = 0.
    camera->SetOrientation(scene, 1, 0, 0, 0, 1, 0);
    auto target = root.CreateFrame(scene);
    target->AddVisual(Square(0, {0, 0, -1}));
    target->SetOrientation(scene, 1, 0, 0, 0, 1, 0);  // the square now stands across x = 0
    target->SetPosition(scene, 0, 0, 5);
    const rm::PickArray hits = scene->RayPick(camera, {{0, 0, 1}, {0, 0, 0}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 10.0f, 1e-4f);
    // The hit position is in the camera's frame, where it is 10 ahead; in the scene's coordinates
    // its z would be 5.
    EXPECT_NEAR(hits[0].position.z, 10.0f, 1e-4f);
}

}  // namespace
