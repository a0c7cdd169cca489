// The window of the camera fly-through: its controls, with the ids the program has always
// used, hand every action to the CCameraPathDlg that made it.
#pragma once

#include <wx/dialog.h>

class CCameraPathDlg;
class CKeyframeStrip;
class wxRadioButton;
class wxSlider;
class wxTextCtrl;

class CCameraPathWnd : public wxDialog {
public:
    // The ids do not follow the order of the controls. The handlers tell the buttons and radio
    // buttons apart by id alone, so each value must stay unique within the window.
    enum ControlId {
        kPreview = 1144,
        kAdd = 1145,
        kGenerate = 1146,
        kClear = 1147,
        kLinear = 1148,
        kStrip = 1149,
        kStop = 1150,
        kTotalTime = 1152,
        kPlay = 1155,
        kSpline = 1156,
        kStep = 1157,
        kSlider = 1100,
    };

    CCameraPathWnd(wxWindow* parent, CCameraPathDlg& owner);
    ~CCameraPathWnd() override;

    // The controls are children of the window and are deleted with it, so a pointer from these
    // accessors must not be kept past the window's life.
    CKeyframeStrip* Strip() const { return m_pStrip; }
    wxSlider* Slider() const { return m_pSlider; }
    wxTextCtrl* TotalTimeField() const { return m_pTotalTime; }
    wxTextCtrl* StepField() const { return m_pStep; }
    void SetInterpolation(int interpolation);

private:
    void OnButton(wxCommandEvent& event);
    void OnRadio(wxCommandEvent& event);
    void OnFieldLeft(wxFocusEvent& event);
    void OnSliderReleased(wxScrollEvent& event);
    void OnSliderMoved(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // A plain reference, so the owner must outlive the window.
    CCameraPathDlg& m_owner;
    CKeyframeStrip* m_pStrip;
    wxSlider* m_pSlider;
    wxTextCtrl* m_pTotalTime;
    wxTextCtrl* m_pStep;
    wxRadioButton* m_pLinear;
    wxRadioButton* m_pSpline;
    // True from a field's focus loss until the queued TakeValues starts.
    bool m_bTakePending = false;
};
