/*
 * Each function works from its arguments alone and keeps no state, so the calls may come in any
 * order.
 */
#include "app/FrameRules.h"

#include "app/CRulerSplitterWnd.h"

#include <algorithm>

int ToolPaneWidth(float pixelsPerDialogUnit) {
    // In double precision 1.5 would truncate to 189; single precision rounds to 190. At 3.0, b is
    // 380 and the result 361.
    const int b = static_cast<int>(pixelsPerDialogUnit * 126.666664f);
    return static_cast<int>(static_cast<float>(b) - static_cast<float>(b - 190) * 0.1f);
}

int PlanColumnWidth(int clientWidth, int toolWidth) {
    return std::max(50, clientWidth - toolWidth - CRulerSplitterWnd::kGap);
}

HandOverAction DecideHandOver(bool setupPending, const wxString& importFile) {
    if (setupPending || importFile.empty()) return HandOverAction::NewProject;
    return HandOverAction::OpenImportedObjects;
}

bool ZoomCommandsEnabled(bool startingUp, bool fullScreen3D) { return !startingUp && !fullScreen3D; }
