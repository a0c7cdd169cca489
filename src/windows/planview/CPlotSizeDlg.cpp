#include "planview/CPlotSizeDlg.h"

#include "controls/CNumEdit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valnum.h>

namespace {
constexpr int kWidthEdit = 1020;
constexpr int kLengthEdit = 1021;
}  // namespace

CPlotSizeDlg::CPlotSizeDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Rozmiar działki")) {
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    const auto addRow = [&](int id, const char* label, float* value) {
        wxFloatingPointValidator<float> validator(2, value, wxNUM_VAL_NO_TRAILING_ZEROES);
        validator.SetRange(kMinSide, kMaxSide);
        grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(label)), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit = new CNumEdit(this, id);
        edit->SetValidator(validator);
        grid->Add(edit);
        grid->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTER_VERTICAL);
    };
    addRow(kWidthEdit, "Szerokość", &m_fWidth);
    addRow(kLengthEdit, "Długość", &m_fLength);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Wczytaj projekt")));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
}
