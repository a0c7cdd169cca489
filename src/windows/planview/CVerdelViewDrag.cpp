// The select tool's drags: plants and models (the one pressed, or every selected one), the
// camera marker, vertices of fences, walls and roads, whole flower beds, labels, and guide- and
// dimension-line points; the collision checks while an element follows the mouse, what the
// release commits, and the way back when the press ends without a release. The feedback of
// vertex, bed and library drags is drawn over the plan; the plan itself is composed again only
// where an element, the camera or a label follows the mouse.
#include "planview/CVerdelView.h"

#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/PlanDrawingObjects.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CPolylineElement.h"
#include "planview/CollisionMessage.h"
#include "planview/LineDrag.h"
#include "planview/PlanSelection.h"
#include "view3d/C3DWindow.h"

#include <wx/utils.h>

namespace {

constexpr int kDropSquareHalf = 20;

bool IsVertexDrag(int state) {
    return state == kDragFenceVertex || state == kDragWallVertex || state == kDragRoadVertex;
}

wxPen FeedbackPen() { return g_planPens[3].IsOk() ? g_planPens[3] : *wxRED_PEN; }

}  // namespace

// --- moves ----------------------------------------------------------------------------------

void CVerdelView::OnDragMove(int flags, wxPoint mouse, CPointF metres) {
    CVerdelDoc* doc = GetDocument();
    const CPointF at = PlanToPlotCentred(metres);
    switch (m_nDragState) {
        case kDragNone: DragLinePoints(mouse); break;
        case kDragObject: MoveDraggedObjects(flags, mouse, at); break;
        case kDragCamera: MoveCameraMarker(at); break;
        case kDragFenceVertex:
        case kDragWallVertex:
        case kDragRoadVertex:
            // The vertex follows the mouse at once, beyond the plot too; its element is drawn
            // anew at the release, the line from its old place shows where it goes.
            if (auto* polyline = dynamic_cast<CPolylineElement*>(doc->m_elements.FindById(m_edit.vertexElementId)))
                polyline->MoveVertex(m_edit.vertexIndex, at);
            m_edit.vertexLineTo = m_planAids.m_bGridShown ? m_snappedCursor : ClampIntoPlot(mouse);
            UpdateOverlay();
            break;
        case kDragLibraryObject:
            m_rubberRect = wxRect(mouse.x - kDropSquareHalf, mouse.y - kDropSquareHalf, 2 * kDropSquareHalf, 2 * kDropSquareHalf);
            UpdateOverlay();
            break;
        case kDragBed:
            for (wxPoint& p : m_edit.bedOutline) p += mouse - m_edit.pressPoint;
            m_edit.pressPoint = mouse;
            UpdateOverlay();
            break;
        case kDragLabel:
            if (CPlanLabel* label = doc->m_labels.FindById(m_edit.draggedLabelId)) {
                label->SetPosition(at.x - m_edit.grabOffset.x, at.y - m_edit.grabOffset.y);
                Refresh();
            }
            break;
        default: break;
    }
}

void CVerdelView::MoveDraggedObjects(int flags, wxPoint mouse, CPointF at) {
    CVerdelDoc* doc = GetDocument();
    const float halfW = doc->m_fPlotWidth / 2, halfL = doc->m_fPlotLength / 2;
    auto* dragged = dynamic_cast<CPlanObject*>(doc->m_elements.FindById(m_edit.draggedObjectId));
    if ((flags & plansel::kControlKey) || m_edit.multiMove) {
        // Every selected plant and model moves by the mouse's step, each checked in list order
        // against the others as they stand at that moment.
        float px = 0.0f, py = 0.0f;
        PlotCentred(m_edit.pressPoint, px, py);
        const float dx = at.x - px, dz = at.y - py;
        for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
            CPlanElement* element = doc->m_elements.GetAt(i);
            if (!element || element->m_nKind != kKindObject) continue;
            if (element->IsLocked()) element->Select(false);
            auto* object = dynamic_cast<CPlanObject*>(element);
            if (!object || !object->IsSelected()) continue;
            const rm::Vector p = object->GetPosition();
            object->SetPosition(p.x + dx, p.z + dz);
            if (g_bCollisionDetection && object->FindDragCollision()) object->SetPosition(p.x, p.z);
            object->Update3D();
        }
        if (dragged && doc->m_elements.CountSelected() == 1) {
            const rm::Vector p = dragged->GetPosition();
            ShowPositionOnBar(halfW + p.x, halfL + p.z);
        }
        m_edit.pressPoint = WorkingPoint(mouse.x, mouse.y);
    } else if (dragged) {
        const rm::Vector p = dragged->GetPosition();
        dragged->SetPosition(at.x, at.y);
        const wxPoint onPlan = mouse + GetViewStart();
        if (g_bCollisionDetection && dragged->FindDragCollision(&onPlan)) dragged->SetPosition(p.x, p.z);
        dragged->Update3D();
        const rm::Vector now = dragged->GetPosition();
        ShowPositionOnBar(halfW + now.x, halfL + now.z);
    }
    // The plan and the 3D view follow the mouse.
    Render3D();
    Refresh();
    Update();
}

void CVerdelView::MoveCameraMarker(CPointF at) {
    C3DWindow* window = Get3DWindow();
    if (!window) return;
    PlanCamera camera = window->GetPlanCamera();
    if (m_edit.cameraDragMode == 1) {
        // Turned towards the mouse; on the camera itself the heading stays.
        if (at.x == camera.x && at.y == camera.z) return;
        camera.dx = at.x - camera.x;
        camera.dz = at.y - camera.z;
    } else {
        camera.x = at.x;
        camera.z = at.y;
    }
    m_edit.savedCamera = camera;
    window->SetPlanCamera(camera);
    Refresh();
}

void CVerdelView::DragLinePoints(wxPoint mouse) {
    const CVerdelDoc* doc = GetDocument();
    const float ppm = doc->m_fPixelsPerMetre;
    const CPointF to = ClientToPlan(WorkingPoint(mouse.x, mouse.y));
    const CPointF anchor = ClientToPlan(m_edit.lineAnchor);
    if (!m_planAids.m_gridArea.Contains(to.x, to.y)) return;
    bool visited = false, moved = false;
    if (m_planAids.m_bSnapToGuideLines) {
        visited = true;
        moved = plan::DragGuideLinePoint(m_planAids.GetGuideLines(), to, anchor, ClientToPlan(mouse), ppm);
    }
    if (!moved && (m_planAids.m_nLineTool == kDimensionLine || m_planAids.m_bSnapToGuideLines)) {
        visited = true;
        const bool gridPoint = m_planAids.m_bSnapped && !m_planAids.m_bSnapToGuideLines && !m_planAids.m_bSnapToElements;
        const CPointF target = gridPoint ? m_planAids.m_snappedGridPoint : ClientToPlan(m_snappedCursor);
        moved = plan::DragDimensionLine(m_planAids.GetDimensionLines(), target, anchor, ppm);
    }
    if (moved) m_edit.lineAnchor = m_snappedCursor;
    if (visited) Refresh();
}

void CVerdelView::AddDragFeedback(CPlanOverlay& overlay) const {
    if (!m_bLeftButtonHeld) return;
    if (IsVertexDrag(m_nDragState)) {
        overlay.AddLine(m_edit.vertexLineFrom, m_edit.vertexLineTo, FeedbackPen());
    } else if (m_nDragState == kDragLibraryObject && !m_rubberRect.IsEmpty()) {
        overlay.AddFocusRectangle(m_rubberRect);
    } else if (m_nDragState == kDragBed && m_edit.bedOutline.size() > 1) {
        std::vector<wxPoint> closed = m_edit.bedOutline;
        closed.push_back(closed.front());
        overlay.AddPolyline(closed, FeedbackPen());
    }
}

// --- release --------------------------------------------------------------------------------

bool CVerdelView::OnDragRelease(wxPoint mouse) {
    CVerdelDoc* doc = GetDocument();
    switch (m_nDragState) {
        case kDragNone: ReleaseLines(); break;
        case kDragObject:
            if (CPlanElement* object = doc->m_elements.FindById(m_edit.draggedObjectId)) {
                doc->SetModifiedFlag();
                // Only the object under the mouse snaps, also in a drag of several.
                SnapDropped(*object, -1);
                object->Update3D();
                m_planAids.m_bSnapped = false;
                doc->m_undo.SetKind(kUndoMove);
            }
            break;
        case kDragFenceVertex:
        case kDragWallVertex:
        case kDragRoadVertex: ReleaseVertex(); break;
        case kDragLibraryObject:
            if (!DropLibraryObject(mouse.x, mouse.y)) return false;
            break;
        case kDragBed: ReleaseBed(); break;
        // The camera and the labels are saved with the project.
        case kDragCamera:
        case kDragLabel: doc->SetModifiedFlag(); break;
        default: break;
    }
    Render3D();
    Refresh();
    return true;
}

void CVerdelView::ReleaseLines() {
    if (m_planAids.m_bSnapToGuideLines) m_planAids.ComputeGuideLineIntersections();
    if (!m_edit.linesKept) return;
    if (m_planAids.GetGuideLines() != m_edit.guideLinesAtPress || m_planAids.GetDimensionLines() != m_edit.dimensionLinesAtPress)
        GetDocument()->SetModifiedFlag();
}

void CVerdelView::ReleaseVertex() {
    CVerdelDoc* doc = GetDocument();
    auto* polyline = dynamic_cast<CPolylineElement*>(doc->m_elements.FindById(m_edit.vertexElementId));
    if (!polyline) return;
    doc->SetModifiedFlag();
    doc->m_undo.SetKind(kUndoMove);
    SnapDropped(*polyline, m_edit.vertexIndex);
    m_planAids.m_bSnapped = false;
    polyline->Rebuild();
    // A road or wall moved onto a plant is said once; the vertex stays.
    if (m_nDragState == kDragFenceVertex || !g_bCollisionDetection) return;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
        auto* plant = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i));
        if (plant && plant->IsPlant() && plant->m_bActive && plant->FindCollision() == polyline) {
            CollisionMessage(*this).Show();
            return;
        }
    }
}

void CVerdelView::ReleaseBed() {
    CVerdelDoc* doc = GetDocument();
    auto* bed = dynamic_cast<CFlowerBed*>(doc->m_elements.FindById(m_edit.draggedBedId));
    if (!bed || bed->GetOutline().empty() || m_edit.bedOutline.empty()) return;
    wxBusyCursor wait;
    doc->SetModifiedFlag();
    doc->m_undo.SetKind(kUndoMove);
    // The outline lands on whole pixels of the present zoom; the plants go with its first corner.
    CPointFArray moved;
    for (const wxPoint& p : m_edit.bedOutline) moved.push_back(PlanToPlotCentred(ClientToPlan(p)));
    const CPointF first = bed->GetOutline().front();
    float dx = moved.front().x - first.x, dz = moved.front().y - first.y;
    bed->MovePlants(dx, dz);
    bed->Remove3D();
    bed->SetPoints(moved);
    // Snapped, the bed moves whole (no corner of an earlier vertex drag), its plants with it.
    SnapDropped(*bed, -1);
    const CPointF snapped = bed->GetOutline().front();
    dx += snapped.x - moved.front().x;
    dz += snapped.y - moved.front().y;
    // Undo takes the plants back by the drag's start minus its end: the end is where they went.
    bed->m_dragEndPoint = CPointF(bed->m_referencePoint.x + dx, bed->m_referencePoint.y + dz);
    doc->m_undo.SetLastItemValues(bed->m_dragEndPoint.x, bed->m_dragEndPoint.y);
    bed->SetDocument(doc);
    bed->Update3D();
    doc->RebuildTerrainTexture();
}

void CVerdelView::SnapDropped(CPlanElement& element, int vertexIndex) {
    const wxPoint s = m_snappedCursor;
    if (m_planAids.m_bSnapToElements) SnapElementToElements(&element, s.x, s.y, vertexIndex);
    else if (m_planAids.m_bSnapToGuideLines) SnapElementToGuideLines(s.x, s.y, &element, vertexIndex);
}

// --- a press that ends without its release --------------------------------------------------

void CVerdelView::CancelDrag() {
    CVerdelDoc* doc = GetDocument();
    CUndoStack& undo = doc->m_undo;
    // The press's own undo step puts back what the drag moved; it goes with it.
    const bool ownStep = undo.GetCount() == m_edit.stepsAtPress && m_edit.stepsAtPress > 0;
    switch (m_nDragState) {
        case kDragNone:
            if (m_edit.linesKept) {
                m_planAids.GetGuideLines() = m_edit.guideLinesAtPress;
                m_planAids.GetDimensionLines() = m_edit.dimensionLinesAtPress;
                if (m_planAids.m_bSnapToGuideLines) m_planAids.ComputeGuideLineIntersections();
            }
            break;
        case kDragCamera:
            if (C3DWindow* window = Get3DWindow()) window->SetPlanCamera(m_edit.pressCamera);
            break;
        case kDragLibraryObject: m_edit.libraryFile.clear(); break;
        case kDragBed:
            // Nothing of the bed has moved yet: its plants stay where the step finds them.
            if (auto* bed = dynamic_cast<CFlowerBed*>(doc->m_elements.FindById(m_edit.draggedBedId)); bed && ownStep)
                undo.SetLastItemValues(bed->m_referencePoint.x, bed->m_referencePoint.y);
            [[fallthrough]];
        case kDragObject:
        case kDragFenceVertex:
        case kDragWallVertex:
        case kDragRoadVertex:
        case kDragLabel:
            if (ownStep) undo.Undo();
            break;
        default: break;
    }
    m_edit.linesKept = false;
}
