// The plan view's side of the coordinates bar: typed coordinates move the selection, and the
// grid settings dialog sets the grid.
#include "planview/CVerdelView.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "elements/CPolylineElement.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CGridSettingsDlg.h"
#include "planview/CollisionMessage.h"
#include "planview/PlanViewHost.h"
#include "platform/ui/MessageBox.h"

#include <cmath>

namespace {

// Carries typed coordinates into the plan and the grid dialog's answers into the plan aids.
// ApplyTypedCoordinates looks at the pending flags of the global and the local frame, turns the
// typed pair into one target in plan metres and hands it to MoveSelectedTo for each selected
// element. After the move it writes the matching values into the other frame and its fields, so
// both describe the same point. OnGridSettings works on its own: it fills the dialog from the plan
// aids and copies the values back only after OK.
bool HasVertices(int kind) { return kind == kKindFence || kind == kKindWall || kind == kKindRoad; }

}  // namespace

void CVerdelView::SetCoordinatesBar(CCoordinatesBar* bar) { m_pCoordinatesBar = bar; }

CCoordinatesBar* CVerdelView::GetCoordinatesBar() const { return m_pCoordinatesBar.get(); }

// For a fence, wall or road the element passed in supplies only its kind: what moves is the
// selected vertex of the polyline last picked, and only if that has the same kind.
void CVerdelView::MoveSelectedTo(CPlanElement& element, const CPointF& target, CollisionMessage& collision) {
    CVerdelDoc* doc = GetDocument();
    const CPointF centred = PlanToPlotCentred(target);
    if (element.m_nKind == kKindObject) {
        auto* object = dynamic_cast<CPlanObject*>(&element);
        if (!object) return;
        // The undo record is opened and the object saved before SetPosition, so the step holds the
        // old place.
        doc->m_undo.BeginRecord(kUndoMove);
        doc->m_undo.SaveObject(object);
        object->SetPosition(centred.x, centred.y);
        doc->SetModifiedFlag(true);
        return;
    }
    if (!HasVertices(element.m_nKind)) return;
    // The road, wall or fence last picked, by its selected vertex; one that has gone since
    // moves nothing.
    CPlanElement* picked = doc->m_elements.FindById(m_edit.pickedPolylineId);
    auto* polyline = picked && picked->m_nKind == element.m_nKind ? dynamic_cast<CPolylineElement*>(picked) : nullptr;
    const int vertex = polyline ? polyline->GetSelectedVertex() : -1;
    // Without a polyline the vertex is -1, so this test returns before the null pointer is used.
    if (vertex < 0 || static_cast<size_t>(vertex) >= polyline->GetPointCount()) return;
    const CPointF old = polyline->GetPoints()[static_cast<size_t>(vertex)];
    doc->SetModifiedFlag(true);
    doc->m_undo.BeginRecord(kUndoMove);
    doc->m_undo.SaveObjectAt(polyline, old.x, old.y, vertex);
    polyline->MoveVertex(vertex, centred);
    polyline->Rebuild();
    if (polyline->m_nKind == kKindFence || !g_bCollisionDetection) return;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
        auto* plant = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i));
        // The first plant that touches this wall or road is enough for the message; the vertex
        // stays where it was typed.
        if (plant && plant->IsPlant() && plant->m_bActive && plant->FindCollision() == polyline) {
            collision.Show();
            break;
        }
    }
}

void CVerdelView::ApplyTypedCoordinates() {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    CCoordFrame& global = m_planAids.m_globalFrame;
    CCoordFrame& local = m_planAids.m_localFrame;
    CCoordinatesBar* bar = GetCoordinatesBar();
    // One collision message object serves the whole selection, and the views and buttons are
    // brought up to date once, after the last element.
    const auto moveSelection = [&](const CPointF& target) {
        CollisionMessage collision(*this);
        for (CPlanElement* element : doc->m_elements.GetSelected()) MoveSelectedTo(*element, target, collision);
        Render3D();
        if (CPlanViewHost* frame = MainFrame()) frame->EnableUndoMenu(!doc->m_undo.IsEmpty());
        UpdatePaletteButtons();
    };
    if (global.m_bPending) {
        // The flag is cleared even with nothing selected, so an old entry does not move something
        // selected later.
        global.m_bPending = false;
        if (local.m_bOriginGrabbed) local.SetOrigin(global.m_vector.x, global.m_vector.y);
        if (doc->m_elements.CountSelected() > 0) {
            const CPointF target = global.m_vector;
            moveSelection(target);
            // The local vector is the offset from the local origin: target (5, 7) with origin (2,
            // 3) gives (3, 4), which ToFrame then converts for the fields.
            local.SetVector(target.x - local.m_origin.x, target.y - local.m_origin.y);
            const CPointF shown = local.ToFrame();
            if (bar) {
                bar->SetField(CCoordinatesBar::kLocalX, CCoordinatesBar::FormatMetres(shown.x));
                bar->SetField(CCoordinatesBar::kLocalY, CCoordinatesBar::FormatMetres(shown.y));
            }
        }
    }
    if (local.m_bPending) {
        local.m_bPending = false;
        if (doc->m_elements.CountSelected() > 0) {
            // The way back: FromFrame first, then the origin is added. An offset of (3, 4) from
            // origin (2, 3) gives target (5, 7).
            const CPointF turned = local.FromFrame();
            const CPointF target(local.m_origin.x + turned.x, local.m_origin.y + turned.y);
            moveSelection(target);
            global.SetVector(target.x, target.y);
            if (bar) {
                bar->SetField(CCoordinatesBar::kGlobalX, CCoordinatesBar::FormatMetres(target.x));
                bar->SetField(CCoordinatesBar::kGlobalY, CCoordinatesBar::FormatMetres(target.y));
            }
        }
    }
}

void CVerdelView::OnGridSettings() {
    CGridSettingsDlg dialog(this);
    dialog.SetDocument(GetDocument());
    // A reference, so after ShowModal it reads what the dialog left in its settings.
    CGridSettingsDlg::Settings& s = dialog.m_settings;
    s.angle = static_cast<float>(m_planAids.m_nGridAngle);
    s.rotation = m_planAids.m_bGridRotation;
    s.rectangular = m_planAids.m_bRectangularGrid;
    s.x = m_planAids.m_fGridSpacingX;
    s.y = m_planAids.m_fGridSpacingY;
    // The dialog works in hundredths: a tolerance of 0.25 is passed as 25 and multiplied by 0.01
    // on the way back.
    s.radius = m_planAids.m_fSnapTolerance * 100.0f;
    int answer = wxID_CANCEL;
    {
        ui::ModalScope modal;
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK) return;
    m_planAids.ShowGrid(true);
    m_planAids.m_bRectangularGrid = s.rectangular;
    m_planAids.m_bGridRotation = s.rotation;
    m_planAids.m_fGridSpacingX = s.x;
    // A grid that is not rectangular takes the X spacing both ways, whatever Y says.
    m_planAids.m_fGridSpacingY = s.rectangular ? s.y : s.x;
    // Fractions are cut towards zero: 29.9 becomes 29 and -29.9 becomes -29.
    m_planAids.m_nGridAngle = static_cast<int>(std::trunc(s.angle));
    m_planAids.m_fSnapTolerance = s.radius * 0.01f;
    m_planAids.m_gridArea.UpdateEnd();
    m_planAids.m_localFrame.SetAngle(m_planAids.m_nGridAngle);
    if (CCoordinatesBar* bar = GetCoordinatesBar()) {
        bar->SetField(CCoordinatesBar::kAngle, wxString::Format("%d", m_planAids.m_nGridAngle));
        bar->UpdateGridTooltip();
    }
    m_planAids.NormalizeGridAngle();
    Refresh();
}
