// The lighting model, on the CPU with RGB colours: colour x (sum of ambient light x ambient
// reflectance + sum of max(0, N . -L) x light colour x spot x attenuation) + emissive
// (+ specular when the material has a power and a specular colour), clamped by the caller.
// Lights are collected once per frame in world space and moved into each visual's own space,
// so that vertex normals need no transform.
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Matrix.h"

#include <vector>

namespace rm {

class Frame;
class Material;

class Lighting {
public:
    // The lights of every frame below `root`.
    void Collect(const Frame& root);
    // Local copies of the lights for a visual with this world matrix (which may also carry a
    // uniform scale), and the eye position in the same space for specular light.
    void Prepare(const Matrix& world, const Vector& eyeWorld);

    ColorF AmbientLight() const { return m_ambient; }
    // Light arriving at a local point with a unit local normal, before the surface colour.
    ColorF Diffuse(const Vector& position, const Vector& normal) const;
    // The lit colour of a surface point.
    ColorF Shade(const Vector& position, const Vector& normal, const ColorF& color,
                 const ColorF& ambientReflectance, const Material* material) const;

    std::size_t LightCount() const { return m_world.size(); }

private:
    struct SourceLight {
        int type;  // LightType
        ColorF color;
        Vector position;
        Vector direction;  // where the light shines to (unit)
        float cosUmbra;
        float cosPenumbra;
        float range;
        float constant, linear, quadratic;
    };
    void CollectFrom(const Frame& frame);

    ColorF m_ambient{0, 0, 0, 1};
    std::vector<SourceLight> m_world;
    std::vector<SourceLight> m_local;
    Vector m_eyeLocal;
    float m_distanceScale = 1.0f;
};

}  // namespace rm
