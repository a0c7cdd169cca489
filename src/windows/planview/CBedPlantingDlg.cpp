/*
 * Runs the window that plants a flower bed: species, grid, seasonal pictures and ground pictures.
 * The data members hold the state, and the controls are written from them and read back. The owner
 * sets the members and calls FillPlantCombos, which fills both species lists and then goes through
 * the same path as a user's choice: list selection, catalogue record, proposed values, previews.
 * OK reads the fields back, stores the result and runs the replant callback; Cancel and closing
 * store theirs and run it too. PlantBed then carries the members over to a bed.
 */
#include "planview/CBedPlantingDlg.h"

#include "catalogue/CPlantCatalog.h"
#include "controls/CNumEdit.h"
#include "controls/FloatRangeField.h"
#include "controls/OkCancelButtons.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/BedPlantingRules.h"
#include "elements/CFlowerBed.h"
#include "plants/CPlantChooserDlg.h"
#include "plants/CPlantPictureFrame.h"
#include "plants/PlantPicture.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/TextureFolder.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

// The literals hold Polish letters in UTF-8, and a plain conversion to wxString would read them in
// the current locale's encoding.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

const wxSize kPictureSize(160, 120);

}  // namespace

// The controls have to exist before the season and the texture list are set up, and the last call
// writes the member defaults into them. The species lists stay empty until FillPlantCombos runs.
CBedPlantingDlg::CBedPlantingDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, U("Obsadzanie grządki"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
    BuildControls();
    // Season 0 is winter and 1 the other seasons; with no terrain mesh the window starts on 1.
    m_nSeason = g_pTerrainMesh && g_pTerrainMesh->m_bWinter ? 0 : 1;
    m_bFilled = 1;
    bool exists = false;
    m_strTextureFolder = texturefolder::SubfolderPath("terrain", &exists);
    if (exists) texturefolder::ListPictures(m_strTextureFolder, m_textureNames);
    for (const wxString& name : m_textureNames) m_pTextures->Append(name);
    // Without pictures there is nothing to choose: the bed keeps the names it has.
    m_pTextures->Enable(!m_textureNames.empty());
    TransferDataToWindow();
}

CBedPlantingDlg::~CBedPlantingDlg() = default;

// Creates the controls first and binds the handlers last. The controls inside a group are children
// of its static box, not of the dialog, as wxStaticBoxSizer expects.
void CBedPlantingDlg::BuildControls() {
    auto* species = new wxStaticBoxSizer(wxVERTICAL, this, U("Gatunek"));
    wxWindow* box = species->GetStaticBox();
    auto* names = new wxFlexGridSizer(2, wxSize(6, 4));
    names->AddGrowableCol(1);
    names->Add(new wxStaticText(box, wxID_ANY, U("Nazwa polska")), 0, wxALIGN_CENTER_VERTICAL);
    m_pPolish = new wxChoice(box, kPolishCombo, wxDefaultPosition, wxSize(240, -1));
    names->Add(m_pPolish, 1, wxEXPAND);
    names->Add(new wxStaticText(box, wxID_ANY, U("Nazwa łacińska")), 0, wxALIGN_CENTER_VERTICAL);
    m_pLatin = new wxChoice(box, kLatinCombo, wxDefaultPosition, wxSize(240, -1));
    names->Add(m_pLatin, 1, wxEXPAND);
    names->Add(new wxStaticText(box, wxID_ANY, U("Rodzaj:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pKind = new wxStaticText(box, kKindText, wxString());
    names->Add(m_pKind, 1, wxEXPAND);
    names->Add(new wxStaticText(box, wxID_ANY, U("Grupa roślin:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pGroup = new wxStaticText(box, kGroupText, wxString());
    names->Add(m_pGroup, 1, wxEXPAND);
    species->Add(names, 0, wxEXPAND | wxALL, 4);
    auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
    // The frame gets its picture once, here. Later loads change the member and then call
    // RefreshPictures.
    m_pPlantFrame = new CPlantPictureFrame(box, kPlantPicture, m_plantPicture, kPictureSize);
    pictureRow->Add(m_pPlantFrame, 0, wxRIGHT, 6);
    auto* side = new wxBoxSizer(wxVERTICAL);
    m_pChoose = new wxButton(box, kChooseButton, U("Rozszerz..."));
    side->Add(m_pChoose, 0, wxBOTTOM, 6);
    m_pNoPlants = new wxCheckBox(box, kNoPlantsCheck, U("Bez roślin"));
    side->Add(m_pNoPlants, 0, wxBOTTOM, 6);
    auto* seasonal = new wxStaticBoxSizer(wxVERTICAL, box, U("Tekstury pór roku"));
    // wxRB_GROUP starts a new radio group and the next button joins it, so this pair and the
    // season pair below switch independently.
    m_pYes = new wxRadioButton(seasonal->GetStaticBox(), kSeasonalYes, U("Tak"), wxDefaultPosition, wxDefaultSize,
                               wxRB_GROUP);
    m_pNo = new wxRadioButton(seasonal->GetStaticBox(), kSeasonalNo, U("Nie"));
    seasonal->Add(m_pYes, 0, wxALL, 2);
    seasonal->Add(m_pNo, 0, wxALL, 2);
    side->Add(seasonal, 0, wxEXPAND);
    pictureRow->Add(side, 1);
    species->Add(pictureRow, 0, wxEXPAND | wxALL, 4);

    auto* grid = new wxStaticBoxSizer(wxVERTICAL, this, U("Siatka sadzenia"));
    auto* gridFields = new wxFlexGridSizer(3, wxSize(6, 4));
    gridFields->Add(new wxStaticText(grid->GetStaticBox(), wxID_ANY, U("Rozstaw")), 0, wxALIGN_CENTER_VERTICAL);
    m_pSpacing = new CNumEdit(grid->GetStaticBox(), kSpacingEdit);
    gridFields->Add(m_pSpacing);
    gridFields->Add(new wxStaticText(grid->GetStaticBox(), wxID_ANY, "m"), 0, wxALIGN_CENTER_VERTICAL);
    gridFields->Add(new wxStaticText(grid->GetStaticBox(), wxID_ANY, U("Kąt siatki")), 0, wxALIGN_CENTER_VERTICAL);
    m_pAngle = new CNumEdit(grid->GetStaticBox(), kAngleEdit);
    gridFields->Add(m_pAngle);
    gridFields->Add(new wxStaticText(grid->GetStaticBox(), wxID_ANY, U("°")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(gridFields, 0, wxALL, 4);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(species, 0, wxEXPAND | wxBOTTOM, 6);
    left->Add(grid, 0, wxEXPAND);

    auto* ground = new wxStaticBoxSizer(wxVERTICAL, this, U("Podłoże grządki"));
    wxWindow* groundBox = ground->GetStaticBox();
    auto* seasons = new wxBoxSizer(wxHORIZONTAL);
    m_pWinter = new wxRadioButton(groundBox, kWinterRadio, U("Zima"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pOther = new wxRadioButton(groundBox, kOtherSeasonsRadio, U("Inne"));
    seasons->Add(m_pWinter, 0, wxRIGHT, 10);
    seasons->Add(m_pOther);
    ground->Add(seasons, 0, wxALL, 4);
    m_pTextures = new wxListBox(groundBox, kTextureList, wxDefaultPosition, wxSize(160, 140));
    ground->Add(m_pTextures, 1, wxEXPAND | wxALL, 4);
    m_pTextureFrame = new CPlantPictureFrame(groundBox, kTexturePicture, m_texturePicture, kPictureSize);
    ground->Add(m_pTextureFrame, 0, wxALL, 4);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(left, 0, wxEXPAND | wxRIGHT, 8);
    columns->Add(ground, 0, wxEXPAND);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, 1, wxEXPAND | wxALL, 8);
    top->Add(MakeOkCancelButtons(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    // The OK button is made by the shared helper, so it can be looked up by id only after the row
    // above has been added. ApplyNoPlants and ShowSelectedSpecies enable and disable it through
    // this pointer.
    m_pOk = static_cast<wxButton*>(FindWindow(wxID_OK));
    SetSizerAndFit(top);

    m_pLatin->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnLatinSelected(); });
    m_pPolish->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPolishSelected(); });
    m_pChoose->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnChoosePlant(); });
    m_pNoPlants->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnNoPlants(); });
    m_pTextures->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnTextureSelected(); });
    m_pWinter->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSeasonChanged(); });
    m_pOther->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSeasonChanged(); });
    // This handler does not skip the event, so wxDialog's own OK handling, which would end the
    // dialog, does not run. The window is modeless and the replant callback decides what happens
    // to it.
    m_pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CBedPlantingDlg::OnClose, this);
}

// --- data exchange ---------------------------------------------------------------------------

bool CBedPlantingDlg::TransferDataToWindow() {
    m_pSpacing->ChangeValue(floatfield::Show(m_fSpacing, 6));
    m_pAngle->ChangeValue(floatfield::Show(m_fAngle, 6));
    m_pNoPlants->SetValue(m_bNoPlants != 0);
    m_pKind->SetLabel(m_strKind);
    m_pGroup->SetLabel(m_strGroup);
    m_pYes->SetValue(m_nSeasonalChoice == 0);
    m_pNo->SetValue(m_nSeasonalChoice == 1);
    m_pWinter->SetValue(m_nSeason == 0);
    m_pOther->SetValue(m_nSeason == 1);
    return true;
}

// Both numbers are read into locals and stored only once both are accepted. With a spacing of 2
// and an angle of "abc" the call returns false and m_fSpacing keeps its earlier value.
bool CBedPlantingDlg::TransferDataFromWindow() {
    float spacing = m_fSpacing;
    if (!floatfield::Read(m_pSpacing->GetValue(), CFlowerBed::kMinSpacing, CFlowerBed::kMaxSpacing, spacing)) {
        ui::ShowMessage(floatfield::RangeMessage(CFlowerBed::kMinSpacing, CFlowerBed::kMaxSpacing), wxString(),
                        wxOK | wxICON_EXCLAMATION, this);
        m_pSpacing->SetFocus();
        m_pSpacing->SelectAll();
        return false;
    }
    float angle = m_fAngle;
    // The limits are so wide that in practice only text that is no number fails, hence the number
    // message instead of a range message.
    if (!floatfield::Read(m_pAngle->GetValue(), -1e9, 1e9, angle)) {
        ui::ShowMessage(floatfield::NumberMessage(), wxString(), wxOK | wxICON_EXCLAMATION, this);
        m_pAngle->SetFocus();
        m_pAngle->SelectAll();
        return false;
    }
    m_fSpacing = spacing;
    m_fAngle = angle;
    m_bNoPlants = m_pNoPlants->GetValue() ? 1 : 0;
    m_nSeasonalChoice = m_pYes->GetValue() ? 0 : 1;
    m_nSeason = m_pWinter->GetValue() ? 0 : 1;
    return true;
}

// --- filling ---------------------------------------------------------------------------------

bool CBedPlantingDlg::SelectByPosition(wxChoice* combo, int position) {
    // Each item carries its catalogue position as client data, because left-out species make list
    // index and position differ. If catalogue entry 1 is left out, the item at index 1 carries
    // position 2.
    for (unsigned i = 0; i < combo->GetCount(); ++i) {
        if (static_cast<int>(wxPtrToUInt(combo->GetClientData(i))) == position) {
            combo->SetSelection(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Gives the catalogue position of the selected item, or -1 when nothing is selected; callers test
// for a negative value.
int CBedPlantingDlg::PositionOf(const wxChoice* combo) {
    const int selection = combo->GetSelection();
    if (selection == wxNOT_FOUND) return -1;
    return static_cast<int>(wxPtrToUInt(combo->GetClientData(static_cast<unsigned>(selection))));
}

int CBedPlantingDlg::FillPlantCombos() {
    wxBusyCursor busy;
    // The loop below reads every record into m_record, so the id of the preset species has to be
    // saved before it starts.
    const int remembered = m_record.m_nId;
    m_pLatin->Clear();
    m_pPolish->Clear();
    int noted = -1;
    for (int i = 0; i < g_plantCatalog.m_nCount; ++i) {
        if (!g_plantCatalog.ReadRecordAt(i, m_record)) return 0;
        const PlantCatalogEntry& entry = g_plantCatalog.m_entries[static_cast<size_t>(i)];
        if (bedplanting::LeavesOut(m_record.m_strKind, entry.m_bSeasonalPictures, m_bAllPlants)) continue;
        // Both lists get the same position for the same species, which is what lets one list
        // follow the other.
        m_pLatin->Append(entry.LatinName(), wxUIntToPtr(static_cast<unsigned>(i)));
        m_pPolish->Append(entry.PolishName(), wxUIntToPtr(static_cast<unsigned>(i)));
        if (m_record.m_nId == remembered) noted = i;
    }
    bool found = noted >= 0 && SelectByPosition(m_pLatin, noted);
    // Without a remembered species the record still holds the catalogue's last one, which is
    // then preselected.
    g_plantCatalog.ReadRecordById(remembered, m_record);
    // The Latin name, compared without regard to case, has the last word: its first match replaces
    // the selection made by position. If neither way finds a species, the first item is selected.
    for (unsigned i = 0; i < m_pLatin->GetCount(); ++i) {
        if (m_pLatin->GetString(i).IsSameAs(m_record.m_strLatinName, false)) {
            m_pLatin->SetSelection(static_cast<int>(i));
            found = true;
            break;
        }
    }
    if (!found && m_pLatin->GetCount() > 0) m_pLatin->SetSelection(0);

    // Showing the species replaces m_fSpacing with the proposed one, so the preset is put back
    // afterwards. A bed set to 0.5 m keeps 0.5, while 0 means no preset and lets the proposal
    // stand.
    const float kept = m_fSpacing;
    m_nSeasonalChoice = 0;
    // SetSelection sends no event, so the handler is called directly to bring the Polish list, the
    // record and the previews into line.
    OnLatinSelected();
    if (kept != 0.0f) m_fSpacing = kept;

    SelectSeasonTexture();

    ApplyNoPlants();
    // Single planting uses neither angle nor spacing. This has to follow ApplyNoPlants, which
    // would enable both fields again.
    if (m_nPlantingMethod == CFlowerBed::kSinglePlanting) {
        m_pAngle->Enable(false);
        m_pSpacing->Enable(false);
    }
    m_bFilled = 1;
    // Needed a second time, since the handler above wrote the proposed spacing into the field
    // before the preset was restored.
    TransferDataToWindow();
    return PositionOf(m_pLatin) < 0 ? 0 : PositionOf(m_pLatin);
}

// Brings list, index and preview in line with the picture name of the season being edited. It may
// change that name: one that is not in the folder's list is replaced by the first picture. With no
// pictures listed, nothing changes.
void CBedPlantingDlg::SelectSeasonTexture() {
    if (m_textureNames.empty()) return;
    int index = texturefolder::FindEntryAfter(m_textureNames, EditedTexture(), m_nTextureIndex);
    if (index < 0) {
        // The shown picture and the bed's picture must not disagree: the first one is taken.
        index = 0;
        EditedTexture() = m_textureNames.front();
    }
    m_nTextureIndex = index;
    m_pTextures->SetSelection(index);
    LoadTexturePicture();
}

// The old picture is freed first, so an index outside the list leaves the preview empty instead of
// showing the previous picture.
void CBedPlantingDlg::LoadTexturePicture() {
    m_texturePicture.Free();
    if (m_nTextureIndex >= 0 && static_cast<size_t>(m_nTextureIndex) < m_textureNames.size())
        m_texturePicture.Load(texturefolder::PicturePath(m_strTextureFolder, m_textureNames[m_nTextureIndex]));
    RefreshPictures();
}

void CBedPlantingDlg::RefreshPictures() {
    m_pPlantFrame->Refresh();
    m_pTextureFrame->Refresh();
}

// --- handlers --------------------------------------------------------------------------------

void CBedPlantingDlg::ShowSelectedSpecies(bool byLatinName) {
    m_strKind = m_record.m_strKind;
    m_strGroup = m_record.m_strGroup;
    // Stands in for the garden's elements when no document is set.
    CElementList none;
    const bedplanting::SeasonalOffer offer = bedplanting::SeasonalChoice(m_record, m_pDoc ? m_pDoc->m_elements : none);
    m_nSeasonalChoice = offer.choice;
    m_pYes->Enable(offer.yesEnabled);
    m_pNo->Enable(offer.noEnabled);
    const bedplanting::SpacingProposal proposal = bedplanting::DefaultBedSpacing(m_record, byLatinName);
    m_fSpacing = proposal.spacing;
    // A negative editState leaves the spacing field enabled or disabled as it was; 1 enables it
    // and other values disable it.
    if (proposal.editState >= 0) m_pSpacing->Enable(proposal.editState == 1);
    TransferDataToWindow();
    LoadPlantPreview(m_plantPicture, m_record);
    RefreshPictures();
    m_pOk->Enable(true);
}

void CBedPlantingDlg::OnLatinSelected() { OnSpeciesSelected(m_pLatin, m_pPolish, true); }

void CBedPlantingDlg::OnPolishSelected() { OnSpeciesSelected(m_pPolish, m_pLatin, false); }

// Shared by both lists; byLatinName is passed on to the spacing proposal. If nothing is selected
// or the record cannot be read, the texts and previews stay as they were.
void CBedPlantingDlg::OnSpeciesSelected(wxChoice* chosen, wxChoice* other, bool byLatinName) {
    const int position = PositionOf(chosen);
    if (position < 0) return;
    SelectByPosition(other, position);
    if (!g_plantCatalog.ReadRecordAt(position, m_record)) return;
    ShowSelectedSpecies(byLatinName);
}

void CBedPlantingDlg::OnChoosePlant() {
    CPlantChooserDlg chooser(this);
    chooser.m_record.m_nId = m_record.m_nId;
    chooser.m_bOnlyNative = m_bOnlyNative;
    chooser.m_bExcludeTrees = 1;
    chooser.m_bAllPlants = m_bAllPlants;
    // An accepted chooser with id 0 counts as no choice and leaves the current species alone.
    if (chooser.ShowModal() != wxID_OK || chooser.m_record.m_nId == 0) return;
    m_record = chooser.m_record;
    const int position = g_plantCatalog.FindIndex(m_record.m_nId);
    // The lists are set before OnLatinSelected, which starts from the Latin list's selection and
    // reads the record again from there.
    SelectByPosition(m_pPolish, position);
    SelectByPosition(m_pLatin, position);
    OnLatinSelected();
}

void CBedPlantingDlg::OnNoPlants() {
    // The member is updated first because ApplyNoPlants reads it, not the check box.
    m_bNoPlants = m_pNoPlants->GetValue() ? 1 : 0;
    ApplyNoPlants();
}

void CBedPlantingDlg::ApplyNoPlants() {
    const bool plants = m_bNoPlants == 0;
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pLatin, m_pPolish, m_pSpacing, m_pAngle, m_pChoose})
        control->Enable(plants);
    // A bed without plants can be accepted with no species; otherwise OK needs a record whose id
    // is not 0.
    m_pOk->Enable(!plants || m_record.m_nId != 0);
}

// The choice goes straight into the edited season's picture name, so switching between winter and
// the other seasons keeps both choices.
void CBedPlantingDlg::OnTextureSelected() {
    const int selection = m_pTextures->GetSelection();
    if (selection == wxNOT_FOUND || static_cast<size_t>(selection) >= m_textureNames.size()) return;
    m_nTextureIndex = selection;
    EditedTexture() = m_textureNames[static_cast<size_t>(selection)];
    LoadTexturePicture();
}

void CBedPlantingDlg::OnSeasonChanged() {
    wxBusyCursor busy;
    // m_nSeason has to change before the lookup, since EditedTexture picks the winter or the other
    // name by it.
    m_nSeason = m_pWinter->GetValue() ? 0 : 1;
    SelectSeasonTexture();
    TransferDataToWindow();
}

// Refused input ends here, with neither a result nor a callback. The result is stored before the
// callback because the callback takes no argument.
void CBedPlantingDlg::OnOK() {
    if (!TransferDataFromWindow()) return;
    m_nResult = kResultOk;
    if (m_replant) m_replant();
}

void CBedPlantingDlg::OnCancel() {
    m_nResult = kResultCancel;
    if (m_replant) m_replant();
}

// The close event is not skipped, so closing counts as Cancel and does not destroy the window,
// which can be shown again.
void CBedPlantingDlg::OnClose(wxCloseEvent&) { OnCancel(); }

// --- the result ------------------------------------------------------------------------------

void CBedPlantingDlg::PlantBed(CFlowerBed& bed) {
    const bool grid = bed.m_nPlantingMethod == CFlowerBed::kGridPlanting;
    if (grid) {
        bed.m_fGridAngle = m_fAngle;
        bed.m_fSpacing = m_fSpacing;
    }
    bed.m_strWinterTexture = m_strWinterTexture;
    bed.m_strGroundTexture = m_strGroundTexture;
    // The choice counts the other way round from the flag: 0, "Tak", becomes 1, and 1, "Nie",
    // becomes 0. It is set before PlantGrid, which receives this record.
    m_record.m_bSeasonalPictures = m_nSeasonalChoice == 0 ? 1 : 0;
    bed.m_nPlanted = m_bNoPlants ? 0 : 1;
    if (m_pDoc) bed.SetDocument(m_pDoc);
    if (!grid) return;
    // The old plants go first, so planting the same bed again does not add a second set on top of
    // them.
    bed.DeleteAllPlants();
    bed.PlantGrid(m_record);
}
