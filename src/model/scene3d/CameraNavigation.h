// How keys, mouse drags and the fly-to move the current camera preset. Pure functions of the
// preset, the ground under it and the input, so every step can be checked without a window;
// the 3D window reads the input and renders.
//
// A preset's direction is (cos h, p, sin h): turning rewrites x and z from the heading and
// keeps the pitch term y, which is why the vector is not normalised except after a fly-to.
#pragma once

#include "platform/rm/Frame.h"
#include "platform/rm/Vector.h"
#include "scene3d/CCameraSet.h"

#include <functional>

namespace nav {

// The ground height (metres, y) under (x, z); false outside the plot.
using GroundHeight = std::function<bool(float x, float& y, float z)>;

constexpr float kEyeOffset = 1.8f;        // eye above the ground
constexpr float kTurnFactor = 0.01f;      // radians per unit of turn
constexpr float kWalkFactor = 0.1f;       // metres per unit of walk
constexpr float kPitchLimit = 2.0f;
constexpr float kVerticalFloor = 1.0f;    // lowest eye of vertical moving
constexpr float kVerticalTilt = 0.0033333334f;
constexpr float kSideAngle = 1.57f;
constexpr float kFlyFraction = 0.05f;
constexpr int kFlySteps = 20;

// The keys that steer the camera, as their wx key codes.
enum class Key { Left, Right, Up, Down, Home, End, PageUp, PageDown };
int KeyCode(Key key);

// What one idle tick does with the keys held.
struct KeyStep {
    float turn = 0.0f;   // +5 left, -5 right
    float walk = 0.0f;   // +5 forward, -5 back
    float tilt = 0.0f;   // +0.1 up, -0.1 down
    float climb = 0.0f;  // +0.1 up, -0.1 down
    bool any = false;
};
// Left beats Right and Up beats Down; End beats Home and Page Down beats Page Up.
KeyStep ReadKeys(const std::function<bool(Key)>& isDown);

// The eye stands kEyeOffset above the ground: always with the lock, otherwise only when it
// would be lower. Outside the plot the height stays.
void ApplyEyeHeight(CameraPreset& preset, const GroundHeight& ground, bool eyeLevelLock);

// One tick of keyboard navigation (nothing for a step without keys).
void StepWithKeys(CameraPreset& preset, const KeyStep& step, const GroundHeight& ground, bool eyeLevelLock);

// Camera modes of the right-button drag.
enum CameraMode { kTurnHorizontal = 0, kMoveHorizontal = 1, kTurnVertical = 2, kMoveVertical = 3 };
// One mouse move of a right drag; dx = last x - x and dy = last y - y in pixels.
void DragWithRight(CameraPreset& preset, int mode, int dx, int dy, const GroundHeight& ground, bool eyeLevelLock);

// Flies the eye toward `target` in steps of 5 % of the first distance, at most 20, stopping
// when it is closer than twice the larger of the sizes or than 1 m. Before stopping, each
// step turns the direction along the step (normalised) and calls `shown`. Returns the steps
// moved.
int FlyToward(CameraPreset& preset, const rm::Vector& target, float sizeX, float sizeZ,
              const std::function<void()>& shown);

rm::Vector Position(const CameraPreset& preset);
rm::Vector Direction(const CameraPreset& preset);

// The camera frame at the preset's eye, looking along its direction with its up, relative to
// the scene frame.
void ApplyCamera(const CameraPreset& preset, rm::Frame& camera, const rm::FramePtr& scene);

}  // namespace nav
