// "Rozszerzony opis roślin": looks for plants by up to four criteria, shows the data sheet
// and picture of the plant selected in the results, and hands it back on OK.
#pragma once

#include "catalogue/CPlantSearch.h"
#include "catalogue/PlantRecord.h"
#include "controls/CPicture.h"

#include <wx/dialog.h>

#include <array>
#include <memory>

class CAttributeFilterDlg;
class CPlantListCtrl;
class CPlantPictureFrame;
class CPlantSheetCtrl;
class wxButton;
class wxChoice;
class wxTextCtrl;

class CPlantChooserDlg : public wxDialog {
public:
    static constexpr int kSlotCount = CCriterionSlots::kSlotCount;

    explicit CPlantChooserDlg(wxWindow* parent);
    ~CPlantChooserDlg() override;

    // Set by the caller before ShowModal. The record's id is the plant to start with (0 for
    // none); after wxID_OK it is the chosen plant, 0 when none is.
    PlantRecord m_record;
    int m_bOnlyNative = 0;
    int m_bExcludeTrees = 0;
    unsigned char m_bAllPlants = 1;

    // The filter dialog a level criterion opens; any other criterion opens the moisture one.
    static std::unique_ptr<CAttributeFilterDlg> MakeFilterDialog(int criterion, wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The handlers, callable from tests.
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCriterionChanged(int slot);
    void OnChooseValues(int slot);
    void OnSearch();
    void ShowDescription();

    CPlantListCtrl* List() const { return m_list; }
    wxChoice* CriterionCombo(int slot) const { return m_combos[slot]; }
    wxTextCtrl* CriterionText(int slot) const { return m_edits[slot]; }
    wxButton* ChooseValuesButton(int slot) const { return m_chooseButtons[slot]; }
    const wxString& SheetText() const { return m_strSheet; }
    const CPicture& Picture() const { return m_picture; }
    const CPlantSearch& Search() const { return m_search; }
    // Sets the ticked levels of a criterion as its filter dialog would.
    void SetCriterionFlags(int criterion, const LevelFlags& flags) { m_search.SetFlags(criterion, flags); }

private:
    void BuildControls();
    void FillCombo(int slot);

    CPicture m_picture;
    CPlantSearch m_search;
    wxString m_strSheet;

    std::array<wxChoice*, kSlotCount> m_combos{};
    std::array<wxTextCtrl*, kSlotCount> m_edits{};
    std::array<wxButton*, kSlotCount> m_chooseButtons{};
    CPlantListCtrl* m_list = nullptr;
    CPlantPictureFrame* m_frame = nullptr;
    CPlantSheetCtrl* m_sheet = nullptr;
};
