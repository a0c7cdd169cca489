// Terrain height points (provisional until the document lands).
#pragma once

#include <cstdint>

struct HeightPoint {
    std::uint8_t flag = 0;
    int nodeX = 0;
    int nodeY = 0;
    float height = 0.0f;
    float slope = 20.0f;
    int role = 0;
    int shape = 0;
};
