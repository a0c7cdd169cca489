/*
 * Lets the user pick one picture from a texture subfolder in a modal dialog. Choose copies the
 * caller's values into the dialog before ShowModal, the init event fills the list from them, and
 * OK brings the chosen name back through TransferDataFromWindow.
 */
#include "view3d/CTexturePickerDlg.h"

#include "controls/OkCancelButtons.h"
#include "platform/ui/MessageBox.h"

#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>

CTexturePickerDlg::CTexturePickerDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Tekstury")),
      m_choice(this, kList, kPreview, wxSize(170, 220), wxSize(200, 200)) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_choice.List(), 0, wxALL, 6);
    row->Add(m_choice.Preview(), 0, wxALL, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
    // Filling waits for the init event because Choose sets m_strSubfolder only after this
    // constructor has returned.
    Bind(wxEVT_INIT_DIALOG, &CTexturePickerDlg::OnInitDialog, this);
    CentreOnParent();
}

bool CTexturePickerDlg::Choose(wxWindow* parent, const wxString& subfolder, wxString& fileName) {
    CTexturePickerDlg dialog(parent);
    dialog.m_strSubfolder = subfolder;
    dialog.m_strFileName = fileName;
    ui::ModalScope modal;
    // Any answer but OK leaves the caller's fileName as it was.
    if (dialog.ShowModal() != wxID_OK) return false;
    fileName = dialog.m_strFileName;
    return true;
}

void CTexturePickerDlg::OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    std::vector<wxString> names;
    const wxString folder = CTextureChoice::ListSubfolder(m_strSubfolder, names, GetParent());
    // Set ahead of Fill, so the current name is already in place when the list is built.
    m_choice.m_strName = m_strFileName;
    m_choice.Fill(folder, names);
}

bool CTexturePickerDlg::TransferDataFromWindow() {
    m_strFileName = m_choice.m_strName;
    return true;
}
