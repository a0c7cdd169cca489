// A light hangs on a frame: directional and spot lights shine along the frame's +z, point and spot
// lights sit at its origin. Angles of the spot cone are full cone angles in radians.
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Object.h"
#include "platform/rm/Types.h"

#include <memory>

namespace rm {

class Light : public Object {
public:
    Light(LightType type, float r, float g, float b) : m_type(type), m_color{r, g, b, 1} {}

    LightType GetType() const { return m_type; }
    void SetType(LightType type) { m_type = type; }
    void SetColorRGB(float r, float g, float b) { m_color = {r, g, b, 1}; }
    void SetColor(Color c) { m_color = ToColorF(c); }
    Color GetColor() const { return CreateColorRGB(m_color.r, m_color.g, m_color.b); }
    ColorF GetColorF() const { return m_color; }

    void SetUmbra(float angle) { m_umbra = angle; }
    float GetUmbra() const { return m_umbra; }
    void SetPenumbra(float angle) { m_penumbra = angle; }
    float GetPenumbra() const { return m_penumbra; }
    void SetRange(float range) { m_range = range; }
    float GetRange() const { return m_range; }
    void SetConstantAttenuation(float a) { m_constant = a; }
    float GetConstantAttenuation() const { return m_constant; }
    void SetLinearAttenuation(float a) { m_linear = a; }
    float GetLinearAttenuation() const { return m_linear; }
    void SetQuadraticAttenuation(float a) { m_quadratic = a; }
    float GetQuadraticAttenuation() const { return m_quadratic; }

private:
    LightType m_type;
    ColorF m_color;
    float m_umbra = 0.4f;
    float m_penumbra = 0.5f;
    float m_range = 0.0f;  // 0 = unlimited
    float m_constant = 1.0f;
    float m_linear = 0.0f;
    float m_quadratic = 0.0f;
};

using LightPtr = std::shared_ptr<Light>;

}  // namespace rm
