// One entry of a popup menu, kept by value in the menu's item list in the order added.
#pragma once

#include <wx/string.h>

class CPopupMenuWnd;

struct PopupMenuItem {
    // Bits of `flags`. The plan's menus give their title line bold and not selectable.
    static constexpr unsigned kSeparator = 1;       // no text, no command
    static constexpr unsigned kNotSelectable = 2;   // never highlighted or chosen
    static constexpr unsigned kBold = 4;
    static constexpr unsigned kGrey = 8;            // grey text while not highlighted

    // Text rows are 17 pixels high, separators 5.
    static constexpr int kTextHeight = 17;
    static constexpr int kSeparatorHeight = 5;

    bool IsSeparator() const { return (flags & kSeparator) != 0; }
    bool IsSelectable() const { return (flags & kNotSelectable) == 0; }
    bool IsBold() const { return (flags & kBold) != 0; }
    bool IsGrey() const { return (flags & kGrey) != 0; }

    int top = 0;                        // client row of the upper edge, set by the layout
    int height = 0;                     // set by the layout
    unsigned flags = 0;
    wxString text;
    int command = 0;                    // what choosing the item returns; 0 chooses nothing
    int icon = -1;                      // 16-pixel cell of the icon strip, -1 none
    CPopupMenuWnd* submenu = nullptr;   // not owned
};
