/*
 * Builds the controls of the fly-through window and turns what the user does with them into calls
 * on the owner. Buttons, radio choices, slider positions and the close box are passed on at once;
 * leaving a time field is passed on a little later, from the event loop. The window keeps no path
 * or timing of its own, only the controls and one flag for the delayed call.
 */
#include "view3d/CCameraPathWnd.h"

#include "view3d/CCameraPathDlg.h"
#include "view3d/CKeyframeStrip.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

}  // namespace

CCameraPathWnd::CCameraPathWnd(wxWindow* parent, CCameraPathDlg& owner)
    : wxDialog(parent, wxID_ANY, U("Animacja"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      m_owner(owner) {
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* keys = new wxStaticBoxSizer(wxVERTICAL, this, U("Węzeł"));
    wxWindow* keyBox = keys->GetStaticBox();
    auto* keyButtons = new wxBoxSizer(wxHORIZONTAL);
    keyButtons->Add(new wxButton(keyBox, kAdd, U("Dodaj")), 0, wxRIGHT, 4);
    keyButtons->Add(new wxButton(keyBox, kClear, U("Wyczyść")), 0);
    keys->Add(keyButtons, 0, wxALL, 4);
    m_pStrip = new CKeyframeStrip(keyBox, kStrip, wxDefaultPosition, wxSize(260, 20));
    keys->Add(m_pStrip, 0, wxEXPAND | wxALL, 4);
    top->Add(keys, 0, wxEXPAND | wxALL, 6);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    auto* method = new wxStaticBoxSizer(wxVERTICAL, this, U("Metoda"));
    // wxRB_GROUP opens a group that the next radio button joins, so choosing one method clears the
    // other. The spline button must be made directly after this one and without the style.
    m_pLinear = new wxRadioButton(method->GetStaticBox(), kLinear, U("Liniowa"), wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
    m_pSpline = new wxRadioButton(method->GetStaticBox(), kSpline, U("Splajnowa"));
    method->Add(m_pLinear, 0, wxALL, 3);
    method->Add(m_pSpline, 0, wxALL, 3);
    middle->Add(method, 0, wxEXPAND | wxRIGHT, 6);

    auto* time = new wxStaticBoxSizer(wxVERTICAL, this, U("Czas"));
    wxWindow* timeBox = time->GetStaticBox();
    auto* fields = new wxFlexGridSizer(2, 4, 4);
    m_pTotalTime = new wxTextCtrl(timeBox, kTotalTime, wxString(), wxDefaultPosition, wxSize(70, -1));
    m_pStep = new wxTextCtrl(timeBox, kStep, wxString(), wxDefaultPosition, wxSize(70, -1));
    fields->Add(new wxStaticText(timeBox, wxID_ANY, U("Cały")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_pTotalTime, 0);
    fields->Add(new wxStaticText(timeBox, wxID_ANY, U("Krok")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_pStep, 0);
    time->Add(fields, 0, wxALL, 4);
    middle->Add(time, 1, wxEXPAND);
    top->Add(middle, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    m_pSlider = new wxSlider(this, kSlider, 0, 0, 100, wxDefaultPosition, wxSize(260, -1));
    top->Add(m_pSlider, 0, wxEXPAND | wxALL, 6);

    auto* run = new wxBoxSizer(wxHORIZONTAL);
    run->Add(new wxButton(this, kPreview, U("Podgląd")), 0, wxRIGHT, 4);
    run->Add(new wxButton(this, kGenerate, U("Generuj")), 0, wxRIGHT, 4);
    run->Add(new wxButton(this, kStop, U("Stop")), 0, wxRIGHT, 4);
    run->Add(new wxButton(this, kPlay, U("Odtwarzaj")), 0);
    top->Add(run, 0, wxALL, 6);
    SetSizerAndFit(top);

    // Button and radio events are command events, which travel up from the static boxes to the
    // dialog, so one binding serves them all. Focus events do not travel, so each field needs its
    // own binding below.
    Bind(wxEVT_BUTTON, &CCameraPathWnd::OnButton, this);
    Bind(wxEVT_RADIOBUTTON, &CCameraPathWnd::OnRadio, this);
    m_pTotalTime->Bind(wxEVT_KILL_FOCUS, &CCameraPathWnd::OnFieldLeft, this);
    m_pStep->Bind(wxEVT_KILL_FOCUS, &CCameraPathWnd::OnFieldLeft, this);
    m_pSlider->Bind(wxEVT_SCROLL_THUMBRELEASE, &CCameraPathWnd::OnSliderReleased, this);
    m_pSlider->Bind(wxEVT_SLIDER, &CCameraPathWnd::OnSliderMoved, this);
    Bind(wxEVT_CLOSE_WINDOW, &CCameraPathWnd::OnClose, this);
}

CCameraPathWnd::~CCameraPathWnd() = default;

// SetValue sends no radio event, so showing the owner's choice does not call back into the owner.
// A value other than kSpline selects the linear button.
void CCameraPathWnd::SetInterpolation(int interpolation) {
    (interpolation == CCameraPath::kSpline ? m_pSpline : m_pLinear)->SetValue(true);
}

void CCameraPathWnd::OnButton(wxCommandEvent& event) {
    switch (event.GetId()) {
        case kAdd: m_owner.AddKey(); break;
        case kClear: m_owner.ClearKeys(); break;
        case kPreview: m_owner.Preview(); break;
        case kGenerate: m_owner.Generate(); break;
        case kStop: m_owner.StopRun(); break;
        case kPlay: m_owner.Play(); break;
        // Ids that are not ours go on to wxDialog's own button handling.
        default: event.Skip(); break;
    }
}

void CCameraPathWnd::OnRadio(wxCommandEvent& event) {
    if (event.GetId() == kLinear) m_owner.SetInterpolation(CCameraPath::kLinear);
    else if (event.GetId() == kSpline) m_owner.SetInterpolation(CCameraPath::kSpline);
}

void CCameraPathWnd::OnFieldLeft(wxFocusEvent& event) {
    // The text control needs the focus event for itself, so it is passed on even when a check is
    // already waiting.
    event.Skip();
    // A range message shown while focus moves would fight the focus change: it waits.
    if (m_bTakePending) return;
    m_bTakePending = true;
    // The call is queued on this window and is dropped if the window is destroyed first. Leaving
    // both fields before it runs still gives one TakeValues.
    CallAfter([this] {
        // Cleared before the call: a focus loss while TakeValues shows its message can then queue
        // a new check.
        m_bTakePending = false;
        m_owner.TakeValues();
    });
}

void CCameraPathWnd::OnSliderReleased(wxScrollEvent& event) {
    event.Skip();
    m_owner.ShowSliderPosition(m_pSlider->GetValue(), true);
}

void CCameraPathWnd::OnSliderMoved(wxCommandEvent&) { m_owner.ShowSliderPosition(m_pSlider->GetValue(), false); }

// The event is not skipped, so wxDialog's default closing does not run and the owner alone decides
// how the window goes, stopping a run first.
void CCameraPathWnd::OnClose(wxCloseEvent&) { m_owner.DestroyWindow(); }
