// What the plan's design-mode context menu offers: its title and items for what lies under the
// click (an element with its kind, type and lock, a label, a guide or dimension line point),
// as a list the plan view turns into a CPopupMenuWnd. Knows no window; the commands themselves
// are the plan view's.
#pragma once

#include "planview/CLinePoint.h"

#include <wx/string.h>

#include <vector>

namespace ctxmenu {

// The command each item returns.
enum Command : int {
    kNone = 0,
    kZoomIn = 1,
    kZoomOut = 2,
    kShowAll = 3,
    kHeightEditor = 4,
    kProperties = 5,
    kDelete = 6,
    kAddLabel = 8,
    kDeleteLabel = 9,
    kBringToFront = 10,
    kSendToBack = 11,
    kDeleteGuideLine = 12,
    kLock = 13,
    kDeleteDimensionLine = 14,
    kDeleteAllGuideLines = 15,
    kDeleteAllDimensionLines = 16,
    kCopyBed = 17,
    kPasteBed = 18,
    kRotateBed = 19,
    kTexture = 20,  // a command of its own: never the label item's
};

// Flags of the items, as CPopupMenuWnd takes them.
constexpr unsigned kTitleFlags = 6;      // bold, not selectable
constexpr unsigned kSeparatorFlags = 1;

struct Item {
    unsigned flags = 0;
    wxString text;
    int command = kNone;
};

// What lies under the click.
struct Target {
    bool element = false;
    int kind = 0;
    int type = 0;
    bool locked = false;
    wxString plantName;   // a plant's Latin name; empty when the catalogue lacks the species
    bool label = false;
    bool guideLine = false;
    bool dimensionLine = false;
};

wxString DesignTitle(const Target& target);
std::vector<Item> DesignMenu(const Target& target);

// The first line of `lines` with a point within `tolerance` of (x, y) on both axes, or -1.
int FindLineNear(const CLineArray& lines, float x, float y, float tolerance);

}  // namespace ctxmenu
