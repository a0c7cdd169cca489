// "Roślina": the names, data sheet and picture of a placed plant, and its absolute height.
#pragma once

#include "controls/CPicture.h"

#include <wx/dialog.h>
#include <wx/font.h>

class CPlantPictureFrame;
class CPlantPropertiesTarget;
class CPlantSheetCtrl;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class CPlantPropertiesDlg : public wxDialog {
public:
    static constexpr float kMinHeight = -2.0f;
    static constexpr float kMaxHeight = 7.0f;

    explicit CPlantPropertiesDlg(wxWindow* parent);

    // Set by the opener before ShowModal; the flag and height are read back after wxID_OK.
    int m_nPlantId = 0;
    float m_fAbsoluteHeight = 0.0f;
    int m_bAbsoluteHeight = 0;

    // Opens the dialog for `target` and, on OK, sets what the user chose on it.
    static bool Edit(wxWindow* parent, CPlantPropertiesTarget& target);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The handlers, callable from tests.
    void OnInitDialog(wxInitDialogEvent& event);
    void OnAbsoluteHeight();

    const wxString& SheetText() const { return m_strSheet; }
    const CPicture& Picture() const { return m_picture; }
    wxStaticText* LatinNameStatic() const { return m_latinName; }
    wxStaticText* PolishNameStatic() const { return m_polishName; }
    wxCheckBox* AbsoluteHeightCheck() const { return m_absoluteCheck; }
    wxTextCtrl* HeightEdit() const { return m_heightEdit; }

private:
    void BuildControls();
    bool TakeHeight();

    CPicture m_picture;
    wxFont m_boldFont;
    wxString m_strSheet;
    wxString m_strLatinName;
    wxString m_strPolishName;
    bool m_bFilled = false;  // the species was found; the texts are the plant's

    CPlantPictureFrame* m_frame = nullptr;
    wxStaticText* m_latinName = nullptr;
    wxStaticText* m_polishName = nullptr;
    CPlantSheetCtrl* m_sheet = nullptr;
    wxCheckBox* m_absoluteCheck = nullptr;
    wxTextCtrl* m_heightEdit = nullptr;
};
