/*
 * Picks the closer of two neighbouring multiples; step must not be zero. 2.5 by 1 gives 3.
 */
#include "document/RoundToStep.h"

float RoundToStep(float value, float step) {
    const int k = static_cast<int>(value / step);
    const float lower = static_cast<float>(k) * step;
    const float upper = static_cast<float>(k + 1) * step;
    return (upper - value > value - lower) ? lower : upper;
}
