#include "catalogue/CPlantSheetCtrl.h"

#include "catalogue/PlantDataSheet.h"

#include <wx/arrstr.h>

CPlantSheetCtrl::CPlantSheetCtrl(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxTextCtrl(parent, id, wxString(), wxDefaultPosition, size, wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2) {}

void CPlantSheetCtrl::ShowSheet(const wxString& sheet) {
    // Tab stops every half inch (in tenths of a millimetre), as the labels expect.
    wxArrayInt tabs;
    for (int stop = 1; stop <= 12; ++stop) tabs.Add(stop * 127);
    wxTextAttr style;
    style.SetTabs(tabs);
    Clear();
    SetDefaultStyle(style);
    AppendText(PlantDataSheetForDisplay(sheet));
    SetInsertionPoint(0);
    ShowPosition(0);
}
