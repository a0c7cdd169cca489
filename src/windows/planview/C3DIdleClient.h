// What the plan view's idle tick asks of the 3D window: its navigation step (held keys move
// the camera; a frame is rendered while a key is held or the sky drifts) and whether anything
// moves, so that idle time is asked for only then.
#pragma once

class C3DIdleClient {
public:
    virtual ~C3DIdleClient() = default;
    virtual void OnIdleTick(bool animate) = 0;
    // The 3D control panel's sky-still flag is clear.
    virtual bool IsSkyMoving() const = 0;
    virtual bool IsNavigationKeyHeld() const = 0;
};
