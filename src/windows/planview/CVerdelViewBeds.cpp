// The plan view's side of the flower bed's planting window: preparing it for a bed and
// applying what it returns.
#include "planview/CVerdelView.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "planview/CBedPlantingDlg.h"
#include "planview/PlanViewHost.h"

#include <wx/utils.h>

namespace {


// The view keeps one planting window, made on first need and reused for every bed. Showing it
// copies a bed's settings and id into it. The answer comes back through the callback set at
// creation, which looks the bed up again and either finishes a new bed, drops a cancelled one, or
// changes an existing one after saving it for undo. The id and the new-bed flag in the window
// carry the state between the two steps.
void Deselect(CFlowerBed& bed) {
    bed.Select(false);
    for (int i = 0; i < bed.m_plants.GetCount(); ++i) bed.m_plants.GetAt(i)->Select(false);
}

}  // namespace

CBedPlantingDlg& CVerdelView::GetBedPlantingDlg() {
    if (!m_pBedPlantingDlg) {
        m_pBedPlantingDlg = new CBedPlantingDlg(this);
        m_pBedPlantingDlg->SetReplant([this] { ReplantFlowerBed(); });
    }
    return *m_pBedPlantingDlg;
}

bool CVerdelView::IsBedPlantingShown() const { return m_pBedPlantingDlg && m_pBedPlantingDlg->IsShown(); }

void CVerdelView::HideBedPlanting() {
    if (!m_pBedPlantingDlg) return;
    m_pBedPlantingDlg->Hide();
    // An id of -1 means the window belongs to no bed; ReplantFlowerBed ends with the same reset.
    m_pBedPlantingDlg->m_nBedId = -1;
    m_pBedPlantingDlg->m_bNewBed = false;
}

void CVerdelView::ShowBedPlanting(CFlowerBed& bed) {
    CBedPlantingDlg& window = GetBedPlantingDlg();
    // The sense is reversed here: seasonal pictures only means 0 for all plants.
    window.m_bAllPlants = m_bSeasonalPicturesOnly ? 0 : 1;
    window.m_bOnlyNative = m_nNativePlantsFilter;
    window.m_strGroundTexture = bed.m_strGroundTexture;
    window.m_strWinterTexture = bed.m_strWinterTexture;
    window.m_fSpacing = bed.m_fSpacing;
    window.m_fAngle = bed.m_fGridAngle;
    window.m_nPlantingMethod = bed.m_nPlantingMethod;
    window.m_nBedId = bed.GetId();
    // This selects the existing-bed branch in ReplantFlowerBed, so a caller with a new bed must
    // set the flag after this call, not before.
    window.m_bNewBed = false;
    window.m_pDoc = GetDocument();
    // The plant under the bed's reference point supplies the species. With no plant there,
    // m_record keeps the id it already had.
    if (CPlanObject* plant = bed.FindPlantAt(bed.m_referencePoint.x, bed.m_referencePoint.y)) {
        window.m_record.m_nId = plant->m_nSpeciesId;
        plant->Select(true);
        UpdatePaletteButtons();
        Refresh();
    }
    window.FillPlantCombos();
    window.Show();
    window.Raise();
}

void CVerdelView::ReplantFlowerBed() {
    wxBusyCursor busy;
    CBedPlantingDlg& window = GetBedPlantingDlg();
    CVerdelDoc* doc = GetDocument();
    // By id: while the window was open other elements may have joined the list after the bed.
    auto* bed = doc ? dynamic_cast<CFlowerBed*>(doc->m_elements.FindById(window.m_nBedId)) : nullptr;
    const bool ok = window.m_nResult == CBedPlantingDlg::kResultOk;
    // If the id finds no bed, neither branch runs and only the clean-up below happens.
    if (bed && window.m_bNewBed) {
        if (ok) {
            doc->SetModifiedFlag();
            doc->m_undo.BeginRecord(kUndoCreate);
            window.PlantBed(*bed);
            // A new bed is saved after planting, whereas a changed bed is saved before it.
            doc->m_undo.SaveObject(bed);
            doc->PaintAreaIntoTerrainTexture(*bed);
            bed->Update3D();
            UpdatePaletteButtons();
            Deselect(*bed);
            m_nBedSpeciesId = window.m_record.m_nId;
        } else {
            doc->m_elements.RemoveById(bed->GetId());
        }
    } else if (bed && ok) {
        doc->SetModifiedFlag();
        // The bed's planting before the window changed it, to undo.
        doc->m_undo.BeginRecord(kUndoProperties);
        doc->m_undo.SaveObject(bed);
        CPlanObject* plant = bed->FindPlantAt(bed->m_referencePoint.x, bed->m_referencePoint.y);
        if (bed->m_nPlantingMethod == CFlowerBed::kSinglePlanting) {
            // The ground pictures count for a bed of single plants as much as for a grid.
            bed->m_strGroundTexture = window.m_strGroundTexture;
            bed->m_strWinterTexture = window.m_strWinterTexture;
            if (plant && window.m_record.m_nId != 0) {
                // The position is copied out first, because the plant must not be used once it is
                // removed. The ground plane is x and z here.
                const rm::Vector p = plant->GetPosition();
                bed->m_plants.RemoveById(plant->GetId());
                bed->AddPlantAt(window.m_record, p.x, p.z);
            }
        } else {
            window.PlantBed(*bed);
        }
        doc->RebuildTerrainTexture();
        Deselect(*bed);
        bed->Update3D();
        m_nBedSpeciesId = window.m_record.m_nId;
    }
    // The clean-up from here on runs for OK, cancel and a missing bed alike.
    window.Hide();
    m_edit.bedOutline.clear();
    Render3D();
    m_nTool = 0;
    m_nBedDrawingMethod = CFlowerBed::kGridPlanting;
    window.m_nBedId = -1;
    window.m_bNewBed = false;
    if (CPlanViewHost* main = doc ? MainFrame() : nullptr) main->EnableUndoMenu(!doc->m_undo.IsEmpty());
    Refresh();
}
