/*
 * Asks what to print and at which scale. Clicks on the radio buttons and the box go to
 * UpdateControls, which enables the fields that apply; on OK, TransferDataFromWindow checks the
 * scale and then fills the public members for the caller.
 */
#include "planview/CPrintOptionsDlg.h"

#include "controls/IntRangeField.h"
#include "platform/ui/MessageBox.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

CPrintOptionsDlg::CPrintOptionsDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Drukuj") {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Widok wydruku"));
    wxWindow* box = group->GetStaticBox();
    // wxRB_GROUP starts a new group, which the next radio button joins, so choosing one clears the
    // other.
    m_pProject = new wxRadioButton(box, kProjectButton, "Projekt", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_p3D = new wxRadioButton(box, k3DButton, "Widok 3D");
    auto* scaleRow = new wxBoxSizer(wxHORIZONTAL);
    m_pAtScale = new wxCheckBox(box, kAtScaleBox, "   Skala:  1:");
    m_pScale = new wxTextCtrl(box, kScaleEdit, "0", wxDefaultPosition, wxSize(70, -1));
    scaleRow->Add(m_pAtScale, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    scaleRow->Add(m_pScale, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(m_pProject, 0, wxALL, 4);
    group->Add(scaleRow, 0, wxLEFT | wxBOTTOM, 4);
    group->Add(m_p3D, 0, wxALL, 4);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Anuluj"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 0, wxEXPAND | wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    // The starting state is set by hand, as setting a value from code sends no event to
    // UpdateControls.
    m_pProject->SetValue(true);
    m_pScale->Enable(false);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(true); }, kProjectButton);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(false); }, k3DButton);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(true); }, kAtScaleBox);
}

// Disabling the box keeps its tick, so going to the 3D view and back restores the scale field as
// it was.
void CPrintOptionsDlg::UpdateControls(bool focusScale) {
    const bool project = m_pProject->GetValue();
    m_pAtScale->Enable(project);
    const bool scale = project && m_pAtScale->GetValue();
    m_pScale->Enable(scale);
    if (scale && focusScale) m_pScale->SetFocus();
}

// The range starts at 1 for a plan with the box ticked, otherwise at 0, so the initial "0" passes
// until a scale is asked for.
bool CPrintOptionsDlg::TransferDataFromWindow() {
    const int view = m_p3D->GetValue() ? 1 : 0;
    const int atScale = m_pAtScale->GetValue() ? 1 : 0;
    // The scale is read whether or not the box is ticked; a ticked box asks for 1:1 at least.
    const int low = view == 0 && atScale ? static_cast<int>(kMinScale) : 0;
    int scale = 0;
    if (!intfield::Read(m_pScale->GetValue(), low, static_cast<int>(kMaxScale), scale)) {
        ui::ShowMessage(intfield::RangeMessage(low, static_cast<int>(kMaxScale)), wxString(), wxOK | wxICON_EXCLAMATION, this);
        // A disabled field can't take the focus.
        if (m_pScale->IsEnabled()) m_pScale->SetFocus();
        return false;
    }
    // Stored after the check, so a refused entry leaves the members unchanged. The box may still
    // be ticked with the 3D view chosen, so m_bAtScale has meaning just when m_nView is 0.
    m_nView = view;
    m_bAtScale = atScale;
    m_nScale = static_cast<unsigned>(scale);
    return true;
}
