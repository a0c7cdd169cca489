// The plan view's mouse and keys: presses, moves, releases and double clicks routed by mode and
// tool, the select tool's picking (frame origin and axis tips, labels, the camera marker,
// elements), and deleting. Every other tool is a PlanTool object; the select tool's drags are
// CVerdelViewDrag.cpp, the right button's release opens the context menu, and the height
// editor's double click and right button go to CHeightEditor.
#include "planview/CVerdelView.h"

#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/RoundToStep.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CPolylineElement.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CHeightEditor.h"
#include "planview/LineToolPress.h"
#include "planview/PlanDeletion.h"
#include "planview/PlanSelection.h"
#include "planview/PlanViewHost.h"
#include "platform/text/Text.h"
#include "resources/CommandIds.h"
#include "view3d/C3DProjectWindows.h"

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

namespace {

// Turns mouse and key events into edits of the plan. OnMouseEvent reduces an event to flags and a
// point, and the handler for its type chooses by m_nMode and m_nTool between the select tool, the
// current PlanTool and the height editor. A select press decides what is held and notes it in
// m_edit and m_nDragState, moves act on those, and ClearDrag empties them at the end.
// m_bLeftButtonHeld links the steps: a press sets it, drags need it, and a release without it is
// ignored.
int FlagsOf(const wxMouseEvent& event) {
    int flags = 0;
    if (event.LeftIsDown()) flags |= plansel::kLeftButton;
    if (event.RightIsDown()) flags |= plansel::kRightButton;
    if (event.ShiftDown()) flags |= plansel::kShiftKey;
    if (event.ControlDown()) flags |= plansel::kControlKey;
    return flags;
}

wxString Metres(float value) { return wxString::FromUTF8(text::Format("%.2f", value)); }

}  // namespace

// --- the window's events --------------------------------------------------------------------

void CVerdelView::BindMouseEvents() {
    for (const wxEventTypeTag<wxMouseEvent>& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN,
                                   wxEVT_RIGHT_UP})
        Bind(type, &CVerdelView::OnMouseEvent, this);
    Bind(wxEVT_KEY_DOWN, &CVerdelView::OnKeyEvent, this);
    // The tool is read at each cursor event, so a change of tool shows without further work.
    Bind(wxEVT_SET_CURSOR, [this](wxSetCursorEvent& event) { event.SetCursor(GetToolCursor(m_nTool)); });
    // Another window took the mouse (a dialog, a menu): the press has ended without a release.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { CancelPress(); });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnObjectDeleteSelected(); }, ids::ID_OBJECT_DELETE);
}

void CVerdelView::OnMouseEvent(wxMouseEvent& event) {
    // Skip lets wxWidgets go on with its own handling of the event as well.
    event.Skip();
    const int flags = FlagsOf(event);
    const int x = event.GetX(), y = event.GetY();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        // The Del key reaches the plan once it has been clicked.
        SetFocus();
        OnLButtonDown(flags, x, y);
    } else if (type == wxEVT_LEFT_UP) {
        OnLButtonUp(flags, x, y);
    } else if (type == wxEVT_MOTION) {
        OnMouseMove(flags, x, y);
    } else if (type == wxEVT_LEFT_DCLICK) {
        OnLButtonDblClk(flags, x, y);
    } else if (type == wxEVT_RIGHT_DOWN) {
        OnRButtonDown(flags, x, y);
    } else if (type == wxEVT_RIGHT_UP) {
        OnRButtonUp(flags, x, y);
    }
}

void CVerdelView::OnKeyEvent(wxKeyEvent& event) {
    event.Skip();
    OnKeyDown(event.GetKeyCode());
}

// --- helpers --------------------------------------------------------------------------------

void CVerdelView::PlotCentred(wxPoint client, float& x, float& y) const {
    ClientToMetres(client.x, client.y, x, y);
    if (const CVerdelDoc* doc = GetDocument()) {
        x -= doc->m_fPlotWidth / 2;
        y -= doc->m_fPlotLength / 2;
    }
}

// With the grid shown the arguments are ignored and the snapped cursor is used, so m_snappedCursor
// has to be up to date for the event being handled.
wxPoint CVerdelView::WorkingPoint(int x, int y) const { return m_planAids.m_bGridShown ? m_snappedCursor : wxPoint(x, y); }

wxPoint CVerdelView::ClampIntoPlot(wxPoint client) const {
    const CVerdelDoc* doc = GetDocument();
    if (!doc) return client;
    return plansel::ClampIntoPlot(client, GetViewStart(), doc->m_nMarginX, doc->m_nMarginY, doc->m_nPlotWidthPx,
                                  doc->m_nPlotLengthPx);
}

CPointF CVerdelView::ClientToPlan(wxPoint client) const {
    CPointF p;
    ClientToMetres(client.x, client.y, p.x, p.y);
    return p;
}

wxPoint CVerdelView::PlanToClient(const CPointF& metres) const { return MetresToClient(metres.x, metres.y); }

// The same shift as in PlotCentred, for a point that is already in metres from the corner.
CPointF CVerdelView::PlanToPlotCentred(const CPointF& metres) const {
    const CVerdelDoc* doc = GetDocument();
    if (!doc) return metres;
    return CPointF(metres.x - doc->m_fPlotWidth / 2, metres.y - doc->m_fPlotLength / 2);
}

void CVerdelView::Render3D() { m_p3DProjectWindows->Host().Render(); }

void CVerdelView::RefreshScene3D() { m_p3DProjectWindows->Host().RefreshScene(); }

void CVerdelView::SetBarField(int field, const wxString& text) {
    if (CCoordinatesBar* bar = GetCoordinatesBar()) bar->SetField(field, text);
}

// Takes metres from the plot's corner, so callers with a centred position add half the plot first.
// The local fields show the offset from the user frame's origin: with the origin at (3, 2), the
// point (5, 6) gives the vector (2, 4), which ToFrame then expresses in that frame. ToFrame works
// on the stored vector, so SetVector has to come before it.
void CVerdelView::ShowPositionOnBar(float x, float y) {
    SetBarField(kFieldGlobalX, Metres(x));
    SetBarField(kFieldGlobalY, Metres(y));
    m_planAids.m_globalFrame.SetVector(x, y);
    CCoordFrame& user = m_planAids.m_localFrame;
    user.SetVector(x - user.m_origin.x, y - user.m_origin.y);
    const CPointF local = user.ToFrame();
    SetBarField(kFieldLocalX, Metres(local.x));
    SetBarField(kFieldLocalY, Metres(local.y));
}

// The button is live only while exactly one element is selected, it is an object, and the frame's
// origin is not being dragged.
void CVerdelView::EnableLocalFrameButton() {
    const CVerdelDoc* doc = GetDocument();
    CCoordinatesBar* bar = GetCoordinatesBar();
    if (!doc || !bar) return;
    const std::vector<CPlanElement*> selected = doc->m_elements.GetSelected();
    const bool one = selected.size() == 1 && selected.front()->m_nKind == kKindObject && !m_edit.frameOriginDrag;
    bar->EnableControl(kButtonMoveToLocal, one);
}

// --- press ----------------------------------------------------------------------------------

void CVerdelView::OnLButtonDown(int flags, int x, int y) {
    if (g_bStartingUp || m_bSetupPending || !GetDocument()) return;
    // A left press during a right one is ignored; OnRButtonDown has the matching check for the
    // other order.
    if (m_edit.rightButtonHeld) return;
    m_bLeftButtonHeld = true;
    if (!HasCapture()) CaptureMouse();
    // Comes before the press is handled, because the select tool picks at the snapped cursor when
    // the grid is shown.
    UpdateCursorOverlay(x, y);
    bool endedEarly = false;
    if (m_nMode == 1) {
        // Cleared at each design press, so that an earlier grab of the origin cannot turn this
        // press into an origin drag. OnSelectPress sets both again when the origin is hit.
        m_edit.frameOriginDrag = false;
        m_planAids.m_localFrame.m_bOriginGrabbed = false;
        endedEarly = OnDesignPress(flags, x, y);
    } else if (m_nTool == kHeightLineTool || m_nTool == kZoomInTool || m_nTool == kLineLengthTool) {
        // The height line is the height editor's own tool; zoom and line length work there too.
        endedEarly = OnDesignPress(flags, x, y);
    }
    if (!endedEarly) EnableLocalFrameButton();
}

// True means that the press is complete and OnLButtonDown leaves the local frame button alone.
// Presses of PlanTool objects always give false.
bool CVerdelView::OnDesignPress(int flags, int x, int y) {
    if (m_nTool == kSelectTool) return OnSelectPress(flags, x, y);
    if (PlanTool* tool = CurrentTool()) tool->OnPress(flags, wxPoint(x, y));
    return false;
}

// Tries the frame's origin, the axis tips, labels, the camera marker and elements in that order,
// and treats the press as one on empty plan if none is hit. The order is the priority where things
// overlap. An axis tip is the exception: it is noted and the search goes on.
bool CVerdelView::OnSelectPress(int flags, int x, int y) {
    CVerdelDoc* doc = GetDocument();
    const PlanViewport view = GetAidsViewport();
    m_edit.pressPoint = WorkingPoint(x, y);
    ClearDrag();
    m_edit.linesKept = false;
    float px = 0.0f, py = 0.0f;
    PlotCentred(m_edit.pressPoint, px, py);
    // While a dimension line is placed every press is the dimension tool's.
    const bool dimensionTool = m_planAids.m_nLineTool == kDimensionLine;
    CCoordFrame& user = m_planAids.m_localFrame;

    // Origin and tips are tested at the raw mouse point, since the snapped one may lie some pixels
    // away from the handle under the cursor.
    if (!dimensionTool && user.HitTestOrigin(x, y, view)) {
        m_edit.frameOriginDrag = true;
        user.m_bOriginGrabbed = true;
        if (CCoordinatesBar* bar = GetCoordinatesBar()) bar->EnableControl(kButtonMoveToLocal, false);
        SetBarField(kFieldGlobalX, Metres(user.m_origin.x));
        SetBarField(kFieldGlobalY, Metres(user.m_origin.y));
        m_planAids.m_globalFrame.SetVector(user.m_origin.x, user.m_origin.y);
        return true;
    }
    // An axis tip held turns the frame as the mouse moves, whatever else the press picks.
    m_edit.axisTipDrag = !dimensionTool && user.HitTestAxisHandles(x, y, view);
    if (!dimensionTool) {
        if (CPlanLabel* label = doc->FindLabelAt(px, py)) {
            doc->m_undo.BeginRecord(kUndoLabelMoved);
            doc->m_undo.SaveLabel(label);
            // Read after BeginRecord, so the count is taken with this press's own step in place.
            // ClearDrag puts it back to 0.
            m_edit.stepsAtPress = doc->m_undo.GetCount();
            m_edit.draggedLabelId = label->GetId();
            m_nDragState = kDragLabel;
            // The distance from the label's own point to the press: a label at x 2.0 pressed at
            // 2.3 gives 0.3. With it a drag can keep the label from jumping to the cursor.
            m_edit.grabOffset = CPointF(px - label->m_fX, py - label->m_fY);
            return true;
        }
        PlanCamera camera;
        if (m_cameraSource && m_cameraSource(camera)) {
            // The camera is measured from the middle of the plot and its z runs along the plot's
            // length. On a 20 by 10 m plot, x 2 and z -1 put the marker 12 m and 4 m from the
            // corner.
            const wxPoint marker = MetresToClient(doc->m_fPlotWidth / 2 + camera.x, doc->m_fPlotLength / 2 + camera.z);
            const plansel::CameraGrip grip = plansel::HitCameraMarker(wxPoint(x, y), marker, camera.dx, camera.dz);
            if (grip != plansel::CameraGrip::None) {
                m_edit.savedCamera = camera;
                m_edit.pressCamera = camera;
                m_nDragState = kDragCamera;
                // 0 moves the camera; 1 stands for a hold on any other part of the marker.
                m_edit.cameraDragMode = grip == plansel::CameraGrip::Move ? 0 : 1;
                m_edit.armedElementId = 0;
                return true;
            }
        }
        const plansel::Pick pick =
            plansel::PickForPress(doc->m_elements, m_edit.armedElementId, px, py, (flags & plansel::kControlKey) != 0);
        if (pick.multiMove) m_edit.multiMove = true;
        if (pick.element) {
            const bool endedEarly = OnElementPress(*pick.element, x, y);
            // OnElementPress gives true when no undo step is wanted, as for a locked element or
            // the first click on a bed, or when it has opened one itself. A step opened here as
            // well would leave the user with two for one drag.
            if (!endedEarly && doc->m_elements.CountSelected() > 0) {
                // The move step the drag fills; a click without a drag leaves it unchanged.
                doc->m_undo.BeginRecord(kUndoMove);
                for (CPlanElement* e : doc->m_elements.GetSelected()) doc->m_undo.SaveObject(e);
                m_edit.stepsAtPress = doc->m_undo.GetCount();
            }
            Render3D();
            Refresh();
            return endedEarly;
        }
    }
    // Reached when nothing was hit, and for every press while a dimension line is being placed.
    OnEmptyPlanPress();
    Render3D();
    Refresh();
    return false;
}

// Selects the picked element and sets up the drag its kind allows. Objects can be dragged from the
// first press. Beds and the vertices of fences, walls and roads need a second press on the same
// element, which armedElementId remembers from the first. True tells OnSelectPress to open no move
// step of its own.
bool CVerdelView::OnElementPress(CPlanElement& picked, int x, int y) {
    CVerdelDoc* doc = GetDocument();
    const float halfW = doc->m_fPlotWidth / 2, halfL = doc->m_fPlotLength / 2;
    // A locked element loses its selection and the press ends there, so no drag can start from it.
    if (picked.IsLocked()) {
        picked.Select(false);
        return true;
    }
    switch (picked.m_nKind) {
        case kKindObject: {
            picked.Select(true);
            auto* object = dynamic_cast<CPlanObject*>(&picked);
            m_edit.draggedObjectId = picked.GetId();
            m_nDragState = kDragObject;
            if (object) {
                const rm::Vector p = object->GetPosition(), size = object->GetSize();
                const float ppm = doc->m_fPixelsPerMetre;
                const wxPoint c = MetresToClient(halfW + p.x, halfL + p.z);
                // Half the object's size in whole pixels, with the fraction dropped: 1.5 m at 25
                // pixels per metre gives 18.75, so 18. The rectangle holds both corner points and
                // is then 37 pixels wide.
                const int hw = static_cast<int>(size.x * ppm * 0.5f), hd = static_cast<int>(size.z * ppm * 0.5f);
                m_edit.objectPixelRect = wxRect(wxPoint(c.x - hw, c.y - hd), wxPoint(c.x + hw, c.y + hd));
                ShowPositionOnBar(halfW + p.x, halfL + p.z);
            }
            m_rubberRect = wxRect();
            // A bed or polyline armed earlier has to be clicked afresh after an object was
            // pressed.
            m_edit.armedElementId = 0;
            return false;
        }
        case kKindFlowerBed: {
            picked.Select(true);
            float cx = 0.0f, cy = 0.0f;
            PlotCentred(wxPoint(x, y), cx, cy);
            auto* bed = dynamic_cast<CFlowerBed*>(&picked);
            // Set on the first click too, and from the raw mouse point rather than the snapped
            // one.
            if (bed) bed->m_referencePoint = CPointF(cx, cy);
            if (picked.GetId() != m_edit.armedElementId) {
                // A first click only selects.
                m_edit.armedElementId = picked.GetId();
                return true;
            }
            m_constructionPoints.clear();
            m_edit.bedOutline.clear();
            // Outline points are centred on the plot, so half its size is added first. Taking the
            // view start from the logical points then gives window pixels, which match the mouse
            // positions.
            if (bed)
                for (const CPointF& v : bed->GetOutline())
                    m_edit.bedOutline.push_back(MetresToLogical(halfW + v.x, halfL + v.y) - GetViewStart());
            m_edit.draggedBedId = picked.GetId();
            m_nDragState = kDragBed;
            // The bed opens its own step here, and the true below keeps OnSelectPress from opening
            // another.
            doc->m_undo.BeginRecord(kUndoMove);
            doc->m_undo.SaveObject(&picked);
            m_edit.stepsAtPress = doc->m_undo.GetCount();
            return true;
        }
        case kKindFence:
        case kKindWall:
        case kKindRoad: {
            picked.Select(true);
            m_edit.vertexElementId = picked.GetId();
            m_edit.pickedPolylineId = picked.GetId();
            auto* polyline = dynamic_cast<CPolylineElement*>(&picked);
            if (!polyline) return false;
            const CPointFArray& vertices = polyline->GetPoints();
            const int shown = polyline->GetSelectedVertex();
            // A negative index means that no vertex is selected, and the bar keeps what it shows.
            if (shown >= 0)
                ShowPositionOnBar(halfW + vertices[static_cast<size_t>(shown)].x, halfL + vertices[static_cast<size_t>(shown)].y);
            // The first press only arms the line. False still lets OnSelectPress open a move step
            // for what is selected.
            if (picked.GetId() != m_edit.armedElementId) {
                m_edit.armedElementId = picked.GetId();
                return false;
            }
            // The first vertex whose grip holds the mouse wins, so where two grips overlap the
            // lower index is taken.
            for (size_t i = 0; i < vertices.size(); ++i) {
                const CPointF& v = vertices[i];
                const wxPoint c = MetresToClient(halfW + v.x, halfL + v.y);
                if (!plansel::InVertexGrip(wxPoint(x, y), c)) continue;
                m_edit.vertexLineFrom = m_edit.vertexLineTo = c;
                m_nDragState = picked.m_nKind == kKindFence  ? kDragFenceVertex
                               : picked.m_nKind == kKindWall ? kDragWallVertex
                                                             : kDragRoadVertex;
                m_edit.vertexIndex = static_cast<int>(i);
                polyline->SelectVertex(m_edit.vertexIndex);
                ShowPositionOnBar(halfW + v.x, halfL + v.y);
                doc->m_undo.BeginRecord(kUndoMove);
                // The vertex's index and its place before the drag go into the record along with
                // the element.
                doc->m_undo.SaveObjectAt(&picked, v.x, v.y, m_edit.vertexIndex);
                m_edit.stepsAtPress = doc->m_undo.GetCount();
                return true;
            }
            // The second press missed every vertex: the element stays selected, and no vertex drag
            // begins.
            return false;
        }
        default: return false;
    }
}

void CVerdelView::OnEmptyPlanPress() {
    CVerdelDoc* doc = GetDocument();
    m_nDragState = kDragNone;
    // After a press on empty plan, a bed or polyline needs two clicks again.
    m_edit.armedElementId = 0;
    // A press in the margin counts as one at the edge of the plot, so line points stay on the
    // plot.
    m_snappedCursor = plansel::ClampIntoPlot(m_snappedCursor, GetViewStart(), doc->m_nMarginX, doc->m_nMarginY,
                                             doc->m_nPlotWidthPx, doc->m_nPlotLengthPx);
    const int tool = m_planAids.m_nLineTool;
    // The range test needs the line tools to keep consecutive values, from the free guide line up
    // to the dimension line.
    const bool lineTool = tool >= kFreeGuideLine && tool <= kDimensionLine;
    if (lineTool) {
        float qx = 0.0f, qy = 0.0f;
        ClientToMetres(m_snappedCursor.x, m_snappedCursor.y, qx, qy);
        // The lines are part of the project file: a point added is a change to save.
        if (plan::PressLineTool(m_planAids, CPointF(qx, qy), doc->m_fPixelsPerMetre)) doc->SetModifiedFlag(true);
    }
    if (lineTool || m_planAids.m_bSnapToGuideLines) m_edit.lineAnchor = m_snappedCursor;
    // A drag of their points may follow.
    m_edit.guideLinesAtPress = m_planAids.GetGuideLines();
    m_edit.dimensionLinesAtPress = m_planAids.GetDimensionLines();
    // Marks the two copies above as belonging to this press; OnSelectPress clears it at the start
    // of the next one.
    m_edit.linesKept = true;
}

// --- move -----------------------------------------------------------------------------------

void CVerdelView::OnMouseMove(int flags, int x, int y) {
    if (g_bStartingUp || m_bSetupPending || !GetDocument()) return;
    float mx = 0.0f, my = 0.0f;
    ClientToMetres(x, y, mx, my);
    if (CPlanViewHost* main = MainFrame()) {
        if (CPlanRuler* vertical = main->GetRuler(0)) vertical->TrackMouseY(y);
        if (CPlanRuler* horizontal = main->GetRuler(1)) horizontal->TrackMouseX(x);
    }
    wxString position;
    if (m_planAids.m_bGridShown) {
        UpdateCursorOverlay(x, y);
        float sx = 0.0f, sy = 0.0f;
        ClientToMetres(m_snappedCursor.x, m_snappedCursor.y, sx, sy);
        const int angle = m_planAids.m_nGridAngle;
        // Only at 0 or 90 degrees do the grid lines run along the plot's axes, so only then can x
        // and y be rounded separately. Rounding takes out the error of going through whole pixels.
        // A spacing of zero would give no step to round to.
        if ((angle == 0 || angle == 90) && m_planAids.m_bSnapped && m_planAids.m_fGridSpacingX > 0.0f &&
            m_planAids.m_fGridSpacingY > 0.0f) {
            sx = RoundToStep(sx, m_planAids.m_fGridSpacingX);
            sy = RoundToStep(sy, m_planAids.m_fGridSpacingY);
        }
        position = wxString::FromUTF8(text::Format("%.2fm , %.2fm", sx, sy));
        // The snapped position is also used for dragging, except when snapping to guide lines or
        // elements is on; then the drag gets the raw one.
        if (!m_planAids.m_bSnapToGuideLines && !m_planAids.m_bSnapToElements) {
            mx = sx;
            my = sy;
        }
    } else {
        position = wxString::FromUTF8(text::Format("%.2fm , %.2fm", mx, my));
    }
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    // Field 1 is the second field, so a status bar with a single field is left alone.
    if (wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr; bar && bar->GetFieldsCount() > 1)
        bar->SetStatusText(position, 1);

    const bool design = m_nMode == 1;
    CCoordFrame& user = m_planAids.m_localFrame;
    // The origin is tested before the axis tips, as in the press. Both drags return early, so no
    // tool sees these moves.
    if (m_edit.frameOriginDrag && m_bLeftButtonHeld && design) {
        user.SetOrigin(mx, my);
        m_planAids.m_globalFrame.SetVector(mx, my);
        SetBarField(kFieldGlobalX, Metres(mx));
        SetBarField(kFieldGlobalY, Metres(my));
        UpdateCursorOverlay(x, y);
        Refresh();
        return;
    }
    if (m_edit.axisTipDrag && m_bLeftButtonHeld && design) {
        user.TurnTowards(mx, my);
        Refresh();
        SetBarField(kFieldAngle, wxString::FromUTF8(text::Format("%d", user.m_nAngle)));
        return;
    }
    UpdateCursorOverlay(x, y);
    PlanTool* tool = CurrentTool();
    // Outside design mode only the height line and line length tools get moves. The line length
    // tool goes on to the common path below.
    if (!design && m_nTool != kLineLengthTool) {
        if (m_nTool == kHeightLineTool && tool) tool->OnMove(flags, wxPoint(x, y));
        return;
    }
    if (m_nTool == kSelectTool) {
        OnSelectMove(flags, x, y, CPointF(mx, my));
    } else if (tool && (tool->FollowsEveryMove() || m_bLeftButtonHeld)) {
        // A tool that follows every move gets them between clicks too; the others get them only
        // while the button is down.
        tool->OnMove(flags, wxPoint(x, y));
    }
}

void CVerdelView::OnSelectMove(int flags, int x, int y, CPointF metres) {
    // With one element selected there is no group to move, so the flag is dropped before the drag
    // reads it.
    if (GetDocument()->m_elements.CountSelected() == 1) m_edit.multiMove = false;
    if (m_bLeftButtonHeld) OnDragMove(flags, wxPoint(x, y), metres);
}

// --- release --------------------------------------------------------------------------------

void CVerdelView::OnLButtonUp(int, int x, int y) {
    CVerdelDoc* doc = GetDocument();
    // A release whose press was ended by CancelPress or EndPressForDialog finds the flag down and
    // does nothing.
    if (g_bStartingUp || !doc || !m_bLeftButtonHeld) return;
    // Lowered before the mouse is released, so that a capture-lost event arriving then would find
    // nothing to cancel.
    m_bLeftButtonHeld = false;
    m_edit.axisTipDrag = false;
    if (HasCapture()) ReleaseMouse();
    UpdatePaletteButtons();
    if (m_nMode == 1) {
        if (m_nTool == kSelectTool) {
            // A library model dropped after its library closed leaves the drag as it is.
            if (!OnDragRelease(wxPoint(x, y))) return;
        } else if (PlanTool* tool = CurrentTool()) {
            tool->OnRelease(wxPoint(x, y));
        }
    }
    // Has to follow OnDragRelease, which needs the drag state that this wipes.
    ClearDrag();
    m_edit.pressPoint = WorkingPoint(x, y);
}

// Forgets what is held but leaves armedElementId as it is. OnSelectPress calls this before
// picking, and the second click on a bed or polyline depends on the id from the first.
void CVerdelView::ClearDrag() {
    m_rubberRect = wxRect();
    m_nDragState = kDragNone;
    m_edit.draggedObjectId = 0;
    m_edit.draggedLabelId = 0;
    m_edit.draggedBedId = 0;
    m_edit.vertexElementId = 0;
    m_edit.bedOutline.clear();
    m_edit.multiMove = false;
    m_edit.stepsAtPress = 0;
}

// Ends a press that gets no release. Without a held button it returns at once, so a late or
// repeated call does no harm.
void CVerdelView::CancelPress() {
    if (!m_bLeftButtonHeld) return;
    m_bLeftButtonHeld = false;
    m_edit.axisTipDrag = false;
    if (HasCapture()) ReleaseMouse();
    // CancelDrag comes before ClearDrag, while the record of what was held is still there.
    if (m_nMode == 1 && m_nTool == kSelectTool) CancelDrag();
    else if (m_nTool == kGroupRectangleTool) EndTool();
    ClearDrag();
    UpdateOverlay();
    Refresh();
    Render3D();
}

// --- double click ---------------------------------------------------------------------------

void CVerdelView::OnLButtonDblClk(int, int x, int y) {
    if (g_bStartingUp || m_bSetupPending || !GetDocument()) return;
    // In the height editor a double click goes to the editor whatever tool is chosen.
    if (m_nMode != 1) {
        m_pHeightEditor->OnDoubleClick(wxPoint(x, y));
        return;
    }
    if (m_nTool == kSelectTool) OnSelectDoubleClick(x, y);
    else if (PlanTool* tool = CurrentTool()) tool->OnDoubleClick(wxPoint(x, y));
}

void CVerdelView::OnSelectDoubleClick(int x, int y) {
    CVerdelDoc* doc = GetDocument();
    float px = 0.0f, py = 0.0f;
    PlotCentred(WorkingPoint(x, y), px, py);
    // Labels come before elements, as in OnSelectPress, so a label lying over an element is the
    // one edited.
    if (CPlanLabel* label = doc->m_labels.HitTest(px, py)) {
        EndPressForDialog();
        if (EditLabel(label)) UpdatePaletteButtons();
        Refresh();
        return;
    }
    CPlanElement* element = doc->m_elements.HitTest(px, py);
    if (!element) return;
    EndPressForDialog();
    // Set before the properties open, so that the bed has the clicked point as its reference by
    // then.
    if (auto* bed = dynamic_cast<CFlowerBed*>(element)) bed->m_referencePoint = CPointF(px, py);
    // A locked element opens no properties, though the press has been ended all the same.
    if (!element->IsLocked()) EditElementProperties(element->GetId());
}

void CVerdelView::EndPressForDialog() {
    // The double click's own press holds the mouse; a dialog must not find it held, and the
    // release that follows the dialog does nothing.
    if (HasCapture()) ReleaseMouse();
    m_bLeftButtonHeld = false;
    ClearDrag();
}

// --- right button ---------------------------------------------------------------------------

void CVerdelView::OnRButtonDown(int, int x, int y) {
    if (g_bStartingUp) return;
    m_constructionPoints.clear();
    // Unfinished lines are dropped even while the left button is down. Both calls run before the
    // test, so that a guide line does not keep the dimension line from being cancelled.
    const bool guide = m_planAids.CancelUnfinishedGuideLine();
    const bool dimension = m_planAids.CancelUnfinishedDimensionLine();
    m_planAids.m_nLineTool = kNoLineTool;
    if (guide || dimension) Refresh();
    // With the left button down the right press is not noted, so its release neither ends the tool
    // nor opens a menu.
    if (m_bLeftButtonHeld) return;
    m_edit.pressPoint = wxPoint(x, y);
    m_edit.rightButtonHeld = true;
}

void CVerdelView::OnRButtonUp(int, int x, int y) {
    if (g_bStartingUp || !m_edit.rightButtonHeld) return;
    m_edit.rightButtonHeld = false;
    // The right button ends a drawing or placement tool; with the select, height-line or group
    // rectangle tool it opens the context menu.
    if (m_nMode == 1 && m_nTool != kSelectTool && m_nTool != kHeightLineTool && m_nTool != kGroupRectangleTool) {
        m_rubberRect = wxRect();
        EndTool();
        return;
    }
    // The height editor gets the release whatever the tool, because the test above applies to
    // design mode only.
    if (m_nMode != 1) {
        m_pHeightEditor->OnRightRelease(wxPoint(x, y));
        return;
    }
    if (m_nMode == 1) OpenDesignMenu(x, y);
}

// --- keys and deleting ----------------------------------------------------------------------

void CVerdelView::OnKeyDown(int key) {
    // Delete works in design mode only, and not while something is held. Other keys have no effect
    // here.
    if (g_bStartingUp || key != WXK_DELETE || m_nMode != 1 || IsPressHeld()) return;
    OnObjectDeleteSelected();
    m_constructionPoints.clear();
}

void CVerdelView::OnObjectDeleteSelected() {
    CVerdelDoc* doc = GetDocument();
    // What a drag holds stays while it is dragged.
    if (!doc || IsPressHeld()) return;
    // Construction points go only when something was really deleted; the redraw happens either
    // way.
    if (plan::DeleteSelected(*doc)) m_constructionPoints.clear();
    Refresh();
    Render3D();
}

// Asks for no redraw of the plan or the 3D view, unlike OnObjectDeleteSelected. With no document
// or with a press held, the call does nothing.
void CVerdelView::DeleteElement(int id) {
    if (CVerdelDoc* doc = GetDocument(); doc && !IsPressHeld()) plan::DeleteElement(*doc, id);
}
