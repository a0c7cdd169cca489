// Where the tool pane puts its three headers and panels: top to bottom, each header 18 pixels
// high with a 2-pixel gap below it, each panel at its visible height (0 while closed), the
// next header right below the panel.
#pragma once

#include <wx/gdicmn.h>

#include <array>

namespace toolpane {

constexpr int kHeaderHeight = 18;
constexpr int kHeaderGap = 2;
constexpr int kAnimationStep = 5;

struct Layout {
    std::array<wxRect, 3> headers;
    std::array<wxRect, 3> panels;
};

// `visible` is each panel's height on screen now.
Layout StackVisible(const wxRect& pane, const std::array<int, 3>& visible);
// Open panels at their full height, closed ones at 0.
Layout StackPanels(const wxRect& pane, const std::array<int, 3>& heights, const std::array<bool, 3>& expanded);

// The visible heights a header click slides the panel through, 5 pixels a step, ending at 0
// (closing) or at `full` (opening).
std::array<int, 3> AnimationStart(const std::array<int, 3>& heights, const std::array<bool, 3>& expanded, int index);
int NextAnimationHeight(int current, int full, bool opening);

}  // namespace toolpane
