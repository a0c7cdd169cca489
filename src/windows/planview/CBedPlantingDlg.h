// "Obsadzanie grządki": the modeless planting window of a flower bed. It chooses the species
// (never a tree), the grid's spacing and angle, whether the bed stays without plants, whether
// the species shows seasonal pictures, and the bed's ground pictures for winter and for the
// other seasons. The plan view keeps one window, sets its members, calls FillPlantCombos and
// shows it; OK and Cancel (or closing) call the plan view's replanting, which applies the
// result (PlantBed) and hides the window.
#pragma once

#include "catalogue/PlantRecord.h"
#include "controls/CPicture.h"

#include <wx/dialog.h>

#include <functional>
#include <vector>

class CFlowerBed;
class CPlantPictureFrame;
class CVerdelDoc;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CBedPlantingDlg : public wxDialog {
public:
    enum ControlId {
        kLatinCombo = 1000,
        kSeasonalYes = 1049,
        kTextureList = 1059,
        kKindText = 1069,
        kGroupText = 1070,
        kSpacingEdit = 1090,
        kAngleEdit = 1105,
        kPlantPicture = 1117,
        kPolishCombo = 1121,
        kTexturePicture = 1122,
        kChooseButton = 1123,
        kNoPlantsCheck = 1137,
        kWinterRadio = 1218,
        kSeasonalNo = 1219,
        kOtherSeasonsRadio = 1223,
    };
    enum Result { kResultNone = 0, kResultOk = 1, kResultCancel = 2 };

    // Made hidden; what the first showing of the window would do runs here: the season from
    // the terrain, the ground pictures of the textures' "terrain" folder listed.
    explicit CBedPlantingDlg(wxWindow* parent);
    ~CBedPlantingDlg() override;

    // Fills the species lists and presets the window from the members; returns the catalogue
    // position of the species it selected (0 when the catalogue cannot be read).
    int FillPlantCombos();

    // What OK and Cancel call (the plan view's replanting).
    void SetReplant(std::function<void()> replant) { m_replant = std::move(replant); }

    // The window's result applied to a bed: for a grid bed the angle and spacing; both ground
    // pictures; planted unless "Bez roślin"; the species' seasonal pictures as chosen; then a
    // grid bed is planted again (its old plants go).
    void PlantBed(CFlowerBed& bed);

    bool TransferDataToWindow() override;
    // Refuses a spacing outside 0.1 to 10 m, or an angle that is not a number, with its message.
    bool TransferDataFromWindow() override;

    // The handlers, callable from tests.
    void OnLatinSelected();
    void OnPolishSelected();
    void OnChoosePlant();
    void OnNoPlants();
    void OnTextureSelected();
    void OnSeasonChanged();
    void OnOK();
    void OnCancel();

    wxChoice* LatinCombo() const { return m_pLatin; }
    wxChoice* PolishCombo() const { return m_pPolish; }
    wxListBox* TextureList() const { return m_pTextures; }
    wxTextCtrl* SpacingEdit() const { return m_pSpacing; }
    wxTextCtrl* AngleEdit() const { return m_pAngle; }
    wxCheckBox* NoPlantsCheck() const { return m_pNoPlants; }
    wxRadioButton* SeasonalYes() const { return m_pYes; }
    wxRadioButton* SeasonalNo() const { return m_pNo; }
    wxRadioButton* WinterRadio() const { return m_pWinter; }
    wxRadioButton* OtherSeasonsRadio() const { return m_pOther; }
    wxButton* ChooseButton() const { return m_pChoose; }
    wxButton* OkButton() const { return m_pOk; }
    const CPicture& PlantPicture() const { return m_plantPicture; }
    const CPicture& TexturePicture() const { return m_texturePicture; }

    CPicture m_plantPicture;
    CPicture m_texturePicture;
    int m_bOnlyNative = 0;
    int m_nBedId = -1;  // the bed being planted; -1 when none
    // The bed was just drawn: OK gives it its create step, Cancel takes it away again, whatever
    // tool is current by then.
    bool m_bNewBed = false;
    int m_nResult = kResultNone;
    int m_nPlantingMethod = 28;
    unsigned char m_bAllPlants = 1;  // 0: only species with seasonal pictures
    CVerdelDoc* m_pDoc = nullptr;    // for the species the garden uses already
    wxString m_strGroundTexture = "piasek01.jpg";
    wxString m_strWinterTexture = "snieg.jpg";
    int m_nTextureIndex = 0;
    PlantRecord m_record;  // the chosen species; id 0: none
    wxString m_strKind;
    wxString m_strGroup;
    float m_fSpacing = 0.0f;
    float m_fAngle = 0.0f;
    int m_bNoPlants = 0;
    int m_nSeasonalChoice = 0;  // 0 "Tak", 1 "Nie"
    int m_nSeason = 1;          // 0 "Zima", 1 "Inne": which picture the list edits
    int m_bFilled = 0;

private:
    void BuildControls();
    void OnClose(wxCloseEvent& event);
    // Selection by catalogue position in a species list; false when no item has it.
    static bool SelectByPosition(wxChoice* combo, int position);
    static int PositionOf(const wxChoice* combo);
    // A species chosen in one list: the other list follows, the record is read and shown.
    void OnSpeciesSelected(wxChoice* chosen, wxChoice* other, bool byLatinName);
    // The species of the list's selection: its texts, seasonal offer, spacing and picture.
    void ShowSelectedSpecies(bool byLatinName);
    // The edited season's picture looked up after the current entry, selected and loaded.
    void SelectSeasonTexture();
    void LoadTexturePicture();
    wxString& EditedTexture() { return m_nSeason == 0 ? m_strWinterTexture : m_strGroundTexture; }
    void RefreshPictures();
    // Without plants there is no species, spacing or angle to choose.
    void ApplyNoPlants();

    std::vector<wxString> m_textureNames;
    wxString m_strTextureFolder;
    std::function<void()> m_replant;

    wxChoice* m_pPolish = nullptr;
    wxChoice* m_pLatin = nullptr;
    wxListBox* m_pTextures = nullptr;
    wxTextCtrl* m_pSpacing = nullptr;
    wxTextCtrl* m_pAngle = nullptr;
    wxCheckBox* m_pNoPlants = nullptr;
    wxStaticText* m_pKind = nullptr;
    wxStaticText* m_pGroup = nullptr;
    wxRadioButton* m_pYes = nullptr;
    wxRadioButton* m_pNo = nullptr;
    wxRadioButton* m_pWinter = nullptr;
    wxRadioButton* m_pOther = nullptr;
    wxButton* m_pChoose = nullptr;
    wxButton* m_pOk = nullptr;
    CPlantPictureFrame* m_pPlantFrame = nullptr;
    CPlantPictureFrame* m_pTextureFrame = nullptr;
};
