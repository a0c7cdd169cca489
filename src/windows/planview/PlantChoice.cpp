/*
 * Fills the modal plant dialog from the view and the caller's arguments, runs it, and copies the
 * answer into the caller's two output arguments.
 */
#include "planview/PlantChoice.h"

#include "planview/CPlantRowDlg.h"
#include "planview/CVerdelView.h"
#include "platform/ui/MessageBox.h"

bool ChoosePlant(CVerdelView& view, const char* title, bool single, int& rememberedSpecies, PlantChoice& choice,
                 const CPointF& rowStart, const CPointF& rowEnd) {
    CPlantRowDlg dialog(&view);
    dialog.m_strTitle = wxString::FromUTF8(title);
    dialog.m_bAllPlants = !view.m_bSeasonalPicturesOnly;
    dialog.m_nNativeFilter = view.m_nNativePlantsFilter;
    dialog.m_pDoc = view.GetDocument();
    dialog.m_bSinglePlacement = single;
    dialog.m_rowStart = rowStart;
    dialog.m_rowEnd = rowEnd;
    dialog.m_plant.m_nId = rememberedSpecies;
    {
        ui::ModalScope modal;
        // Returning here leaves rememberedSpecies and choice as the caller had them; both are
        // written only after OK, so the next opening preselects the last confirmed species.
        if (dialog.ShowModal() != wxID_OK) return false;
    }
    rememberedSpecies = dialog.m_plant.m_nId;
    choice.plant = dialog.m_plant;
    choice.plant.m_bSeasonalPictures = dialog.m_nSeasonal == CPlantRowDlg::kSeasonalPictures ? 1 : 0;
    choice.count = dialog.m_nCount;
    return true;
}
