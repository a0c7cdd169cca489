/*
 * The validator carries the text both ways: m_strText fills the edit when the dialog opens and
 * receives the edit's content on OK, while Cancel leaves it alone. SetText therefore has to be
 * called before the dialog is shown.
 */
#include "planview/CLabelTextDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {
constexpr int kTextEdit = 1070;
}

CLabelTextDlg::CLabelTextDlg(wxWindow* parent, const wxString& text)
    : wxDialog(parent, wxID_ANY, "Etykieta"), m_strText(text) {
    // The edit sits inside the static box, not directly in the dialog; this style extends
    // validation and transfer to such nested windows.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Tekst");
    group->Add(new wxTextCtrl(group->GetStaticBox(), kTextEdit, wxString(), wxDefaultPosition, wxSize(260, -1), 0,
                              wxTextValidator(wxFILTER_NONE, &m_strText)),
               0, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Anuluj"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 0, wxEXPAND | wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
}
