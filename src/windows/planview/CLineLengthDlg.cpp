/*
 * SetLength writes the number into the edit and OK parses it back, so GetLength returns the new
 * value only after an accepted OK. The edit is looked up by its id each time instead of being kept
 * as a member.
 */
#include "planview/CLineLengthDlg.h"

#include "controls/CNumEdit.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CLineLengthDlg::CLineLengthDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Długość linii")) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Długość linii:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* edit = new CNumEdit(this, kLengthEdit);
    row->Add(edit);
    row->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Anuluj"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(row, 0, wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    SetLength(0.0f);
}

void CLineLengthDlg::SetLength(float metres) {
    m_fLength = metres;
    // %g keeps six significant digits: 1234.567 is shown as 1234.57, and that is what an unedited
    // OK reads back, while the upper limit still appears as 100000.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(kLengthEdit)))
        edit->ChangeValue(wxString::FromUTF8(text::Format("%g", metres)));
}

bool CLineLengthDlg::TransferDataFromWindow() {
    auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(kLengthEdit));
    float value = 0.0f;
    const bool parsed = edit && text::ParseFloat(edit->GetValue().utf8_string(), value);
    // A length of 0 would scale the picture to nothing.
    if (!parsed || !IsUsableLength(value)) {
        ui::ShowMessage(wxString::FromUTF8("Podaj długość większą od 0 i nie większą niż 100000 m."), wxString(),
                        wxOK | wxICON_EXCLAMATION, this);
        if (edit) edit->SetFocus();
        return false;
    }
    m_fLength = value;
    return true;
}
