// What the plan view does over many elements at once: the growth simulation over the plants
// and flower beds, and the water objects' models of the season.
#include "planview/CVerdelView.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "planview/PlanViewHost.h"
#include "planview/WaterModels.h"
#include "platform/fs/Paths.h"
#include "resources/Folders.h"
#include "view3d/C3DWindow.h"
#include "view3d/CGrowthSimulationDlg.h"

#include <wx/utils.h>

// Runs changes over many elements: growth stages for plants and flower beds, and the exchange of
// water models between seasons. GrowthCandidates picks the active, unlocked plants and beds,
// narrowed to the selected ones if there are any. RunGrowthSimulation stores their ids in
// m_growthElements, saves them in one undo record and opens the dialog, which reports each
// percentage to ApplyGrowthStage; a cancelled run is taken back through that record. The water
// exchange shares none of this state and needs the 3D window.
std::vector<int> CVerdelView::GrowthCandidates() const {
    std::vector<int> all, selected;
    const CVerdelDoc* doc = GetDocument();
    if (!doc) return all;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
        const CPlanElement* e = doc->m_elements.GetAt(i);
        const bool plant = e->m_nKind == kKindObject && e->m_nType == kTypePlant;
        const bool bed = e->m_nKind == kKindFlowerBed && e->m_nType == kTypeFlowerBed;
        if (!(plant || bed) || e->IsLocked() || !e->m_bActive) continue;
        all.push_back(e->GetId());
        if (e->IsSelected()) selected.push_back(e->GetId());
    }
    // Only eligible elements count as selected: if the whole selection is locked, the simulation
    // runs over all candidates.
    return selected.empty() ? all : selected;
}

void CVerdelView::RunGrowthSimulation() {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    // Must be read before the dialog runs, as each stage sets the modified flag.
    const bool wasModified = doc->IsModified();
    // The elements are counted once: every stage of the dialog reaches the same ones.
    m_growthElements = GrowthCandidates();
    // The record is filled before the first stage, because the stages change the elements
    // themselves and not copies.
    doc->m_undo.BeginRecord(kUndoProperties);
    for (int id : m_growthElements) doc->m_undo.SaveObject(doc->m_elements.FindById(id));
    const bool ok = CGrowthSimulationDlg::Run(wxGetTopLevelParent(this), [this](int percent) { ApplyGrowthStage(percent); });
    // Emptied so that a later call of ApplyGrowthStage outside a run gathers its candidates anew.
    m_growthElements.clear();
    if (ok) {
        doc->SetModifiedFlag();
        if (CPlanViewHost* main = MainFrame()) main->EnableUndoMenu(true);
    } else {
        // Every plant and bed back as it was, and the project as unchanged as before.
        wxBusyCursor wait;
        doc->m_undo.Undo();
        // Set after Undo, so the state from before the run has the last word.
        doc->SetModifiedFlag(wasModified);
    }
    DeselectPlants();
    Refresh();
}

void CVerdelView::ApplyGrowthStage(int percent) {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    doc->SetModifiedFlag();
    // Works on ids: if one no longer finds its element, both casts give null and it is passed
    // over.
    for (int id : m_growthElements.empty() ? GrowthCandidates() : m_growthElements) {
        CPlanElement* element = doc->m_elements.FindById(id);
        if (auto* plant = dynamic_cast<CPlanObject*>(element)) plant->SetGrowth(percent);
        else if (auto* bed = dynamic_cast<CFlowerBed*>(element)) bed->SetGrowthPercent(percent);
    }
    Render3D();
}

// Clears the selection of plants only; flower beds and other models keep theirs.
void CVerdelView::DeselectPlants() {
    if (CVerdelDoc* doc = GetDocument()) {
        for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
            auto* plant = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i));
            if (plant && plant->IsPlant()) plant->m_bSelected = false;
        }
    }
    Render3D();
}

void CVerdelView::SwitchWaterModelsForSeason(bool winter) {
    CVerdelDoc* doc = GetDocument();
    C3DWindow* window = Get3DWindow();
    if (!doc || !window) return;
    wxBusyCursor wait;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
        auto* element = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i));
        if (!element || !element->m_bActive || !watermodels::IsWaterModel(element->m_strModelPath)) continue;
        wxString name;
        // False means there is no name to change to, and the element is left alone.
        if (!watermodels::SeasonalName(element->m_strModelPath, winter, name)) continue;
        // A water object without a model of the other season keeps the one it has.
        const auto file = fsys::Resolve(g_strObjectsFolder.utf8_string(), ("water/" + name + ".wrc").utf8_string());
        if (!file) continue;
        // Read before the new model is loaded into the same element; the old size is then set
        // again, so the water keeps its dimensions on the plan.
        const rm::Vector size = element->GetSize(), position = element->GetPosition();
        element->Select(false);
        window->AddObjectFromFile(wxString::FromUTF8(file->string()), element, position.x, position.z);
        element->SetSize(size.x, size.y, size.z);
        element->Update3D();
    }
    Render3D();
    Refresh();
}
