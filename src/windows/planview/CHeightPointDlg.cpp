/*
 * Keeps one slope in three forms: m_fSlope is the exact value, while m_nSliderPos and m_nAngle are
 * whole-number views of it, recomputed when one side changes. The caller sets the public fields
 * before the dialog is shown; OnInitDialog then derives the slider position and the angle and
 * fills the controls. Dragging the slider or leaving the angle edit updates the members at once,
 * and TransferDataFromWindow picks up what no event reported, along with the height and the
 * plateau box.
 */
#include "planview/CHeightPointDlg.h"

#include "controls/CNumEdit.h"
#include "controls/IntRangeField.h"
#include "planview/HeightDialogParts.h"
#include "planview/HeightEditorRules.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

using heighteditor::AngleFromSlope;
using heighteditor::SlopeFromAngle;

CHeightPointDlg::CHeightPointDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Punkt wysokościowy")) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    m_pHeight = heightdialog::AddHeightRow(this, grid, kHeightEdit, wxString::FromUTF8("Wysokość ="));
    column->Add(grid, 0, wxALL, 8);

    wxStaticBoxSizer* box = nullptr;
    m_pSlider = heightdialog::AddSlopeSlider(this, column, kSlider, &box);
    // Controls laid out by a static box sizer are made children of the box, as wxWidgets expects,
    // not of the dialog.
    wxWindow* inBox = box->GetStaticBox();
    auto* angleRow = new wxBoxSizer(wxHORIZONTAL);
    m_pAngle = new wxTextCtrl(inBox, kAngleEdit, wxString(), wxDefaultPosition, wxSize(50, -1));
    angleRow->Add(new wxStaticText(inBox, wxID_ANY, "90"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    angleRow->Add(m_pAngle, 0, wxALIGN_CENTER_VERTICAL);
    angleRow->Add(new wxStaticText(inBox, wxID_ANY, "5"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    box->Add(angleRow, 0, wxALIGN_CENTER | wxALL, 4);
    m_pPlateau = new wxCheckBox(this, kPlateauCheck, wxString::FromUTF8("Wstaw płaskowyż"));
    column->Add(m_pPlateau, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    heightdialog::Finish(this, column);

    m_pSlider->Bind(wxEVT_SCROLL_THUMBTRACK, [this](wxScrollEvent& e) { OnSliderTrack(e.GetPosition()); });
    m_pSlider->Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent&) { OnSliderReleased(); });
    m_pAngle->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Skipped so that the native edit still handles the loss of focus.
        e.Skip();
        OnKillFocusAngle();
    });
    Bind(wxEVT_INIT_DIALOG, &CHeightPointDlg::OnInitDialog, this);
}

void CHeightPointDlg::OnInitDialog(wxInitDialogEvent&) {
    m_nSliderPos = heighteditor::SliderPosition(m_fSlope);
    m_nAngle = AngleFromSlope(m_fSlope);
    // A plateau corner takes the plateau's height.
    m_pHeight->Enable(m_nPlateau == 0);
    TransferDataToWindow();
}

bool CHeightPointDlg::TransferDataToWindow() {
    heightdialog::ShowField(m_pHeight, m_nHeight);
    m_pSlider->SetValue(m_nSliderPos);
    m_pPlateau->SetValue(m_nPlateau != 0);
    heightdialog::ShowField(m_pAngle, m_nAngle);
    return true;
}

bool CHeightPointDlg::TransferDataFromWindow() {
    // Both fields are read into copies, so a refusal in either one leaves all the members as they
    // were.
    int height = m_nHeight, angle = m_nAngle;
    if (!heightdialog::ReadField(this, m_pHeight, heightdialog::kMinHeight, heightdialog::kMaxHeight, height))
        return false;
    if (!ReadAngle(angle)) return false;
    m_nHeight = height;
    m_nPlateau = m_pPlateau->GetValue() ? 1 : 0;
    // An angle typed and not yet left is the slope as well.
    if (angle != m_nAngle) {
        // A newly typed angle wins over a slider moved with the keys, because the slider is looked
        // at only when the angle is unchanged.
        m_nAngle = angle;
        m_fSlope = SlopeFromAngle(angle);
        m_nSliderPos = heighteditor::SliderPosition(m_fSlope);
    } else if (m_pSlider->GetValue() != m_nSliderPos) {
        // Moved with the keys, which report no release.
        m_nSliderPos = m_pSlider->GetValue();
        m_fSlope = static_cast<float>(m_nSliderPos);
        m_nAngle = AngleFromSlope(m_fSlope);
    }
    return true;
}

void CHeightPointDlg::OnSliderTrack(int position) {
    m_nSliderPos = position;
    // During the drag m_fSlope keeps its old value and just the edit follows the thumb; the slope
    // is set on release.
    m_nAngle = AngleFromSlope(static_cast<float>(position));
    heightdialog::ShowField(m_pAngle, m_nAngle);
}

void CHeightPointDlg::OnSliderReleased() {
    m_nSliderPos = m_pSlider->GetValue();
    m_fSlope = static_cast<float>(m_nSliderPos);
    m_nAngle = AngleFromSlope(m_fSlope);
    heightdialog::ShowField(m_pAngle, m_nAngle);
}

void CHeightPointDlg::OnKillFocusAngle() {
    int angle = m_nAngle;
    if (!intfield::Read(m_pAngle->GetValue(), heighteditor::kMinAngle, heighteditor::kMaxAngle, angle)) {
        ShowRangeMessageLater();
        return;
    }
    // An unchanged angle must not touch the slope: the angle holds whole degrees, so converting it
    // back could replace a finer slope with a rounded one.
    if (angle == m_nAngle) return;
    m_nAngle = angle;
    m_fSlope = SlopeFromAngle(angle);
    m_nSliderPos = heighteditor::SliderPosition(m_fSlope);
    m_pSlider->SetValue(m_nSliderPos);
}

void CHeightPointDlg::ShowRangeMessageLater() {
    // Not from inside the focus change itself: the message box takes the focus in turn.
    CallAfter([this] {
        int angle = 0;
        // When this call runs, the text may have been corrected, the dialog hidden or a message
        // opened by OK. The number read here is dropped; ReadAngle is called for its message.
        if (m_bMessageOpen || !IsShown() ||
            intfield::Read(m_pAngle->GetValue(), heighteditor::kMinAngle, heighteditor::kMaxAngle, angle))
            return;
        ReadAngle(angle);
    });
}

bool CHeightPointDlg::ReadAngle(int& angle) {
    // The message box takes the focus from the edit, which can run OnKillFocusAngle again. While
    // the flag is set, the check that handler queues returns without a second message.
    m_bMessageOpen = true;
    const bool read = heightdialog::ReadField(this, m_pAngle, heighteditor::kMinAngle, heighteditor::kMaxAngle, angle);
    m_bMessageOpen = false;
    return read;
}
