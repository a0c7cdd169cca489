/*
 * Turns key states, mouse drags and a fly-to into changes of a camera preset's position and
 * direction. Keys are first gathered into a step, and the step or drag then works out a new
 * heading, moves the eye along it, fits the eye to the ground and writes the heading back. The
 * ground is asked for after the move, since its height belongs to the new place. ApplyCamera then
 * carries the finished preset over to the frame.
 */
#include "scene3d/CameraNavigation.h"

#include <wx/defs.h>

#include <algorithm>
#include <cmath>

namespace nav {

namespace {

// The angle in the x-z plane, from +x towards +z; the pitch term plays no part. A direction of (0,
// 0, 1) gives a quarter turn.
float Heading(const CameraPreset& preset) { return std::atan2(preset.direction[2], preset.direction[0]); }

// Leaves the pitch term as it is, so a turn does not level the view.
void Face(CameraPreset& preset, float heading) {
    preset.direction[0] = std::cos(heading);
    preset.direction[2] = std::sin(heading);
}

void Walk(CameraPreset& preset, float heading, float distance) {
    preset.position[0] += std::cos(heading) * distance;
    preset.position[2] += std::sin(heading) * distance;
}

// False when there is no ground function or the point has no ground; eye is then left untouched.
bool EyeGround(const CameraPreset& preset, const GroundHeight& ground, float& eye) {
    float y = 0.0f;
    if (!ground || !ground(preset.position[0], y, preset.position[2])) return false;
    eye = y + kEyeOffset;
    return true;
}

}  // namespace

int KeyCode(Key key) {
    switch (key) {
    case Key::Left: return WXK_LEFT;
    case Key::Right: return WXK_RIGHT;
    case Key::Up: return WXK_UP;
    case Key::Down: return WXK_DOWN;
    case Key::Home: return WXK_HOME;
    case Key::End: return WXK_END;
    case Key::PageUp: return WXK_PAGEUP;
    case Key::PageDown: return WXK_PAGEDOWN;
    }
    return 0;
}

KeyStep ReadKeys(const std::function<bool(Key)>& isDown) {
    KeyStep step;
    if (isDown(Key::Left)) step.turn = 5.0f;
    else if (isDown(Key::Right)) step.turn = -5.0f;
    if (isDown(Key::Up)) step.walk = 5.0f;
    else if (isDown(Key::Down)) step.walk = -5.0f;
    if (isDown(Key::Home)) step.tilt = 0.1f;
    if (isDown(Key::End)) step.tilt = -0.1f;
    if (isDown(Key::PageUp)) step.climb = 0.1f;
    if (isDown(Key::PageDown)) step.climb = -0.1f;
    step.any = step.turn != 0.0f || step.walk != 0.0f || step.tilt != 0.0f || step.climb != 0.0f;
    return step;
}

void ApplyEyeHeight(CameraPreset& preset, const GroundHeight& ground, bool eyeLevelLock) {
    float eye = 0.0f;
    if (!EyeGround(preset, ground, eye)) return;
    // With the lock the eye also comes down to the ground's level, so a climb made just before is
    // undone wherever there is ground.
    if (eyeLevelLock || eye > preset.position[1]) preset.position[1] = eye;
}

void StepWithKeys(CameraPreset& preset, const KeyStep& step, const GroundHeight& ground, bool eyeLevelLock) {
    if (!step.any) return;
    // A held Left key gives 5 * 0.01 = 0.05 radians a tick, and a held Up key 5 * 0.1 = 0.5 m
    // along the new heading.
    const float heading = Heading(preset) + step.turn * kTurnFactor;
    Walk(preset, heading, step.walk * kWalkFactor);
    preset.position[1] += step.climb;
    ApplyEyeHeight(preset, ground, eyeLevelLock);
    Face(preset, heading);
    preset.direction[1] = std::clamp(preset.direction[1] + step.tilt, -kPitchLimit, kPitchLimit);
}

void DragWithRight(CameraPreset& preset, int mode, int dx, int dy, const GroundHeight& ground, bool eyeLevelLock) {
    const float heading = Heading(preset) + dx * kTurnFactor;
    switch (mode) {
    case kTurnHorizontal:
        Walk(preset, heading, dy * kWalkFactor);
        ApplyEyeHeight(preset, ground, eyeLevelLock);
        Face(preset, heading);
        break;
    case kMoveHorizontal:
        // The heading only aims this step; the view keeps its direction.
        Walk(preset, heading, dy * kWalkFactor);
        // The sideways part goes about a quarter turn from the heading.
        Walk(preset, heading + kSideAngle, dx * kWalkFactor);
        ApplyEyeHeight(preset, ground, eyeLevelLock);
        break;
    case kTurnVertical:
        Face(preset, heading);
        preset.direction[1] = std::clamp(preset.direction[1] + dy * kTurnFactor, -kPitchLimit, kPitchLimit);
        break;
    case kMoveVertical: {
        preset.position[1] += dy * kWalkFactor;
        if (preset.position[1] < kVerticalFloor) {
            preset.position[1] = kVerticalFloor;
        } else {
            // Rising tips the view down and sinking tips it back up, at most to level: dy = 30
            // lifts the eye 3 m and takes 0.1 off the pitch. A view that pointed upwards becomes
            // level at the first such move. At the floor the pitch is kept.
            preset.direction[1] = std::clamp(preset.direction[1] - dy * kVerticalTilt, -kPitchLimit, 0.0f);
        }
        // Never below eye height, whatever the lock.
        float eye = 0.0f;
        if (EyeGround(preset, ground, eye) && eye > preset.position[1]) preset.position[1] = eye;
        break;
    }
    default:
        break;
    }
}

int FlyToward(CameraPreset& preset, const rm::Vector& target, float sizeX, float sizeZ,
              const std::function<void()>& shown) {
    // Fixed before the first move, so the steps are equally long and all 20 together would reach
    // the target. With 40 m to go and a larger size of 5.5, each step is 2 m and the limit 11 m;
    // the 15th step leaves 10 m and ends the flight, so 15 is returned.
    const rm::Vector step = (target - Position(preset)) * kFlyFraction;
    const float near = 2.0f * std::max(sizeX, sizeZ);
    int moved = 0;
    for (int i = 0; i < kFlySteps; ++i) {
        preset.position[0] += step.x;
        preset.position[1] += step.y;
        preset.position[2] += step.z;
        ++moved;
        const float d = rm::Length(target - Position(preset));
        if (d < near || d < 1.0f) break;
        // Adding the step to the old direction swings the view round gradually instead of at once.
        // The step that ends the flight early neither turns the view nor calls shown.
        const rm::Vector dir = rm::Normalized(Direction(preset) + step);
        preset.direction[0] = dir.x;
        preset.direction[1] = dir.y;
        preset.direction[2] = dir.z;
        if (shown) shown();
    }
    return moved;
}

rm::Vector Position(const CameraPreset& preset) {
    return {preset.position[0], preset.position[1], preset.position[2]};
}

rm::Vector Direction(const CameraPreset& preset) {
    return {preset.direction[0], preset.direction[1], preset.direction[2]};
}

void ApplyCamera(const CameraPreset& preset, rm::Frame& camera, const rm::FramePtr& scene) {
    camera.SetPosition(scene, preset.position[0], preset.position[1], preset.position[2]);
    camera.SetOrientation(scene, preset.direction[0], preset.direction[1], preset.direction[2], preset.up[0],
                          preset.up[1], preset.up[2]);
}

}  // namespace nav
