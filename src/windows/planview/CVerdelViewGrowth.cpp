// The growth simulation on the plan's plants and flower beds: the palette's growth button runs
// the growth dialog over one undo step of kind 7, and every stage the dialog shows reaches the
// counted elements at once.
#include "planview/CVerdelView.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "view3d/CGrowthSimulationDlg.h"

#include <vector>

namespace {

bool IsGrowing(const CPlanElement& e) {
    const bool plant = e.m_nKind == kKindObject && e.m_nType == kTypePlant;
    const bool bed = e.m_nKind == kKindFlowerBed && e.m_nType == kTypeFlowerBed;
    return (plant || bed) && !e.IsLocked();
}

// The unlocked plants and beds; only the selected ones when any of them is selected.
std::vector<CPlanElement*> GrowthCandidates(const CElementList& elements) {
    std::vector<CPlanElement*> all, selected;
    for (int i = 0; i < elements.GetCount(); ++i) {
        CPlanElement* e = elements.GetAt(i);
        if (!e || !IsGrowing(*e)) continue;
        all.push_back(e);
        if (e->IsSelected()) selected.push_back(e);
    }
    return selected.empty() ? all : selected;
}

}  // namespace

void CVerdelView::RunGrowthSimulation() {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    doc->m_undo.BeginRecord(kUndoProperties);
    const std::vector<CPlanElement*> counted = GrowthCandidates(doc->m_elements);
    for (CPlanElement* e : counted) doc->m_undo.SaveObject(e);
    if (!CGrowthSimulationDlg::Run(this, [this](int percent) { ApplyGrowthStage(percent); })) doc->m_undo.Undo();
    DeselectPlants();
    // The stages marked the beds too; a bed left selected would alone count the next time.
    for (CPlanElement* e : counted)
        if (e->m_nKind == kKindFlowerBed) e->m_bSelected = false;
    UpdatePaletteButtons();
    Refresh();
}

void CVerdelView::ApplyGrowthStage(int percent) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    doc->SetModifiedFlag();
    // The counted elements end selected (after the resize, which drops a selection), so that
    // every later stage reaches the same ones.
    for (CPlanElement* e : GrowthCandidates(doc->m_elements)) {
        if (auto* plant = dynamic_cast<CPlanObject*>(e)) plant->SetGrowth(percent);
        else if (auto* bed = dynamic_cast<CFlowerBed*>(e)) bed->SetGrowthPercent(percent);
        e->m_bSelected = true;
    }
    Render3D();
}

void CVerdelView::DeselectPlants() {
    if (CVerdelDoc* doc = GetDocument()) {
        for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
            auto* plant = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i));
            if (plant && plant->IsPlant()) plant->m_bSelected = false;
        }
    }
    Render3D();
}
