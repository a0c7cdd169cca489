#include "planview/CPopupMenuWnd.h"
#include "planview/PopupMenuLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

PopupMenuItem Item(unsigned flags, const char* text, int command = 0) {
    PopupMenuItem item;
    item.flags = flags;
    item.text = wxString::FromUTF8(text);
    item.command = command;
    return item;
}

// The plan's kind of menu: a bold title that cannot be chosen, commands and separators.
std::vector<PopupMenuItem> MixedMenu() {
    return {Item(PopupMenuItem::kBold | PopupMenuItem::kNotSelectable, "Roślina"),
            Item(0, "Właściwości...", 101),
            Item(PopupMenuItem::kSeparator, ""),
            Item(PopupMenuItem::kGrey, "Zablokuj", 102),
            Item(PopupMenuItem::kSeparator, ""),
            Item(PopupMenuItem::kBold, "Usuń", 103)};
}

// Seven pixels a character, eight in bold.
int FakeWidth(const PopupMenuItem& item) { return static_cast<int>(item.text.length()) * (item.IsBold() ? 8 : 7); }

TEST(PopupMenuLayout, ItemsStackUnderTheTopMarginAndTheWidestTextSetsTheWidth) {
    std::vector<PopupMenuItem> items = MixedMenu();
    const wxSize size = popup::LayOutItems(items, FakeWidth);
    const int tops[] = {3, 20, 37, 42, 59, 64};
    const int heights[] = {17, 17, 5, 17, 5, 17};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].top, tops[i]) << i;
        EXPECT_EQ(items[i].height, heights[i]) << i;
    }
    EXPECT_EQ(size, wxSize(14 * 7 + 42, 81 + 2));  // "Właściwości..." is the widest

    std::vector<PopupMenuItem> none;
    EXPECT_EQ(popup::LayOutItems(none, FakeWidth), wxSize(42, 5));
}

TEST(PopupMenuLayout, FontHeightsRoundLikeThePointConversion) {
    struct Case { int a, b, c, expected; };
    const Case cases[] = {
        {8, 96, 72, 11},   // 10.67
        {8, 72, 72, 8},
        {10, 96, 72, 13},  // 13.33
        {3, 1, 2, 2},      // a half rounds away from zero
        {-3, 1, 2, -2},
        {3, -1, 2, -2},
        {-3, -1, -2, -2},
        {7, 7, 0, -1},     // no divisor
    };
    for (const Case& c : cases) EXPECT_EQ(popup::MulDiv(c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(popup::FontPixelHeight(8, 96), 11);
    EXPECT_EQ(popup::FontPixelHeight(8, 120), 13);
}

TEST(PopupMenuLayout, PlacementMovesLeftAndUpIntoTheWorkAreaButNeverBelowZero) {
    const wxRect screen(0, 0, 1600, 1000);
    const wxSize menu(140, 83);
    struct Case { wxRect area; wxPoint corner, expected; };
    const Case cases[] = {
        {screen, {100, 100}, {100, 100}},
        {screen, {1460, 917}, {1460, 917}},      // just fits
        {screen, {1461, 918}, {1460, 917}},
        {screen, {1590, 990}, {1460, 917}},
        {screen, {-30, -20}, {-30, -20}},       // the left and top edges are not tested
        {wxRect(0, 30, 1600, 940), {500, 900}, {500, 887}},   // a panel along the bottom
        {wxRect(0, 0, 100, 60), {50, 50}, {0, 0}},            // larger than the area
    };
    for (const Case& c : cases)
        EXPECT_EQ(popup::PlaceInWorkArea(c.corner, menu, c.area), c.expected) << c.corner.x << "," << c.corner.y;
}

TEST(PopupMenuLayout, HitTestIsStrictOnItemEdgesAndNeverHitsTheTitle) {
    std::vector<PopupMenuItem> items = MixedMenu();
    const wxSize size = popup::LayOutItems(items, FakeWidth);  // 140 x 83
    struct Case { wxPoint at; int expected; };
    const Case cases[] = {
        {{30, 10}, -1},   // the title: bold, not selectable
        {{30, 20}, -1},   // the top row of an item belongs to no item
        {{30, 21}, 1},
        {{30, 36}, 1},
        {{30, 37}, -1},
        {{30, 39}, 2},    // a separator is hit; it has no command and shows no highlight
        {{30, 50}, 3},
        {{30, 60}, 4},
        {{30, 80}, 5},
        {{30, 81}, -1},   // below the last item
        {{2, 30}, -1},    // the three leftmost columns and top rows count as outside
        {{3, 30}, 1},
        {{30, 2}, -1},
        {{139, 30}, 1},
        {{140, 30}, 1},   // the right edge itself still counts
        {{141, 30}, -1},  // beyond it
        {{30, 83}, -1},
        {{-100, -100}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(popup::HitTest(items, size, c.at), c.expected) << c.at.x << "," << c.at.y;
    EXPECT_TRUE(popup::IsOutside(size, {2, 30}));
    EXPECT_FALSE(popup::IsOutside(size, {3, 3}));
    EXPECT_FALSE(popup::IsOutside(size, {140, 83}));
    EXPECT_TRUE(popup::IsOutside(size, {30, 84}));
}

TEST(PopupMenuLayout, KeyboardStepsByTheFirstItemsHeightAndWraps) {
    EXPECT_EQ(popup::StepKeyboardPosition(0, -1, 6), 6);  // below 0: the item count
    EXPECT_EQ(popup::StepKeyboardPosition(6, 1, 6), 0);   // above the count: 0
    EXPECT_EQ(popup::StepKeyboardPosition(2, 1, 6), 3);
    EXPECT_EQ(popup::StepKeyboardPosition(3, -1, 6), 2);
    EXPECT_EQ(popup::StepKeyboardPosition(0, 1, 0), 0);   // no items: it stays
    EXPECT_EQ(popup::StepKeyboardPosition(0, -1, 0), 0);
    EXPECT_EQ(popup::StepKeyboardPosition(9, -1, 3), 8);  // kept from a longer menu
    EXPECT_EQ(popup::StepKeyboardPosition(9, 1, 3), 0);

    // Down through the plan's kind of menu: the title is never highlighted, the rows drift
    // after each separator, so a step may land on a separator or below the last item.
    std::vector<PopupMenuItem> items = MixedMenu();
    const wxSize size = popup::LayOutItems(items, FakeWidth);
    const int highlighted[] = {-1, 1, 2, 3, 5, -1, -1};
    for (int position = 0; position <= 6; ++position) {
        const wxPoint at = popup::KeyboardPoint(items, position);
        EXPECT_EQ(at, wxPoint(5, position * 17 + 5));
        EXPECT_EQ(popup::HitTest(items, size, at), highlighted[position]) << position;
    }
    // The step is the first item's height, a separator's 5 when the menu starts with one.
    std::vector<PopupMenuItem> separatorFirst = {Item(PopupMenuItem::kSeparator, ""), Item(0, "A", 1)};
    popup::LayOutItems(separatorFirst, FakeWidth);
    EXPECT_EQ(popup::KeyboardPoint(separatorFirst, 3), wxPoint(5, 20));
    EXPECT_EQ(popup::KeyboardPoint({}, 2), wxPoint(5, 39));
}

TEST(PopupMenu, ItemsAreKeptInOrderAndNothingShowsWithoutAWindowSystem) {
    CPopupMenuWnd menu;
    EXPECT_EQ(menu.m_strFontName, "MS Sans Serif");
    EXPECT_EQ(menu.m_nFontSize, 8);
    EXPECT_EQ(menu.m_nSubmenuDelay, 400);
    EXPECT_EQ(menu.m_colours[CPopupMenuWnd::kTransparentColour], wxColour(255, 0, 255));
    EXPECT_FALSE(menu.Create());
    EXPECT_TRUE(menu.AddItem(6, wxString::FromUTF8("Roślina"), 0));
    EXPECT_TRUE(menu.AddSeparator());
    EXPECT_TRUE(menu.AddItem(0, "Kopiuj", 57634, 3));
    CPopupMenuWnd submenu;
    menu.SetSubmenu(2, &submenu);
    menu.SetSubmenu(7, &submenu);  // no such item: nothing happens
    const auto& items = menu.GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].flags, 6u);
    EXPECT_EQ(items[1].flags, PopupMenuItem::kSeparator);
    EXPECT_TRUE(items[1].text.empty());
    EXPECT_EQ(items[1].command, 0);
    EXPECT_EQ(items[1].icon, -1);
    EXPECT_EQ(items[2].command, 57634);
    EXPECT_EQ(items[2].icon, 3);
    EXPECT_EQ(items[2].submenu, &submenu);
    EXPECT_EQ(menu.Track(10, 10), 0);
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(menu.GetCaptureState(), 0);
}

}  // namespace
