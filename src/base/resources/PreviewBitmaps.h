// The print preview's toolbar pictures: strips of four 23 x 22 pictures side by side (normal,
// pressed, focused, disabled), drawn in code in the grey button colours, so that a button can
// map them to the system's colours.
#pragma once

#include <wx/bitmap.h>

namespace res {

constexpr int IDB_PREVIEW_NEXT = 287;
constexpr int IDB_PREVIEW_ONE_PAGE = 288;
constexpr int IDB_PREVIEW_PREVIOUS = 289;
constexpr int IDB_PREVIEW_PRINT = 290;
constexpr int IDB_PREVIEW_TWO_PAGES = 291;
constexpr int IDB_PREVIEW_ZOOM_IN = 292;
constexpr int IDB_PREVIEW_ZOOM_OUT = 293;

constexpr int kPreviewPictureWidth = 23;
constexpr int kPreviewPictureHeight = 22;

// The strip of bitmap `id` (92 x 22); an invalid bitmap for any other id.
wxBitmap LoadPreviewStrip(int id);

}  // namespace res
