// Where the 3D camera stands and looks, in scene coordinates (x right, y up, z forward; the
// plan's X is x and its Y is z, both from the plot centre), as the plan marks it.
#pragma once

struct PlanCamera {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float dx = 0.0f, dy = 0.0f, dz = 1.0f;
};
