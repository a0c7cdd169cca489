/*
 * Converts between the values that dialogs show and those that the scene stores.
 */
#include "elements/ObjectPropertyRules.h"

#include <algorithm>
#include <cmath>

namespace objprops {

// Attenuation 1.6 gives 100 - 0.6 * 50 = 70, and AttenuationFromBrightness turns 70 back into 1.6.
int BrightnessFromAttenuation(float attenuation) {
    const double b = 100.0 - (double(attenuation) - 1.0) * 50.0;
    if (!std::isfinite(b)) return kMaxBrightness;
    return std::clamp(int(std::lround(b)), kMinBrightness, kMaxBrightness);
}

float AttenuationFromBrightness(int brightness) {
    brightness = std::clamp(brightness, kMinBrightness, kMaxBrightness);
    return float((100 - brightness) * 0.02 + 1.0);
}

double TurnAngle(const rm::Matrix& transform) {
    // Rounding can push m00 just past 1, where acos would return NaN.
    const double m00 = std::clamp(double(transform.m[0][0]), -1.0, 1.0);
    const double m02 = transform.m[0][2];
    const double angle = std::acos(m00);
    // acos covers only 0 to pi; m02 tells the direction.
    return m02 < 0 ? -angle : angle;
}

int TurnDegrees(const rm::Matrix& transform) { return int(std::lround(TurnAngle(transform) * kDegreesPerRadian)); }

Dimensions Scaled(const Dimensions& d, float scale) { return {d.width * scale, d.height * scale, d.depth * scale}; }

}  // namespace objprops
