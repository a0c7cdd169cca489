// Which tool palette buttons a user can press in which state of the plan.
#include "planview/CToolPalette.h"
#include "planview/PaletteEnabling.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using P = CToolPalette;

// Asks palette::IsEnabled about each button id listed here, gathers the ids it accepts into a set,
// and compares that set with the one expected for the plan state. The expected sets are joined
// from three groups plus single ids, so a button wrongly usable fails a case just as one wrongly
// blocked does. An id left out of this list is not asked about, so a new button must be added here
// as well as to its group.
const int kAllControls[] = {P::kFlowerBed,   P::kObjectLibrary, P::kRoad,           P::kFence,       P::kHeightEditor,
                            P::kDesignMode,  P::kFullScreen3D,  P::kGrowth,         P::kSeason,      P::kSeasonalFilter,
                            P::kZoomIn,      P::kZoomOut,       P::kShowAll,        P::kLineLength,  P::kPlantRow,
                            P::kGroupSelection, P::kSpray,      P::kContourLines,   P::kSinglePlants, P::kUndo,
                            P::kWall,        P::kHedge,         P::kCollisionDetection, P::kBackgroundFoil,
                            P::kHideElements, P::kNewProject, P::kOpenProject, P::kSaveProject, P::kHiddenButton,
                            P::kNativePlants};
// Expected in every case, even in full-screen 3D. Undo is not in this group because it depends on
// whether there is a step to take back.
const std::set<int> kAlways = {P::kFullScreen3D,  P::kGrowth,         P::kSeason,          P::kSeasonalFilter,
                               P::kContourLines,  P::kCollisionDetection, P::kBackgroundFoil, P::kHideElements,
                               P::kHiddenButton};
// Joined in only for the design-mode cases; the height editor case expects none of them.
const std::set<int> kElementTools = {P::kObjectLibrary, P::kFlowerBed, P::kRoad,     P::kFence,  P::kWall,
                                     P::kHedge,         P::kGroupSelection, P::kPlantRow, P::kSpray, P::kSinglePlants};
// The hidden file buttons follow the zoom buttons; the native-plants switch is never usable.
const std::set<int> kZoomAndModes = {P::kHeightEditor, P::kDesignMode,  P::kZoomIn,      P::kZoomOut,
                                     P::kShowAll,      P::kNewProject,  P::kOpenProject, P::kSaveProject};

std::set<int> Enabled(const palette::PlanState& state) {
    std::set<int> on;
    for (int id : kAllControls)
        if (palette::IsEnabled(id, state)) on.insert(id);
    return on;
}

// Ids present in several groups collapse into one, so groups may overlap without upsetting the
// comparison.
std::set<int> Union(std::initializer_list<std::set<int>> sets, std::initializer_list<int> more = {}) {
    std::set<int> all(more);
    for (const auto& s : sets) all.insert(s.begin(), s.end());
    return all;
}

// Undo follows undoEmpty alone, whatever the mode. Line length needs design mode with the picture
// both shown and loaded: the last two cases each take away one of these and lose the button.
// Full-screen 3D overrides design mode, which is set there too.
TEST(PaletteEnabling, ButtonsUsablePerState) {
    struct Case {
        const char* name;
        palette::PlanState state;
        std::set<int> enabled;
    };
    // fullScreen3D, designMode, backgroundShown, backgroundLoaded, undoEmpty
    const Case cases[] = {
        {"full-screen 3D", {true, true, true, true, true}, kAlways},
        {"full-screen 3D with undo", {true, true, true, true, false}, Union({kAlways}, {P::kUndo})},
        {"height editor", {false, false, true, true, true}, Union({kAlways, kZoomAndModes})},
        {"design, picture shown", {false, true, true, true, true},
         Union({kAlways, kZoomAndModes, kElementTools}, {P::kLineLength})},
        {"design, picture hidden", {false, true, false, true, false},
         Union({kAlways, kZoomAndModes, kElementTools}, {P::kUndo})},
        {"design, no picture", {false, true, true, false, true}, Union({kAlways, kZoomAndModes, kElementTools})},
    };
    for (const Case& c : cases) EXPECT_EQ(Enabled(c.state), c.enabled) << c.name;
}

}  // namespace
