/*
 * Asks for the planting method with two radio buttons. m_nChoice carries the preset in and the
 * answer out: wxWidgets calls the first transfer method when the dialog opens and the second on
 * OK. MethodOf then turns the choice into a CFlowerBed constant.
 */
#include "planview/CPlantingMethodDlg.h"

#include "controls/OkCancelButtons.h"
#include "elements/CFlowerBed.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

CPlantingMethodDlg::CPlantingMethodDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Metoda obsadzania grządki")) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_pOne = new wxRadioButton(this, kOneSpecies, wxString::FromUTF8("Obsadzanie jednym gatunkiem roślin (domyślnie)"),
                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pAny = new wxRadioButton(this, kAnySpecies, wxString::FromUTF8("Obsadzanie dowolną ilością gatunków roślin"));
    top->Add(m_pOne, 0, wxALL, 8);
    top->Add(m_pAny, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(top);
}

bool CPlantingMethodDlg::TransferDataToWindow() {
    // A choice not preset selects neither button, as the radio group shows it.
    m_pOne->SetValue(m_nChoice == 0);
    m_pAny->SetValue(m_nChoice == 1);
    return true;
}

bool CPlantingMethodDlg::TransferDataFromWindow() {
    // With neither button set the result is -1, so a choice that was not preset and not made stays
    // unset.
    m_nChoice = m_pOne->GetValue() ? 0 : m_pAny->GetValue() ? 1 : -1;
    return true;
}

int CPlantingMethodDlg::MethodOf(int choice) {
    // An unset choice of -1 also gives single planting.
    return choice == 0 ? CFlowerBed::kGridPlanting : CFlowerBed::kSinglePlanting;
}
