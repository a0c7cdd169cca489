// What the 3D view keeps from one project to the next while its window is made anew for each:
// the movement modes and the eye-level lock that the control panel and the Options menu set.
#pragma once

struct C3DViewState {
    int nObjectMode = 0;  // left button: 0 move, 1 rotate, 2 clone, 3 fly to
    int nCameraMode = 0;  // right button: see nav::CameraMode
    int bEyeLevel = 0;    // eye-level lock
};
