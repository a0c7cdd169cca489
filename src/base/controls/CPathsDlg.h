// The dialog "Scieżki": the program's five data folders and the closing-screen flag.
#pragma once

#include "controls/PathsProfile.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;

class CPathsDlg : public wxDialog {
public:
    explicit CPathsDlg(wxWindow* parent);

    // Opens the dialog on the running program's folders; after OK sets them and writes them,
    // with the flag it was opened with, to the profile. True after OK.
    static bool Run(wxWindow* parent, IPathsProfile& profile);
    // The same on the per-user profile of the registry.
    static bool Run(wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    PathsValues m_values;

private:
    struct Row {
        int edit;
        int button;
        const char* label;
        wxString PathsValues::*value;
    };
    static const Row kRows[5];

    void OnBrowse(wxCommandEvent& event);

    wxTextCtrl* m_pEdits[5] = {};
    wxCheckBox* m_pShowOutro = nullptr;
};
