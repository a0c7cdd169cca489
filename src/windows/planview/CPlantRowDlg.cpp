/*
 * Lets the user choose a plant from two lists of the same catalogue entries and works out the
 * count and spacing of a row from its length. ShowModal runs Prepare, which fills the lists and
 * selects a plant; that selection, like a later one by the user, goes through OnPlantSelected,
 * which loads the record and proposes new values. The public fields hold the state: ShowValues
 * writes them to the controls, ReadValues takes them back, and the focus handlers read, correct
 * and show again. The position vectors tie list rows to g_plantCatalog and must keep the lists'
 * order.
 */
#include "planview/CPlantRowDlg.h"

#include "catalogue/CPlantCatalog.h"
#include "controls/CNumEdit.h"
#include "document/CVerdelDoc.h"
#include "plants/CPlantChooserDlg.h"
#include "plants/CPlantPictureFrame.h"
#include "plants/PlantPicture.h"
#include "planview/PlantRowRules.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// The listed catalogue positions in the order of their names, as a sorted list box keeps them.
std::vector<int> SortedPositions(const std::vector<int>& positions, bool polish) {
    // The names are fetched once, before the sort compares them many times over.
    std::vector<wxString> names;
    names.reserve(positions.size());
    for (int pos : positions) {
        const PlantCatalogEntry& e = g_plantCatalog.m_entries[static_cast<size_t>(pos)];
        names.push_back(polish ? e.PolishName() : e.LatinName());
    }
    // Indices are sorted instead of the positions, so that names and positions stay paired.
    // Positions 4, 7, 9 named Rosa, Abies, Picea give the order 1, 2, 0 and so the result 7, 9, 4.
    std::vector<size_t> order(positions.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so entries whose names differ at most in case keep their catalogue order.
    std::stable_sort(order.begin(), order.end(), [&names](size_t a, size_t b) { return names[a].CmpNoCase(names[b]) < 0; });
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (size_t i : order) sorted.push_back(positions[i]);
    return sorted;
}

// The -1 for a missing position equals wxNOT_FOUND, which a list box takes as no selection.
int IndexOf(const std::vector<int>& positions, int position) {
    const auto it = std::find(positions.begin(), positions.end(), position);
    return it == positions.end() ? -1 : static_cast<int>(it - positions.begin());
}

}  // namespace

CPlantRowDlg::CPlantRowDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, U("Rząd roślin")) { BuildControls(); }

CPlantRowDlg::~CPlantRowDlg() = default;

void CPlantRowDlg::BuildControls() {
    auto* plants = new wxStaticBoxSizer(wxVERTICAL, this, U("Rośliny"));
    wxWindow* box = plants->GetStaticBox();
    auto* lists = new wxFlexGridSizer(2, wxSize(8, 2));
    lists->Add(new wxStaticText(box, wxID_ANY, U("Nazwa łacińska")));
    lists->Add(new wxStaticText(box, wxID_ANY, U("Nazwa polska")));
    m_pLatin = new wxListBox(box, kLatinList, wxDefaultPosition, wxSize(190, 180));
    m_pPolish = new wxListBox(box, kPolishList, wxDefaultPosition, wxSize(190, 180));
    lists->Add(m_pLatin, 1, wxEXPAND);
    lists->Add(m_pPolish, 1, wxEXPAND);
    plants->Add(lists, 1, wxEXPAND | wxALL, 4);

    auto* details = new wxBoxSizer(wxHORIZONTAL);
    m_pFrame = new CPlantPictureFrame(box, kPictureFrame, m_picture, wxSize(120, 90));
    details->Add(m_pFrame, 0, wxALL, 4);
    auto* texts = new wxFlexGridSizer(2, wxSize(6, 4));
    texts->Add(new wxStaticText(box, wxID_ANY, U("Rodzaj:")));
    m_pKind = new wxStaticText(box, kKind, wxString(), wxDefaultPosition, wxSize(150, -1));
    texts->Add(m_pKind);
    texts->Add(new wxStaticText(box, wxID_ANY, U("Grupa roślin:")));
    m_pGroup = new wxStaticText(box, kGroup, wxString(), wxDefaultPosition, wxSize(150, -1));
    texts->Add(m_pGroup);
    details->Add(texts, 0, wxALL, 4);
    plants->Add(details);

    // The seasonal choice is set by the code only; the user never sees it.
    m_pYes = new wxRadioButton(box, kSeasonalYes, U("Tak"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pNo = new wxRadioButton(box, kSeasonalNo, U("Nie"));
    m_pYes->Hide();
    m_pNo->Hide();

    auto* numbers = new wxBoxSizer(wxHORIZONTAL);
    numbers->Add(new wxStaticText(this, kCountLabel, U("Liczba")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pCount = new CNumEdit(this, kCountEdit, wxString(), wxDefaultPosition, wxSize(60, -1));
    numbers->Add(m_pCount, 0, wxRIGHT, 12);
    numbers->Add(new wxStaticText(this, kSpacingLabel, U("Odstęp")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pSpacing = new CNumEdit(this, kSpacingEdit, wxString(), wxDefaultPosition, wxSize(60, -1));
    numbers->Add(m_pSpacing);
    numbers->Add(new wxStaticText(this, kSpacingUnit, "m"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    auto* expand = new wxButton(this, kExpand, U("Rozszerz..."));
    buttons->Add(expand, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Anuluj"));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(plants, 1, wxEXPAND | wxALL, 8);
    top->Add(numbers, 0, wxLEFT | wxRIGHT, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(top);

    m_pLatin->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelchangePlantByFirstName(); });
    m_pPolish->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelchangePlantBySecondName(); });
    m_pSpacing->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Focus events must be skipped, or the native edit control misses its own handling of the
        // lost focus.
        e.Skip();
        OnKillfocusSpacing();
    });
    m_pCount->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        OnKillfocusCount();
    });
    expand->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnExpand(); });
}

// The straight distance between the ends: from (0, 0) to (3, 4) it is 5 metres.
float CPlantRowDlg::RowLength() const { return std::hypot(m_rowEnd.x - m_rowStart.x, m_rowEnd.y - m_rowStart.y); }

int CPlantRowDlg::ShowModal() {
    // Done here and not in the constructor, because the caller sets the filter, the row ends and
    // the species in between.
    Prepare();
    return wxDialog::ShowModal();
}

bool CPlantRowDlg::Prepare() {
    wxBusyCursor wait;
    SetTitle(m_strTitle.empty() ? U("Rząd roślin") : m_strTitle);
    m_fSpacing = 1.0f;
    // A starting value of one plant per whole metre: 7.8 m gives 7. The selection below replaces
    // it once a plant's record is read.
    m_nCount = static_cast<unsigned>(std::max(0.0f, RowLength()));
    std::vector<int> listed;
    for (size_t i = 0; i < g_plantCatalog.m_entries.size(); ++i)
        if (m_bAllPlants || g_plantCatalog.m_entries[i].m_bSeasonalPictures) listed.push_back(static_cast<int>(i));
    m_latinPositions = SortedPositions(listed, false);
    m_polishPositions = SortedPositions(listed, true);
    m_pLatin->Clear();
    m_pPolish->Clear();
    // Row i of a list must show entry i of its position vector, as OnPlantSelected turns a row
    // into a position by that index.
    for (int pos : m_latinPositions) m_pLatin->Append(g_plantCatalog.m_entries[static_cast<size_t>(pos)].LatinName());
    for (int pos : m_polishPositions) m_pPolish->Append(g_plantCatalog.m_entries[static_cast<size_t>(pos)].PolishName());
    if (m_latinPositions.empty()) return false;

    // The preset species comes first, then the entry at catalogue position 0, then the top row of
    // the Latin list, so something is selected whenever the list has rows.
    int index = IndexOf(m_latinPositions, g_plantCatalog.FindIndex(m_plant.m_nId));
    if (index < 0) index = IndexOf(m_latinPositions, 0);
    if (index < 0) index = 0;
    m_pLatin->SetSelection(index);
    m_nSeasonal = kSeasonalPictures;
    // SetSelection sends no event, so the handler is called by hand to load the record and select
    // the same plant in the Polish list.
    OnSelchangePlantByFirstName();
    const bool row = !m_bSinglePlacement;
    // Must follow the selection, which has just proposed a count and spacing from the row length.
    if (!row) {
        m_fSpacing = 1.0f;
        m_nCount = 1;
    }
    for (int id : {kCountEdit, kSpacingEdit, kCountLabel, kSpacingLabel, kSpacingUnit})
        if (wxWindow* w = FindWindow(id)) w->Show(row);
    ShowValues();
    Layout();
    return true;
}

void CPlantRowDlg::OnSelchangePlantByFirstName() { OnPlantSelected(false); }

void CPlantRowDlg::OnSelchangePlantBySecondName() { OnPlantSelected(true); }

void CPlantRowDlg::OnPlantSelected(bool fromPolish) {
    wxListBox* chosen = fromPolish ? m_pPolish : m_pLatin;
    wxListBox* other = fromPolish ? m_pLatin : m_pPolish;
    const std::vector<int>& chosenPositions = fromPolish ? m_polishPositions : m_latinPositions;
    const int sel = chosen->GetSelection();
    // No selection is -1; the former plant and its values then stay.
    if (sel < 0 || sel >= static_cast<int>(chosenPositions.size())) return;
    const int position = chosenPositions[static_cast<size_t>(sel)];
    // The other list holds the same positions in another order, so the row is looked up again. No
    // event follows, so the two handlers do not call each other.
    other->SetSelection(IndexOf(fromPolish ? m_latinPositions : m_polishPositions, position));
    PlantRecord record;
    if (!g_plantCatalog.ReadRecordAt(position, record)) return;
    m_plant = record;
    m_strKind = record.m_strKind;
    m_strGroup = record.m_strGroup;

    bool bothEnabled = record.m_bSeasonalPictures != 0;
    // A plant with seasonal pictures starts with them and leaves both buttons enabled; one without
    // them is fixed to the single picture.
    m_nSeasonal = bothEnabled ? kSeasonalPictures : kSingleSeasonPicture;
    bool stored = false;
    // The Polish list keeps a species the project already uses as the project has it.
    if (fromPolish && bothEnabled && m_pDoc && m_pDoc->m_elements.FindSpecies(record.m_nId, stored)) {
        m_nSeasonal = stored ? kSeasonalPictures : kSingleSeasonPicture;
        bothEnabled = false;
    }
    // Where the choice is fixed, only the button that stands for it stays enabled.
    m_pYes->Enable(bothEnabled || m_nSeasonal == kSeasonalPictures);
    m_pNo->Enable(bothEnabled || m_nSeasonal == kSingleSeasonPicture);

    // Choosing a plant replaces a count and spacing typed before; the count follows from the
    // proposed spacing.
    m_fSpacing = plantrow::ProposedSpacing(record.m_strPerSquareMetreFrom, record.m_strPerSquareMetreTo, record.m_fWidth);
    m_nCount = plantrow::CountForSpacing(RowLength(), m_fSpacing);
    ShowValues();
    LoadPlantPreview(m_picture, record);
    m_pFrame->Refresh();
}

void CPlantRowDlg::ShowValues() {
    // ChangeValue sends no text event, unlike SetValue, so showing values does not look like
    // typing.
    m_pCount->ChangeValue(wxString::Format("%u", m_nCount));
    m_pSpacing->ChangeValue(wxString::FromUTF8(text::Format("%g", m_fSpacing)));
    m_pKind->SetLabel(m_strKind);
    m_pGroup->SetLabel(m_strGroup);
    m_pYes->SetValue(m_nSeasonal == kSeasonalPictures);
    m_pNo->SetValue(m_nSeasonal == kSingleSeasonPicture);
}

void CPlantRowDlg::ReadValues() {
    int count = static_cast<int>(m_nCount);
    // Text that does not parse leaves the count as it was. Zero and negative numbers become 0,
    // since a cast of -3 to unsigned would give a huge count.
    if (text::ParseInt(m_pCount->GetValue().utf8_string(), count)) m_nCount = count > 0 ? static_cast<unsigned>(count) : 0;
    text::ParseFloat(m_pSpacing->GetValue().utf8_string(), m_fSpacing);
    if (m_pYes->GetValue()) m_nSeasonal = kSeasonalPictures;
    else if (m_pNo->GetValue()) m_nSeasonal = kSingleSeasonPicture;
}

void CPlantRowDlg::OnKillfocusSpacing() {
    ReadValues();
    // The spacing is corrected first because the count is derived from it; showing both then
    // replaces the typed text.
    m_fSpacing = plantrow::SpacingAfterEdit(m_fSpacing);
    m_nCount = plantrow::CountAfterSpacingEdit(RowLength(), m_fSpacing);
    ShowValues();
}

void CPlantRowDlg::OnKillfocusCount() {
    ReadValues();
    // The reverse of the spacing edit: the count is bounded first, then the spacing is derived
    // from it.
    m_nCount = plantrow::BoundedCount(m_nCount, RowLength());
    m_fSpacing = plantrow::SpacingAfterCountEdit(RowLength(), m_nCount);
    ShowValues();
}

bool CPlantRowDlg::SelectCataloguePosition(int position) {
    const int latin = IndexOf(m_latinPositions, position);
    // Checked before either list is touched, so a failed call changes no selection.
    if (latin < 0) return false;
    m_pLatin->SetSelection(latin);
    m_pPolish->SetSelection(IndexOf(m_polishPositions, position));
    return true;
}

void CPlantRowDlg::OnExpand() {
    CPlantChooserDlg chooser(this);
    chooser.m_bAllPlants = m_bAllPlants ? 1 : 0;
    chooser.m_bOnlyNative = m_nNativeFilter;
    chooser.m_record.m_nId = m_plant.m_nId;
    {
        ui::ModalScope modal;
        // Cancelling, or closing without a plant, leaves the selection and the values as they are.
        // The inner block ends the modal scope before the lists change.
        if (chooser.ShowModal() != wxID_OK || chooser.m_record.m_nId == 0) return;
    }
    SelectCataloguePosition(g_plantCatalog.FindIndex(chooser.m_record.m_nId));
    // The lists' selection decides: a chosen plant the filtered lists do not hold leaves the
    // listed one in force.
    OnSelchangePlantByFirstName();
}

bool CPlantRowDlg::TransferDataFromWindow() {
    // Enter can press OK while an edit still has the focus, so the fields are read and bounded
    // once more. Here neither value is derived from the other.
    ReadValues();
    m_fSpacing = plantrow::SpacingAfterEdit(m_fSpacing);
    m_nCount = plantrow::BoundedCount(m_nCount, RowLength());
    return true;
}
