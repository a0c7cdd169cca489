#include "view3d/CHouseExportInfoDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CHouseExportInfoDlg::CHouseExportInfoDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Informacja")) {
    const char* lines[] = {
        "Po zaprojektowaniu domu w programie Plavex - Kasteno 3.0",
        "będzie można wyeksportować go do programu Hortivo 3.0.",
        "W tym celu należy przejść do trybu projektowego (3D) i wybrać ikonę",
        "z poziomego paska narzędzi.",
        "UWAGA !",
        "Przed przystąpieniem do eksportu budynku należy wyłączyć teren",
        "i Kierunek północy. Nie należy również przenosić budynku z elementami",
        "wyposażenia.",
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const char* line : lines) column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(line)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_CENTER | wxALL, 10);
    SetSizerAndFit(column);
    CentreOnParent();
}
