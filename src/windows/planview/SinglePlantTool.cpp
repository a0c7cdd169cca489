/*
 * Sets plants of the species chosen in Start, one for each successful press. The press is turned
 * into metres from the plot centre, and the new plant is checked for collisions, snapped if wanted
 * and then saved for undo. The view is redrawn even when no plant was made.
 */
#include "planview/SinglePlantTool.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "elements/ElementPlacement.h"
#include "planview/CVerdelView.h"
#include "planview/CollisionMessage.h"

bool SinglePlantTool::Start() { return ChoosePlant(m_view, "Pojedyncza roślina", true, m_nSpecies, m_choice); }

void SinglePlantTool::OnPress(int, wxPoint mouse) {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc) return;
    const CPointF p = m_view.PlanToPlotCentred(m_view.ClientToPlan(m_view.WorkingPoint(mouse.x, mouse.y)));
    if (CPlanObject* plant = placement::AddPlant(doc->m_elements, m_choice.plant, p.x, p.y)) {
        // Marked at once: a collision message ends the press before its release.
        doc->SetModifiedFlag();
        CollisionMessage(m_view).CheckPlant(*plant);
        if (m_view.m_planAids.m_bSnapToGuideLines) m_view.SnapElementToGuideLines(mouse.x, mouse.y, plant, -1);
        plant->Update3D();
        // Begun only once there is a plant, so a failed press opens no undo record.
        doc->m_undo.BeginRecord(kUndoCreate);
        doc->m_undo.SaveObject(plant);
    }
    m_view.Render3D();
    m_view.Refresh();
}
