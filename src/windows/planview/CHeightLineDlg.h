// "Linia wysokościowa": the heights at the two ends of a height line and its slope.
#pragma once

#include <wx/dialog.h>

class CNumEdit;
class wxSlider;

class CHeightLineDlg : public wxDialog {
public:
    enum ControlId { kEndHeightEdit = 1135, kStartHeightEdit = 1136, kSlider = 1100 };

    explicit CHeightLineDlg(wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnSliderReleased();

    CNumEdit* StartHeightEdit() const { return m_pStartHeight; }
    CNumEdit* EndHeightEdit() const { return m_pEndHeight; }
    wxSlider* Slider() const { return m_pSlider; }

    float m_fSlope = 0.0f;  // set by the caller
    int m_nEndHeight = 0;   // centimetres relative to the base level
    int m_nStartHeight = 0;
    int m_nSliderPos = 0;

private:
    void OnInitDialog(wxInitDialogEvent& event);

    CNumEdit* m_pStartHeight;
    CNumEdit* m_pEndHeight;
    wxSlider* m_pSlider;
};
