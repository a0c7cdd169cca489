#include "view3d/CHouseProgramNoticeDlg.h"

#include "resources/Icons.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CHouseProgramNoticeDlg::CHouseProgramNoticeDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Nie wykryto instalacji programu Kasteno 3.0")) {
    // A notice the user must be able to leave with a click or Escape, not only by the title bar.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticBitmap(this, wxID_ANY, res::LoadPicture(res::IDB_HOUSE_PROGRAM_MISSING)), 0,
                wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 30);
    column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Nie wykryto instalacji programu Kasteno 3.0")), 0,
                wxLEFT | wxRIGHT | wxTOP, 30);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    column->Add(ok, 0, wxALIGN_CENTER | wxALL, 15);
    SetEscapeId(wxID_OK);
    SetSizerAndFit(column);
    CentreOnParent();
}
