/*
 * Collects a row's start and end in plan metres from a press and the moves after it, and on a
 * double click asks for the plant and sets the row into the document. The started flag gates
 * moves, planting and feedback, while the view's construction points, shared with the view, block
 * a second start until Cancel clears both.
 */
#include "planview/PlantRowTool.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "elements/ElementPlacement.h"
#include "planview/CPlanOverlay.h"
#include "planview/CVerdelView.h"
#include "planview/CollisionMessage.h"
#include "planview/PlantChoice.h"
#include "planview/PlantRowRules.h"

#include <cmath>

bool PlantRowTool::Start() {
    Cancel();
    m_view.Refresh();
    return true;
}

void PlantRowTool::Cancel() {
    m_bStarted = false;
    m_view.m_constructionPoints.clear();
}

void PlantRowTool::OnPress(int, wxPoint mouse) {
    // Further presses, such as those of the closing double click, must not move the start of a row
    // already begun.
    if (!m_view.m_constructionPoints.empty()) return;
    const wxPoint p = m_view.ClampIntoPlot(m_view.WorkingPoint(mouse.x, mouse.y));
    m_start = m_end = m_view.ClientToPlan(p);
    m_bStarted = true;
    m_view.m_constructionPoints.push_back(m_view.m_planAids.m_bGridShown ? m_view.ClientToPlan(m_view.m_snappedCursor)
                                                                       : m_start);
    m_view.UpdateOverlay();
}

void PlantRowTool::OnMove(int, wxPoint mouse) {
    if (!m_bStarted) return;
    m_end = m_view.ClientToPlan(m_view.ClampIntoPlot(m_view.WorkingPoint(mouse.x, mouse.y)));
    m_view.UpdateOverlay();
}

void PlantRowTool::OnDoubleClick(wxPoint) {
    if (m_view.m_nTool != kPlantRowTool) return;
    // Reset before the modal dialog runs, so a double click arriving meanwhile returns at the
    // check above.
    m_view.m_nTool = kSelectTool;
    m_view.EndPressForDialog();
    // Cancel follows the planting, so the feedback line can still be drawn while the dialog is
    // open.
    if (m_bStarted) PlacePlantRow();
    Cancel();
    m_view.GetOverlay().Clear();
    m_view.Refresh();
}

void PlantRowTool::PlacePlantRow() {
    CVerdelDoc* doc = m_view.GetDocument();
    PlantChoice choice;
    // A cancelled dialog leaves before the modified flag and the undo record are touched.
    if (!doc || !ChoosePlant(m_view, "Rząd roślin", false, m_nSpecies, choice, m_start, m_end)) return;
    doc->SetModifiedFlag();
    doc->m_undo.BeginRecord(kUndoCreate);
    const float length = std::hypot(m_end.x - m_start.x, m_end.y - m_start.y);
    // Without a move after the press both ends coincide: length is 0 and at most one plant passes
    // the bound.
    const unsigned count = plantrow::BoundedCount(choice.count, length);
    CollisionMessage collision(m_view);
    for (unsigned i = 0; i < count; ++i) {
        const CPointF p = m_view.PlanToPlotCentred(plantrow::RowPoint(m_start, m_end, i, count));
        CPlanObject* plant = placement::AddPlant(doc->m_elements, choice.plant, p.x, p.y);
        // A plant that could not be added leaves a gap; the positions of the others depend on i
        // alone.
        if (!plant) continue;
        collision.CheckPlant(*plant);
        doc->m_undo.SaveObject(plant);
        plant->Update3D();
    }
    m_view.UpdatePaletteButtons();
    m_view.RefreshScene3D();
    m_view.Render3D();
}

void PlantRowTool::AddFeedback(CPlanOverlay& overlay) const {
    if (m_bStarted) overlay.AddLine(m_view.PlanToClient(m_start), m_view.PlanToClient(m_end), *wxBLACK_PEN);
}
