/*
 * Applies a month to the document, its ground and its plants in turn, then renders once so the
 * frame shows all the changes together.
 */
#include "view3d/SeasonPreview.h"

#include "document/CVerdelDoc.h"
#include "document/TerrainSeason.h"
#include "view3d/C3DHostDlg.h"

namespace season {

bool ShowMonth(CVerdelDoc& doc, int month, C3DHostDlg* host, const std::function<void(bool winter)>& switchWaterModels) {
    doc.m_nMonth = month;
    // SwitchTerrain stands first in the condition, so it runs even without a callback.
    if (SwitchTerrain(doc, month) && switchWaterModels) switchWaterModels(IsWinterMonth(month));
    const bool touched = doc.m_elements.UpdateSeason();
    if (host) host->Render();
    return touched;
}

}  // namespace season
