/*
 * Shows a growth percentage on a slider and in a field, and passes changes to the caller's hook
 * while the dialog is still open. The slider, the animation and the opening of the dialog all set
 * m_nPercent, rewrite the field and call Apply. Typed text waits for OK. Nothing is undone here on
 * Cancel.
 */
#include "view3d/CGrowthSimulationDlg.h"

#include "controls/IntRangeField.h"
#include "controls/OkCancelButtons.h"
#include "platform/ui/MessageBox.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// Three plants of one kind at three stages of growth, on a strip of ground.
wxBitmap GrowthPicture(const wxColour& background) {
    wxBitmap picture(120, 56, 24);
    wxMemoryDC dc(picture);
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(150, 110, 70)));
    dc.DrawRectangle(4, 46, 112, 6);
    const int heights[3] = {14, 26, 40};
    for (int k = 0; k < 3; ++k) {
        // The ground's top is at y = 46. For k = 2, h is 40 and crown 26: the trunk runs from y =
        // 26 to 46 and the crown from 6 to 32, drawn later so that it covers the trunk's top.
        const int x = 22 + k * 38, h = heights[k], crown = h * 2 / 3;
        dc.SetBrush(wxBrush(wxColour(110, 75, 40)));
        dc.DrawRectangle(x - 1, 46 - h / 2, 3, h / 2);
        dc.SetBrush(wxBrush(wxColour(40, 130 + 25 * k, 50)));
        dc.DrawEllipse(x - crown / 2, 46 - h, crown + 1, crown);
    }
    // The bitmap must be released from the DC before it is used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return picture;
}

}  // namespace

CGrowthSimulationDlg::CGrowthSimulationDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Symulacja wzrostu")) {
    m_pSlider = new wxSlider(this, kSlider, kStart, kMin, kMax, wxDefaultPosition, wxSize(220, -1),
                             wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pSlider->SetTickFreq(10);
    m_pField = new wxTextCtrl(this, kPercentField, wxString(), wxDefaultPosition, wxSize(48, -1));
    m_pAnimate = new wxButton(this, kAnimate, wxString::FromUTF8("Uruchom animację"));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pSlider, 1, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    row->Add(m_pField, 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
    row->Add(new wxStaticText(this, wxID_ANY, "%"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 4);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticBitmap(this, kPicture, GrowthPicture(GetBackgroundColour())), 0, wxALIGN_CENTER | wxTOP, 8);
    top->Add(row, 0, wxEXPAND | wxALL, 4);
    top->Add(m_pAnimate, 0, wxALIGN_CENTER | wxALL, 4);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);

    m_pSlider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnSliderChanged(); });
    m_pSlider->Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent& e) {
        e.Skip();
        OnSliderReleased();
    });
    m_pAnimate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunAnimation(); });
    Bind(wxEVT_INIT_DIALOG, &CGrowthSimulationDlg::OnInitDialog, this);
    CentreOnParent();
}

// False means the dialog was left without OK; the stages applied meanwhile still stand, and the
// caller has to undo them.
bool CGrowthSimulationDlg::Run(wxWindow* parent, ApplyStage apply) {
    CGrowthSimulationDlg dialog(parent);
    dialog.SetApplyStage(std::move(apply));
    ui::ModalScope modal;
    return dialog.ShowModal() == wxID_OK;
}

std::vector<int> CGrowthSimulationDlg::AnimationSteps() {
    std::vector<int> steps;
    // Starts at 0, below kMin, so the hook must accept 0 although the field refuses it.
    for (int p = 0; p <= kMax; p += 5) steps.push_back(p);
    return steps;
}

// Replaces a percentage set before ShowModal with kStart, and calls the hook before the user has
// touched anything.
void CGrowthSimulationDlg::OnInitDialog(wxInitDialogEvent& event) {
    m_pSlider->SetRange(kMin, kMax);
    m_pSlider->SetValue(kStart);
    // The garden shows what the slider shows from the start.
    m_nPercent = kStart;
    TransferDataToWindow();
    Apply(m_nPercent);
    event.Skip(false);
}

bool CGrowthSimulationDlg::TransferDataToWindow() {
    m_pField->ChangeValue(wxString::Format("%d", m_nPercent));
    return true;
}

bool CGrowthSimulationDlg::TransferDataFromWindow() {
    int percent = m_nPercent;
    if (!intfield::Read(m_pField->GetValue(), kMin, kMax, percent)) {
        ui::ShowMessage(intfield::RangeMessage(kMin, kMax), wxString(), wxOK | wxICON_EXCLAMATION, this);
        m_pField->SetFocus();
        m_pField->SelectAll();
        return false;
    }
    // After the slider applied 35, typing 60 and pressing OK applies 60; leaving 35 in the field
    // makes no second call.
    m_nPercent = percent;
    // A typed percentage is what the garden keeps.
    if (percent != m_nApplied) Apply(percent);
    return true;
}

void CGrowthSimulationDlg::Apply(int percent) {
    m_nApplied = percent;
    // Calling an empty std::function would throw, so a dialog without a hook just keeps the
    // number.
    if (m_apply) m_apply(percent);
}

void CGrowthSimulationDlg::OnSliderChanged() {
    m_nPercent = m_pSlider->GetValue();
    TransferDataToWindow();
    Apply(m_nPercent);
}

// Does not apply the value: that is left to OnSliderChanged, which wxEVT_SLIDER calls as the thumb
// moves.
void CGrowthSimulationDlg::OnSliderReleased() {
    m_nPercent = m_pSlider->GetValue();
    TransferDataToWindow();
}

// Runs on the user-interface thread without returning to the event loop, so the dialog takes no
// input until the end. Its 21 steps pause for at least 840 ms in all, or not at all when the
// dialog is hidden. It ends with m_nPercent at 100, which OK then keeps.
void CGrowthSimulationDlg::RunAnimation() {
    for (int p : AnimationSteps()) {
        // Setting the value from code sends no slider event, so Apply is called once per step,
        // below.
        m_pSlider->SetValue(p);
        m_nPercent = p;
        TransferDataToWindow();
        Update();
        Apply(p);
        if (IsShown()) wxMilliSleep(kAnimationStepMilliseconds);
    }
}
