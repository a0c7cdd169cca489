// The rectangle of the plan (plan metres) in which grid points are drawn and guide lines run.
#pragma once

#include <algorithm>

struct GridArea {
    float originX = 0.0f;
    float originY = 0.0f;
    float height = 50.0f;
    float width = 50.0f;
    float endX = 50.0f;
    float endY = 50.0f;

    void SetWholePlot(float plotWidth, float plotLength) {
        originX = originY = 0.0f;
        width = endX = plotWidth;
        height = endY = plotLength;
    }
    void UpdateEnd() {
        endX = originX + width;
        endY = originY + height;
    }
    // Keeps the area on a plot that may have shrunk since it was set.
    void ClampToPlot(float plotWidth, float plotLength) {
        endX = std::min(originX + width, plotWidth);
        endY = std::min(originY + height, plotLength);
        originX = std::clamp(originX, 0.0f, std::max(0.0f, endX));
        originY = std::clamp(originY, 0.0f, std::max(0.0f, endY));
    }
    // Borders included.
    bool Contains(float x, float y) const { return originX <= x && x <= endX && originY <= y && y <= endY; }
    void Clamp(float& x, float& y) const {
        x = std::clamp(x, originX, std::max(originX, endX));
        y = std::clamp(y, originY, std::max(originY, endY));
    }
};
