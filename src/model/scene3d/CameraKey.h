// One key frame of a camera flight: when, where, and which way the camera looks.
#pragma once

struct CameraKey {
    float time = 0.0f;  // seconds
    float position[3] = {0.0f, 0.0f, 0.0f};
    // As the camera frame reports it; kept with the key, the flight itself follows the
    // quaternion.
    float direction[3] = {0.0f, 0.0f, 1.0f};
    float quaternion[4] = {0.0f, 0.0f, 0.0f, 1.0f};  // x, y, z, w
};
