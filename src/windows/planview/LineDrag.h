// A guide-line or dimension-line point dragged with the left button held on the empty plan:
// the mouse grabbed it at the line anchor and is now at `to` (plan metres).
#pragma once

#include "elements/CPointF.h"
#include "planview/CLinePoint.h"

namespace plan {

// The first guide line grabbed at its middle moves whole by to - anchor; else the first point
// grabbed moves to `to`, unless the mouse has come within 20 pixels of the line's other point
// on both axes. A horizontal line's other point keeps the same Y, a vertical one's the same X.
// True when something moved. The tolerance of a grab is 5 pixels.
bool DragGuideLinePoint(CLineArray& lines, CPointF to, CPointF anchor, CPointF mouse, float pixelsPerMetre);
// The first dimension-line point grabbed moves to `to` and the line's other point moves with
// it: the line keeps its length and direction. True when a line moved.
bool DragDimensionLine(CLineArray& lines, CPointF to, CPointF anchor, float pixelsPerMetre);

}  // namespace plan
