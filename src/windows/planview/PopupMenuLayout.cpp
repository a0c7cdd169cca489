/*
 * Works out a popup menu in plain pixel arithmetic. LayOutItems writes a top and a height into the
 * items, and HitTest and KeyboardPoint read them later, so the layout must run first. A keyboard
 * position becomes a client point, which can be hit-tested like the mouse.
 */
#include "planview/PopupMenuLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace popup {

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    // Half the divisor is added to the magnitude before dividing: 10 points at 96 pixels per inch
    // give (960 + 36) / 72 = 13.
    const std::int64_t quotient = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<int>(negative ? -quotient : quotient);
}

int FontPixelHeight(int points, int ppiY) { return MulDiv(points, ppiY, 72); }

wxSize LayOutItems(std::vector<PopupMenuItem>& items,
                   const std::function<int(const PopupMenuItem&)>& textWidth) {
    int top = kTopMargin;
    int widest = 0;
    for (PopupMenuItem& item : items) {
        item.top = top;
        if (item.IsSeparator()) {
            item.height = PopupMenuItem::kSeparatorHeight;
        } else {
            widest = std::max(widest, textWidth(item));
            item.height = PopupMenuItem::kTextHeight;
        }
        top += item.height;
    }
    // Text, separator, text: tops 3, 20 and 25, the last row ends at 42 and the window is 44 high.
    return wxSize(widest + kExtraWidth, top + kBottomMargin);
}

wxPoint PlaceInWorkArea(wxPoint corner, wxSize size, const wxRect& workArea) {
    const int right = workArea.x + workArea.width;
    const int bottom = workArea.y + workArea.height;
    // The 0 wins over the right edge: a window 900 wide in an area ending at 800 goes to column 0,
    // not -100.
    if (corner.x + size.x > right) corner.x = std::max(right - size.x, 0);
    if (corner.y + size.y > bottom) corner.y = std::max(bottom - size.y, 0);
    return corner;
}

bool IsOutside(wxSize client, wxPoint point) {
    return point.x <= kInnerEdge || point.y <= kInnerEdge || point.x > client.x || point.y > client.y;
}

int HitTest(const std::vector<PopupMenuItem>& items, wxSize client, wxPoint point) {
    if (IsOutside(client, point)) return -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const PopupMenuItem& item = items[i];
        if (item.top < point.y && point.y < item.top + item.height)
            return item.IsSelectable() ? static_cast<int>(i) : -1;
    }
    return -1;
}

int StepKeyboardPosition(int position, int delta, int itemCount) {
    position += delta;
    if (delta < 0 && position < 0) return itemCount;
    // The count itself is a valid position, so three items cycle through 0 to 3.
    if (delta > 0 && position > itemCount) return 0;
    return position;
}

wxPoint KeyboardPoint(const std::vector<PopupMenuItem>& items, int position) {
    const int step = items.empty() ? PopupMenuItem::kTextHeight : items.front().height;
    // With 17-pixel text rows position 1 gives row 22, inside the second item's 20 to 37.
    return wxPoint(5, position * step + 5);
}

}  // namespace popup
