// What the plan view's mouse handling keeps between one message and the next (client pixels
// unless metres are said). A drag names its element and label by id, so nothing it keeps
// outlives a deletion or a new project.
#pragma once

#include "elements/CPointF.h"
#include "planview/CLinePoint.h"
#include "planview/PlanCamera.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

struct PlanEditState {
    bool rightButtonHeld = false;
    int menuElementId = 0;                  // the element the design-mode menu was opened on
    // The fence, wall, road or bed the last click selected; a second press on it starts its
    // vertex or bed drag.
    int armedElementId = 0;
    int cameraDragMode = 0;                 // 0 move the camera, 1 turn it
    int draggedObjectId = 0;                // the plant or model dragged
    wxRect objectPixelRect;                 // the dragged object's extent at the press
    int vertexElementId = 0;                // the fence, wall, hedge or road whose vertex moves
    int pickedPolylineId = 0;               // the fence, wall or road last picked; typed coordinates move its vertex
    int vertexIndex = 0;
    wxPoint vertexLineFrom, vertexLineTo;   // the vertex drag's line: its old place to the mouse
    int draggedBedId = 0;
    std::vector<wxPoint> bedOutline;        // the dragged bed's outline as it follows the mouse
    CPointF grabOffset;                     // label drag: click point minus label position, metres
    bool multiMove = false;                 // a drag moves every selected plant and model
    int draggedLabelId = 0;
    wxString libraryFile;                   // the object dropped from the object library
    wxPoint pressPoint;
    PlanCamera savedCamera;                 // the camera at the last marker step
    PlanCamera pressCamera;                 // the camera before the marker drag
    // What a drag that ends without its release goes back to: the undo steps there were once
    // the press had opened its own, and the guide and dimension lines after a press on the
    // empty plan.
    int stepsAtPress = 0;
    bool linesKept = false;
    CLineArray guideLinesAtPress;
    CLineArray dimensionLinesAtPress;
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

// The coordinates bar's fields the mouse handling writes (CCoordinatesBar's ids).
enum CoordinatesField : int {
    kFieldGlobalX = 1146,
    kFieldGlobalY = 1147,
    kFieldLocalY = 1148,
    kFieldLocalX = 1149,
    kFieldAngle = 1150,
    kButtonMoveToLocal = 1152,
};

