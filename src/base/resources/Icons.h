// The program's icons and toolbar pictures, drawn in code (magenta marks the transparent part).
#pragma once

#include <wx/bitmap.h>

#include <functional>

class wxDC;

namespace res {

// Draws on a 32 x 32 design grid scaled to `width` x `height`, then makes magenta
// transparent: how the program's icons, toolbar pictures and cursors are made.
wxBitmap PaintIcon(int width, int height, const std::function<void(wxDC&)>& draw);

// Icon resource `id` at `width` x `height`; an invalid bitmap when there is no such icon.
wxBitmap LoadIcon(int id, int width, int height);

// The toolbar picture of command `commandId`, `size` pixels square.
wxBitmap ToolbarImage(int commandId, int size);

// Resource id of the main window's icon.
constexpr int IDR_MAINFRAME = 128;

// Pictures of the house-program notices: the house-design program's export button, and the
// notice that the program is not installed.
constexpr int IDB_HOUSE_EXPORT = 343;
constexpr int IDB_HOUSE_PROGRAM_MISSING = 347;

// Bitmap resource `id` (the pictures above); an invalid bitmap for any other id.
wxBitmap LoadPicture(int id);

}  // namespace res
