// What the plan view's mouse handling keeps between one message and the next (client pixels
// unless metres are said), and the hooks through which it hands events to the drags, the
// height editor and panels that are built elsewhere (the drawing tools are PlanTool
// objects). Every hook may be empty: the event then does
// nothing more.
#pragma once

#include "elements/CPointF.h"
#include "planview/PlanCamera.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <functional>
#include <vector>

class CPlanElement;
class CPlanLabel;
class CPlanObject;

struct PlanEditState {
    bool rightButtonHeld = false;
    int menuElementId = 0;                  // the element the design-mode menu was opened on
    // The fence, wall, road or bed the last click selected; a second press on it starts its
    // vertex or bed drag.
    int armedElementId = 0;
    int cameraDragMode = 0;                 // 0 move the camera, 1 turn it
    CPlanObject* draggedObject = nullptr;
    wxRect objectPixelRect;                 // the dragged object's extent at the press
    std::array<CPlanElement*, 3> vertexElement{};  // fence, wall or hedge, road
    int vertexIndex = 0;
    CPlanElement* draggedBed = nullptr;
    std::vector<wxPoint> bedOutline;
    CPointF grabOffset;                     // label drag: click point minus label position, metres
    bool multiMove = false;                 // a drag moves every selected plant and model
    CPlanLabel* draggedLabel = nullptr;
    wxString libraryFile;                   // the object dropped from the object library
    wxPoint pressPoint;
    PlanCamera savedCamera;                 // the camera at the last marker step
    wxPoint rubberStart;
    wxPoint rubberEnd{0, 0};                // an end x below 1: no start point yet
    wxPoint lineAnchor;                     // previous point of a guide or dimension line drag
    bool frameOriginDrag = false;
    bool axisTipDrag = false;
};

// The drag states of the select tool (the drag itself is the dragging code's).
enum PlanDragState : int {
    kDragNone = 0,
    kDragObject = 1,
    kDragCamera = 2,
    kDragFenceVertex = 3,
    kDragLibraryObject = 4,
    kDragWallVertex = 6,
    kDragRoadVertex = 7,
    kDragBed = 8,
    kDragLabel = 9,
};

// The coordinates bar's fields the mouse handling writes.
enum CoordinatesField : int {
    kFieldGlobalX = 1146,
    kFieldGlobalY = 1147,
    kFieldLocalY = 1148,
    kFieldLocalX = 1149,
    kFieldAngle = 1150,
    kButtonMoveToLocal = 1152,
};

struct PlanToolHooks {
    // The select tool's drags: a move with the button held in a drag state, the release that
    // commits it, and the move of a guide or dimension line point without a drag.
    std::function<void(int dragState, int flags, wxPoint mouse)> dragMove;
    std::function<void(int dragState, wxPoint mouse)> dragRelease;
    std::function<void(int flags, wxPoint mouse)> lineDrag;
    // The height editor's press, move and double click.
    std::function<void(int flags, wxPoint mouse)> heightPress;
    std::function<void(int flags, wxPoint mouse)> heightMove;
    std::function<void(wxPoint mouse)> heightDoubleClick;
    // The coordinates bar.
    std::function<void(int field, const wxString& text)> setField;
    std::function<void(int control, bool enable)> enableControl;
};
