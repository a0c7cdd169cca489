// The key frames of a camera flight and the rules that time them and fly between them. It
// knows nothing of windows: the fly-through window keeps one, records keys from the camera
// and asks it where the camera is at a moment of the flight.
#pragma once

#include "scene3d/CameraKey.h"

#include "platform/d3dx/D3DXTypes.h"

#include <vector>

class CCameraPath {
public:
    enum Interpolation { kLinear = 0, kSpline = 1 };

    // The film has one frame per this much flight time, played at 20 frames per second.
    static constexpr float kFrameStep = 0.05f;
    static constexpr int kFramesPerSecond = 20;
    static constexpr float kTotalTimeMin = 0.0f;
    static constexpr float kTotalTimeMax = 1000.0f;
    static constexpr float kStepMin = 1.0f;
    static constexpr float kStepMax = 20.0f;

    struct Pose {
        D3DXVECTOR3 position;
        D3DXQUATERNION orientation;
    };

    // A new key a step after the last one (the first at the next key time, 0 after Clear),
    // from the camera's position and viewing direction.
    void AddKey(const D3DXVECTOR3& position, const D3DXVECTOR3& direction);
    void Clear();
    // Before a preview or an export: the key times stretched so that the last key falls on
    // the total time.
    void FitToTotalTime();

    // Where the camera is at time t (taken modulo the last key's time); false with fewer than
    // two keys, when the camera stays where it is.
    bool Evaluate(float t, Pose& pose) const;
    // The camera's orientation for a viewing direction: yaw and pitch, no roll.
    static D3DXQUATERNION OrientationOf(const D3DXVECTOR3& direction);

    // Frames of a film of this much flight time, and the flight time of frame i.
    static int FrameCount(float duration);
    static float FrameTime(int frame) { return float(frame) * kFrameStep; }

    const std::vector<CameraKey>& Keys() const { return m_keys; }
    std::vector<CameraKey>& Keys() { return m_keys; }
    bool IsEmpty() const { return m_keys.empty(); }

    int m_nInterpolation = kLinear;
    float m_fNextKeyTime = 0.0f;
    float m_fDuration = 10.0f;   // the time of the last key
    float m_fTotalTime = 0.0f;   // the length of the flight the user asks for
    float m_fStep = 2.0f;        // time between keys as they are added

private:
    std::vector<CameraKey> m_keys;
};
