// A point of the plan in metres, and the point lists of polylines, polygons and undo items.
#pragma once

#include <vector>

class CPointF {
public:
    CPointF() = default;
    CPointF(float px, float py) : x(px), y(py) {}

    bool operator==(const CPointF&) const = default;

    float x = 0.0f;
    float y = 0.0f;
};

using CPointFArray = std::vector<CPointF>;
