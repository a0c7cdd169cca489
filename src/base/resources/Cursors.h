// The plan's cursors, drawn in code: 172 select, 173 drawing and placing, 235 group
// rectangle, 1059 zoom.
#pragma once

#include <wx/cursor.h>

namespace res {

constexpr int IDC_SELECT = 172;
constexpr int IDC_DRAW = 173;
constexpr int IDC_GROUP_RECT = 235;
constexpr int IDC_ZOOM = 1059;

// Cursor resource `id`, 32 x 32 with its hot spot; the standard arrow for an unknown id.
wxCursor LoadCursor(int id);

}  // namespace res
