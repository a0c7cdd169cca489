// The select tool's rules that need no window: what a press picks on the plan and how the
// selection changes with it, the camera marker's grips, the clamping of a point into the plot
// and the rubber-band rectangle. The plan view's mouse handling calls these; they are tested
// without a display.
#pragma once

#include <wx/gdicmn.h>

class CElementList;
class CPlanElement;

namespace plansel {

// Key and button flags of a mouse message, as the plan view's handlers receive them.
enum MouseFlags : int {
    kLeftButton = 0x0001,
    kRightButton = 0x0002,
    kShiftKey = 0x0004,
    kControlKey = 0x0008,
};

// A client point moved strictly inside the plot's pixel rectangle, one pixel from its border.
wxPoint ClampIntoPlot(wxPoint client, wxPoint scroll, int marginX, int marginY, int plotWidthPx, int plotLengthPx);

// Where a press hits the camera marker drawn at `marker` (client pixels) for a camera looking
// along (dx, dz): the marker itself (+-4 pixels) moves the camera, the handle 20 pixels ahead
// of it (+-2 pixels) turns it.
enum class CameraGrip { None, Move, Turn };
CameraGrip HitCameraMarker(wxPoint mouse, wxPoint marker, float dx, float dz);
wxPoint CameraTurnHandle(wxPoint marker, float dx, float dz);

// The element a select-tool press at (x, y) (plot-centred metres) picks, with the selection
// changed as the press changes it before the picked element itself is selected:
// - the armed element (the fence, wall, road or bed the last click selected) wins while the
//   press hits it, and nothing else changes;
// - otherwise the topmost element hit: an unselected grouped one has its group selected; one
//   selected already keeps the others' selection; any other press deselects every element
//   outside the picked element's group, except plants and models kept by Ctrl while a plant or
//   model is picked.
// `multiMove` tells that the drag that follows moves every selected plant and model.
struct Pick {
    CPlanElement* element = nullptr;
    bool multiMove = false;
};
Pick PickForPress(CElementList& elements, int armedId, float x, float y, bool control);

// The rubber band from its anchor to the mouse, smaller coordinates first.
wxRect NormalisedRect(wxPoint a, wxPoint b);

// The 12 x 12 pixel grip of a polyline vertex: 6 pixels to the left and above, 5 to the right
// and below.
bool InVertexGrip(wxPoint mouse, wxPoint vertex);

}  // namespace plansel
