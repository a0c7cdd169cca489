/*
 * Scatters plants of the species chosen in Start at random around the mouse. A press begins an
 * undo record and makes several tries; a move with the left button held makes one more and saves
 * into the record already begun, so it relies on the press before it. Try uses the document
 * without testing it, which is why both callers test it first.
 */
#include "planview/SprayTool.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "elements/ElementPlacement.h"
#include "planview/CVerdelView.h"
#include "planview/CollisionMessage.h"

#include <cstdlib>

SprayTool::SprayTool(CVerdelView& view) : m_view(view), m_random([] { return std::rand(); }) {}

bool SprayTool::Start() { return ChoosePlant(m_view, "Spray", true, m_nSpecies, m_choice); }

bool SprayTool::Try(const CPointF& centre, CollisionMessage* collision) {
    CVerdelDoc* doc = m_view.GetDocument();
    const float w = m_choice.plant.m_fWidth;
    const int r1 = m_random() % 1000, r2 = m_random() % 1000;
    // The factor runs from -2.0 to 1.996: with r1 = 250 and a plant 1.5 m wide the shift is -1.5
    // m.
    const float x = centre.x + (r1 * 0.004f - 2.0f) * w;
    const float y = centre.y + (r2 * 0.004f - 2.0f) * w;
    if (x < 0.0f || x > doc->m_fPlotWidth || y < 0.0f || y > doc->m_fPlotLength) return false;
    const CPointF p = m_view.PlanToPlotCentred(CPointF(x, y));
    if (CPlanObject* plant = placement::AddPlant(doc->m_elements, m_choice.plant, p.x, p.y)) {
        // Marked at once: a collision message ends the press before its release.
        doc->SetModifiedFlag();
        if (collision) collision->CheckPlant(*plant);
        plant->Update3D();
        doc->m_undo.SaveObject(plant);
    }
    // True even when AddPlant made nothing: it speaks of the point, not of a plant.
    return true;
}

void SprayTool::OnPress(int, wxPoint mouse) {
    CVerdelDoc* doc = m_view.GetDocument();
    if (!doc) return;
    const CPointF centre = m_view.ClientToPlan(m_view.WorkingPoint(mouse.x, mouse.y));
    doc->m_undo.BeginRecord(kUndoCreate);
    CollisionMessage collision(m_view);
    for (int i = 0; i < kTriesPerPress; ++i) Try(centre, &collision);
    m_view.Render3D();
    m_view.Refresh();
}

void SprayTool::OnMove(int, wxPoint mouse) {
    if (!m_view.m_bLeftButtonHeld || !m_view.GetDocument()) return;
    if (!Try(m_view.ClientToPlan(m_view.WorkingPoint(mouse.x, mouse.y)), nullptr)) return;
    m_view.Render3D();
    m_view.Refresh();
}
