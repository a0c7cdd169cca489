// Guide lines and dimension lines as the plan keeps them: a line is a list of points, complete
// with exactly two; a list of lines is in the order of creation, which is also the order of
// drawing, snapping, hit tests and the project file.
#pragma once

#include <vector>

// The line tools; a point's tag names the tool that placed it.
enum LineTool {
    kNoLineTool = -1,
    kFreeGuideLine = 23,
    kHorizontalGuideLine = 24,
    kVerticalGuideLine = 25,
    kDimensionLine = 26,
};

struct CLinePoint {
    float x = 0.0f;  // plan metres
    float y = 0.0f;
    int tag = 0;

    bool operator==(const CLinePoint&) const = default;
};

using CLinePoints = std::vector<CLinePoint>;
using CLineArray = std::vector<CLinePoints>;

inline bool IsCompleteLine(const CLinePoints& line) { return line.size() >= 2; }
