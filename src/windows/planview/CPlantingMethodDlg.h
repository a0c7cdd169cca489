// "Metoda obsadzania grządki": asked when a bed outline has just been drawn, whether the bed
// takes one species on a grid or any number of species placed one by one.
#pragma once

#include <wx/dialog.h>

class wxRadioButton;

class CPlantingMethodDlg : public wxDialog {
public:
    enum ControlId { kOneSpecies = 1237, kAnySpecies = 1238 };

    explicit CPlantingMethodDlg(wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The planting method a choice stands for: 0 the grid (28), anything else single plants (29).
    static int MethodOf(int choice);

    // 0 one species, 1 any number; -1 until the caller presets it.
    int m_nChoice = -1;

    wxRadioButton* OneSpeciesButton() const { return m_pOne; }
    wxRadioButton* AnySpeciesButton() const { return m_pAny; }

private:
    wxRadioButton* m_pOne;
    wxRadioButton* m_pAny;
};
