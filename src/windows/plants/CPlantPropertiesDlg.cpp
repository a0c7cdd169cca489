/*
 * Shows one species and lets the user edit an absolute height. Edit copies the target's values
 * into the dialog, runs it modally and writes back only after OK. OnInitDialog looks the species
 * up and fills the controls through TransferDataToWindow; TransferDataFromWindow takes the
 * checkbox and the typed height back, both on OK and on each toggle of the box. A refused height
 * makes it return false, which keeps the dialog open.
 */
#include "plants/CPlantPropertiesDlg.h"

#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantDataSheet.h"
#include "controls/CNumEdit.h"
#include "controls/OkCancelButtons.h"
#include "plants/CPlantPictureFrame.h"
#include "plants/CPlantPropertiesTarget.h"
#include "plants/CPlantSheetCtrl.h"
#include "plants/PlantPicture.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPlantPropertiesDlg::CPlantPropertiesDlg(wxWindow* parent)
    : wxDialog(parent, ids::IDD_PLANT_PROPERTIES, L"Roślina"),
      // The face the dialog was designed with is rarely installed; the sans face stands in.
      m_boldFont(wxFontInfo(wxSize(0, 15)).Family(wxFONTFAMILY_SWISS).Bold()) {
    BuildControls();
    // The handler does not skip the event, so the default transfer of data to the window does not
    // run; OnInitDialog has to call it itself.
    Bind(wxEVT_INIT_DIALOG, &CPlantPropertiesDlg::OnInitDialog, this);
}

void CPlantPropertiesDlg::BuildControls() {
    m_latinName = new wxStaticText(this, ids::IDC_PLANT_LATIN_NAME, L"Nazwa łacińska");
    m_polishName = new wxStaticText(this, ids::IDC_PLANT_POLISH_NAME, L"Nazwa polska");
    // The frame keeps a reference to m_picture, so loading another picture needs only a Refresh.
    m_frame = new CPlantPictureFrame(this, ids::IDC_PLANT_PICTURE, m_picture, wxSize(200, 200));
    m_sheet = new CPlantSheetCtrl(this, ids::IDC_PLANT_SHEET, wxSize(420, 300));
    m_absoluteCheck = new wxCheckBox(this, ids::IDC_ABSOLUTE_HEIGHT_CHECK, L"Wysokość bezwzgl.");
    m_absoluteCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAbsoluteHeight(); });
    m_heightEdit = new CNumEdit(this, ids::IDC_ABSOLUTE_HEIGHT, wxString(), wxDefaultPosition, wxSize(70, -1));
    m_heightEdit->Disable();

    auto* names = new wxBoxSizer(wxVERTICAL);
    names->Add(m_latinName, 0, wxBOTTOM, 4);
    names->Add(m_polishName, 0);
    auto* height = new wxBoxSizer(wxHORIZONTAL);
    height->Add(m_absoluteCheck, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    height->Add(m_heightEdit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    height->Add(new wxStaticText(this, wxID_ANY, L"m"), 0, wxALIGN_CENTER_VERTICAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_frame, 0, wxBOTTOM, 10);
    left->Add(height, 0);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, 0, wxRIGHT, 10);
    body->Add(m_sheet, 1, wxEXPAND);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(names, 0, wxEXPAND | wxALL, 10);
    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

void CPlantPropertiesDlg::OnInitDialog(wxInitDialogEvent&) {
    PlantRecord record;
    if (!g_plantCatalog.ReadRecordById(m_nPlantId, record)) {
        // Nothing to show of an unknown species, but the height the opener gave stays, so
        // that OK hands it back instead of failing on an empty field.
        TransferDataToWindow();
        return;
    }
    // Must be set before TransferDataToWindow, which otherwise leaves the sheet empty and the
    // captions in place of the names.
    m_bFilled = true;
    m_strSheet = BuildPlantDataSheet(record);
    m_strLatinName = record.m_strLatinName;
    m_strPolishName = record.m_strPolishName;
    m_latinName->SetFont(m_boldFont);
    m_polishName->SetFont(m_boldFont);
    TransferDataToWindow();
    LoadPlantPreview(m_picture, record);
    m_frame->Refresh();
    // SetValue on a checkbox sends no event, so OnAbsoluteHeight has not run and the field is
    // enabled here.
    if (m_bAbsoluteHeight) m_heightEdit->Enable();
    Layout();
}

void CPlantPropertiesDlg::OnAbsoluteHeight() {
    // The result is ignored: after a refused entry the earlier height stays in the member and the
    // field still follows the box.
    TransferDataFromWindow();
    m_heightEdit->Enable(m_absoluteCheck->GetValue());
}

bool CPlantPropertiesDlg::TransferDataToWindow() {
    if (m_bFilled) {
        m_sheet->ShowSheet(m_strSheet);
        m_latinName->SetLabel(m_strLatinName);
        m_polishName->SetLabel(m_strPolishName);
    }
    // ChangeValue sends no text event. "%g" drops trailing zeros, so 1.5 shows as "1.5" and 0 as
    // "0".
    m_heightEdit->ChangeValue(wxString::FromUTF8(text::Format("%g", m_fAbsoluteHeight)));
    m_absoluteCheck->SetValue(m_bAbsoluteHeight != 0);
    return true;
}

// The height must be a number from -2 to 7, whether or not the box is ticked.
bool CPlantPropertiesDlg::TakeHeight() {
    const std::string typed = m_heightEdit->GetValue().utf8_string();
    double value = 0;
    // Catches text after the number: "2 m" fills both conversions, which counts as 2 and is
    // refused.
    std::string rest;
    // One number and nothing after it.
    const bool number = text::Scan(typed, "%lf %s", &value, &rest) == 1;
    // Both limits are allowed: 7 passes, 7.5 does not.
    if (!number || value < kMinHeight || value > kMaxHeight) {
        ui::ShowMessage(L"Wprowadź liczbę od -2 do 7.", GetTitle(), wxOK | wxICON_EXCLAMATION, this);
        m_heightEdit->SetFocus();
        m_heightEdit->SelectAll();
        return false;
    }
    // Stored only after the checks, so a refused entry leaves the earlier height.
    m_fAbsoluteHeight = static_cast<float>(value);
    return true;
}

bool CPlantPropertiesDlg::TransferDataFromWindow() {
    // The flag is taken before the height is checked and so changes even when the height is
    // refused.
    m_bAbsoluteHeight = m_absoluteCheck->GetValue() ? 1 : 0;
    return TakeHeight();
}

// A target without an absolute height starts with the box clear and a height of 0. On anything but
// OK the target is not changed.
bool CPlantPropertiesDlg::Edit(wxWindow* parent, CPlantPropertiesTarget& target) {
    CPlantPropertiesDlg dialog(parent);
    dialog.m_nPlantId = target.SpeciesId();
    if (target.HasAbsoluteHeight()) {
        dialog.m_bAbsoluteHeight = 1;
        dialog.m_fAbsoluteHeight = target.AbsoluteHeight();
    }
    if (dialog.ShowModal() != wxID_OK) return false;
    target.SetAbsoluteHeight(dialog.m_bAbsoluteHeight != 0, dialog.m_fAbsoluteHeight);
    return true;
}
