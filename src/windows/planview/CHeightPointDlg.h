// "Punkt wysokościowy": the height and slope of one grid node, or the node as a corner of a
// plateau. The slope slider and the angle edit follow each other; a plateau corner takes the
// plateau's height, so the height edit is disabled while the plateau box is ticked at the
// start.
#pragma once

#include <wx/dialog.h>

class CNumEdit;
class wxCheckBox;
class wxSlider;
class wxTextCtrl;

class CHeightPointDlg : public wxDialog {
public:
    enum ControlId { kHeightEdit = 1034, kSlider = 1100, kPlateauCheck = 1215, kAngleEdit = 1227 };

    explicit CHeightPointDlg(wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The slider dragged to `position`, let go, and the angle edit left.
    void OnSliderTrack(int position);
    void OnSliderReleased();
    void OnKillFocusAngle();

    CNumEdit* HeightEdit() const { return m_pHeight; }
    wxTextCtrl* AngleEdit() const { return m_pAngle; }
    wxSlider* Slider() const { return m_pSlider; }
    wxCheckBox* PlateauCheck() const { return m_pPlateau; }

    float m_fSlope = 0.0f;       // 5 steep .. 100 gentle, set by the caller
    double m_dCellSize = 0.0;    // the smaller cell side in metres, set by the caller
    int m_nHeight = 0;           // centimetres relative to the base level
    int m_nSliderPos = 0;
    int m_nPlateau = 1;
    int m_nAngle = 0;            // degrees, 5 .. 90

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void ShowRangeMessageLater();
    // The angle field, with the range message while it is refused.
    bool ReadAngle(int& angle);

    CNumEdit* m_pHeight;
    wxSlider* m_pSlider;
    wxCheckBox* m_pPlateau;
    wxTextCtrl* m_pAngle;
    bool m_bMessageOpen = false;
};
