/*
 * Lets the user set the fog's grey and visibility, with a swatch previewing the grey. The two
 * public members carry the values in and out, and the sliders write to them while being dragged,
 * so after Cancel they may differ from what the caller put in. The visibility has two controls, a
 * slider and a text field: moving the slider rewrites the field, and leaving the field moves the
 * slider. On OK the field is the one that counts.
 */
#include "view3d/CFogDlg.h"

#include "controls/IntRangeField.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/SceneFog.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

bool ReadWholeNumber(const wxString& field, int& value) {
    const std::string text = field.utf8_string();
    return text::ParseInt(text::Trim(text), value);
}

}  // namespace

CFogDlg::CFogDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, U("Właściwości mgły")) {
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* colour = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Kolor mgły"));
    m_pGrey = new wxSlider(colour->GetStaticBox(), kGreySlider, m_nGrey, scenefog::kGreyMin, scenefog::kGreyMax,
                           wxDefaultPosition, wxSize(160, -1), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pGrey->SetTickFreq(10);
    m_pSwatch = new wxPanel(colour->GetStaticBox(), kSwatch, wxDefaultPosition, wxSize(32, 24), wxBORDER_SIMPLE);
    colour->Add(m_pGrey, 1, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    colour->Add(m_pSwatch, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    top->Add(colour, 0, wxEXPAND | wxALL, 6);

    auto* seeing = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Widoczność"));
    m_pVisibility = new wxSlider(seeing->GetStaticBox(), kVisibilitySlider, m_nVisibility, scenefog::kVisibilityMin,
                                 scenefog::kVisibilityMax, wxDefaultPosition, wxSize(160, -1),
                                 wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pVisibility->SetTickFreq(10);
    m_pField = new wxTextCtrl(seeing->GetStaticBox(), kVisibilityField, wxString(), wxDefaultPosition, wxSize(44, -1));
    seeing->Add(m_pVisibility, 1, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    seeing->Add(m_pField, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    seeing->Add(new wxStaticText(seeing->GetStaticBox(), wxID_ANY, "m"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 4);
    top->Add(seeing, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_OK, "OK"));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Anuluj"));
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);

    // The swatch's paint event is handled by the dialog, so no panel class of its own is needed.
    m_pGrey->Bind(wxEVT_SLIDER, &CFogDlg::OnGreyScroll, this);
    m_pVisibility->Bind(wxEVT_SLIDER, &CFogDlg::OnVisibilityScroll, this);
    m_pField->Bind(wxEVT_KILL_FOCUS, &CFogDlg::OnFieldKillFocus, this);
    m_pSwatch->Bind(wxEVT_PAINT, &CFogDlg::OnSwatchPaint, this);
}

wxString CFogDlg::RangeMessage(int low, int high) { return intfield::RangeMessage(low, high); }

// wxDialog calls this while it is being shown, which is how values set after construction reach
// the controls. The text field is empty until then.
bool CFogDlg::TransferDataToWindow() {
    m_pGrey->SetValue(m_nGrey);
    m_pVisibility->SetValue(m_nVisibility);
    m_pField->ChangeValue(wxString::Format("%d", m_nVisibility));
    m_pSwatch->Refresh();
    return true;
}

bool CFogDlg::TransferDataFromWindow() {
    int visibility = 0;
    // Enter in the field can confirm the dialog without the focus leaving it, so an unclamped
    // number can get this far. Returning false keeps the dialog open with the text selected for
    // retyping.
    if (!ReadWholeNumber(m_pField->GetValue(), visibility) || visibility < scenefog::kVisibilityMin ||
        visibility > scenefog::kVisibilityMax) {
        ui::ShowMessage(RangeMessage(scenefog::kVisibilityMin, scenefog::kVisibilityMax), wxString(),
                        wxOK | wxICON_EXCLAMATION, this);
        m_pField->SetFocus();
        m_pField->SelectAll();
        return false;
    }
    m_nGrey = m_pGrey->GetValue();
    m_nVisibility = visibility;
    return true;
}

void CFogDlg::OnGreyScroll(wxCommandEvent&) {
    m_nGrey = m_pGrey->GetValue();
    m_pSwatch->Refresh();
    // Paints at once, so the swatch keeps up with the thumb during a drag.
    m_pSwatch->Update();
}

void CFogDlg::OnVisibilityScroll(wxCommandEvent&) {
    m_nVisibility = m_pVisibility->GetValue();
    m_pField->ChangeValue(wxString::Format("%d", m_nVisibility));
}

void CFogDlg::OnFieldKillFocus(wxFocusEvent& event) {
    event.Skip();
    // Starts from the stored visibility, which is what the field goes back to when its text is no
    // number. With 40 stored, "abc" gives 40, "200" gives 105 and "3" gives 15. The member itself
    // is not changed here; that waits for OK or a move of the slider.
    int value = m_nVisibility;
    ReadWholeNumber(m_pField->GetValue(), value);
    value = std::clamp(value, scenefog::kVisibilityMin, scenefog::kVisibilityMax);
    m_pField->ChangeValue(wxString::Format("%d", value));
    m_pVisibility->SetValue(value);
}

void CFogDlg::PaintSwatch(wxDC& dc, const wxSize& client, int grey) {
    const wxColour colour(grey, grey, grey);
    // The pen has the fill's colour, so no outline shows. A client area of 30 x 22 gives a
    // rectangle of 28 x 20 at (1, 1), and the rim keeps the panel's background.
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(wxRect(client).Deflate(1));
}

void CFogDlg::OnSwatchPaint(wxPaintEvent&) {
    // The DC must belong to the swatch, whose paint event this is, and not to the dialog.
    wxPaintDC dc(m_pSwatch);
    PaintSwatch(dc, m_pSwatch->GetClientSize(), m_nGrey);
}
