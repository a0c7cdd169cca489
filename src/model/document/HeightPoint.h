// A terrain height point and a height area (a polygon of height points raised to one level).
#pragma once

#include <vector>

struct HeightPoint {
    unsigned char flag = 0;  // 0 in every point the document makes; copied along
    int nodeX = 0;           // grid index along the plot width
    int nodeY = 0;           // grid index along the plot length
    float height = 0.0f;     // centimetres relative to the base level (the grid holds +300)
    float slope = 20.0f;     // 5 steep .. 100 gentle; a hill's radius in grid cells
    int role = 0;            // 0 single, 1 first, 2 inner, 3 last point of a height line
    int shape = 0;           // 0 hill, 1 slope point

    bool operator==(const HeightPoint&) const = default;
};

// The corners of one height area in drawing order.
using HeightArea = std::vector<HeightPoint>;
