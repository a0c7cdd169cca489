/*
 * Builds a small dialog that explains in Polish how to export a house, closed by its OK button.
 * The constructor does all the work: it stacks text, picture, warning and button in one column, in
 * the order they are added.
 */
#include "view3d/CHouseExportInfoDlg.h"

#include "resources/Icons.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CHouseExportInfoDlg::CHouseExportInfoDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Informacja")) {
    // The export button's picture follows the line that asks for it.
    const char* howTo[] = {
        "Po zaprojektowaniu domu w programie Plavex - Kasteno 3.0",
        "będzie można wyeksportować go do programu Hortivo 3.0.",
        "W tym celu należy przejść do trybu projektowego (3D) i wybrać ikonę",
        "z poziomego paska narzędzi.",
    };
    const char* warning[] = {
        "UWAGA !",
        "Przed przystąpieniem do eksportu budynku należy wyłączyć teren",
        "i Kierunek północy. Nie należy również przenosić budynku z elementami",
        "wyposażenia.",
    };
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Taking the array by reference keeps its length, so a line can be added to either text
    // without a count to change.
    auto addLines = [&](const auto& lines) {
        for (const char* line : lines)
            column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(line)), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    };
    addLines(howTo);
    column->Add(new wxStaticBitmap(this, wxID_ANY, res::LoadPicture(res::IDB_HOUSE_EXPORT)), 0, wxALIGN_CENTER | wxTOP, 8);
    addLines(warning);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_CENTER | wxALL, 10);
    // The fit comes before the centring, which needs the final size.
    SetSizerAndFit(column);
    CentreOnParent();
}
