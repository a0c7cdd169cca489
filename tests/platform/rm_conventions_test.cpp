// The conventions the scene code relies on: handedness, rotation sign, orientation, matrix
// layout, projection and its inverse, move callbacks.
#include "platform/d3dx/D3DXMath.h"
#include "platform/rm/Root.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kTol = 1e-4f;

void ExpectNear(const rm::Vector& v, float x, float y, float z, float tol = kTol) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(RmConventions, DomeTurnedAboutXLandsWhereTheSkyCameraStands) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto sky = root.CreateFrame(scene);
    sky->SetPosition(scene, 0.0f, -3.0f, 0.0f);
    sky->AddRotation(rm::COMBINE_REPLACE, 1.0f, 0.0f, 0.0f, -1.57f);
    // The dome mesh is moved by (15000, 15000, 0) in its own coordinates.
    const rm::Vector centre = sky->Transform({15000.0f, 15000.0f, 0.0f});
    EXPECT_NEAR(centre.x, 15000.0f, 0.01f);
    EXPECT_NEAR(centre.z, -15000.0f, 0.01f);
    // 1.57 is not quite a right angle: the centre ends 15000 cos 1.57 above the frame.
    EXPECT_NEAR(centre.y, -3.0f + 15000.0f * std::cos(1.57f), 0.01f);
    // Replacing keeps the position; a second replace does not add up.
    sky->AddRotation(rm::COMBINE_REPLACE, 1.0f, 0.0f, 0.0f, -1.57f);
    ExpectNear(sky->GetPosition(scene), 0, -3, 0);
    EXPECT_NEAR(sky->Transform({15000.0f, 15000.0f, 0.0f}).z, -15000.0f, 0.01f);
}

TEST(RmConventions, RotationCombinesBeforeAndAfter) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto f = root.CreateFrame(scene);
    f->SetPosition(scene, 2, 0, 0);
    // Before: about the frame's own axis, the position stays.
    f->AddRotation(rm::COMBINE_BEFORE, 0, 1, 0, 1.5707964f);
    ExpectNear(f->GetPosition(scene), 2, 0, 0);
    // About y by +90 degrees the local x axis turns to -z.
    ExpectNear(f->GetTransform().Row(0), 0, 0, -1);
    // After: about the parent's axis, so the position turns as well.
    f->AddRotation(rm::COMBINE_AFTER, 0, 1, 0, 1.5707964f);
    ExpectNear(f->GetPosition(scene), 0, 0, -2);
}

TEST(RmConventions, OrientationFromDirectionAndUp) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto f = root.CreateFrame(scene);
    f->SetPosition(scene, 1, 2, 3);
    struct Case {
        rm::Vector dir, up, x, y, z;
    } cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        // Facing +x the right hand points to -z in a left-handed world.
        {{2, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        // An unnormalised direction with up not perpendicular (the directional light's).
        {{0.5f, -1, 1}, {0, 1, 0}, {2.0f / std::sqrt(5.0f), 0, -1.0f / std::sqrt(5.0f)},
         {0.2981424f, 0.745356f, 0.5962848f}, {1.0f / 3, -2.0f / 3, 2.0f / 3}},
        // Looking down with up along x (the lamp's light).
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        f->SetOrientation(scene, c.dir.x, c.dir.y, c.dir.z, c.up.x, c.up.y, c.up.z);
        const rm::Matrix& m = f->GetTransform();
        ExpectNear(m.Row(0), c.x.x, c.x.y, c.x.z);
        ExpectNear(m.Row(1), c.y.x, c.y.y, c.y.z);
        ExpectNear(m.Row(2), c.z.x, c.z.y, c.z.z);
        ExpectNear(m.Row(3), 1, 2, 3);  // the position stays
        rm::Vector dir, up;
        f->GetOrientation(scene, dir, up);
        ExpectNear(dir, c.z.x, c.z.y, c.z.z);
    }
}

TEST(RmConventions, GetTransformHoldsAxesInRowsAndPositionLast) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto f = root.CreateFrame(scene);
    const float theta = 0.4f;
    f->AddRotation(rm::COMBINE_BEFORE, 0, 1, 0, theta);
    f->SetPosition(scene, 5, 6, 7);
    const rm::Matrix m = f->GetTransform(scene);
    // The lamp dialog reads the turn about y from m00 and the sign of m02.
    EXPECT_NEAR(m.m[0][0], std::cos(theta), kTol);
    EXPECT_NEAR(m.m[0][2], -std::sin(theta), kTol);
    EXPECT_NEAR(m.m[2][0], std::sin(theta), kTol);
    EXPECT_NEAR(m.m[3][0], 5, kTol);
    EXPECT_NEAR(m.m[3][1], 6, kTol);
    EXPECT_NEAR(m.m[3][2], 7, kTol);
    // v_parent = v_local * M.
    ExpectNear(f->Transform({0, 0, 1}), 5 + std::sin(theta), 6, 7 + std::cos(theta));
    ExpectNear(f->InverseTransform(f->Transform({1, 2, 3})), 1, 2, 3);
}

TEST(RmConventions, PositionRelativeToTheCameraMovesRightAndForwardAsSeen) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto camera = root.CreateFrame(scene);
    camera->SetPosition(scene, 10, 0, 0);
    camera->SetOrientation(scene, 1, 0, 0, 0, 1, 0);  // looking along +x
    auto element = root.CreateFrame(scene);
    element->SetPosition(camera, 0, 0, 5);
    ExpectNear(element->GetPosition(scene), 15, 0, 0);
    const rm::Vector p = element->GetPosition(camera);
    element->SetPosition(camera, p.x + 1, p.y, p.z + 2);
    // Right of a camera facing +x is -z; forward is +x.
    ExpectNear(element->GetPosition(scene), 17, 0, -1);
}

TEST(RmConventions, QuaternionFromYawReproducesTheHeading) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto camera = root.CreateFrame(scene);
    for (float heading : {0.0f, 0.7f, 2.0f, -2.5f}) {
        const float pitchTerm = -0.3f;
        const rm::Vector dir = rm::Normalized({std::cos(heading), pitchTerm, std::sin(heading)});
        const float pitch = -std::atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z));
        const float yaw = 1.5707964f - std::atan2(dir.z, dir.x);
        D3DXQUATERNION q;
        D3DXQuaternionRotationYawPitchRoll(&q, yaw, pitch, 0.0f);
        camera->SetQuaternion(scene, ToRmQuaternion(q));
        rm::Vector got, up;
        camera->GetOrientation(scene, got, up);
        ExpectNear(got, dir.x, dir.y, dir.z, 1e-3f);
        EXPECT_GT(up.y, 0.0f);
    }
}

class RmProjection : public ::testing::Test {
protected:
    rm::Root root;
    rm::FramePtr scene = root.CreateFrame(nullptr);
    rm::FramePtr camera = root.CreateFrame(scene);
    rm::ViewportPtr view = root.CreateViewport(root.CreateDevice(nullptr, 200, 100), camera, 0, 0, 200, 100);
};

TEST_F(RmProjection, PointAtPlusXFallsRightOfCentreAndUpIsUp) {
    view->SetField(0.5f);
    const rm::Vector4 right = view->Transform({1, 0, 5});
    EXPECT_GT(right.x, 100.0f);
    EXPECT_NEAR(right.y, 50.0f, kTol);
    EXPECT_LT(view->Transform({0, 1, 5}).y, 50.0f);
    // The field is the half extent of the larger axis at the front plane (1.0).
    EXPECT_NEAR(view->Transform({0.5f, 0, 1}).x, 200.0f, 1e-3f);
    EXPECT_NEAR(view->Transform({0, 0.25f, 1}).y, 0.0f, 1e-3f);
    // Depth runs from 0 at the front plane to 1 at the back.
    view->SetBack(50.0f);
    EXPECT_NEAR(view->Transform({0, 0, 1}).z, 0.0f, kTol);
    EXPECT_NEAR(view->Transform({0, 0, 50}).z, 1.0f, kTol);
}

TEST_F(RmProjection, InverseTransformOfAPixelLiesOnTheFrontPlaneUnderIt) {
    camera->SetPosition(scene, 0, 0, -10);
    view->SetField(0.5f);
    const rm::Vector p = view->InverseTransform({150, 25, 0, 1});
    ExpectNear(p, 0.25f, 0.125f, -9.0f);
    // A turned camera: the ray through the centre pixel runs along its view direction.
    camera->SetOrientation(scene, 1, 0, 0, 0, 1, 0);
    ExpectNear(view->InverseTransform({100, 50, 0, 1}), 1, 0, -10);
    // Transform and its inverse agree at any depth.
    const rm::Vector4 s = view->Transform({4, 1, -12});
    ExpectNear(view->InverseTransform(s), 4, 1, -12, 1e-3f);
}

TEST_F(RmProjection, PickThroughAPixelFindsWhatIsUnderIt) {
    camera->SetPosition(scene, 0, 0, -10);
    auto mesh = root.CreateMesh();
    const unsigned faces[] = {0, 1, 2, 0, 2, 3};
    mesh->AddGroup(4, 2, 3, faces);
    rm::Vertex v[4];
    const rm::Vector p[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    for (int i = 0; i < 4; ++i) v[i].position = p[i];
    mesh->SetVertices(0, 0, 4, v);
    root.CreateFrame(scene)->AddVisual(mesh);
    const rm::PickArray hits = view->Pick(*scene, 100, 50);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 10.0f, 1e-3f);
    EXPECT_TRUE(view->Pick(*scene, 199, 99).empty());
}

struct CallCounter {
    int calls = 0;
    float lastDelta = -1;
};

void CountMove(rm::Frame*, void* arg, float delta) {
    auto* c = static_cast<CallCounter*>(arg);
    ++c->calls;
    c->lastDelta = delta;
}

TEST(RmConventions, MoveRunsEveryCallbackInTheTreeAlsoForDeltaZero) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    auto child = root.CreateFrame(root.CreateFrame(scene));
    CallCounter counter;
    child->AddMoveCallback(CountMove, &counter);
    scene->Move(0.0f);
    scene->Move(1.0f);
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(counter.lastDelta, 1.0f);
    // A subtree taken out of the tree takes its callbacks along, and brings them back.
    auto holder = child->GetParent();
    auto aside = root.CreateFrame(nullptr);
    aside->AddChild(holder);
    scene->Move(0.0f);
    EXPECT_EQ(counter.calls, 2);
    auto outer = root.CreateFrame(scene);
    outer->AddChild(aside);
    scene->Move(0.0f);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_TRUE(child->DeleteMoveCallback(CountMove, &counter));
    scene->Move(0.0f);
    EXPECT_EQ(counter.calls, 3);
    child->AddMoveCallback(CountMove, &counter);
    scene->Move(0.0f);
    EXPECT_EQ(counter.calls, 4);
}

TEST(RmConventions, ChildrenKeepTheirOrderAndParentsKeepChildrenAlive) {
    rm::Root root;
    auto scene = root.CreateFrame(nullptr);
    std::weak_ptr<rm::Frame> weak;
    {
        auto a = root.CreateFrame(scene);
        auto b = root.CreateFrame(scene);
        a->SetAppData(1);
        b->SetAppData(2);
        weak = b;
    }
    ASSERT_EQ(scene->GetChildren().size(), 2u);
    EXPECT_EQ(scene->GetChildren()[0]->GetAppData(), 1u);
    EXPECT_EQ(scene->GetChildren()[1]->GetAppData(), 2u);
    EXPECT_FALSE(weak.expired());
    auto b = weak.lock();
    EXPECT_EQ(b->GetParent(), scene);
    scene->DeleteChild(b);
    EXPECT_EQ(b->GetParent(), nullptr);
    EXPECT_FALSE(scene->AddChild(scene));  // no cycles
}

}  // namespace
