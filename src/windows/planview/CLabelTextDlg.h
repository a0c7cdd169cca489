// "Etykieta": the text of a plan label, for a new label and for editing one.
#pragma once

#include <wx/dialog.h>

class CLabelTextDlg : public wxDialog {
public:
    explicit CLabelTextDlg(wxWindow* parent, const wxString& text = wxString());

    void SetText(const wxString& text) { m_strText = text; }
    const wxString& GetText() const { return m_strText; }

private:
    wxString m_strText;
};
