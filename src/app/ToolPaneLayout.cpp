/*
 * Stateless layout: a toggle takes its first heights from AnimationStart, moves the clicked one
 * with NextAnimationHeight, and StackVisible turns each set of heights into rectangles.
 */
#include "app/ToolPaneLayout.h"

#include <algorithm>

namespace toolpane {

Layout StackVisible(const wxRect& pane, const std::array<int, 3>& visible) {
    Layout layout;
    int y = pane.GetTop();
    for (size_t i = 0; i < 3; ++i) {
        layout.headers[i] = wxRect(pane.GetLeft(), y, pane.GetWidth(), kHeaderHeight);
        // A negative height counts as closed, so it can't pull the next header upward.
        const int height = std::max(0, visible[i]);
        layout.panels[i] = wxRect(pane.GetLeft(), y + kHeaderHeight + kHeaderGap, pane.GetWidth(), height);
        y += kHeaderHeight + kHeaderGap + height;
    }
    return layout;
}

Layout StackPanels(const wxRect& pane, const std::array<int, 3>& heights, const std::array<bool, 3>& expanded) {
    std::array<int, 3> visible{};
    for (size_t i = 0; i < 3; ++i) visible[i] = expanded[i] ? heights[i] : 0;
    return StackVisible(pane, visible);
}

// `expanded` holds the state after the toggle, and `index` must be 0 to 2.
std::array<int, 3> AnimationStart(const std::array<int, 3>& heights, const std::array<bool, 3>& expanded, int index) {
    std::array<int, 3> visible{};
    for (size_t i = 0; i < 3; ++i) visible[i] = expanded[i] ? heights[i] : 0;
    // The clicked panel starts from where it was before the toggle.
    visible[index] = expanded[index] ? 0 : heights[index];
    return visible;
}

int NextAnimationHeight(int current, int full, bool opening) {
    // The clamp makes the last step shorter: opening to 12 goes 5, 10, 12.
    return opening ? std::min(full, current + kAnimationStep) : std::max(0, current - kAnimationStep);
}

}  // namespace toolpane
