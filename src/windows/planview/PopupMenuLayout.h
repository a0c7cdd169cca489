// The geometry of a popup menu: where its items stand, how big and where its window is, which
// item a point hits and where the keyboard puts the highlight. No window is needed for any of
// it; the menu window measures the texts and calls these.
#pragma once

#include "planview/PopupMenuItem.h"

#include <wx/gdicmn.h>

#include <functional>
#include <vector>

namespace popup {

// Room above the first item, below the last and beside the widest text.
constexpr int kTopMargin = 3;
constexpr int kBottomMargin = 2;
constexpr int kExtraWidth = 42;
// Columns and rows up to this one count as outside the menu.
constexpr int kInnerEdge = 2;

// a * b / c rounded half away from zero, as fonts are sized from points; -1 when c is 0.
int MulDiv(int a, int b, int c);
// Character height in pixels of a font of `points` on a screen of `ppiY` pixels per inch.
int FontPixelHeight(int points, int ppiY);

// Gives every item its top and height and returns the window's size; `textWidth` measures an
// item's text in the item's own font.
wxSize LayOutItems(std::vector<PopupMenuItem>& items,
                   const std::function<int(const PopupMenuItem&)>& textWidth);

// The window's corner at `corner` moved left and up so that a window of `size` stays inside
// the work area, but never to negative coordinates.
wxPoint PlaceInWorkArea(wxPoint corner, wxSize size, const wxRect& workArea);

// A client point in the three leftmost columns or top rows, or beyond the right or bottom edge
// (the edge itself, one past the last pixel, still counts as inside).
bool IsOutside(wxSize client, wxPoint point);
// The index of the item under a client point, -1 for none. Both edges of an item belong to no
// item, and a not-selectable item is never hit; a separator is.
int HitTest(const std::vector<PopupMenuItem>& items, wxSize client, wxPoint point);

// The keyboard position after one step (`delta` -1 up, +1 down) among `itemCount` items: up
// below 0 wraps to the count, down beyond the count wraps to 0. A position kept from a longer
// menu steps up one by one.
int StepKeyboardPosition(int position, int delta, int itemCount);
// The client point the keyboard position stands for: rows step by the first item's height.
wxPoint KeyboardPoint(const std::vector<PopupMenuItem>& items, int position);

}  // namespace popup
