#include "scene3d/CCameraPath.h"

#include "platform/d3dx/D3DXMath.h"

#include <algorithm>
#include <cmath>

namespace {

D3DXVECTOR3 PositionOf(const CameraKey& key) { return {key.position[0], key.position[1], key.position[2]}; }

D3DXQUATERNION QuaternionOf(const CameraKey& key) {
    return {key.quaternion[0], key.quaternion[1], key.quaternion[2], key.quaternion[3]};
}

}  // namespace

D3DXQUATERNION CCameraPath::OrientationOf(const D3DXVECTOR3& direction) {
    const float pitch = -std::atan2(direction.y, std::sqrt(direction.x * direction.x + direction.z * direction.z));
    const float yaw = 1.5707964f - std::atan2(direction.z, direction.x);
    D3DXQUATERNION q;
    D3DXQuaternionRotationYawPitchRoll(&q, yaw, pitch, 0.0f);
    return q;
}

void CCameraPath::AddKey(const D3DXVECTOR3& position, const D3DXVECTOR3& direction) {
    CameraKey key;
    // A step after the last key, also once a flight has stretched or shrunk the keys, so that
    // the keys stay in time order and the total time grows with them.
    key.time = m_keys.empty() ? m_fNextKeyTime : m_keys.back().time + m_fStep;
    key.position[0] = position.x;
    key.position[1] = position.y;
    key.position[2] = position.z;
    key.direction[0] = direction.x;
    key.direction[1] = direction.y;
    key.direction[2] = direction.z;
    const D3DXQUATERNION q = OrientationOf(direction);
    key.quaternion[0] = q.x;
    key.quaternion[1] = q.y;
    key.quaternion[2] = q.z;
    key.quaternion[3] = q.w;
    m_fNextKeyTime = key.time + m_fStep;
    m_fDuration = key.time;
    m_keys.push_back(key);
    if (m_keys.size() > 1) m_fTotalTime += m_fStep;
}

void CCameraPath::Clear() {
    m_keys.clear();
    m_fNextKeyTime = 0.0f;
    m_fDuration = 0.0f;
    m_fTotalTime = 0.0f;
}

void CCameraPath::FitToTotalTime() {
    if (!(m_fDuration > 0.01f)) m_fDuration = 0.01f;
    for (CameraKey& key : m_keys) key.time = m_fTotalTime * key.time / m_fDuration;
    m_fDuration = m_fTotalTime;
}

bool CCameraPath::Evaluate(float t, Pose& pose) const {
    const int n = int(m_keys.size());
    if (n < 2) return false;
    const float last = m_keys.back().time;
    // A flight whose keys all stand at 0 stays on the first key.
    const float a = last > 0.0f ? std::fmod(t, last) : 0.0f;

    int e = 0;
    while (e < n && !(m_keys[e].time > a)) ++e;
    if (e == n) e = 0;
    const int s = e > 0 ? e - 1 : 0;

    const float span = m_keys[e].time - m_keys[s].time;
    const float u = span != 0.0f ? (a - m_keys[s].time) / span : 0.0f;

    const D3DXQUATERNION qs = QuaternionOf(m_keys[s]), qe = QuaternionOf(m_keys[e]);
    D3DXQuaternionSlerp(&pose.orientation, &qs, &qe, u);

    const D3DXVECTOR3 ps = PositionOf(m_keys[s]), pe = PositionOf(m_keys[e]);
    if (m_nInterpolation != kSpline) {
        pose.position = ps + (pe - ps) * u;
        return true;
    }
    D3DXVECTOR3 t1, t2;
    if (s == e) {
        t1 = t2 = D3DXVECTOR3{0.0f, 0.0f, 0.0f};
    } else {
        // Catmull-Rom tangents; at the ends of the path the missing neighbour is the end key.
        const D3DXVECTOR3 before = s > 0 ? PositionOf(m_keys[s - 1]) : ps;
        const D3DXVECTOR3 after = e < n - 1 ? PositionOf(m_keys[e + 1]) : pe;
        t1 = pe - before;
        t2 = after - ps;
    }
    D3DXVec3Hermite(&pose.position, &ps, &t1, &pe, &t2, u);
    return true;
}

int CCameraPath::FrameCount(float duration) {
    if (!(duration > 0.0f)) return 0;
    // Frames at 0, 0.05, 0.10 ... while below the duration; a whole number of steps does not
    // add a frame for float rounding.
    return std::max(1, int(std::ceil(double(duration) / double(kFrameStep) - 1e-4)));
}
