/*
 * Lets the user set the spacing, shape, rotation and snap radius of the plan's grid, keeping the
 * values consistent with each other and with the plot size. TransferDataToWindow shows m_settings,
 * and clicks and focus changes then update both m_settings and the controls that depend on it. On
 * OK, TransferDataFromWindow reads the fields into a copy, has CheckSettings test it and stores it
 * only if it passes. The spacing limits come from the plot size, so that has to be set before the
 * fields are checked.
 */
#include "planview/CGridSettingsDlg.h"

#include "controls/CNumEdit.h"
#include "controls/FloatRangeField.h"
#include "document/CVerdelDoc.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <array>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// Metres, in the order of the radio buttons. The values are powers of two and so exact in a float,
// which lets ChoiceOf compare them with plain equality.
constexpr std::array<float, 4> kSteps = {0.125f, 0.25f, 0.5f, 1.0f};
// One index runs through the texts, both radio arrays and kSteps. The fifth entry, the free
// choice, has no step, so kFreeChoice has to be 4.
constexpr std::array<const char*, 5> kChoiceTexts = {"0,125", "0,25", "0,5", "1", "dowolna"};
constexpr std::array<int, 5> kXRadios = {CGridSettingsDlg::kX0125, CGridSettingsDlg::kX025, CGridSettingsDlg::kX05,
                                         CGridSettingsDlg::kX1, CGridSettingsDlg::kXFree};
constexpr std::array<int, 5> kYRadios = {CGridSettingsDlg::kY0125, CGridSettingsDlg::kY025, CGridSettingsDlg::kY05,
                                         CGridSettingsDlg::kY1, CGridSettingsDlg::kYFree};

}  // namespace

CGridSettingsDlg::CGridSettingsDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, U("Ustawienia siatki")) {
    BuildControls();
}

// Without a document the plot size, and with it the spacing limits, stays as it was.
void CGridSettingsDlg::SetDocument(const CVerdelDoc* doc) {
    if (doc) SetPlotSize(doc->m_fPlotWidth, doc->m_fPlotLength);
}

// Each control that is used later is entered in m_controls under its id. The other methods use the
// looked-up pointers mostly without a null check, so a control left out here would crash them.
void CGridSettingsDlg::BuildControls() {
    const auto addEdit = [&](wxWindow* parent, wxSizer* sizer, int id, const char* unit) {
        auto* edit = new CNumEdit(parent, id, wxString(), wxDefaultPosition, wxSize(70, -1));
        sizer->Add(edit, 0, wxALL, 2);
        sizer->Add(new wxStaticText(parent, wxID_ANY, U(unit)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        m_controls[id] = edit;
        return edit;
    };
    const auto addSpacing = [&](const char* title, const std::array<int, 5>& radios, int editId) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U(title));
        wxWindow* parent = box->GetStaticBox();
        for (size_t i = 0; i < radios.size(); ++i) {
            // wxRB_GROUP on the first button starts a new group, so choosing an X spacing does not
            // clear the Y choice.
            auto* radio = new wxRadioButton(parent, radios[i], U(kChoiceTexts[i]), wxDefaultPosition, wxDefaultSize,
                                            i == 0 ? wxRB_GROUP : 0);
            const int id = radios[i];
            radio->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { Click(id); });
            box->Add(radio, 0, wxALL, 2);
            m_controls[id] = radio;
        }
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        addEdit(parent, row, editId, "m")->Bind(wxEVT_KILL_FOCUS, [this, editId](wxFocusEvent& event) {
            // wxWidgets needs focus events to be skipped, or the native control misses its own
            // handling of them.
            event.Skip();
            OnSpacingFocusLost(editId == kXSpacing);
        });
        box->Add(row);
        return box;
    };
    auto* spacings = new wxBoxSizer(wxHORIZONTAL);
    spacings->Add(addSpacing("Odległość X", kXRadios, kXSpacing), 1, wxEXPAND | wxRIGHT, 6);
    spacings->Add(addSpacing("Odległość Y", kYRadios, kYSpacing), 1, wxEXPAND);

    auto* rectangular = new wxCheckBox(this, kRectangular, U("Siatka prostokątna"));
    rectangular->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Click(kRectangular); });
    m_controls[kRectangular] = rectangular;

    auto* rotationRow = new wxBoxSizer(wxHORIZONTAL);
    auto* rotation = new wxCheckBox(this, kRotationOn, U("Obrót"));
    rotation->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Click(kRotationOn); });
    m_controls[kRotationOn] = rotation;
    rotationRow->Add(rotation, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    addEdit(this, rotationRow, kRotation, "°");

    auto* radiusRow = new wxBoxSizer(wxHORIZONTAL);
    radiusRow->Add(new wxStaticText(this, wxID_ANY, U("Prom. przyciągania")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    addEdit(this, radiusRow, kRadius, "cm");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("Anuluj")));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(spacings, 0, wxEXPAND | wxALL, 10);
    top->Add(rectangular, 0, wxLEFT | wxRIGHT, 10);
    top->Add(rotationRow, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    top->Add(radiusRow, 0, wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
}

wxWindow* CGridSettingsDlg::GetControl(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Gives null both for an unknown id and for a control that is not a text field; Refuse relies on
// this.
wxTextCtrl* CGridSettingsDlg::Edit(int id) const { return dynamic_cast<wxTextCtrl*>(GetControl(id)); }

// --- rules ----------------------------------------------------------------------------------

int CGridSettingsDlg::ChoiceOf(float spacing) {
    // Only an exact match picks a fixed step: 0.25 gives 1, while 0.3 gives kFreeChoice.
    const auto it = std::find(kSteps.begin(), kSteps.end(), spacing);
    return it == kSteps.end() ? kFreeChoice : static_cast<int>(it - kSteps.begin());
}

// The free choice and numbers out of range give 0, which stands for no fixed step.
float CGridSettingsDlg::StepOf(int choice) { return choice >= 0 && choice < kFreeChoice ? kSteps[static_cast<size_t>(choice)] : 0.0f; }

wxString CGridSettingsDlg::SpacingMessage(float limit) {
    return wxString::FromUTF8(
        text::Format("Odległość między węzłami siatki musi\nmieścić się w przedziale 0.1 - %.2f", limit));
}

wxString CGridSettingsDlg::RadiusMessage(float largest) {
    return wxString::FromUTF8(
        text::Format("Maksymalny promień przyciągania do siatki dla bieżących ustawień wynosi %.2f cm", largest));
}

// Returns an empty text when the settings hold together, otherwise the message, with the id of the
// field at fault in `field` if that is not null. It may change `s` even when it then refuses, so
// the caller passes a copy. Spacings may be at most half the plot: a plot 30 m wide allows 15 m in
// X. Only free spacings are held to this, not the fixed steps.
wxString CGridSettingsDlg::CheckSettings(Settings& s, float plotWidth, float plotLength, int* field) {
    const auto refuse = [field](int id, const wxString& message) {
        if (field) *field = id;
        return message;
    };
    // A square grid's Y spacing cannot be edited: only a rectangular one's is held to the plot.
    if (s.rectangular && s.yChoice == kFreeChoice && s.y > plotLength / 2)
        return refuse(kYSpacing, SpacingMessage(plotLength / 2));
    if (s.xChoice == kFreeChoice && s.x > plotWidth / 2) return refuse(kXSpacing, SpacingMessage(plotWidth / 2));
    // This has to come before the smaller spacing is taken, or a stale Y value would limit the
    // radius of a square grid.
    if (!s.rectangular) s.y = s.x;
    const float smaller = std::min(s.x, s.y);
    // The radius is in centimetres, the spacing in metres, and the radius may reach half the
    // smaller spacing. With 0.5 and 0.25 m, 10 cm passes (0.1 against 0.125), while 15 cm is
    // refused with a stated maximum of 12.50 cm.
    if (s.radius * 0.01f > smaller * 0.5f) return refuse(kRadius, RadiusMessage(smaller * 50.0f));
    return wxString();
}

// --- the window -----------------------------------------------------------------------------

void CGridSettingsDlg::ShowSpacing(bool x) {
    // ChangeValue, unlike SetValue, sends no text event, so showing a value does not look like
    // typing.
    Edit(x ? kXSpacing : kYSpacing)->ChangeValue(floatfield::Show(x ? m_settings.x : m_settings.y, 3));
}

// Has to run after each change of a choice or a check box, as it derives the enabled state from
// m_settings and not from the controls.
void CGridSettingsDlg::EnableControls() {
    const Settings& s = m_settings;
    Edit(kXSpacing)->Enable(s.xChoice == kFreeChoice);
    for (const int id : kYRadios) GetControl(id)->Enable(s.rectangular);
    Edit(kYSpacing)->Enable(s.rectangular && s.yChoice == kFreeChoice);
    Edit(kRotation)->Enable(s.rotation);
}

bool CGridSettingsDlg::TransferDataToWindow() {
    Settings& s = m_settings;
    // The choices are worked out anew from the spacings, so a caller need only preset x and y; a
    // value that is no fixed step selects the free button.
    s.xChoice = ChoiceOf(s.x);
    s.yChoice = ChoiceOf(s.y);
    if (!s.rotation) s.angle = 0.0f;
    dynamic_cast<wxRadioButton*>(GetControl(kXRadios[static_cast<size_t>(s.xChoice)]))->SetValue(true);
    dynamic_cast<wxRadioButton*>(GetControl(kYRadios[static_cast<size_t>(s.yChoice)]))->SetValue(true);
    dynamic_cast<wxCheckBox*>(GetControl(kRectangular))->SetValue(s.rectangular);
    dynamic_cast<wxCheckBox*>(GetControl(kRotationOn))->SetValue(s.rotation);
    ShowSpacing(true);
    ShowSpacing(false);
    Edit(kRadius)->ChangeValue(floatfield::Show(s.radius, 2));
    Edit(kRotation)->ChangeValue(floatfield::Show(s.angle, 2));
    EnableControls();
    return true;
}

// Always returns false, so that a failed check can report and leave in one statement. The text is
// selected for the user to type over.
bool CGridSettingsDlg::Refuse(int id, const wxString& message) {
    ui::ShowMessage(message, wxString(), wxOK | wxICON_EXCLAMATION, this);
    if (wxTextCtrl* edit = Edit(id)) {
        edit->SetFocus();
        edit->SelectAll();
    }
    return false;
}

bool CGridSettingsDlg::TransferDataFromWindow() {
    // Work goes on in a copy, so a refusal at any point leaves m_settings as it was.
    Settings s = m_settings;
    struct Field {
        int id;
        float low, high;
        float* value;
    } const fields[] = {
        {kRadius, kMinRadius, kMaxRadius, &s.radius},
        {kXSpacing, 0.0f, kMaxSpacing, &s.x},
        {kYSpacing, 0.0f, kMaxSpacing, &s.y},
        {kRotation, -kMaxRotation, kMaxRotation, &s.angle},
    };
    // The first bad field in table order is the one reported. Disabled fields are read too; in a
    // square grid CheckSettings then replaces the Y value with X.
    for (const Field& f : fields)
        if (!floatfield::Read(Edit(f.id)->GetValue(), f.low, f.high, *f.value))
            return Refuse(f.id, floatfield::RangeMessage(f.low, f.high));
    int field = 0;
    const wxString message = CheckSettings(s, m_fPlotWidth, m_fPlotLength, &field);
    if (!message.empty()) return Refuse(field, message);
    m_settings = s;
    return true;
}

// Takes over a typed spacing as soon as its field is left, so that a square grid's Y field follows
// X before OK is pressed.
void CGridSettingsDlg::OnSpacingFocusLost(bool x) {
    float& spacing = x ? m_settings.x : m_settings.y;
    const float limit = (x ? m_fPlotWidth : m_fPlotLength) / 2;
    float typed = spacing;
    // Text that cannot be read or is out of range is passed over silently here and leaves the
    // spacing alone; the message comes on OK.
    if (floatfield::Read(Edit(x ? kXSpacing : kYSpacing)->GetValue(), 0.0, kMaxSpacing, typed)) {
        if (typed > limit) {
            // The old value is back before the message takes the focus.
            ShowSpacing(x);
            Refuse(x ? kXSpacing : kYSpacing, SpacingMessage(limit));
            return;
        }
        spacing = typed;
    }
    if (x && !m_settings.rectangular) {
        m_settings.y = m_settings.x;
        ShowSpacing(false);
    }
}

// A fixed step overwrites the spacing and its field, so choice 1 writes 0.25. The free choice
// keeps the current spacing as the starting value and only opens the field for editing.
void CGridSettingsDlg::ChooseSpacing(bool x, int choice) {
    (x ? m_settings.xChoice : m_settings.yChoice) = choice;
    if (choice != kFreeChoice) {
        (x ? m_settings.x : m_settings.y) = StepOf(choice);
        ShowSpacing(x);
        if (x && !m_settings.rectangular) {
            m_settings.y = m_settings.x;
            ShowSpacing(false);
        }
    }
    EnableControls();
}

// Radio buttons are set here from the id alone, but check boxes are read, so a box must already
// have its new state when this is called.
void CGridSettingsDlg::Click(int id) {
    for (size_t i = 0; i < kXRadios.size(); ++i) {
        if (id == kXRadios[i]) {
            dynamic_cast<wxRadioButton*>(GetControl(id))->SetValue(true);
            ChooseSpacing(true, static_cast<int>(i));
            return;
        }
        if (id == kYRadios[i]) {
            dynamic_cast<wxRadioButton*>(GetControl(id))->SetValue(true);
            ChooseSpacing(false, static_cast<int>(i));
            return;
        }
    }
    if (id == kRectangular) {
        m_settings.rectangular = dynamic_cast<wxCheckBox*>(GetControl(id))->GetValue();
        if (m_settings.rectangular) {
            // Ticking the box starts Y at 1 m whatever X is. Radio, choice and value are set
            // together because SetValue sends no event that would reach ChooseSpacing.
            dynamic_cast<wxRadioButton*>(GetControl(kY1))->SetValue(true);
            m_settings.yChoice = 3;
            m_settings.y = 1.0f;
            ShowSpacing(false);
        }
        EnableControls();
    } else if (id == kRotationOn) {
        m_settings.rotation = dynamic_cast<wxCheckBox*>(GetControl(id))->GetValue();
        if (!m_settings.rotation) {
            // Turning rotation off discards the angle, and the field is zeroed as well because OK
            // reads it even while it is disabled.
            m_settings.angle = 0.0f;
            Edit(kRotation)->ChangeValue("0");
        }
        EnableControls();
    }
}
