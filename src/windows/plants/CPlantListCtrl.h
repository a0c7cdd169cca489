// The result list of the plant search: a report list of Latin and Polish names whose rows
// carry catalogue positions. The list highlights the whole selected row, and a click on
// empty space clears the selection (with a deselection event), so no plant is chosen then.
#pragma once

#include <wx/listctrl.h>

class CPlantListCtrl : public wxListCtrl {
public:
    CPlantListCtrl(wxWindow* parent, wxWindowID id, const wxSize& size);

    void AddColumns();
    // Appends a row: Latin name, Polish name, the catalogue position as item data.
    void AppendPlant(const wxString& latinName, const wxString& polishName, int position);
    // The catalogue position of the selected row, -1 with none selected.
    int SelectedPosition() const;
    void SelectRow(long row);
    void ClearSelection();
};
