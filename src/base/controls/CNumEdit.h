// An edit field that takes a decimal number only (see NumEditFilter.h for the rules).
#pragma once

#include <wx/textctrl.h>

class CNumEdit : public wxTextCtrl {
public:
    CNumEdit(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnChar(wxKeyEvent& event);
    void OnUpdate(wxCommandEvent& event);
};
