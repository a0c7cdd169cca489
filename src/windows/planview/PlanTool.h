// One interaction mode of the plan besides the select tool: a drawing or placement tool, the
// group rectangle, the zoom or the line-length tool. The plan view hands the current tool its
// mouse messages (client pixels, plansel::MouseFlags) and draws its feedback. A tool keeps
// what it has collected in plan metres, so zooming or scrolling half-way moves nothing, and
// gives its feedback anew for the geometry of each paint.
#pragma once

#include <wx/gdicmn.h>

class CPlanOverlay;

// The tool numbers the plan view's m_nTool takes.
enum PlanToolId : int {
    kSelectTool = 0,
    kFlowerBedTool = 1,
    kHeightLineTool = 2,
    kRoadTool = 3,
    kFenceTool = 4,
    kPlantRowTool = 5,
    kGroupRectangleTool = 6,
    kSprayTool = 7,
    kSinglePlantTool = 8,
    kWallTool = 9,
    kHedgeTool = 10,
    kZoomInTool = 11,
    kLandscapeTool = 12,
    kLineLengthTool = 13,
    kToolCount = 14,
};

class PlanTool {
public:
    virtual ~PlanTool() = default;

    // The tool becomes the current one: false (and the tool before it stays) when the user
    // cancels what the start asks. A start begins afresh, whatever the tool kept before.
    virtual bool Start() { return true; }
    virtual void OnPress(int flags, wxPoint mouse) = 0;
    // Every move reaches the tool when it follows the mouse without the button, else only
    // the moves with the left button held.
    virtual void OnMove(int, wxPoint) {}
    virtual bool FollowsEveryMove() const { return false; }
    virtual void OnRelease(wxPoint) {}
    virtual void OnDoubleClick(wxPoint) {}
    // The tool ends without finishing (the right button, a project set-up): what it collected
    // is dropped.
    virtual void Cancel() {}
    // The shapes over the plan at the view's present geometry.
    virtual void AddFeedback(CPlanOverlay&) const {}
};
