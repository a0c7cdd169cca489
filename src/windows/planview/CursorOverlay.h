// What the plan draws at the cursor: the crosshair at the grid angle, the snap marker (a
// triangle for a guide-line snap, a cross for an element snap, a square for a grid point) and
// the rubber band of a guide line whose first point is placed. Built as overlay shapes in
// client pixels, so the paint draws them over the kept plan and tests can read them.
#pragma once

#include "elements/CPointF.h"
#include "planview/GridArea.h"

#include <wx/gdicmn.h>

#include <array>

class CPlanAids;
class CPlanOverlay;
struct PlanViewport;

namespace cursoroverlay {

struct MetreLine {
    CPointF a;
    CPointF b;
};

// The crosshair's two lines through (x, y) (plan metres, inside the area) at `angle` whole
// degrees, their ends on the area's border: axis-parallel at 0, 90 and 180.
std::array<MetreLine, 2> CrosshairLines(float x, float y, int angle, const GridArea& area);

// The overlay at the snapped cursor `client` as the aids' switches and snapped flag ask.
void Build(CPlanOverlay& overlay, wxPoint client, const CPlanAids& aids, const PlanViewport& view);

}  // namespace cursoroverlay
