/*
 * Computes surface colours on the CPU from the lights of a frame tree. Collect gathers them in
 * world space and sums the ambient ones into one colour; Prepare copies the rest into a visual's
 * local space, where Diffuse and Shade read them. Prepare must therefore run after Collect and
 * again for each new world matrix, or shading uses the previous visual's lights. Ambient light
 * enters in Shade, not in Diffuse.
 */
#include "platform/rm/Lighting.h"

#include "platform/rm/Frame.h"
#include "platform/rm/Light.h"
#include "platform/rm/Material.h"

#include <algorithm>
#include <cmath>

namespace rm {

void Lighting::Collect(const Frame& root) {
    m_ambient = {0, 0, 0, 1};
    m_world.clear();
    if (root.LightsInSubtree()) CollectFrom(root);
}

void Lighting::CollectFrom(const Frame& frame) {
    for (const LightPtr& light : frame.GetLights()) {
        const ColorF c = light->GetColorF();
        if (light->GetType() == LIGHT_AMBIENT) {
            m_ambient.r += c.r;
            m_ambient.g += c.g;
            m_ambient.b += c.b;
            continue;
        }
        const Matrix& w = frame.WorldMatrix();
        SourceLight s;
        s.type = light->GetType();
        s.color = c;
        s.position = w.Position();
        // Row 2 is the image of the frame's z axis; scale in the matrix stretches it, so it is
        // made unit length.
        s.direction = Normalized(w.Row(2));
        // Half angles, because Diffuse measures from the cone's axis. The min keeps cosUmbra from
        // falling below cosPenumbra when the umbra was set wider.
        s.cosUmbra = std::cos(std::min(light->GetUmbra(), light->GetPenumbra()) * 0.5f);
        s.cosPenumbra = std::cos(light->GetPenumbra() * 0.5f);
        s.range = light->GetRange();
        s.constant = light->GetConstantAttenuation();
        s.linear = light->GetLinearAttenuation();
        s.quadratic = light->GetQuadraticAttenuation();
        m_world.push_back(s);
    }
    for (const FramePtr& child : frame.GetChildren())
        if (child->LightsInSubtree()) CollectFrom(*child);
}

void Lighting::Prepare(const Matrix& world, const Vector& eyeWorld) {
    const Matrix toLocal = world.InverseAffine();
    // Distances in local units become world units through the scale of the first axis.
    m_distanceScale = Length(world.Row(0));
    m_local = m_world;
    for (SourceLight& s : m_local) {
        s.position = toLocal.TransformPoint(s.position);
        s.direction = Normalized(toLocal.TransformDirection(s.direction));
    }
    m_eyeLocal = toLocal.TransformPoint(eyeWorld);
}

ColorF Lighting::Diffuse(const Vector& p, const Vector& n) const {
    ColorF sum{0, 0, 0, 1};
    for (const SourceLight& s : m_local) {
        float intensity;
        if (s.type == LIGHT_DIRECTIONAL) {
            intensity = -Dot(n, s.direction);
        } else {
            Vector toLight = s.position - p;
            const float localDistance = Length(toLight);
            // A point on the light has no direction towards it, and the next step would divide by
            // zero.
            if (localDistance <= 0.0f) continue;
            toLight *= 1.0f / localDistance;
            // A scale of 2 turns 3 local units into 6, so range and attenuation stay in world
            // units.
            const float d = localDistance * m_distanceScale;
            if (s.range > 0.0f && d > s.range) continue;
            intensity = Dot(n, toLight);
            if (intensity <= 0.0f) continue;
            if (s.type == LIGHT_SPOT) {
                const float c = -Dot(toLight, s.direction);
                if (c <= s.cosPenumbra) continue;
                // Fades linearly in the cosine between the cones. The default angles 0.4 and 0.5
                // give limits of about 0.980 and 0.969, so c = 0.975 yields about 0.55. The two
                // tests together keep the divisor above zero.
                if (c < s.cosUmbra) intensity *= (c - s.cosPenumbra) / (s.cosUmbra - s.cosPenumbra);
            }
            const float att = s.constant + s.linear * d + s.quadratic * d * d;
            // Constant 1, linear 0.5 and quadratic 0 at d = 6 divide by 4; a sum of zero or less
            // leaves the intensity undimmed.
            if (att > 0.0f) intensity /= att;
        }
        if (intensity <= 0.0f) continue;
        sum.r += s.color.r * intensity;
        sum.g += s.color.g * intensity;
        sum.b += s.color.b * intensity;
    }
    return sum;
}

ColorF Lighting::Shade(const Vector& p, const Vector& n, const ColorF& color,
                       const ColorF& ambientReflectance, const Material* material) const {
    const ColorF d = Diffuse(p, n);
    // The sums are not clamped and may pass 1; alpha is the surface's own.
    ColorF out{color.r * d.r + ambientReflectance.r * m_ambient.r,
               color.g * d.g + ambientReflectance.g * m_ambient.g,
               color.b * d.b + ambientReflectance.b * m_ambient.b, color.a};
    if (material) {
        const ColorF e = material->GetEmissive();
        out.r += e.r;
        out.g += e.g;
        out.b += e.b;
        const ColorF sp = material->GetSpecular();
        // A power of 0 would make pow return 1 and spread the highlight evenly over the lit side.
        if (material->GetPower() > 0.0f && (sp.r > 0 || sp.g > 0 || sp.b > 0)) {
            const Vector toEye = Normalized(m_eyeLocal - p);
            for (const SourceLight& s : m_local) {
                const Vector toLight = s.type == LIGHT_DIRECTIONAL ? -s.direction : Normalized(s.position - p);
                // Uses the half vector, so the highlight peaks where the normal points midway
                // between light and eye.
                const float h = Dot(n, Normalized(toLight + toEye));
                if (h <= 0.0f || Dot(n, toLight) <= 0.0f) continue;
                const float k = std::pow(h, material->GetPower());
                out.r += sp.r * s.color.r * k;
                out.g += sp.g * s.color.g * k;
                out.b += sp.b * s.color.b * k;
            }
        }
    }
    return out;
}

}  // namespace rm
