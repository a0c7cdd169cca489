// The read-only text in which the plant dialogs show a plant's data sheet. The sheet's labels
// carry the TABs that line their values up for one tab width; the control finds the width at
// which they do in its own font.
#pragma once

#include <wx/textctrl.h>

class CPlantSheetCtrl : public wxTextCtrl {
public:
    CPlantSheetCtrl(wxWindow* parent, wxWindowID id, const wxSize& size);

    void ShowSheet(const wxString& sheet);
};
