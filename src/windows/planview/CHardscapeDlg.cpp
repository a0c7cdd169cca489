/*
 * Builds the shared frame of a texture dialog in stages. A derived dialog adds its rows to the
 * two-column field sizer, names its textures subfolder, then calls the layout step, which sets the
 * picture list and preview above those rows. The list itself is filled only when the dialog is
 * initialised, so the folder, texture name and preset index must be set before it is shown.
 */
#include "planview/CHardscapeDlg.h"

#include "controls/CNumEdit.h"
#include "controls/FloatRangeField.h"
#include "controls/OkCancelButtons.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/TextureFolder.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CHardscapeDlg::CHardscapeDlg(wxWindow* parent, const wxString& title, int listId, int previewId)
    : wxDialog(parent, wxID_ANY, title),
      m_choice(this, listId, previewId, wxSize(170, 200), wxSize(160, 160)),
      m_pFields(new wxFlexGridSizer(2, wxSize(8, 6))) {
    Bind(wxEVT_INIT_DIALOG, &CHardscapeDlg::OnInitDialog, this);
}

CNumEdit* CHardscapeDlg::AddField(int id, const wxString& label, float value) {
    auto* field = new CNumEdit(this, id, floatfield::Show(value, 6), wxDefaultPosition, wxSize(80, -1));
    m_pFields->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    m_pFields->Add(field);
    return field;
}

// SetValue sends no checkbox event, so the field's first state is set by hand; later clicks go
// through the bound handler.
wxCheckBox* CHardscapeDlg::AddModeCheck(int id, const wxString& label, bool ticked, CNumEdit* field) {
    auto* check = new wxCheckBox(this, id, label);
    check->SetValue(ticked);
    field->Enable(ticked);
    check->Bind(wxEVT_CHECKBOX, [check, field](wxCommandEvent&) { field->Enable(check->GetValue()); });
    m_pFields->Add(check, 0, wxALIGN_CENTER_VERTICAL);
    // Fills the second column beside the check box, so the next field's label starts a new row.
    m_pFields->AddSpacer(0);
    return check;
}

void CHardscapeDlg::Finish() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_choice.List(), 0, wxALL, 6);
    row->Add(m_choice.Preview(), 0, wxALL, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row);
    // From here the dialog's sizer owns the field grid, which until now belonged to no sizer.
    top->Add(m_pFields, 0, wxALL, 6);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
    CentreOnParent();
}

void CHardscapeDlg::SetFolder(const wxString& subfolder, const wxString& fallback) {
    m_strSubfolder = subfolder;
    m_strFallback = fallback;
}

bool CHardscapeDlg::ReadField(CNumEdit* field, float low, float high, float& value) {
    if (floatfield::Read(field->GetValue(), low, high, value)) return true;
    ui::ShowMessage(floatfield::RangeMessage(low, high), wxString(), wxOK | wxICON_EXCLAMATION, this);
    field->SetFocus();
    return false;
}

void CHardscapeDlg::OnInitDialog(wxInitDialogEvent& event) {
    // Lets wxWidgets' own handler run too, which calls TransferDataToWindow.
    event.Skip();
    std::vector<wxString> names;
    const wxString folder = CTextureChoice::ListSubfolder(m_strSubfolder, names, GetParent());
    int index = texturefolder::FindStringPrefixNoCase(names, m_nIndex, m_strTexture);
    // Starting at -1 searches from the top; if this fails too, the first entry is selected.
    if (index < 0 && !m_strFallback.empty()) index = texturefolder::FindStringPrefixNoCase(names, -1, m_strFallback);
    // Nothing to choose from: no picture rather than a name the folder does not have.
    m_choice.m_strName = names.empty() ? wxString() : m_strTexture;
    m_choice.Fill(folder, names, index < 0 ? 0 : index);
}
