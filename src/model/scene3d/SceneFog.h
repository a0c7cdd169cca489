// The scene's fog from the control panel's settings. With fog on, the sky dome and the ground
// plane around the garden are drawn in the fog's grey (their material taken from the frame),
// since the fog's end lies far nearer than they do; with fog off they take their meshes'
// material again.
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Frame.h"

namespace scenefog {

constexpr int kGreyMin = 45;
constexpr int kGreyMax = 255;
constexpr int kVisibilityMin = 15;
constexpr int kVisibilityMax = 105;

struct FogSettings {
    bool on = false;
    int grey = 235;        // 45 .. 255
    int visibility = 40;   // metres, 15 .. 105
};

// The fog's colour: grey in red, green and blue.
rm::Color FogColour(int grey);
// Opaque, for the frames drawn in it.
rm::Color FrameColour(int grey);

// `sky` and `ground` may be null (no dome, no ground plane).
void ApplyFog(rm::Frame& scene, rm::Frame* sky, rm::Frame* ground, const FogSettings& settings);

}  // namespace scenefog
