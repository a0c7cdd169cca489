// The properties of a placed lamp: its height above the terrain, its turn, its brightness and
// the colour of its light, shown in a swatch.
#pragma once

#include <wx/dialog.h>

class wxPanel;
class wxSlider;

class CObjectPropertiesDlg : public wxDialog {
public:
    enum : int { kElevation = 1031, kRotation = 1224, kBrightness = 1101, kSecondSlider = 1233, kChange = 1234, kSwatch = 1235 };

    CObjectPropertiesDlg(wxWindow* parent, float elevation, int rotation, int brightness, const wxColour& colour);

    bool TransferDataFromWindow() override;
    // The colour as the colour dialog's OK leaves it: stored and shown.
    void SetColour(const wxColour& colour);
    wxPanel* GetSwatch() const { return m_pSwatch; }

    wxColour m_colour;
    float m_fElevation;
    int m_nRotation;
    int m_nSecondValue = 1;
    int m_nBrightness;

private:
    void ChooseColour();

    wxSlider* m_pBrightness = nullptr;
    wxSlider* m_pSecond = nullptr;
    wxPanel* m_pSwatch = nullptr;
};
