/*
 * Edits a model's measures in rows of label, field and unit, with the members as the store behind
 * the fields. AddField ties a field to its member through a validator, so the values move only
 * when data is transferred: on opening, on OK and in ApplyScale. Leaving the scale field runs
 * ApplyScale, which reads the fields, scales the dimensions and writes them back for the user to
 * see.
 */
#include "planview/CObjectTransformDlg.h"

#include "controls/CNumEdit.h"
#include "elements/ObjectPropertyRules.h"
#include "platform/text/Text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valnum.h>

namespace {

// Two decimals, as the fields show them.
float TwoDecimals(float value) {
    // The value goes through its own printed text, so 1.236 becomes "1.24" and then 1.24. The
    // member then equals what the field shows, with no hidden decimals. The result starts as the
    // unrounded value, in case the text is not parsed.
    float shown = value;
    text::ParseFloat(text::Format("%.2f", value), shown);
    return shown;
}

}  // namespace

CObjectTransformDlg::CObjectTransformDlg(wxWindow* parent, bool photo, float width, float height, float depth,
                                         float elevation, int rotation)
    : wxDialog(parent, 139, wxString::FromUTF8("Właściwości obiektu")),
      m_fWidth(TwoDecimals(width)), m_fHeight(TwoDecimals(height)), m_fElevation(elevation),
      m_fDepth(TwoDecimals(depth)), m_nRotation(rotation), m_bPhoto(photo) {
    // Three columns, so each row must add exactly three items, or the later rows shift sideways.
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    AddField(this, grid, kWidth, "Szerokość:", &m_fWidth, 0.03f, 50.0f, 2);
    AddField(this, grid, kHeight, "Wysokość:", &m_fHeight, 0.03f, 50.0f, 2);
    CNumEdit* depthEdit = AddField(this, grid, kDepth, "Głębokość:", &m_fDepth, 0.03f, 50.0f, 2);
    // The field is only disabled, not left out: ApplyScale still passes a photo's depth on with
    // the other dimensions.
    if (m_bPhoto) depthEdit->Disable();
    AddField(this, grid, kElevation, "Ponad terenem:", &m_fElevation, -5.0f, 15.0f, 2);
    CNumEdit* scale = AddField(this, grid, kScale, "Skalowanie:", &m_fScale, 0.1f, 50.0f, 2);
    scale->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        // Skip lets the native control finish its own handling of the lost focus, which wxWidgets
        // requires of a focus handler.
        ApplyScale();
        event.Skip();
    });
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Obrót:")), 0, wxALIGN_CENTER_VERTICAL);
    wxIntegerValidator<int> turn(&m_nRotation);
    turn.SetRange(-359, 359);
    grid->Add(new wxTextCtrl(this, kRotation, wxString(), wxDefaultPosition, wxDefaultSize, 0, turn));
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("°")), 0, wxALIGN_CENTER_VERTICAL);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Anuluj"));
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
}

CNumEdit* CObjectTransformDlg::AddField(wxWindow* parent, wxFlexGridSizer* grid, int id, const char* label, float* value,
                                        float low, float high, int digits) {
    wxFloatingPointValidator<float> validator(digits, value);
    validator.SetRange(low, high);
    grid->Add(new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new CNumEdit(parent, id);
    // The field keeps its own copy of the validator, so the local one may go. The copy writes
    // through `value`, which must outlive the field; the callers pass members of the dialog.
    edit->SetValidator(validator);
    grid->Add(edit);
    grid->Add(new wxStaticText(parent, wxID_ANY, id == kScale ? "x" : "m"), 0, wxALIGN_CENTER_VERTICAL);
    return edit;
}

void CObjectTransformDlg::ApplyScale() {
    // Reading first makes sizes typed since the last transfer count; otherwise the old members
    // would be scaled and written over them.
    TransferDataFromWindow();
    const objprops::Dimensions d = objprops::Scaled({m_fWidth, m_fHeight, m_fDepth}, m_fScale);
    m_fWidth = d.width;
    m_fHeight = d.height;
    m_fDepth = d.depth;
    TransferDataToWindow();
}
