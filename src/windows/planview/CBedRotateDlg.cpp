/*
 * Asks for one angle in degrees and keeps it in m_dAngle, which is written to the field when the
 * dialog opens and read back with a range check when it is accepted.
 */
#include "planview/CBedRotateDlg.h"

#include "controls/CNumEdit.h"
#include "controls/FloatRangeField.h"
#include "controls/OkCancelButtons.h"
#include "platform/ui/MessageBox.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CBedRotateDlg::CBedRotateDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Obrót grządki")) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Kąt obrotu")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pEdit = new CNumEdit(this, kAngleEdit);
    row->Add(m_pEdit, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("°")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 0, wxALL, 10);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
    Bind(wxEVT_INIT_DIALOG, &CBedRotateDlg::OnInitDialog, this);
}

void CBedRotateDlg::OnInitDialog(wxInitDialogEvent& event) {
    // Skipping lets wxWidgets' own handler run, which calls TransferDataToWindow; without it the
    // field would open empty.
    event.Skip();
    m_pEdit->SetFocus();
}

bool CBedRotateDlg::TransferDataToWindow() {
    m_pEdit->ChangeValue(floatfield::Show(m_dAngle, 6));
    return true;
}

// Returning false keeps the dialog open. An entry of 200 brings the range message, and the text is
// selected so that typing replaces it.
bool CBedRotateDlg::TransferDataFromWindow() {
    if (!floatfield::Read(m_pEdit->GetValue(), -kMaxAngle, kMaxAngle, m_dAngle)) {
        ui::ShowMessage(floatfield::RangeMessage(-kMaxAngle, kMaxAngle), wxString(), wxOK | wxICON_EXCLAMATION, this);
        m_pEdit->SetFocus();
        m_pEdit->SelectAll();
        return false;
    }
    return true;
}
