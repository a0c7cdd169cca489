// The fly-through's key frames: how they are timed as they are added and stretched for a run,
// where the camera is between them, and how many frames a film gets.
#include "scene3d/CCameraPath.h"
#include "view3d/CKeyframeStrip.h"

#include "platform/d3dx/D3DXMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The same axis ViewOf starts from, so a key with this direction leaves the view unturned.
const D3DXVECTOR3 kForward{0.0f, 0.0f, 1.0f};

// Keys at 0, 2, 4 s through (0,0,0), (10,0,0), (10,0,10).
CCameraPath ThreeKeys(int interpolation) {
    // The step isn't set here, so the times 0, 2 and 4 rest on the path's default step of 2 s.
    CCameraPath path;
    path.m_nInterpolation = interpolation;
    path.AddKey({0, 0, 0}, kForward);
    path.AddKey({10, 0, 0}, {1, 0, 0});
    path.AddKey({10, 0, 10}, kForward);
    return path;
}

// Where the camera's own +z points for an orientation.
D3DXVECTOR3 ViewOf(const D3DXQUATERNION& q) {
    // A pure rotation has no translation, so transforming the point (0, 0, 1) gives a direction,
    // still of length one.
    D3DXMATRIX m;
    D3DXMatrixRotationQuaternion(&m, &q);
    return m.TransformPoint({0, 0, 1});
}

TEST(CameraPath, KeysAreTimedByTheStepAndStretchedToTheTotalTime) {
    CCameraPath path;
    path.AddKey({0, 0, 0}, kForward);
    EXPECT_FLOAT_EQ(path.m_fTotalTime, 0.0f) << "one key makes no flight";
    EXPECT_FLOAT_EQ(path.m_fDuration, 0.0f);
    path.AddKey({1, 0, 0}, kForward);
    path.AddKey({2, 0, 0}, kForward);
    ASSERT_EQ(path.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(path.Keys()[1].time, 2.0f);
    EXPECT_FLOAT_EQ(path.Keys()[2].time, 4.0f);
    EXPECT_FLOAT_EQ(path.m_fTotalTime, 4.0f);
    EXPECT_FLOAT_EQ(path.m_fDuration, 4.0f);
    // One step past the last key, ready for the next AddKey.
    EXPECT_FLOAT_EQ(path.m_fNextKeyTime, 6.0f);

    // FitToTotalTime scales the times by the wanted total over the present duration, here 8 / 4,
    // so 2 becomes 4 and 4 becomes 8. The total must be set before the call.
    path.m_fTotalTime = 8.0f;
    path.FitToTotalTime();
    EXPECT_FLOAT_EQ(path.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(path.Keys()[1].time, 4.0f);
    EXPECT_FLOAT_EQ(path.Keys()[2].time, 8.0f);
    EXPECT_FLOAT_EQ(path.m_fDuration, 8.0f);

    path.Clear();
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_FLOAT_EQ(path.m_fNextKeyTime, 0.0f);
    EXPECT_FLOAT_EQ(path.m_fDuration, 0.0f);
    EXPECT_FLOAT_EQ(path.m_fTotalTime, 0.0f);
}

TEST(CameraPath, AKeyAddedAfterAFlightComesAStepAfterTheLastKey) {
    // Three keys 0, 2, 4 fitted to a flight of the total time, then one more key.
    struct Case {
        float total;
        float step;
        float newKey;
    } const cases[] = {{8.0f, 2.0f, 10.0f}, {2.0f, 2.0f, 4.0f}, {4.0f, 2.0f, 6.0f}, {8.0f, 5.0f, 13.0f}};
    // In the last case the fit puts the keys at 0, 4 and 8, and a step of 5 then places the new
    // one at 13. Had the new key kept the time planned before the fit, 6, it would fall between
    // the others.
    for (const Case& c : cases) {
        CCameraPath path;
        for (float x : {0.0f, 1.0f, 2.0f}) path.AddKey({x, 0, 0}, kForward);
        path.m_fTotalTime = c.total;
        path.FitToTotalTime();
        // Changed only after the fit, so the step affects the new key and not the first three.
        path.m_fStep = c.step;
        path.AddKey({3, 0, 0}, kForward);
        ASSERT_EQ(path.Keys().size(), 4u);
        EXPECT_FLOAT_EQ(path.Keys()[3].time, c.newKey) << c.total;
        EXPECT_FLOAT_EQ(path.m_fDuration, c.newKey);
        EXPECT_FLOAT_EQ(path.m_fTotalTime, c.newKey) << "the total time grows with the keys";
    }
}

TEST(CameraPath, ASingleKeyFitsToAFlightOfNoLength) {
    CCameraPath path;
    path.AddKey({3, 1, 2}, kForward);
    // Both the duration and the total are zero here, so scaling by their ratio would be 0 / 0. The
    // key must stay at time 0.
    path.FitToTotalTime();
    EXPECT_FLOAT_EQ(path.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(path.m_fDuration, 0.0f);
    EXPECT_EQ(CCameraPath::FrameCount(path.m_fDuration), 0);
}

TEST(CameraPath, PositionsBetweenKeys) {
    struct Case {
        int interpolation;
        float t;
        D3DXVECTOR3 expected;
    };
    // At 1 s the spline is halfway through its section, where a Hermite curve gives (P + Q) / 2 +
    // (T1 - T2) / 8 for end points P and Q. With tangents (10, 0, 0) and (10, 0, 10) this is (5,
    // 0, -1.25). At 3 s the tangents are (10, 0, 10) and (0, 0, 10), giving (11.25, 0, 5).
    const Case cases[] = {
        {CCameraPath::kLinear, 0.0f, {0, 0, 0}},
        {CCameraPath::kLinear, 1.0f, {5, 0, 0}},
        {CCameraPath::kLinear, 2.0f, {10, 0, 0}},
        {CCameraPath::kLinear, 3.0f, {10, 0, 5}},
        {CCameraPath::kLinear, 3.999f, {10, 0, 9.995f}},
        {CCameraPath::kLinear, 4.0f, {0, 0, 0}},   // the flight starts again
        {CCameraPath::kLinear, 5.0f, {5, 0, 0}},   // taken modulo the last key's time
        {CCameraPath::kSpline, 0.0f, {0, 0, 0}},
        {CCameraPath::kSpline, 2.0f, {10, 0, 0}},
        // first section: tangents P1 - P0 and P2 - P0
        {CCameraPath::kSpline, 1.0f, {5, 0, -1.25f}},
        // last section: tangents P2 - P0 and P2 - P1
        {CCameraPath::kSpline, 3.0f, {11.25f, 0, 5}},
    };
    for (const Case& c : cases) {
        const CCameraPath path = ThreeKeys(c.interpolation);
        CCameraPath::Pose pose;
        ASSERT_TRUE(path.Evaluate(c.t, pose));
        EXPECT_NEAR(pose.position.x, c.expected.x, 1e-3) << c.interpolation << " at " << c.t;
        EXPECT_NEAR(pose.position.y, c.expected.y, 1e-3) << c.interpolation << " at " << c.t;
        EXPECT_NEAR(pose.position.z, c.expected.z, 1e-3) << c.interpolation << " at " << c.t;
    }
}

TEST(CameraPath, InnerSplineSectionsUseBothNeighbours) {
    CCameraPath path;
    path.m_nInterpolation = CCameraPath::kSpline;
    // The heights 0, 10, 40 and 90 lie on a curve, so the spline differs from a straight line:
    // halfway between keys 1 and 2 it gives y = 20, where linear motion would give 25.
    for (float x : {0.0f, 10.0f, 20.0f, 30.0f}) path.AddKey({x, x * x / 10.0f, 0}, kForward);
    CCameraPath::Pose pose;
    ASSERT_TRUE(path.Evaluate(3.0f, pose));  // between keys 1 and 2: T1 = P2 - P0, T2 = P3 - P1
    const D3DXVECTOR3 p1{10, 10, 0}, p2{20, 40, 0}, t1{20, 40, 0}, t2{20, 80, 0};
    D3DXVECTOR3 expected;
    D3DXVec3Hermite(&expected, &p1, &t1, &p2, &t2, 0.5f);
    EXPECT_NEAR(pose.position.x, expected.x, 1e-4);
    EXPECT_NEAR(pose.position.y, expected.y, 1e-4);
}

TEST(CameraPath, FewerThanTwoKeysLeaveTheCamera) {
    CCameraPath path;
    CCameraPath::Pose pose;
    EXPECT_FALSE(path.Evaluate(0.0f, pose));
    path.AddKey({1, 2, 3}, kForward);
    // A single key has no section to interpolate in, so Evaluate reports failure and the caller
    // has no pose to apply.
    EXPECT_FALSE(path.Evaluate(0.0f, pose));
}

TEST(CameraPath, KeysAllAtTheStartHoldTheFirstKey) {
    CCameraPath path;
    path.AddKey({1, 2, 3}, kForward);
    path.AddKey({4, 5, 6}, kForward);
    // Fitting to zero puts both keys at time 0. Taking the time modulo the last key's would then
    // have no meaning, so the first key must be returned with a usable orientation.
    path.m_fTotalTime = 0.0f;
    path.FitToTotalTime();
    CCameraPath::Pose pose;
    ASSERT_TRUE(path.Evaluate(0.3f, pose));
    EXPECT_FLOAT_EQ(pose.position.x, 1.0f);
    EXPECT_FALSE(std::isnan(pose.orientation.w));
}

TEST(CameraPath, OrientationLooksAlongTheKeyDirection) {
    // The list includes straight back, where the cross product with +z vanishes and gives no axis
    // to turn about, and directions that aren't of unit length, such as (3, -1, 2).
    const D3DXVECTOR3 directions[] = {{0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0.6f, 0.0f, 0.8f},
                                      {0, 1, 1},  {3, -1, 2}};
    for (const D3DXVECTOR3& d : directions) {
        const D3DXVECTOR3 view = ViewOf(CCameraPath::OrientationOf(d));
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        EXPECT_NEAR(view.x, d.x / length, 1e-5) << d.x << " " << d.y << " " << d.z;
        EXPECT_NEAR(view.y, d.y / length, 1e-5) << d.x << " " << d.y << " " << d.z;
        EXPECT_NEAR(view.z, d.z / length, 1e-5) << d.x << " " << d.y << " " << d.z;
    }
}

TEST(CameraPath, OrientationTurnsSmoothlyBetweenKeys) {
    CCameraPath path;
    path.AddKey({0, 0, 0}, {0, 0, 1});
    // Both keys share one position, so only the turn is tested. Halfway through a quarter turn the
    // view stands at 45 degrees, with x and z both √0.5.
    path.AddKey({0, 0, 0}, {1, 0, 0});
    CCameraPath::Pose pose;
    ASSERT_TRUE(path.Evaluate(1.0f, pose));
    const D3DXVECTOR3 view = ViewOf(pose.orientation);
    EXPECT_NEAR(view.x, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(view.z, std::sqrt(0.5f), 1e-5);
}

TEST(CameraPath, AFilmHasOneFramePerTwentiethOfASecond) {
    // Part of a frame counts as a whole one: 0.051 s is 1.02 frames and gives 2. Yet 0.05 s must
    // give exactly 1, so float error may not push it up. Zero and negative durations give none.
    const std::pair<float, int> cases[] = {{10.0f, 200}, {4.0f, 80}, {0.05f, 1}, {0.051f, 2},
                                           {0.01f, 1},   {0.0f, 0},  {-1.0f, 0}, {1000.0f, 20000}};
    for (const auto& [duration, frames] : cases) EXPECT_EQ(CCameraPath::FrameCount(duration), frames) << duration;
    // The last of 200 frames lies one frame before the end of a 10 s flight, so it doesn't reach
    // the moment where Evaluate starts again from the first key.
    EXPECT_FLOAT_EQ(CCameraPath::FrameTime(199), 9.95f);
}

// The strip, 200 pixels wide over 10 s: keys at 0, 2, 4, 10 s stand at 0, 40, 80, 200.
std::vector<CameraKey> StripKeys() {
    // Key 0 keeps its default time, which must be 0. Times must ascend for the neighbour limits to
    // make sense.
    std::vector<CameraKey> keys(4);
    keys[1].time = 2.0f;
    keys[2].time = 4.0f;
    keys[3].time = 10.0f;
    return keys;
}

TEST(KeyframeStrip, OnlyInnerKeysAreGrabbed) {
    const std::vector<CameraKey> keys = StripKeys();
    // Mouse positions lie 5 pixels to the right of the key positions, as the drags below show too.
    // So 45 is right on key 1 at 40, 48 is three pixels off and still grabs it, and 49 is one too
    // many.
    EXPECT_EQ(CKeyframeStrip::HitKey(keys, 10.0f, 200, {45, 10}), 1);
    EXPECT_EQ(CKeyframeStrip::HitKey(keys, 10.0f, 200, {48, 10}), 1);
    EXPECT_EQ(CKeyframeStrip::HitKey(keys, 10.0f, 200, {49, 10}), -1);
    EXPECT_EQ(CKeyframeStrip::HitKey(keys, 10.0f, 200, {85, 13}), 2);
    EXPECT_EQ(CKeyframeStrip::HitKey(keys, 10.0f, 200, {85, 14}), -1) << "below the keys";
    EXPECT_EQ(CKeyframeStrip::HitKey(keys, 10.0f, 200, {5, 10}), -1) << "the first key stays";
    EXPECT_EQ(CKeyframeStrip::HitKey(keys, 10.0f, 200, {205, 10}), -1) << "the last key stays";
    EXPECT_EQ(CKeyframeStrip::KeyX(3.0f, 0.0f, 200), 0) << "no range, no division";
}

TEST(KeyframeStrip, ADraggedKeyKeepsItsDistanceFromItsNeighbours) {
    std::vector<CameraKey> keys = StripKeys();
    // Less the 5-pixel offset, 65 is pixel 60, and at 20 pixels a second that is 3 s. The drags
    // share one set of keys, so each starts from where the last one left off.
    ASSERT_TRUE(CKeyframeStrip::DragKey(keys, 1, 10.0f, 200, 65));
    EXPECT_FLOAT_EQ(keys[1].time, 3.0f);
    // Pixel 95 would pass key 2 at 80, so the key stops 5 pixels short of it: 75 / 20 = 3.75 s.
    ASSERT_TRUE(CKeyframeStrip::DragKey(keys, 1, 10.0f, 200, 100));  // past key 2 at 80
    EXPECT_FLOAT_EQ(keys[1].time, 3.75f);                            // 75 px
    ASSERT_TRUE(CKeyframeStrip::DragKey(keys, 1, 10.0f, 200, 6));    // onto key 0
    EXPECT_FLOAT_EQ(keys[1].time, 0.25f);                            // 5 px
    // Positions 4 and 206 fall one pixel outside the strip, at -1 and 201. Such a drag is refused
    // and not clamped, so the time stays at 0.25.
    EXPECT_FALSE(CKeyframeStrip::DragKey(keys, 1, 10.0f, 200, 4)) << "left of the strip";
    EXPECT_FALSE(CKeyframeStrip::DragKey(keys, 1, 10.0f, 200, 206)) << "right of the strip";
    EXPECT_FLOAT_EQ(keys[1].time, 0.25f);
    // The end keys fix the start and length of the flight, so dragging them fails even at a
    // position inside the strip.
    EXPECT_FALSE(CKeyframeStrip::DragKey(keys, 0, 10.0f, 200, 50));
    EXPECT_FALSE(CKeyframeStrip::DragKey(keys, 3, 10.0f, 200, 50));
    EXPECT_FLOAT_EQ(keys[0].time, 0.0f);
    EXPECT_FLOAT_EQ(keys[3].time, 10.0f);
}

}  // namespace
