/*
 * Runs the plant chooser: the criteria slots feed a search, its hits fill a list, and the selected
 * row shows a data sheet and a picture. m_search keeps the slots' criteria, texts and level flags.
 * List rows carry positions in g_plantCatalog, through which ShowDescription reads m_record. The
 * id in m_record works both ways: non-zero on opening, it names the plant to show first, and 0
 * afterwards means that none is selected.
 */
#include "plants/CPlantChooserDlg.h"

#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantDataSheet.h"
#include "controls/OkCancelButtons.h"
#include "plants/CClimateZoneFilterDlg.h"
#include "plants/CFloweringTimeFilterDlg.h"
#include "plants/CLightFilterDlg.h"
#include "plants/CPhFilterDlg.h"
#include "plants/CPlantGroupFilterDlg.h"
#include "plants/CPlantKindFilterDlg.h"
#include "plants/CPlantListCtrl.h"
#include "plants/CPlantPictureFrame.h"
#include "plants/CPlantSheetCtrl.h"
#include "plants/CSoilMoistureFilterDlg.h"
#include "plants/CSoilStructureFilterDlg.h"
#include "plants/PlantPicture.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdint>

namespace {

// Indexed by slot, like the two arrays below, so each needs an id for every slot.
constexpr int kComboIds[] = {ids::IDC_CRITERION1, ids::IDC_CRITERION2, ids::IDC_CRITERION3, ids::IDC_CRITERION4};
constexpr int kEditIds[] = {ids::IDC_CRITERION_TEXT1, ids::IDC_CRITERION_TEXT2, ids::IDC_CRITERION_TEXT3,
                            ids::IDC_CRITERION_TEXT4};
constexpr int kChooseIds[] = {ids::IDC_CHOOSE_VALUES1, ids::IDC_CHOOSE_VALUES2, ids::IDC_CHOOSE_VALUES3,
                              ids::IDC_CHOOSE_VALUES4};

bool IsLevelCriterion(int criterion) { return kPlantSearchCriteria[criterion].kind == CriterionKind::Levels; }

// The criterion number travels as the item's client data, because an item's place in the combo
// depends on what its slot is offered.
int ItemCriterion(const wxChoice* combo, int item) {
    return static_cast<int>(reinterpret_cast<intptr_t>(combo->GetClientData(item)));
}

}  // namespace

CPlantChooserDlg::CPlantChooserDlg(wxWindow* parent)
    : wxDialog(parent, ids::IDD_PLANT_CHOOSER, L"Rozszerzony opis roślin", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
    BuildControls();
    // The handler does not skip the event, so wx's default transfer to the window does not follow;
    // OnInitDialog makes that call itself.
    Bind(wxEVT_INIT_DIALOG, &CPlantChooserDlg::OnInitDialog, this);
}

CPlantChooserDlg::~CPlantChooserDlg() = default;

void CPlantChooserDlg::BuildControls() {
    auto* criteria = new wxStaticBoxSizer(wxVERTICAL, this, L"Kryteria wyszukiwania");
    wxWindow* box = criteria->GetStaticBox();
    auto* rows = new wxFlexGridSizer(3, 4, 6);
    rows->AddGrowableCol(1);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_combos[slot] = new wxChoice(box, kComboIds[slot], wxDefaultPosition, wxSize(180, -1));
        m_edits[slot] = new wxTextCtrl(box, kEditIds[slot], wxString(), wxDefaultPosition, wxSize(160, -1));
        m_chooseButtons[slot] = new wxButton(box, kChooseIds[slot], L">>", wxDefaultPosition, wxDefaultSize,
                                             wxBU_EXACTFIT);
        // Stays disabled until a level criterion is chosen, so OnChooseValues has a criterion to
        // work with.
        m_chooseButtons[slot]->Disable();
        rows->Add(m_combos[slot], 0, wxALIGN_CENTER_VERTICAL);
        rows->Add(m_edits[slot], 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        rows->Add(m_chooseButtons[slot], 0, wxALIGN_CENTER_VERTICAL);
        // The slot is captured by value, since the loop variable is gone by the time the event
        // arrives.
        m_combos[slot]->Bind(wxEVT_CHOICE, [this, slot](wxCommandEvent&) { OnCriterionChanged(slot); });
        m_chooseButtons[slot]->Bind(wxEVT_BUTTON, [this, slot](wxCommandEvent&) { OnChooseValues(slot); });
    }
    criteria->Add(rows, 0, wxEXPAND | wxALL, 4);
    auto* search = new wxButton(box, ids::IDC_SEARCH, L"Szukaj");
    search->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSearch(); });
    criteria->Add(search, 0, wxALIGN_RIGHT | wxALL, 4);

    m_list = new CPlantListCtrl(this, ids::IDC_PLANT_LIST, wxSize(370, 240));
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { ShowDescription(); });
    // Deselecting is handled as well, so that an empty selection clears the record's id.
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { ShowDescription(); });

    m_frame = new CPlantPictureFrame(this, ids::IDC_PLANT_PICTURE, m_picture, wxSize(200, 200));
    m_sheet = new CPlantSheetCtrl(this, ids::IDC_CHOOSER_SHEET, wxSize(420, 260));

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(criteria, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(m_list, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_frame, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 8);
    right->Add(m_sheet, 1, wxEXPAND);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, 0, wxEXPAND | wxRIGHT, 10);
    body->Add(right, 1, wxEXPAND);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, 10);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

void CPlantChooserDlg::OnInitDialog(wxInitDialogEvent&) {
    m_list->AddColumns();
    if (m_record.m_nId != 0) {
        // A species the catalogue no longer holds is no plant: the caller gets none back
        // rather than a record with the id and nothing else filled in.
        if (g_plantCatalog.ReadRecordById(m_record.m_nId, m_record)) {
            // The row gets the plant's catalogue position, as rows added by a search do, so
            // ShowDescription treats both alike.
            m_list->AppendPlant(m_record.m_strLatinName, m_record.m_strPolishName,
                                g_plantCatalog.FindIndex(m_record.m_nId));
            m_list->SetFocus();
            m_list->SelectRow(0);
            TransferDataToWindow();
            ShowDescription();
        } else {
            m_record.m_nId = 0;
        }
    }
    for (int slot = 0; slot < kSlotCount; ++slot) FillCombo(slot);
}

// Rebuilds the slot's choices from what m_slots offers it now. Clearing the combo loses the
// selection, so the slot's current criterion is selected again; when it is not among the offers,
// nothing is selected.
void CPlantChooserDlg::FillCombo(int slot) {
    wxChoice* combo = m_combos[slot];
    combo->Clear();
    for (int criterion : m_search.m_slots.Offered(slot)) {
        const int item = combo->Append(kPlantSearchCriteria[criterion].name,
                                       reinterpret_cast<void*>(static_cast<intptr_t>(criterion)));
        if (criterion == m_search.m_slots.Criterion(slot)) combo->SetSelection(item);
    }
}

void CPlantChooserDlg::OnCriterionChanged(int slot) {
    const int item = m_combos[slot]->GetSelection();
    if (item == wxNOT_FOUND) return;
    const int criterion = ItemCriterion(m_combos[slot], item);
    // A refused choice leaves the other combos, the edit and the button as they were.
    if (!m_search.m_slots.Choose(slot, criterion)) return;
    // One slot's choice can change what the others are offered, so they are refilled; this slot
    // keeps its list and selection.
    for (int other = 0; other < kSlotCount; ++other)
        if (other != slot) FillCombo(other);
    if (IsLevelCriterion(criterion)) {
        m_chooseButtons[slot]->Enable();
        // TransferDataFromWindow reads disabled edits too, so text left here would still reach the
        // search.
        m_edits[slot]->Clear();
        m_edits[slot]->Disable();
    } else {
        m_chooseButtons[slot]->Disable();
        m_edits[slot]->Enable();
    }
}

// Expects a level criterion. Whatever has no case of its own gets the soil moisture filter, so a
// new level criterion needs a case here.
std::unique_ptr<CAttributeFilterDlg> CPlantChooserDlg::MakeFilterDialog(int criterion, wxWindow* parent) {
    switch (criterion) {
        case kCriterionFloweringTime: return std::make_unique<CFloweringTimeFilterDlg>(parent);
        case kCriterionKind: return std::make_unique<CPlantKindFilterDlg>(parent);
        case kCriterionGroup: return std::make_unique<CPlantGroupFilterDlg>(parent);
        case kCriterionClimateZone: return std::make_unique<CClimateZoneFilterDlg>(parent);
        case kCriterionLight: return std::make_unique<CLightFilterDlg>(parent);
        case kCriterionSoilStructure: return std::make_unique<CSoilStructureFilterDlg>(parent);
        case kCriterionPh: return std::make_unique<CPhFilterDlg>(parent);
        default: return std::make_unique<CSoilMoistureFilterDlg>(parent);
    }
}

void CPlantChooserDlg::OnChooseValues(int slot) {
    const int criterion = m_search.m_slots.Criterion(slot);
    std::unique_ptr<CAttributeFilterDlg> filter = MakeFilterDialog(criterion, this);
    // The dialog works on its own copy of the flags, and Cancel leaves those in m_search
    // unchanged. They are kept by criterion, not by slot.
    filter->m_nFlags = m_search.GetFlags(criterion);
    if (filter->ShowModal() == wxID_OK) m_search.SetFlags(criterion, filter->m_nFlags);
}

// Copies the edits into m_search, checks that there is something to look for, then replaces the
// list with the hits. The first hit is selected and described at once.
void CPlantChooserDlg::OnSearch() {
    TransferDataFromWindow();
    m_search.LowerTexts();
    // Checked before the list is emptied, so the previous hits stay when there is nothing to
    // search for.
    if (!m_search.HasInput()) {
        ui::ShowMessage(L"Brak tekstu...", GetTitle(), wxOK | wxICON_INFORMATION, this);
        return;
    }
    m_list->DeleteAllItems();
    std::vector<int> rows;
    {
        // The inner block ends the busy cursor before a message box can open.
        wxBusyCursor wait;
        // The dialog's options count as set when they are non-zero; they are passed on just before
        // each run.
        m_search.m_bOnlyNative = m_bOnlyNative != 0;
        m_search.m_bExcludeTrees = m_bExcludeTrees != 0;
        m_search.m_bAllPlants = m_bAllPlants != 0;
        rows = m_search.Run(g_plantCatalog);
        for (int pos : rows) {
            // The search returns positions in m_entries, and the same number goes into the row for
            // the later lookup.
            const PlantCatalogEntry& entry = g_plantCatalog.m_entries[pos];
            m_list->AppendPlant(entry.LatinName(), entry.PolishName(), pos);
        }
    }
    if (rows.empty()) {
        ui::ShowMessage(L"Nie znaleziono rośliny...", GetTitle(), wxOK | wxICON_INFORMATION, this);
        return;
    }
    m_list->SetFocus();
    m_list->SelectRow(0);
    ShowDescription();
}

// Brings the record, sheet and picture in line with the selected row. It runs on selection events
// and is also called directly after a row is selected in code.
void CPlantChooserDlg::ShowDescription() {
    const int pos = m_list->SelectedPosition();
    if (pos < 0) {
        // Only the id is cleared; the sheet and picture last shown remain on screen.
        m_record.m_nId = 0;
        return;
    }
    // When the record cannot be read, the sheet and picture are left alone.
    if (!g_plantCatalog.ReadRecordAt(pos, m_record)) return;
    // The sheet text must be built first, because TransferDataToWindow displays m_strSheet.
    m_strSheet = BuildPlantDataSheet(m_record);
    TransferDataToWindow();
    LoadPlantPreview(m_picture, m_record);
    // The picture has been loaded anew, so the frame has to be repainted.
    m_frame->Refresh();
}

bool CPlantChooserDlg::TransferDataToWindow() {
    // ChangeValue, unlike SetValue, sends no text event.
    for (int slot = 0; slot < kSlotCount; ++slot) m_edits[slot]->ChangeValue(m_search.m_slotTexts[slot]);
    m_sheet->ShowSheet(m_strSheet);
    return true;
}

bool CPlantChooserDlg::TransferDataFromWindow() {
    // Only the texts are fetched here; level flags were stored when their filter dialog was
    // accepted.
    for (int slot = 0; slot < kSlotCount; ++slot) m_search.m_slotTexts[slot] = m_edits[slot]->GetValue();
    return true;
}
