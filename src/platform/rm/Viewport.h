// A view of the scene through a camera frame (looking along its +z, +y up, +x right) onto a
// rectangle of a device. Projection: the half extent of the larger axis at the front plane is
// the field; screen pixels run right and down, screen z is 0 at the front plane and 1 at the
// back. Render draws without clearing; Clear2 clears.
#pragma once

#include "platform/rm/Device.h"
#include "platform/rm/DrawList.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Object.h"

namespace rm {

class Viewport : public Object {
public:
    Viewport(DevicePtr device, FramePtr camera, int x, int y, int width, int height);

    void SetFront(float front) { if (front > 0) m_front = front; }
    float GetFront() const { return m_front; }
    void SetBack(float back) { m_back = back; }
    float GetBack() const { return m_back; }
    void SetField(float field) { if (field > 0) m_field = field; }
    float GetField() const { return m_field; }
    void SetCamera(FramePtr camera) { m_camera = std::move(camera); }
    const FramePtr& GetCamera() const { return m_camera; }
    const DevicePtr& GetDevice() const { return m_device; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Clears to the background of the camera's scene.
    bool Clear2(unsigned flags);
    bool Clear() { return Clear2(CLEAR_ALL); }
    // Transforms, lights and batches the tree below `frame` on the CPU, then draws it.
    bool Render(const Frame& frame);
    // The CPU half of Render.
    DrawList Prepare(const Frame& frame) const;

    // World point to screen (x, y in pixels, z 0..1, w = 1).
    Vector4 Transform(const Vector& world) const;
    // Screen point (divided by w) back to the world.
    Vector InverseTransform(const Vector4& screen) const;

    // Picks the tree below `scene` along the ray from the camera through pixel (x, y).
    PickArray Pick(const Frame& scene, float x, float y) const;

    // Half extents of the view at the front plane.
    float HalfWidthAtFront() const;
    float HalfHeightAtFront() const;

private:
    DevicePtr m_device;
    FramePtr m_camera;
    int m_x, m_y, m_width, m_height;
    float m_front = 1.0f;
    float m_back = 100.0f;
    float m_field = 0.5f;
    DrawList m_frameList;  // kept between renders for its memory
};

using ViewportPtr = std::shared_ptr<Viewport>;

}  // namespace rm
