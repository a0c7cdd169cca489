// A contour dot of the plan: plan position in metres and the grid height there (cm + 300).
#pragma once

struct ContourPoint {
    float x = 0.0f;
    float y = 0.0f;
    float height = 0.0f;
};
