/*
 * Maps between world points, camera space and the pixels of one device rectangle, and passes
 * drawing on to the scene pass and the device. Transform and InverseTransform are exact
 * counterparts built on the same scale and depth formula, so a change to one needs the same change
 * in the other. Pick relies on the inverse to turn a pixel into a ray.
 */
#include "platform/rm/Viewport.h"

#include "platform/rm/ScenePass.h"

#include <algorithm>

namespace rm {

Viewport::Viewport(DevicePtr device, FramePtr camera, int x, int y, int width, int height)
    : m_device(std::move(device)), m_camera(std::move(camera)), m_x(x), m_y(y), m_width(width),
      m_height(height) {}

// The larger side spans the whole field and the other shrinks in proportion: 800 x 600 with field
// 0.5 gives 0.5 here and 0.375 for the height. An empty rectangle yields the field itself instead
// of dividing by zero.
float Viewport::HalfWidthAtFront() const {
    const float larger = static_cast<float>(std::max(m_width, m_height));
    return larger > 0 ? m_field * m_width / larger : m_field;
}

float Viewport::HalfHeightAtFront() const {
    const float larger = static_cast<float>(std::max(m_width, m_height));
    return larger > 0 ? m_field * m_height / larger : m_field;
}

bool Viewport::Clear2(unsigned flags) {
    if (!m_device) return false;
    // Without a camera there is no scene to ask, so the background is opaque black.
    const Color background = m_camera ? m_camera->GetScene()->GetSceneBackground() : 0xFF000000;
    return m_device->Clear(flags, background, m_x, m_y, m_width, m_height);
}

DrawList Viewport::Prepare(const Frame& frame) const { return ScenePass::Build(frame, *this); }

bool Viewport::Render(const Frame& frame) {
    if (!m_camera || !m_device) return false;
    ScenePass::Build(frame, *this, m_frameList);
    return m_device->Draw(m_frameList);
}

Vector4 Viewport::Transform(const Vector& world) const {
    const Vector c = m_camera ? m_camera->InverseTransform(world) : world;
    const float scale = 0.5f * std::max(m_width, m_height) * m_front / m_field;
    // A point level with the camera gets a tiny depth, which avoids dividing by zero.
    const float z = c.z != 0.0f ? c.z : 1e-20f;
    Vector4 s;
    s.x = m_x + 0.5f * m_width + c.x * scale / z;
    s.y = m_y + 0.5f * m_height - c.y * scale / z;
    // With front 1 and back 100, z = 1 gives 0 and z = 100 gives 100/99 * 0.99 = 1.
    s.z = (m_back / (m_back - m_front)) * (1.0f - m_front / z);
    s.w = 1.0f;
    return s;
}

Vector Viewport::InverseTransform(const Vector4& screen) const {
    const float w = screen.w != 0.0f ? screen.w : 1.0f;
    const float sx = screen.x / w, sy = screen.y / w, sz = screen.z / w;
    // Solves Transform's depth formula for z: sz = 0 gives the front distance, sz = 1 the back
    // distance.
    const float z = m_front * m_back / (m_back - sz * (m_back - m_front));
    const float scale = 0.5f * std::max(m_width, m_height) * m_front / m_field;
    const Vector c{(sx - m_x - 0.5f * m_width) * z / scale, -(sy - m_y - 0.5f * m_height) * z / scale, z};
    return m_camera ? m_camera->Transform(c) : c;
}

PickArray Viewport::Pick(const Frame& scene, float x, float y) const {
    if (!m_camera) return {};
    const Vector eye = m_camera->GetPosition(nullptr);
    // Screen z 0 lies on the front plane, so the ray runs from the eye through the pixel's point
    // there.
    const Vector onFront = InverseTransform({x, y, 0.0f, 1.0f});
    return scene.RayPick(nullptr, {onFront - eye, eye});
}

}  // namespace rm
