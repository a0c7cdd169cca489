#include "app/RulerLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ruler {

int StepMetres(float pixelsPerMetre) {
    if (!(pixelsPerMetre > 0.0f) || !std::isfinite(pixelsPerMetre)) return 0;
    // A scale so small that the plot shows no second number at any step.
    constexpr int kLargest = 1 << 28;
    const double guess = std::floor(static_cast<double>(kMinStepPixels) / pixelsPerMetre);
    if (guess >= kLargest) return kLargest;
    int step = std::max(1, static_cast<int>(guess));
    // The guess may be one off either way; the comparison in single precision decides, so an
    // exact multiple (2 x 15 = 30) is not wider.
    while (step > 1 && static_cast<float>(step - 1) * pixelsPerMetre > kMinStepPixels) --step;
    while (!(static_cast<float>(step) * pixelsPerMetre > kMinStepPixels)) ++step;
    return step;
}

std::vector<Tick> Ticks(const PlanGeometry& g, bool horizontal, int scrollOffset) {
    std::vector<Tick> ticks;
    const int step = StepMetres(g.pixelsPerMetre);
    const float side = horizontal ? g.plotWidth : g.plotLength;
    if (step == 0 || !(side > 0.0f)) return ticks;
    // However large a plot a file claims, the count stays within an int.
    const int wholeMetres = static_cast<int>(std::min(side, 1.0e9f));
    ticks.reserve(static_cast<std::size_t>(wholeMetres / step + 1));
    for (int n = 0; n <= wholeMetres; n += step) {
        int position;
        if (horizontal) {
            position = static_cast<int>(static_cast<float>(std::int64_t{n} * g.plotWidthPx) / side) + g.marginX - scrollOffset;
        } else {
            position = static_cast<int>((side - static_cast<float>(n)) * static_cast<float>(g.plotLengthPx) / side) +
                       g.marginY - scrollOffset;
        }
        ticks.push_back({position, n});
    }
    return ticks;
}

Segment MarkSegment(bool horizontalMark, int position) {
    if (horizontalMark) return {wxPoint(position, 0), wxPoint(position, kMarkLength)};
    return {wxPoint(0, position), wxPoint(kMarkLength, position)};
}

}  // namespace ruler
