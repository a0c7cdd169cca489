// "Drukuj": what a print or a preview shows, the plan ("Projekt") or the 3D view ("Widok 3D"),
// and for the plan whether it is printed at a fixed scale 1:N. A new dialog every time, so it
// always opens as "Projekt" without a scale.
#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class CPrintOptionsDlg : public wxDialog {
public:
    static constexpr int kProjectButton = 1022;
    static constexpr int k3DButton = 1023;
    static constexpr int kScaleEdit = 1159;
    static constexpr int kAtScaleBox = 1160;
    static constexpr unsigned kMinScale = 1;
    static constexpr unsigned kMaxScale = 1000;

    explicit CPrintOptionsDlg(wxWindow* parent);

    // On OK: the view (0 plan, 1 3D view), the box and the scale. A checked box takes only a
    // scale of 1 to 1000, so a page always has a scale to print at.
    bool TransferDataFromWindow() override;

    int m_nView = 0;
    unsigned m_nScale = 0;
    int m_bAtScale = 0;

private:
    void UpdateControls(bool focusScale);

    wxRadioButton* m_pProject = nullptr;
    wxRadioButton* m_p3D = nullptr;
    wxCheckBox* m_pAtScale = nullptr;
    wxTextCtrl* m_pScale = nullptr;
};
