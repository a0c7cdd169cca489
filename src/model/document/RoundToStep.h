// Rounding of plan values to a step, shared by the plan's metre-to-pixel conversions, the
// guide lines and the snapping code.
#pragma once

// The multiple of `step` nearest to `value`; a tie goes up. The whole part is taken toward
// zero first, so a negative value always gives the multiple toward zero.
float RoundToStep(float value, float step);
