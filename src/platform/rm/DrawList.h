// What one Render hands to the rasteriser: eye-space triangles (x right, y up, z forward, the
// rasteriser flips z for GL) with their final colours, batched by state, and the projection.
// Made on the CPU, so it can be inspected without a display.
#pragma once

#include "platform/rm/Frame.h"
#include "platform/rm/Texture.h"
#include "platform/rm/Types.h"

#include <cstdint>
#include <vector>

namespace rm {

struct DrawVertex {
    float x, y, z;
    std::uint8_t rgba[4];
    float u, v;
};

struct DrawBatch {
    TexturePtr texture;
    bool wireframe = false;
    bool blended = false;
    std::vector<DrawVertex> vertices;  // three per triangle, as clockwise-front triangles
};

struct DrawStats {
    unsigned visuals = 0;
    unsigned culled = 0;
    unsigned vertices = 0;   // transformed and lit
    unsigned triangles = 0;  // faces of the visuals drawn (a cut one may reach the rasteriser as several)
};

struct DrawList {
    // Viewport rectangle in device pixels (y down) and the frustum at the front plane.
    int x = 0, y = 0, width = 0, height = 0;
    float left = 0, right = 0, bottom = 0, top = 0, front = 1, back = 100;
    SceneFog fog;
    CullMode cull = CullMode::CounterClockwise;
    TextureQuality filter = TEXTURE_NEAREST;
    bool depthWriteForBlended = true;
    std::vector<DrawBatch> opaque;
    // Already in drawing order: back to front when the device sorts transparency.
    std::vector<DrawBatch> blended;
    DrawStats stats;
};

}  // namespace rm
