/*
 * Lets the user pick a month on a round dial or by clicking a month name, and shows the choice
 * through the caller's hook while the dialog is open. Dial and names both set m_nPosition, move
 * the bold mark and pass the position to NotePosition. That marks a preview as pending, and a
 * repeating timer runs it later, so quick dragging does not start a slow redraw at each step.
 * m_bBusy keeps a second preview from starting inside the first.
 */
#include "view3d/CSeasonsDlg.h"

#include "controls/CRoundSliderCtrl.h"
#include "controls/OkCancelButtons.h"
#include "platform/ui/MessageBox.h"
#include "view3d/SeasonDial.h"

#include <wx/generic/stattextg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDialSide = 164;
constexpr int kFaceWidth = 380;
constexpr int kFaceHeight = 300;
// The month names stand around the dial where their months lie on it (January at the top).
constexpr double kLabelRadiusX = 145.0;
constexpr double kLabelRadiusY = 128.0;
constexpr int kDialZero = 348;

}  // namespace

CSeasonsDlg::CSeasonsDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Pory roku")), m_timer(this, kTimerId) {
    m_normalFont = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_boldFont = m_normalFont.Bold();

    auto* face = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(kFaceWidth, kFaceHeight));
    const wxPoint centre(kFaceWidth / 2, kFaceHeight / 2);
    m_pDial = new CRoundSliderCtrl(face, kDial, centre - wxPoint(kDialSide / 2, kDialSide / 2),
                                   wxSize(kDialSide, kDialSide));
    for (int m = 1; m <= 12; ++m) {
        const seasondial::MonthLabel& def = seasondial::kMonthLabels[m - 1];
        auto* label = new wxGenericStaticText(face, def.id, wxString::FromUTF8(def.text));
        // Room for the bold face, so a marked name does not grow out of its place.
        label->SetFont(m_boldFont);
        const wxSize size = label->GetBestSize();
        label->SetFont(m_normalFont);
        label->SetSize(size);
        // Each month is 30 degrees clockwise from the top. April is 90 degrees: sine 1 and cosine
        // 0 put its centre 145 to the right of the dial's centre and level with it, at (335, 150).
        // Half the label's size is taken off because Move sets the top left corner.
        const double a = (m - 1) * 30.0 * M_PI / 180.0;
        label->Move(centre.x + int(std::lround(kLabelRadiusX * std::sin(a))) - size.x / 2,
                    centre.y - int(std::lround(kLabelRadiusY * std::cos(a))) - size.y / 2);
        label->SetCursor(wxCursor(wxCURSOR_HAND));
        label->Bind(wxEVT_LEFT_DOWN, [this, id = def.id](wxMouseEvent&) { OnLabelClick(id); });
    }

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(face, 0, wxALL, 6);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);

    // All these events share one handler, which asks the dial for its position and needs nothing
    // from the event.
    for (const wxEventTypeTag<wxScrollEvent>& type :
         {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
          wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_CHANGED})
        m_pDial->Bind(type, [this](wxScrollEvent&) { OnDialScroll(); });
    Bind(wxEVT_INIT_DIALOG, &CSeasonsDlg::OnInitDialog, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnPreviewTimer(); }, kTimerId);
    CentreOnParent();
}

CSeasonsDlg::~CSeasonsDlg() { m_timer.Stop(); }

// The position must be set before ShowModal, because OnInitDialog copies it to the dial. On Cancel
// `month` is left untouched, but previews may already have run through the hook.
bool CSeasonsDlg::Choose(wxWindow* parent, int& month, Preview preview) {
    CSeasonsDlg dialog(parent);
    dialog.m_nPosition = seasondial::PositionFromMonth(month);
    dialog.SetPreview(std::move(preview));
    ui::ModalScope modal;
    if (dialog.ShowModal() != wxID_OK) return false;
    month = dialog.Month();
    return true;
}

int CSeasonsDlg::Month() const {
    // m_nPosition is public, so it is brought into the dial's range before the conversion.
    return seasondial::MonthFromPosition(std::clamp(m_nPosition, seasondial::kLow, seasondial::kHigh));
}

wxGenericStaticText* CSeasonsDlg::Label(int labelId) const {
    // An id that is no month label gives null, so another control's id is never looked up as a
    // label.
    return seasondial::MonthOfLabel(labelId) ? wxDynamicCast(FindWindow(labelId), wxGenericStaticText) : nullptr;
}

void CSeasonsDlg::OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    m_timer.Start(kPreviewMilliseconds);
    m_pDial->SetRange(seasondial::kLow, seasondial::kHigh);
    m_pDial->SetZero(kDialZero);
    m_pDial->SetPos(m_nPosition);
    // The starting month counts as already shown, so opening the dialog asks for no preview.
    m_nLastPreviewed = m_nPosition;
    MarkLabel(seasondial::LabelIdForPosition(m_nPosition));
}

void CSeasonsDlg::MarkLabel(int labelId) {
    // Dragging within one month ends here and repaints no label.
    if (labelId == m_nBoldLabel) return;
    if (wxGenericStaticText* old = Label(m_nBoldLabel)) {
        old->SetFont(m_normalFont);
        old->Refresh();
    }
    m_nBoldLabel = labelId;
    if (wxGenericStaticText* now = Label(labelId)) {
        now->SetFont(m_boldFont);
        now->Refresh();
    }
}

void CSeasonsDlg::NotePosition(int position) {
    if (!seasondial::PreviewDue(m_nLastPreviewed, position)) return;
    m_bPending = true;
    // Stored when the preview is requested, not when it runs, so later moves are measured from
    // this position.
    m_nLastPreviewed = position;
}

void CSeasonsDlg::OnDialScroll() {
    // A position noted during a preview would be lost, since OnPreviewTimer clears m_bPending when
    // the hook returns.
    if (m_bBusy) return;
    m_nPosition = m_pDial->GetPos();
    MarkLabel(seasondial::LabelIdForPosition(m_nPosition));
    NotePosition(m_nPosition);
}

void CSeasonsDlg::OnLabelClick(int labelId) {
    const int month = seasondial::MonthOfLabel(labelId);
    if (!month) return;
    MarkLabel(labelId);
    m_nPosition = seasondial::LabelPosition(month);
    m_pDial->SetPos(m_nPosition);
    m_pDial->Update();
    // A click during a preview still moves the dial and counts for OK, but asks for no new
    // preview.
    if (!m_bBusy) NotePosition(m_nPosition);
}

void CSeasonsDlg::OnPreviewTimer() {
    if (m_bBusy || !m_bPending) return;
    m_bBusy = true;
    {
        wxBusyCursor wait;
        // The dial is read now, so several moves since the last tick give one preview of the
        // latest position.
        if (m_preview) m_preview(seasondial::MonthFromPosition(m_pDial->GetPos()));
    }
    m_bBusy = false;
    m_bPending = false;
}
