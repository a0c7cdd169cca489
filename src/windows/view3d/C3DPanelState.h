// The 3D control panel's values, kept from one project to the next while the panel's window is
// made anew for each. The sky starts still with every new panel, and fog starts off.
#pragma once

struct C3DPanelState {
    int nCamera = 0;      // active camera 0 .. 4
    int nCameraMode = 0;  // 0 .. 3
    int nObjectMode = 0;  // 0 .. 3
    bool bEyeLevel = false;
    int nViewAngle = 57;  // degrees, 1 .. 150
    bool bFog = false;
    bool bSkyStill = true;
};
