/*
 * Finds where a world-space ray meets the meshes of a frame tree and returns the hits in order of
 * distance. The walk carries the chain of frames down with it and brings the ray into the space of
 * each frame that has visuals, where a bounding-sphere test comes before the triangles. The ray
 * parameter t means the same in both spaces, so a local result gives the world position directly.
 */
#include "platform/rm/RayPicker.h"

#include "platform/rm/Frame.h"
#include "platform/rm/Mesh.h"

#include <algorithm>
#include <cmath>

namespace rm {

namespace {

// Moller-Trumbore without a side test, so both faces count.
float RayTriangle(const Vector& o, const Vector& d, const Vector& a, const Vector& b, const Vector& c) {
    // u and v are the hit's weights on b and c; outside the triangle one is negative or their sum
    // exceeds 1. The result is negative for a triangle behind the origin, and Intersect discards
    // it.
    const Vector e1 = b - a, e2 = c - a;
    const Vector p = Cross(d, e2);
    const float det = Dot(e1, p);
    if (std::fabs(det) < 1e-12f) return -1.0f;
    const float inv = 1.0f / det;
    const Vector s = o - a;
    const float u = Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return -1.0f;
    const Vector q = Cross(s, e1);
    const float v = Dot(d, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return -1.0f;
    return Dot(e2, q) * inv;
}

bool RayMissesSphere(const Vector& o, const Vector& d, const Vector& centre, float radius) {
    const Vector oc = centre - o;
    const float dd = Dot(d, d);
    if (dd <= 0.0f) return true;
    // Clamped so that the nearest point is never behind the origin; the slack below keeps rounding
    // from rejecting a grazing ray.
    const float t = std::max(0.0f, Dot(oc, d) / dd);
    const Vector closest = o + d * t - centre;
    return Dot(closest, closest) > radius * radius * 1.0001f + 1e-6f;
}

void Walk(const Frame& frame, const Ray& ray, std::vector<std::shared_ptr<Frame>>& path,
          PickArray& hits) {
    if (!(frame.GetTraversalOptions() & FRAME_PICKENABLE)) return;
    // Each hit copies the path, so it must hold just the frames from the root to this one; the pop
    // at the end undoes this push before the next sibling.
    path.push_back(std::const_pointer_cast<Frame>(frame.shared_from_this()));
    if (!frame.GetVisuals().empty()) {
        const Matrix& world = frame.WorldMatrix();
        const Matrix toLocal = world.InverseAffine();
        const Vector o = toLocal.TransformPoint(ray.pos);
        // The direction is not normalised here, which keeps t valid in world space: with a ray.dir
        // of length 2, t = 3 is a distance of 6.
        const Vector d = toLocal.TransformDirection(ray.dir);
        for (const VisualPtr& visual : frame.GetVisuals()) {
            const Mesh* mesh = visual->RenderMesh();
            if (!mesh) continue;
            int group = -1, face = -1;
            const float t = RayPicker::Intersect(*mesh, o, d, group, face);
            if (t < 0.0f) continue;
            PickDesc hit;
            hit.visual = visual;
            hit.frames = path;
            hit.position = ray.pos + ray.dir * t;
            hit.distance = t * Length(ray.dir);
            hit.group = group;
            hit.face = face;
            hits.push_back(std::move(hit));
        }
    }
    for (const FramePtr& child : frame.GetChildren()) Walk(*child, ray, path, hits);
    path.pop_back();
}

}  // namespace

float RayPicker::Intersect(const Mesh& mesh, const Vector& o, const Vector& d, int& group, int& face) {
    Vector centre;
    float radius;
    mesh.BoundingSphere(centre, radius);
    if (RayMissesSphere(o, d, centre, radius)) return -1.0f;
    float best = -1.0f;
    for (unsigned g = 0; g < mesh.GetGroupCount(); ++g) {
        const Mesh::Group& grp = *mesh.GetGroup(static_cast<int>(g));
        for (std::size_t i = 0; i + 2 < grp.indices.size(); i += 3) {
            const float t = RayTriangle(o, d, grp.vertices[grp.indices[i]].position,
                                        grp.vertices[grp.indices[i + 1]].position,
                                        grp.vertices[grp.indices[i + 2]].position);
            // The first of equally near faces wins, and group and face are written only on a hit.
            if (t >= 0.0f && (best < 0.0f || t < best)) {
                best = t;
                group = static_cast<int>(g);
                face = static_cast<int>(i / 3);
            }
        }
    }
    return best;
}

PickArray RayPicker::Pick(const Frame& root, const Ray& worldRay) {
    PickArray hits;
    std::vector<std::shared_ptr<Frame>> path;
    Walk(root, worldRay, path, hits);
    // Stable, so hits at equal distance keep the walk's order, a frame before its children.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const PickDesc& a, const PickDesc& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace rm
