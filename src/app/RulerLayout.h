// Where a metre ruler puts its ticks and numbers for the plan's geometry and scroll position.
// Kept apart from the ruler window so the numbering can be checked without a screen.
#pragma once

#include "document/PlanGeometry.h"

#include <vector>

namespace ruler {

// Numbers closer than this many pixels would run into each other.
constexpr float kMinStepPixels = 30.0f;

// Metres between numbered ticks: 1 when a metre is wider than 30 pixels, else the least whole
// number of metres wider than that. 0 when the scale is not positive (nothing to number).
int StepMetres(float pixelsPerMetre);

struct Tick {
    int position;  // pixels along the ruler, in the plan's client frame
    int metres;    // the number shown
};

// Ticks from 0 to the plot's whole metres, every StepMetres. The horizontal ruler counts along
// the plot's width from its left edge; the vertical one along its length from the bottom edge
// upward, like the plan's Y. `scrollOffset` is the plan's scroll position along the ruler.
std::vector<Tick> Ticks(const PlanGeometry& geometry, bool horizontal, int scrollOffset);

// How far a mouse mark reaches into the ruler, in pixels: across the whole ruler.
constexpr int kMarkLength = 20;

// The mouse mark at the plan's client pixel `position`: a line down from the ruler's top edge
// at x (a horizontal ruler's mark) or right from its left edge at y (a vertical ruler's), the
// end point excluded.
struct Segment {
    wxPoint from;
    wxPoint to;
};
Segment MarkSegment(bool horizontalMark, int position);

}  // namespace ruler
