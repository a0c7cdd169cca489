// "Tekstury": a picture of one texture subfolder ("\landscapes", "\photos" or "\solids") for a
// solid, landscape or photo object. Preset m_strSubfolder and m_strFileName (the current
// picture), ShowModal, read m_strFileName after OK.
#pragma once

#include "view3d/CTextureChoice.h"

#include <wx/dialog.h>

class CTexturePickerDlg : public wxDialog {
public:
    enum ControlId { kList = 1080, kPreview = 1130 };

    explicit CTexturePickerDlg(wxWindow* parent);

    // The object texture command: a picture of `subfolder` with `fileName` preselected; true
    // and the chosen name after OK.
    static bool Choose(wxWindow* parent, const wxString& subfolder, wxString& fileName);

    bool TransferDataFromWindow() override;

    CTextureChoice& Choice() { return m_choice; }

    wxString m_strSubfolder = "\\solids";
    wxString m_strFileName;

private:
    void OnInitDialog(wxInitDialogEvent& event);

    CTextureChoice m_choice;
};
