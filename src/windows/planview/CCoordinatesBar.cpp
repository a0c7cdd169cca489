/*
 * Builds the panel of coordinate fields and plan switches and carries what the user does there
 * into the plan view. Typed numbers are parsed and range-checked, compared with the last
 * remembered value, and a real change is put into one of the view's two frames, which is then
 * applied and repainted. In the other direction the view writes its positions through SetField,
 * which also moves the remembered values, so a field left untouched triggers nothing. Buttons all
 * go through Click, which changes the view's plan aids; the toggles are then set from those aids,
 * not the other way round, except for the two snapping switches.
 */
#include "planview/CCoordinatesBar.h"

#include "controls/CFlatIconButton.h"
#include "controls/CNumEdit.h"
#include "controls/FloatRangeField.h"
#include "controls/IntRangeField.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"
#include "resources/CoordinatesBarIcons.h"
#include "resources/Strings.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

constexpr int kButtonSize = 24;
constexpr int kIconSize = 20;
constexpr int kToggleIconSize = 16;
constexpr int kEditWidth = 64;

// The control's id is also the id of its tooltip string; a string that comes back empty leaves the
// control without a tooltip.
void SetTip(wxWindow* window, int id) {
    const wxString tip = res::LoadString(id);
    if (!tip.empty()) window->SetToolTip(tip);
}

bool IsCoordinate(int id) {
    return id == CCoordinatesBar::kGlobalX || id == CCoordinatesBar::kGlobalY || id == CCoordinatesBar::kLocalX ||
           id == CCoordinatesBar::kLocalY;
}

bool IsGlobal(int id) { return id == CCoordinatesBar::kGlobalX || id == CCoordinatesBar::kGlobalY; }

// The line tool of each line button.
int LineToolOf(int id) {
    switch (id) {
        case CCoordinatesBar::kFreeGuideLine: return kFreeGuideLine;
        case CCoordinatesBar::kHorizontalGuideLine: return kHorizontalGuideLine;
        case CCoordinatesBar::kVerticalGuideLine: return kVerticalGuideLine;
        case CCoordinatesBar::kDimensionLine: return kDimensionLine;
        default: return kNoLineTool;
    }
}

}  // namespace

CCoordinatesBar::CCoordinatesBar(wxWindow* parent, CVerdelView& view) : wxPanel(parent, wxID_ANY), m_view(view) {
    // The controls come first, because the calls below find them through m_controls. The bar is
    // handed to the view after its fields are filled in, and before the palette update that
    // decides their enabling.
    BuildControls();
    EnableControl(kMoveToLocal, false);
    m_nAngle = m_view.m_planAids.m_localFrame.m_nAngle;
    SetField(kAngle, wxString::Format("%d", m_nAngle));
    UpdateGridTooltip();
    m_view.SetCoordinatesBar(this);
    // The fields' enabling is the palette's.
    m_view.UpdatePaletteButtons();
}

// The view's weak reference forgets the bar by itself; the view may be gone already. The
// fields go first, while what their focus handlers read still exists, and say nothing more.
CCoordinatesBar::~CCoordinatesBar() {
    // Destroying the focused field can send a focus loss. With the flag set, OnFieldFocusLost
    // returns before it touches m_view or opens a message.
    m_bGoing = true;
    DestroyChildren();
}

// True in the bar's own destructor, while the bar is marked for deletion, and while the top-level
// window around it is closing. The cast is there because wxGetTopLevelParent takes a non-const
// pointer; nothing is changed through it.
bool CCoordinatesBar::IsGoing() const {
    const wxWindow* top = wxGetTopLevelParent(const_cast<CCoordinatesBar*>(this));
    return m_bGoing || IsBeingDeleted() || (top && top->IsBeingDeleted());
}

void CCoordinatesBar::BuildControls() {
    auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    frame->GetStaticBox()->SetId(kFrame);
    wxWindow* outer = frame->GetStaticBox();

    // Makes a label and an edit, wires the edit's three events and registers it under its id. The
    // inner handlers copy `id` because they outlive this lambda's call; `this` outlives them,
    // since the fields are destroyed in the bar's destructor.
    const auto addEdit = [&](wxWindow* parent, wxSizer* sizer, int id, const char* label) {
        sizer->Add(new wxStaticText(parent, wxID_ANY, U(label)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
        // Without wxTE_PROCESS_ENTER the control would send no wxEVT_TEXT_ENTER.
        auto* edit = new CNumEdit(parent, id, FormatMetres(0), wxDefaultPosition, wxSize(kEditWidth, -1), wxTE_PROCESS_ENTER);
        edit->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { OnFieldEnter(id); });
        edit->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
            // Skipping passes the focus event on to the native control, which needs it for its
            // caret and selection.
            event.Skip();
            OnFieldFocus(id);
        });
        edit->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
            event.Skip();
            OnFieldFocusLost(id);
        });
        sizer->Add(edit, 0, wxALL, 1);
        m_controls[id] = edit;
    };

    auto* global = new wxStaticBoxSizer(wxHORIZONTAL, outer, U("Współrzędne globalne"));
    addEdit(global->GetStaticBox(), global, kGlobalX, "X:");
    addEdit(global->GetStaticBox(), global, kGlobalY, "Y:");
    frame->Add(global, 0, wxEXPAND | wxALL, 2);

    auto* local = new wxStaticBoxSizer(wxVERTICAL, outer, U("Współrzędne lokalne"));
    wxWindow* localBox = local->GetStaticBox();
    auto* localRow = new wxBoxSizer(wxHORIZONTAL);
    addEdit(localBox, localRow, kLocalX, "X:");
    addEdit(localBox, localRow, kLocalY, "Y:");
    local->Add(localRow);
    auto* angleRow = new wxBoxSizer(wxHORIZONTAL);
    addEdit(localBox, angleRow, kAngle, "Kąt:");
    angleRow->Add(new wxStaticText(localBox, wxID_ANY, U("°")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    local->Add(angleRow, 0, wxEXPAND);
    frame->Add(local, 0, wxEXPAND | wxALL, 2);

    auto* grid = new wxStaticBoxSizer(wxVERTICAL, outer, U("Siatka"));
    wxWindow* gridBox = grid->GetStaticBox();
    const auto addButton = [&](wxSizer* sizer, int id, int icon) {
        auto* button = new CFlatIconButton(gridBox, id, wxString(), wxDefaultPosition, wxSize(kButtonSize, kButtonSize));
        button->SetShowText(false);
        button->SetIcon(res::CoordinatesBarIcon(icon, kIconSize));
        SetTip(button, id);
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { Click(id); });
        sizer->Add(button, 0, wxALL, 1);
        m_controls[id] = button;
    };
    const auto addToggle = [&](wxSizer* sizer, int id, int icon) {
        auto* button = new wxBitmapToggleButton(gridBox, id, res::CoordinatesBarIcon(icon, kToggleIconSize),
                                                wxDefaultPosition, wxSize(kButtonSize, kButtonSize));
        SetTip(button, id);
        // The toggle has already flipped itself when this event arrives, so Click either accepts
        // the new look or sets it back through ShowSwitches.
        button->Bind(wxEVT_TOGGLEBUTTON, [this, id](wxCommandEvent&) { Click(id); });
        sizer->Add(button, 0, wxALL, 1);
        m_controls[id] = button;
    };
    auto* switches = new wxBoxSizer(wxHORIZONTAL);
    addButton(switches, kGridSettings, 327);
    addToggle(switches, kGrid, 324);
    addToggle(switches, kSnapToGuideLines, 328);
    addToggle(switches, kSnapToElements, 329);
    addToggle(switches, kCrosshair, 315);
    grid->Add(switches);
    auto* lines = new wxBoxSizer(wxHORIZONTAL);
    addButton(lines, kFreeGuideLine, 319);
    addButton(lines, kHorizontalGuideLine, 318);
    addButton(lines, kVerticalGuideLine, 330);
    addButton(lines, kDimensionLine, 316);
    grid->Add(lines);
    frame->Add(grid, 0, wxEXPAND | wxALL, 2);

    // The local origin to the clicked object, beside the angle.
    auto* origin = new CFlatIconButton(localBox, kMoveToLocal, wxString(), wxDefaultPosition, wxSize(kButtonSize, kButtonSize));
    origin->SetShowText(false);
    origin->SetIcon(res::CoordinatesBarIcon(309, kIconSize));
    origin->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Click(kMoveToLocal); });
    angleRow->Add(origin, 0, wxALL, 1);
    m_controls[kMoveToLocal] = origin;

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(frame, 0, wxEXPAND);
    SetSizerAndFit(top);
}

wxWindow* CCoordinatesBar::GetControl(int id) const {
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// Null for an unknown id and for a control that is not a text field, so a caller with an arbitrary
// id has to check.
wxTextCtrl* CCoordinatesBar::Edit(int id) const { return dynamic_cast<wxTextCtrl*>(GetControl(id)); }

// Index into m_values and m_remembered. Ids other than the four coordinates would also land in
// slot 3, so callers test IsCoordinate first.
size_t CCoordinatesBar::Slot(int id) const {
    switch (id) {
        case kGlobalX: return 0;
        case kGlobalY: return 1;
        case kLocalX: return 2;
        default: return 3;
    }
}

// --- the plan's side ------------------------------------------------------------------------

wxString CCoordinatesBar::FormatMetres(float metres) { return wxString::FromUTF8(text::Format("%.2f", metres)); }

void CCoordinatesBar::SetField(int id, const wxString& text) {
    wxTextCtrl* edit = Edit(id);
    if (!edit) return;
    // ChangeValue sends no text event, unlike SetValue. The stored number is then read back from
    // the text and so has the field's two decimals: a plan position of 1.237 shown as 1.24 is
    // stored as 1.24, and Return on it finds no change.
    edit->ChangeValue(text);
    // What the plan shows counts as unchanged: typing it again moves nothing.
    if (IsCoordinate(id) && floatfield::Read(text, -kCoordinateLimit, kCoordinateLimit, m_values[Slot(id)]))
        m_remembered[Slot(id)] = m_values[Slot(id)];
    else if (id == kAngle) intfield::Read(text, -kAngleLimit, kAngleLimit, m_nAngle);
}

wxString CCoordinatesBar::GetField(int id) const {
    const wxTextCtrl* edit = Edit(id);
    return edit ? edit->GetValue() : wxString();
}

void CCoordinatesBar::EnableControl(int id, bool enable) {
    if (wxWindow* control = GetControl(id)) control->Enable(enable);
}

void CCoordinatesBar::EnableCoordinateFields(bool enable) {
    for (const int id : {kGlobalX, kGlobalY, kLocalX, kLocalY}) EnableControl(id, enable);
}

void CCoordinatesBar::UpdateGridTooltip() {
    // The tooltip names what the next click will do: switch the grid off while it is shown, on
    // while it is hidden.
    if (wxWindow* grid = GetControl(kGrid))
        grid->SetToolTip(m_view.m_planAids.m_bGridShown ? U("Wyłącz siatkę") : U("Włącz siatkę"));
    ShowSwitches();
}

void CCoordinatesBar::ShowSwitches() {
    const CPlanAids& aids = m_view.m_planAids;
    const auto show = [this](int id, bool on) {
        // SetValue on a toggle button sends no event, so this cannot lead back into Click.
        if (auto* b = dynamic_cast<wxBitmapToggleButton*>(GetControl(id))) b->SetValue(on);
    };
    show(kGrid, aids.m_bGridShown);
    show(kSnapToGuideLines, aids.m_bSnapToGuideLines);
    show(kSnapToElements, aids.m_bSnapToElements);
    show(kCrosshair, aids.m_bCrosshair);
}

// --- typed fields ---------------------------------------------------------------------------

bool CCoordinatesBar::ReadCoordinate(int id, float& value) {
    // On entry `value` holds the number to fall back on, on success the parsed one. The id must be
    // that of an existing field, as the edit is used unchecked.
    wxTextCtrl* edit = Edit(id);
    if (floatfield::Read(edit->GetValue(), -kCoordinateLimit, kCoordinateLimit, value)) return true;
    // The field shows its value again before the message takes the focus from it.
    edit->ChangeValue(FormatMetres(value));
    ui::ShowMessage(floatfield::RangeMessage(-kCoordinateLimit, kCoordinateLimit), wxString(), wxOK | wxICON_EXCLAMATION, this);
    return false;
}

bool CCoordinatesBar::ReadAngle(int& value) {
    wxTextCtrl* edit = Edit(kAngle);
    if (intfield::Read(edit->GetValue(), -kAngleLimit, kAngleLimit, value)) return true;
    // Restored before the message for the same reason as in ReadCoordinate.
    edit->ChangeValue(wxString::Format("%d", value));
    ui::ShowMessage(intfield::RangeMessage(-kAngleLimit, kAngleLimit), wxString(), wxOK | wxICON_EXCLAMATION, this);
    return false;
}

void CCoordinatesBar::OnFieldEnter(int id) {
    if (id == kAngle) {
        int angle = m_nAngle;
        if (ReadAngle(angle)) SetAngle(angle);
        return;
    }
    if (!IsCoordinate(id)) return;
    const bool global = IsGlobal(id);
    // A frame's pair sits in neighbouring slots: 0 and 1 for global, 2 and 3 for local.
    const size_t x = global ? 0 : 2, y = x + 1;
    float vx = m_values[x], vy = m_values[y];
    // Both fields must be readable before either is stored, and the first failure ends the chain,
    // so one Return shows at most one message.
    if (!ReadCoordinate(global ? kGlobalX : kLocalX, vx) || !ReadCoordinate(global ? kGlobalY : kLocalY, vy)) return;
    m_values[x] = vx;
    m_values[y] = vy;
    // Exact comparison works because both sides were parsed from field text. Remembering the new
    // pair also keeps the later focus loss quiet: after 2.00 is changed to 5.00 and Return
    // pressed, leaving the field compares 5.00 with 5.00 and moves nothing.
    if (vx == m_remembered[x] && vy == m_remembered[y]) return;
    m_remembered[x] = vx;
    m_remembered[y] = vy;
    TypedInFrame(global, vx, vy);
}

void CCoordinatesBar::OnFieldFocus(int id) {
    if (IsCoordinate(id)) m_remembered[Slot(id)] = m_values[Slot(id)];
}

void CCoordinatesBar::OnFieldFocusLost(int id) {
    // The window closing takes the focus too: nothing is typed then.
    if (IsGoing()) return;
    if (id == kAngle) {
        int angle = m_nAngle;
        // The result is not needed: after a failed read `angle` is the old angle, and setting it
        // again leaves the frame as it was.
        ReadAngle(angle);
        SetAngle(angle);
        return;
    }
    if (!IsCoordinate(id)) return;
    const size_t slot = Slot(id);
    float value = m_values[slot];
    if (!ReadCoordinate(id, value)) return;
    m_values[slot] = value;
    if (value == m_remembered[slot]) return;
    m_remembered[slot] = value;
    const bool global = IsGlobal(id);
    // The field that was left supplies one coordinate and m_values the other, as a frame takes its
    // vector whole. Typing global X = 5 with Y at 3 sends (5, 3).
    TypedInFrame(global, m_values[global ? 0 : 2], m_values[global ? 1 : 3]);
}

void CCoordinatesBar::TypedInFrame(bool global, float x, float y) {
    CCoordFrame& frame = global ? m_view.m_planAids.m_globalFrame : m_view.m_planAids.m_localFrame;
    // The pending mark and the vector must both be in the frame before ApplyTypedCoordinates,
    // which acts on them.
    frame.m_bPending = true;
    frame.SetVector(x, y);
    m_view.ApplyTypedCoordinates();
    m_view.Refresh();
}

void CCoordinatesBar::SetAngle(int degrees) {
    // Kept as typed, anywhere from -359 to 359; -270 is not folded into 90 here. The frame gets
    // its angle before the plan aids normalise the grid's.
    m_nAngle = degrees;
    m_view.m_planAids.m_localFrame.SetAngle(degrees);
    m_view.m_planAids.NormalizeGridAngle();
    m_view.Refresh();
}

// --- buttons --------------------------------------------------------------------------------

void CCoordinatesBar::Click(int id) {
    CPlanAids& aids = m_view.m_planAids;
    if (id == kMoveToLocal) {
        const CVerdelDoc* doc = m_view.GetDocument();
        // Handled ahead of the tool check below, so it works while a tool is on. With none or
        // several elements selected there is no single position to take, and the click does
        // nothing.
        if (doc && doc->m_elements.CountSelected() == 1) {
            aids.m_localFrame.SetOrigin(aids.m_globalFrame.m_vector.x, aids.m_globalFrame.m_vector.y);
            m_view.Refresh();
        }
        return;
    }
    // While a line is being placed or another tool is on, the switches stay as they are.
    if (aids.m_nLineTool != kNoLineTool || m_view.m_nTool != kSelectTool) {
        // The clicked toggle has already changed its look, while its switch has not; this puts the
        // look back.
        ShowSwitches();
        return;
    }
    const auto checked = [this](int button) {
        auto* b = dynamic_cast<wxBitmapToggleButton*>(GetControl(button));
        return b && b->GetValue();
    };
    switch (id) {
        case kGridSettings: m_view.OnGridSettings(); break;
        case kGrid:
            // The model is flipped and the button then follows it: UpdateGridTooltip also calls
            // ShowSwitches.
            aids.ShowGrid(!aids.m_bGridShown);
            UpdateGridTooltip();
            m_view.Refresh();
            break;
        case kSnapToGuideLines:
        case kSnapToElements: {
            // Snapping takes over the button's own state instead of flipping the flag, so calling
            // Click directly without toggling the button leaves the flag at what the button shows.
            bool& snap = id == kSnapToGuideLines ? aids.m_bSnapToGuideLines : aids.m_bSnapToElements;
            snap = checked(id);
            if (snap) m_view.Refresh();
            break;
        }
        case kCrosshair:
            aids.m_bCrosshair = !aids.m_bCrosshair;
            ShowSwitches();
            m_view.Refresh();
            break;
        case kFreeGuideLine:
        case kHorizontalGuideLine:
        case kVerticalGuideLine:
        case kDimensionLine:
            // From here until the line tool is back at kNoLineTool, the check above turns further
            // switch clicks away.
            aids.m_nLineTool = LineToolOf(id);
            m_view.Refresh();
            break;
        default: break;
    }
}
