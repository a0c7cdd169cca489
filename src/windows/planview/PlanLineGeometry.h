// Pixel and metre geometry of guide lines: the distance of a point from a line with the foot
// of the perpendicular, a line clipped to a rectangle, and the crossings of guide lines.
#pragma once

#include "elements/CPointF.h"
#include "planview/CLinePoint.h"
#include "planview/GridArea.h"

#include <wx/gdicmn.h>

namespace planlines {

struct FootAndDistance {
    wxPoint foot;      // P itself when P lies farther than the tolerance
    double distance;
};

// P against the line through A and B, integer pixels; `tolerance` in pixels.
FootAndDistance PointToLine(wxPoint p, wxPoint a, wxPoint b, double tolerance);

// The pixel frame of the grid area: x from left to right, y from top to bottom.
struct PixelFrame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The endless line through F and S between the points where it meets the frame's border.
void ClipLine(wxPoint f, wxPoint s, const PixelFrame& frame, wxPoint& start, wxPoint& end);

// Where complete guide lines cross inside the area, pairs in list order. The scan ends at the
// first line that is not complete.
CPointFArray GuideLineIntersections(const CLineArray& lines, const GridArea& area);

}  // namespace planlines
