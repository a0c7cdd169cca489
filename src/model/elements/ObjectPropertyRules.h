// The arithmetic of the object property dialogs: a lamp's brightness and its light's constant
// attenuation, the dimensions after scaling, and the turn of a model about the vertical.
#pragma once

#include "platform/rm/Matrix.h"

namespace objprops {

constexpr int kMinBrightness = 1;
constexpr int kMaxBrightness = 100;
constexpr double kDegreesPerRadian = 57.29577951471995;
constexpr double kRadiansPerDegree = 0.017453292519444445;

// 100 is attenuation 1.0 and 50 is 2.0. Rounded to the nearest whole brightness and held to
// 1..100, so that a lamp shown and confirmed again keeps its brightness.
int BrightnessFromAttenuation(float attenuation);
float AttenuationFromBrightness(int brightness);

// The frame's turn about y in radians from its transform: acos(m00), signed like m02.
double TurnAngle(const rm::Matrix& transform);
// Whole degrees as the dialogs show them, rounded: a turn shown and confirmed stays put.
int TurnDegrees(const rm::Matrix& transform);

struct Dimensions {
    float width = 0, height = 0, depth = 0;
};
// Every leave of the scale field multiplies again: the scale stays in its field.
Dimensions Scaled(const Dimensions& d, float scale);

}  // namespace objprops
