// The pictograms of the coordinates bar's buttons (grid, snaps, crosshair, the line tools, the
// local origin), drawn by the program on the 32 x 32 design grid of res::PaintIcon.
#pragma once

#include <wx/bitmap.h>

namespace res {

// Icon ids 309, 315, 316, 318, 319, 324 and 327 .. 330 at `size` pixels square; an invalid
// bitmap for any other id.
wxBitmap CoordinatesBarIcon(int id, int size);

}  // namespace res
