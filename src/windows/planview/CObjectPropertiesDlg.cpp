/*
 * Builds a modal form whose public members carry the values in and, after OK, out again. The two
 * number fields are tied to their members by validators, which fill the fields when the dialog
 * opens and read them on OK. The sliders have no validator, so TransferDataFromWindow copies them
 * by hand. The colour takes a third way: ChooseColour passes it to SetColour, which stores it at
 * once and has the swatch repainted.
 */
#include "planview/CObjectPropertiesDlg.h"

#include "controls/CNumEdit.h"
#include "elements/ObjectPropertyRules.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/valnum.h>

#include <algorithm>

// The brightness is clamped before the slider is built from it, so the member and the slider start
// within the limits of the rules. The members are set before any control is created because the
// controls take their start values from them.
CObjectPropertiesDlg::CObjectPropertiesDlg(wxWindow* parent, float elevation, int rotation, int brightness,
                                           const wxColour& colour)
    : wxDialog(parent, 5002, wxString::FromUTF8("Właściwości obiektu")),
      m_colour(colour), m_fElevation(elevation), m_nRotation(rotation),
      m_nBrightness(std::clamp(brightness, objprops::kMinBrightness, objprops::kMaxBrightness)) {
    auto* grid = new wxFlexGridSizer(2, wxSize(6, 6));
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Ponad terenem:")), 0, wxALIGN_CENTER_VERTICAL);
    // SetValidator stores a copy of this local object, but the copy still points at m_fElevation,
    // so the member has to live as long as the field. With two decimals, 1.234 is shown as 1.23,
    // and OK reads 1.23 back.
    wxFloatingPointValidator<float> height(2, &m_fElevation);
    height.SetRange(-5.0f, 15.0f);
    auto* elevationEdit = new CNumEdit(this, kElevation);
    elevationEdit->SetValidator(height);
    grid->Add(elevationEdit);
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Obrót:")), 0, wxALIGN_CENTER_VERTICAL);
    wxIntegerValidator<int> turn(&m_nRotation);
    turn.SetRange(-359, 359);
    grid->Add(new wxTextCtrl(this, kRotation, wxString(), wxDefaultPosition, wxDefaultSize, 0, turn));

    // The controls inside the frame are children of the static box, not of the dialog, which is
    // the parent wxWidgets expects for the contents of a wxStaticBoxSizer.
    auto* lamp = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Właściwości lampy"));
    lamp->Add(new wxStaticText(lamp->GetStaticBox(), wxID_ANY, wxString::FromUTF8("Jasność:")));
    m_pBrightness = new wxSlider(lamp->GetStaticBox(), kBrightness, m_nBrightness, 1, 100, wxDefaultPosition,
                                 wxSize(200, -1), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pBrightness->SetTickFreq(10);
    lamp->Add(m_pBrightness, 0, wxEXPAND);
    m_pSecond = new wxSlider(lamp->GetStaticBox(), kSecondSlider, m_nSecondValue, 1, 100, wxDefaultPosition,
                             wxSize(200, -1), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pSecond->SetTickFreq(10);
    lamp->Add(m_pSecond, 0, wxEXPAND);
    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    colourRow->Add(new wxStaticText(lamp->GetStaticBox(), wxID_ANY, wxString::FromUTF8("Kolor:")), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pSwatch = new wxPanel(lamp->GetStaticBox(), kSwatch, wxDefaultPosition, wxSize(40, 20), wxBORDER_SIMPLE);
    // The handler reads m_colour at each paint, so a new colour needs no more than a Refresh. The
    // transparent pen leaves the filled area without an outline of its own.
    m_pSwatch->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(m_pSwatch);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_colour));
        wxRect area = m_pSwatch->GetClientRect();
        area.Deflate(1);
        dc.DrawRectangle(area);
    });
    colourRow->Add(m_pSwatch, 0, wxRIGHT, 6);
    auto* change = new wxButton(lamp->GetStaticBox(), kChange, wxString::FromUTF8("Zmień"));
    change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseColour(); });
    colourRow->Add(change);
    lamp->Add(colourRow, 0, wxTOP, 6);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Anuluj"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL, 10);
    top->Add(lamp, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(top);
}

bool CObjectPropertiesDlg::TransferDataFromWindow() {
    // The base class runs the validators first. When a field fails, the sliders' values are not
    // taken over and OK leaves the dialog open.
    if (!wxDialog::TransferDataFromWindow()) return false;
    m_nBrightness = m_pBrightness->GetValue();
    m_nSecondValue = m_pSecond->GetValue();
    return true;
}

void CObjectPropertiesDlg::SetColour(const wxColour& colour) {
    m_colour = colour;
    m_pSwatch->Refresh();
}

// The colour dialog opens on the present colour, and its Cancel changes nothing. Its OK changes
// m_colour before this dialog is closed, so a caller must look at the result of ShowModal before
// using the member.
void CObjectPropertiesDlg::ChooseColour() {
    wxColourData data;
    data.SetColour(m_colour);
    wxColourDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK) SetColour(dialog.GetColourData().GetColour());
}
