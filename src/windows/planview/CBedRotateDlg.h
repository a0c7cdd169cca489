// "Obrót grządki": the angle in degrees, -180 to 180, that a bed is turned by.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CBedRotateDlg : public wxDialog {
public:
    enum ControlId { kAngleEdit = 1239 };
    static constexpr double kMaxAngle = 180.0;

    explicit CBedRotateDlg(wxWindow* parent);

    bool TransferDataToWindow() override;
    // Refuses anything but a number from -180 to 180 with the range message.
    bool TransferDataFromWindow() override;

    double m_dAngle = 0.0;

    wxTextCtrl* AngleEdit() const { return m_pEdit; }

private:
    void OnInitDialog(wxInitDialogEvent& event);

    wxTextCtrl* m_pEdit;
};
