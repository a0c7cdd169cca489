/*
 * Fills and reads a two-column report list. Each row holds its catalogue position as item data, so
 * a selected row leads back to its plant whatever its row number. AddColumns has to run before
 * rows are appended.
 */
#include "plants/CPlantListCtrl.h"

CPlantListCtrl::CPlantListCtrl(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxListCtrl(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN) {}

void CPlantListCtrl::AddColumns() {
    InsertColumn(0, L"Nazwa łacińska", wxLIST_FORMAT_LEFT, 190);
    InsertColumn(1, L"Nazwa polska", wxLIST_FORMAT_LEFT, 160);
}

void CPlantListCtrl::AppendPlant(const wxString& latinName, const wxString& polishName, int position) {
    const long row = InsertItem(GetItemCount(), latinName);
    SetItem(row, 1, polishName);
    SetItemData(row, position);
}

int CPlantListCtrl::SelectedPosition() const {
    // Starting from -1 makes the search include row 0.
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? -1 : static_cast<int>(GetItemData(row));
}

void CPlantListCtrl::SelectRow(long row) {
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
}

void CPlantListCtrl::ClearSelection() {
    // Each search resumes after the row just cleared.
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        SetItemState(row, 0, wxLIST_STATE_SELECTED);
}
