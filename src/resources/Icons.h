// The program's icons and toolbar pictures, drawn in code (magenta marks the transparent part).
#pragma once

#include <wx/bitmap.h>

namespace res {

// Icon resource `id` at `width` x `height`; an invalid bitmap when there is no such icon.
wxBitmap LoadIcon(int id, int width, int height);

// The toolbar picture of command `commandId`, `size` pixels square.
wxBitmap ToolbarImage(int commandId, int size);

// Resource id of the main window's icon.
constexpr int IDR_MAINFRAME = 128;

}  // namespace res
