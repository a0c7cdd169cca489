// The 16 x 16 icons of the 3D control panel, drawn by the program (the button face shows through):
// the numbered cameras, the movement modes, the scene buttons and the slider ends.
#pragma once

#include <wx/bitmap.h>

namespace panelicons {

// One of the icon ids 174, 175, 178 .. 182, 184 .. 186, 189 .. 193, 221 .. 226, 302, 303,
// 371 .. 373; an empty picture for any other id.
wxBitmap Icon(int id);

}  // namespace panelicons
