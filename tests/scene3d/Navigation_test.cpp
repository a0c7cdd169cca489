/*
 * Checks camera navigation by starting from a known CameraPreset, applying one input and comparing
 * the eye position and view direction with numbers worked out by hand. Held keys go through
 * nav::ReadKeys into a KeyStep that nav::StepWithKeys applies, while mouse drags go straight to
 * nav::DragWithRight with a mode number. Both ask a ground function for the height under the eye,
 * here a flat plot with an edge, so that the eye-level limit can be tested inside and outside it.
 * The remaining tests cover the flight to an element, the transfer of a preset to a rendering
 * frame and the shared table of pressed keys.
 */
#include "scene3d/CameraNavigation.h"
#include "view3d/CNavigationKeys.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <cmath>
#include <initializer_list>
#include <set>

namespace {

// Level ground at y = 3 over a 50 x 50 m plot around the origin.
bool FlatPlot(float x, float& y, float z) {
    // The edge itself still counts as plot, and outside it y is left unwritten, so a caller may
    // use y only after a true result.
    if (std::fabs(x) > 25.0f || std::fabs(z) > 25.0f) return false;
    y = 3.0f;
    return true;
}

// Leaves the up vector as CameraPreset sets it, because these tests compare only position and
// direction.
CameraPreset Preset(float x, float y, float z, float dx, float dy, float dz) {
    CameraPreset p;
    p.position[0] = x, p.position[1] = y, p.position[2] = z;
    p.direction[0] = dx, p.direction[1] = dy, p.direction[2] = dz;
    return p;
}

// The expected values are rounded to six decimals, so the tolerance of 1e-4 absorbs that rounding
// as well as float error.
void ExpectPreset(const CameraPreset& p, const float (&pos)[3], const float (&dir)[3]) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(p.position[k], pos[k], 1e-4f) << "position " << k;
        EXPECT_NEAR(p.direction[k], dir[k], 1e-4f) << "direction " << k;
    }
}

// Builds the step through ReadKeys with a predicate over a set, so a test can hold keys down
// without touching the shared key table.
nav::KeyStep Keys(std::initializer_list<nav::Key> held) {
    const std::set<nav::Key> keys(held);
    return nav::ReadKeys([&](nav::Key k) { return keys.count(k) != 0; });
}

using K = nav::Key;

struct KeyCase {
    const char* name;
    std::initializer_list<nav::Key> keys;
    float start[3];
    bool lock;
    float pos[3];
    float dir[3];
};

TEST(Navigation, EachKeyAndPairMovesTheCameraOneTick) {
    // Start: looking along +x (heading 0), level; cos 0.05 = 0.998750, sin 0.05 = 0.049979.
    const KeyCase cases[] = {
        {"left", {K::Left}, {0, 10, 0}, false, {0, 10, 0}, {0.998750f, 0, 0.049979f}},
        {"right", {K::Right}, {0, 10, 0}, false, {0, 10, 0}, {0.998750f, 0, -0.049979f}},
        {"left+right turns left", {K::Left, K::Right}, {0, 10, 0}, false, {0, 10, 0}, {0.998750f, 0, 0.049979f}},
        {"up", {K::Up}, {0, 10, 0}, false, {0.5f, 10, 0}, {1, 0, 0}},
        {"down", {K::Down}, {0, 10, 0}, false, {-0.5f, 10, 0}, {1, 0, 0}},
        {"up+down walks on", {K::Up, K::Down}, {0, 10, 0}, false, {0.5f, 10, 0}, {1, 0, 0}},
        {"home", {K::Home}, {0, 10, 0}, false, {0, 10, 0}, {1, 0.1f, 0}},
        {"end", {K::End}, {0, 10, 0}, false, {0, 10, 0}, {1, -0.1f, 0}},
        {"home+end tilts down", {K::Home, K::End}, {0, 10, 0}, false, {0, 10, 0}, {1, -0.1f, 0}},
        {"page up", {K::PageUp}, {0, 10, 0}, false, {0, 10.1f, 0}, {1, 0, 0}},
        {"page down", {K::PageDown}, {0, 10, 0}, false, {0, 9.9f, 0}, {1, 0, 0}},
        {"page up+down lowers", {K::PageUp, K::PageDown}, {0, 10, 0}, false, {0, 9.9f, 0}, {1, 0, 0}},
        {"page up, lock on: back at eye level", {K::PageUp}, {0, 10, 0}, true, {0, 4.8f, 0}, {1, 0, 0}},
        {"page down, lock off: never below eye level", {K::PageDown}, {0, 4.85f, 0}, false, {0, 4.8f, 0}, {1, 0, 0}},
        {"up and left together", {K::Up, K::Left}, {0, 10, 0}, false, {0.499375f, 10, 0.024990f},
         {0.998750f, 0, 0.049979f}},
        {"outside the plot, lock on: height stays", {K::PageDown}, {30, 10, 0}, true, {30, 9.9f, 0}, {1, 0, 0}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction is always +x here, so each case needs to give only its starting position.
        CameraPreset p = Preset(c.start[0], c.start[1], c.start[2], 1, 0, 0);
        nav::StepWithKeys(p, Keys(c.keys), FlatPlot, c.lock);
        ExpectPreset(p, c.pos, c.dir);
    }
}

TEST(Navigation, NoKeyIsNoStepAndTiltStaysWithinTwo) {
    EXPECT_FALSE(Keys({}).any);
    CameraPreset p = Preset(0, 10, 0, 1, 0, 0);
    // Forty steps of 0.1 would reach 4 without the limit, and the sixty steps down from 2 would
    // reach -4, so both loops run well into their stops.
    for (int i = 0; i < 40; ++i) nav::StepWithKeys(p, Keys({K::Home}), FlatPlot, false);
    EXPECT_FLOAT_EQ(p.direction[1], 2.0f);
    for (int i = 0; i < 60; ++i) nav::StepWithKeys(p, Keys({K::End}), FlatPlot, false);
    EXPECT_FLOAT_EQ(p.direction[1], -2.0f);
}

struct DragCase {
    const char* name;
    int mode, dx, dy;
    float start[3];
    float startPitch;
    float pos[3];
    float dir[3];
};

TEST(Navigation, RightDragInEachCameraMode) {
    // cos 0.1 = 0.995004, sin 0.1 = 0.099833; cos 1.67 = -0.099041, sin 1.67 = 0.995083.
    const DragCase cases[] = {
        {"turning horizontally walks along the new heading", 0, 10, 20, {0, 10, 0}, -0.5f, {1.990008f, 10, 0.199667f},
         {0.995004f, -0.5f, 0.099833f}},
        {"moving horizontally keeps the view", 1, 10, 20, {0, 10, 0}, -0.5f, {1.890967f, 10, 1.194750f},
         {1, -0.5f, 0}},
        {"turning vertically keeps the eye", 2, 10, 20, {0, 10, 0}, -0.5f, {0, 10, 0}, {0.995004f, -0.3f, 0.099833f}},
        {"turning vertically stops at 2", 2, 0, 300, {0, 10, 0}, -0.5f, {0, 10, 0}, {1, 2, 0}},
        {"moving up tilts down", 3, 0, 20, {0, 10, 0}, -0.5f, {0, 12, 0}, {1, -0.566667f, 0}},
        {"moving down tilts up", 3, 0, -30, {0, 10, 0}, -0.5f, {0, 7, 0}, {1, -0.4f, 0}},
        {"the view never tilts above level", 3, 0, -30, {0, 10, 0}, -0.05f, {0, 7, 0}, {1, 0, 0}},
        {"moving down stops at eye level on the plot", 3, 0, -100, {0, 10, 0}, -0.5f, {0, 4.8f, 0}, {1, -0.5f, 0}},
        {"and at 1 m outside it, the view untouched", 3, 0, -100, {30, 10, 0}, -0.5f, {30, 1, 0}, {1, -0.5f, 0}},
        {"below the tilt limit it is held at -2", 3, 0, 200, {0, 10, 0}, -1.9f, {0, 30, 0}, {1, -2, 0}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        CameraPreset p = Preset(c.start[0], c.start[1], c.start[2], 1, c.startPitch, 0);
        nav::DragWithRight(p, c.mode, c.dx, c.dy, FlatPlot, false);
        ExpectPreset(p, c.pos, c.dir);
    }
}

TEST(Navigation, FlyToAnElementStopsNearItWithAUnitDirection) {
    // An element 2 m across, 20 m ahead: 1 m steps until it is nearer than 4 m.
    CameraPreset p = Preset(0, 10, 0, 0, -0.1f, 1);
    int shown = 0;
    // After 16 steps the eye is exactly 4 m away, which is not yet nearer, so a 17th step takes it
    // to z = 17. The callback is not run for that last step, hence 16 calls.
    const int steps = nav::FlyToward(p, rm::Vector(0, 10, 20), 2.0f, 2.0f, [&] { ++shown; });
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(shown, 16);
    EXPECT_NEAR(p.position[2], 17.0f, 1e-4f);
    EXPECT_NEAR(rm::Length(nav::Direction(p)), 1.0f, 1e-5f);

    // Far away and small: 20 steps at most, the eye may end on the target.
    CameraPreset far = Preset(0, 10, 0, 1, 0, 0);
    // Covering 400 m in 20 steps needs strides of 20 m, so the step grows with the distance. A
    // null callback is accepted.
    EXPECT_EQ(nav::FlyToward(far, rm::Vector(400, 10, 0), 0.1f, 0.1f, nullptr), 20);
    EXPECT_NEAR(far.position[0], 400.0f, 1e-2f);
}

TEST(Navigation, ApplyCameraPlacesTheFrameRelativeToTheScene) {
    rm::FramePtr scene = rm::Frame::Create();
    rm::FramePtr camera = rm::Frame::Create(scene);
    CameraPreset p = Preset(-25, 10, 25, 0.5f, -0.3f, -0.5f);
    nav::ApplyCamera(p, *camera, scene);
    const rm::Vector pos = camera->GetPosition(scene);
    EXPECT_FLOAT_EQ(pos.x, -25.0f);
    EXPECT_FLOAT_EQ(pos.z, 25.0f);
    rm::Vector dir, up;
    camera->GetOrientation(scene, dir, up);
    // The preset's direction is not of unit length, while the frame hands back a normalised one,
    // so the expected vector has to be normalised first.
    const rm::Vector expected = rm::Normalized(rm::Vector(0.5f, -0.3f, -0.5f));
    EXPECT_NEAR(dir.x, expected.x, 1e-5f);
    EXPECT_NEAR(dir.y, expected.y, 1e-5f);
    EXPECT_NEAR(dir.z, expected.z, 1e-5f);
}

TEST(Navigation, KeyTableCountsOnlyNavigationKeys) {
    CNavigationKeys& keys = CNavigationKeys::Instance();
    // The table is one instance for the whole process, so keys left down by another test must be
    // cleared before AnyDown means anything.
    keys.ReleaseAll();
    keys.SetDown('A', true);
    EXPECT_FALSE(keys.AnyDown());
    keys.SetDown(WXK_PAGEDOWN, true);
    EXPECT_TRUE(keys.IsDown(K::PageDown));
    keys.SetDown(WXK_PAGEDOWN, false);
    EXPECT_FALSE(keys.AnyDown());
}

}  // namespace
