// A press of a guide-line or dimension-line tool on the empty plan: a point is added to the
// line being placed, or a new line begins, unless the press lands on a point of a line already
// there (the drag of that point may follow).
#pragma once

#include "elements/CPointF.h"

class CPlanAids;

namespace plan {

// `q` is the clamped, snapped cursor in plan metres, `pixelsPerMetre` the plan scale. Returns
// true when a point was added. A second point completes the line and switches the line tool
// off; a horizontal guide line's second point takes the first one's Y, a vertical one's its X.
bool PressLineTool(CPlanAids& aids, CPointF q, float pixelsPerMetre);
// `a` lies within `tolerance` of (x, y) along both axes.
bool Near(CPointF a, float x, float y, float tolerance);

}  // namespace plan
