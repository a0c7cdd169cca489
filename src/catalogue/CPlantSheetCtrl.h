// The read-only text in which the plant dialogs show a plant's data sheet, with tab stops
// that line the values up.
#pragma once

#include <wx/textctrl.h>

class CPlantSheetCtrl : public wxTextCtrl {
public:
    CPlantSheetCtrl(wxWindow* parent, wxWindowID id, const wxSize& size);

    void ShowSheet(const wxString& sheet);
};
