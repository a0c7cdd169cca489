// Surface reflectance beyond the face colour: specular power and colour, emissive colour, and an
// optional ambient colour (without one the face colour reflects the ambient light).
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Object.h"

#include <memory>

namespace rm {

class Material : public Object {
public:
    explicit Material(float power = 0.0f) : m_power(power) {}

    void SetPower(float power) { m_power = power; }
    float GetPower() const { return m_power; }
    void SetSpecular(float r, float g, float b) { m_specular = {r, g, b, 1}; }
    ColorF GetSpecular() const { return m_specular; }
    void SetEmissive(float r, float g, float b) { m_emissive = {r, g, b, 1}; }
    ColorF GetEmissive() const { return m_emissive; }
    void SetAmbient(float r, float g, float b) { m_ambient = {r, g, b, 1}; m_hasAmbient = true; }
    bool HasAmbient() const { return m_hasAmbient; }
    ColorF GetAmbient() const { return m_ambient; }

private:
    float m_power;
    ColorF m_specular{0, 0, 0, 1};
    ColorF m_emissive{0, 0, 0, 1};
    ColorF m_ambient{0, 0, 0, 1};
    bool m_hasAmbient = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace rm
