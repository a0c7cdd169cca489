#include "view3d/CHouseProgramNoticeDlg.h"

#include "resources/Icons.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CHouseProgramNoticeDlg::CHouseProgramNoticeDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Nie wykryto instalacji programu Kasteno 3.0")) {
    // No buttons of its own: the title bar closes it.
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticBitmap(this, wxID_ANY, res::LoadPicture(res::IDB_HOUSE_PROGRAM_MISSING)), 0,
                wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 30);
    column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Nie wykryto instalacji programu Kasteno 3.0")), 0, wxALL, 30);
    SetSizerAndFit(column);
    CentreOnParent();
}
