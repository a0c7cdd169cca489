// The pictograms of the tool palette's buttons, one per tool, mode and switch, drawn by the
// program on the 32 x 32 design grid of res::PaintIcon (magenta is transparent).
#pragma once

#include <wx/bitmap.h>

namespace res {

// Icon ids 187, 194 .. 196, 203 .. 206, 215 .. 217, 231 .. 234, 237, 239, 240, 306,
// 321 .. 323 and 375 at `size` pixels square; an invalid bitmap for any other id.
wxBitmap PaletteIcon(int id, int size);

}  // namespace res
