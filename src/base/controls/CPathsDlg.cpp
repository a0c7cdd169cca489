/*
 * Edits a copy of the program's folder paths and puts it in force only after OK. Run fills
 * m_values from the global folder strings and the profile, shows the dialog, then moves the edited
 * values back to the globals and on to the profile. In between, the two transfer methods copy
 * between m_values and the controls, and OnBrowse writes a picked folder into m_values. The
 * transfers and OnBrowse go by kRows, which ties an edit field and its button to a field of
 * PathsValues.
 */
#include "controls/CPathsDlg.h"

#include "controls/CMaskedFolderBrowser.h"
#include "controls/CRegistryPathsProfile.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// A row's index is also the index of its edit field in m_pEdits, and the member pointer says which
// path it edits.
const CPathsDlg::Row CPathsDlg::kRows[5] = {
    {ids::IDC_PATH_APP, ids::IDC_BROWSE_APP, "Program:", &PathsValues::appPath},
    {ids::IDC_PATH_PREVIEWS, ids::IDC_BROWSE_PREVIEWS, "Obrazki:", &PathsValues::previews},
    {ids::IDC_PATH_TEXTURES, ids::IDC_BROWSE_TEXTURES, "Tekstury:", &PathsValues::textures},
    {ids::IDC_PATH_OBJECTS, ids::IDC_BROWSE_OBJECTS, "Obiekty:", &PathsValues::objects},
    {ids::IDC_PATH_IMPORT, ids::IDC_BROWSE_IMPORT, "Import", &PathsValues::import},
};

CPathsDlg::CPathsDlg(wxWindow* parent)
    : wxDialog(parent, ids::IDD_PATHS, wxString::FromUTF8("Scieżki")) {
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    grid->AddGrowableCol(1);
    for (int i = 0; i < 5; ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(kRows[i].label)), 0, wxALIGN_CENTER_VERTICAL);
        m_pEdits[i] = new wxTextCtrl(this, kRows[i].edit, wxString(), wxDefaultPosition, wxSize(320, -1));
        grid->Add(m_pEdits[i], 1, wxEXPAND);
        grid->Add(new wxButton(this, kRows[i].button, "...", wxDefaultPosition, wxSize(32, -1)));
        Bind(wxEVT_BUTTON, &CPathsDlg::OnBrowse, this, kRows[i].button);
    }
    // Shown, not offered: the dialog writes back the value it was opened with.
    m_pShowOutro = new wxCheckBox(this, ids::IDC_SHOW_OUTRO, wxString::FromUTF8("Pokaż outro przy wyjściu"));
    m_pShowOutro->Disable();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Anuluj"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
    sizer->Add(m_pShowOutro, 0, wxLEFT | wxRIGHT, 10);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
}

bool CPathsDlg::TransferDataToWindow() {
    // ChangeValue, unlike SetValue, sends no text event.
    for (int i = 0; i < 5; ++i) m_pEdits[i]->ChangeValue(m_values.*kRows[i].value);
    m_pShowOutro->SetValue(m_values.showOutro != 0);
    return true;
}

bool CPathsDlg::TransferDataFromWindow() {
    for (int i = 0; i < 5; ++i) m_values.*kRows[i].value = m_pEdits[i]->GetValue();
    return true;
}

// One handler serves all five browse buttons; the event's id finds the row.
void CPathsDlg::OnBrowse(wxCommandEvent& event) {
    for (const Row& row : kRows) {
        if (row.button != event.GetId()) continue;
        CMaskedFolderBrowser browser(wxString(), 0, this);
        if (browser.DoModal() == CFolderBrowser::kIdOk) m_values.*row.value = browser.GetPath();
    }
    // OK or not, every row shows its stored value again.
    TransferDataToWindow();
}

bool CPathsDlg::Run(wxWindow* parent, IPathsProfile& profile) {
    CPathsDlg dialog(parent);
    // Filled by position, so the order must follow the fields of PathsValues. A profile without
    // the flag counts as 1, which shows the box ticked.
    dialog.m_values = {g_strAppFolder, g_strPreviewsFolder, g_strTexturesFolder, g_strObjectsFolder,
                       g_strImportFolder, profile.ReadShowOutro().value_or(1)};
    dialog.TransferDataToWindow();
    // Cancel drops only the dialog's copy, browsed folders included; globals and profile stay as
    // they were.
    if (dialog.ShowModal() != wxID_OK) return false;
    dialog.TransferDataFromWindow();
    const PathsValues& v = dialog.m_values;
    g_strAppFolder = v.appPath;
    g_strPreviewsFolder = v.previews;
    g_strTexturesFolder = v.textures;
    g_strObjectsFolder = v.objects;
    g_strImportFolder = v.import;
    profile.Write(v);
    return true;
}

bool CPathsDlg::Run(wxWindow* parent) {
    CRegistryPathsProfile profile;
    return Run(parent, profile);
}
