/*
 * Asks for the two end heights and the slope of a height line. The caller fills the public members
 * before showing the dialog; initialisation copies them to the controls, and OK copies them back
 * once both heights pass their range check. The slope travels through a whole-number slider
 * position.
 */
#include "planview/CHeightLineDlg.h"

#include "controls/CNumEdit.h"
#include "planview/HeightDialogParts.h"
#include "planview/HeightEditorRules.h"

#include <wx/sizer.h>
#include <wx/slider.h>

CHeightLineDlg::CHeightLineDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Linia wysokościowa")) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    m_pStartHeight = heightdialog::AddHeightRow(this, grid, kStartHeightEdit, wxString::FromUTF8("Wysokość początkowa ="));
    m_pEndHeight = heightdialog::AddHeightRow(this, grid, kEndHeightEdit, wxString::FromUTF8("Wysokość końcowa ="));
    column->Add(grid, 0, wxALL, 8);
    m_pSlider = heightdialog::AddSlopeSlider(this, column, kSlider);
    heightdialog::Finish(this, column);

    m_pSlider->Bind(wxEVT_SCROLL_THUMBRELEASE, [this](wxScrollEvent&) { OnSliderReleased(); });
    Bind(wxEVT_INIT_DIALOG, &CHeightLineDlg::OnInitDialog, this);
}

// The event is not skipped, so the default transfer does not run and is called here, after the
// slider position it shows has been worked out.
void CHeightLineDlg::OnInitDialog(wxInitDialogEvent&) {
    m_nSliderPos = heighteditor::SliderPosition(m_fSlope);
    TransferDataToWindow();
}

bool CHeightLineDlg::TransferDataToWindow() {
    heightdialog::ShowField(m_pStartHeight, m_nStartHeight);
    heightdialog::ShowField(m_pEndHeight, m_nEndHeight);
    m_pSlider->SetValue(m_nSliderPos);
    return true;
}

bool CHeightLineDlg::TransferDataFromWindow() {
    using heightdialog::kMaxHeight;
    using heightdialog::kMinHeight;
    // Read into locals, so a bad end height leaves both members unchanged even when the start
    // height was valid.
    int start = m_nStartHeight, end = m_nEndHeight;
    if (!heightdialog::ReadField(this, m_pStartHeight, kMinHeight, kMaxHeight, start) ||
        !heightdialog::ReadField(this, m_pEndHeight, kMinHeight, kMaxHeight, end))
        return false;
    m_nStartHeight = start;
    m_nEndHeight = end;
    // Moved with the keys, which report no release.
    if (m_pSlider->GetValue() != m_nSliderPos) OnSliderReleased();
    return true;
}

// Runs only on a thumb release or a changed position, so an untouched slider keeps a slope such as
// 2.5 exactly.
void CHeightLineDlg::OnSliderReleased() {
    m_nSliderPos = m_pSlider->GetValue();
    m_fSlope = static_cast<float>(m_nSliderPos);
}
