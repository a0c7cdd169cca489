/*
 * Answers from the control id and the passed state alone, so the same input gives the same answer;
 * ids under one rule share a return.
 */
#include "planview/PaletteEnabling.h"

#include "planview/CToolPalette.h"

namespace palette {

bool IsEnabled(int id, const PlanState& s) {
    using P = CToolPalette;
    switch (id) {
        // Full-screen 3D does not matter here: undo depends on the record alone.
        case P::kUndo: return !s.undoEmpty;
        case P::kNativePlants: return false;
        // The view's switches and the 3D mode stay usable, also in full-screen 3D.
        case P::kHeightEditor:
        case P::kDesignMode:
        case P::kZoomIn:
        case P::kZoomOut:
        case P::kShowAll:
        case P::kNewProject:
        case P::kOpenProject:
        case P::kSaveProject: return !s.fullScreen3D;
        // The tool measures on the background picture, so one must be both loaded and shown.
        case P::kLineLength: return !s.fullScreen3D && s.designMode && s.backgroundShown && s.backgroundLoaded;
        case P::kObjectLibrary:
        case P::kFlowerBed:
        case P::kRoad:
        case P::kFence:
        case P::kWall:
        case P::kHedge:
        case P::kGroupSelection:
        case P::kPlantRow:
        case P::kSpray:
        case P::kSinglePlants: return !s.fullScreen3D && s.designMode;
        default: return true;
    }
}

}  // namespace palette
