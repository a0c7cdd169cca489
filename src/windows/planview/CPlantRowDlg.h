// The plant dialog of the plant tools, titled "Rząd roślin", "Spray" or "Pojedyncza roślina":
// the plant chosen by its Latin or Polish name, with its picture, kind and group, and for a
// row the count and spacing of its plants. "Rozszerz..." opens the plant search.
//
// Use: set the fields, ShowModal; after OK the plant record, the count and the seasonal choice
// are the caller's.
#pragma once

#include "catalogue/PlantRecord.h"
#include "controls/CPicture.h"
#include "elements/CPointF.h"

#include <wx/dialog.h>

#include <vector>

class CPlantPictureFrame;
class CVerdelDoc;
class wxListBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CPlantRowDlg : public wxDialog {
public:
    enum ControlId {
        kCountEdit = 1074,
        kSpacingEdit = 1075,
        kLatinList = 1114,
        kPolishList = 1115,
        kPictureFrame = 1117,
        kCountLabel = 1118,
        kSpacingLabel = 1119,
        kSpacingUnit = 1120,
        kExpand = 1123,
        kKind = 1131,
        kGroup = 1132,
        kSeasonalYes = 1049,
        kSeasonalNo = 1219,
    };
    enum Seasonal { kSeasonalNotSet = -1, kSeasonalPictures = 0, kSingleSeasonPicture = 1 };

    explicit CPlantRowDlg(wxWindow* parent);
    ~CPlantRowDlg() override;

    // Fills the lists first, then shows the dialog.
    int ShowModal() override;
    bool TransferDataFromWindow() override;

    // The fields the caller sets.
    wxString m_strTitle;
    int m_nNativeFilter = 1;
    bool m_bAllPlants = true;
    CVerdelDoc* m_pDoc = nullptr;
    bool m_bSinglePlacement = false;
    CPointF m_rowStart, m_rowEnd;  // plan metres
    // In: the species to preselect (m_nId); out: the chosen plant.
    PlantRecord m_plant;

    // What the dialog shows and hands back.
    unsigned m_nCount = 0;
    float m_fSpacing = 1.0f;
    wxString m_strKind, m_strGroup;
    int m_nSeasonal = kSeasonalNotSet;

    // The row's length in metres.
    float RowLength() const;
    // False when the catalogue lists no plant for the filter (the lists stay empty).
    bool Prepare();

    // The handlers, also for tests.
    void OnSelchangePlantByFirstName();
    void OnSelchangePlantBySecondName();
    void OnKillfocusSpacing();
    void OnKillfocusCount();
    void OnExpand();
    // Selects the plant at a catalogue position in both lists; false when it is not listed.
    bool SelectCataloguePosition(int position);

    wxListBox* LatinList() const { return m_pLatin; }
    wxListBox* PolishList() const { return m_pPolish; }
    wxTextCtrl* CountEdit() const { return m_pCount; }
    wxTextCtrl* SpacingEdit() const { return m_pSpacing; }
    const CPicture& Picture() const { return m_picture; }
    wxRadioButton* SeasonalYes() const { return m_pYes; }

private:
    void BuildControls();
    // `fromPolish`: the Polish list was chosen in (it follows the project's seasonal choice).
    void OnPlantSelected(bool fromPolish);
    void ShowValues();
    void ReadValues();

    // Catalogue positions of the lists' items, in the lists' (sorted) order.
    std::vector<int> m_latinPositions, m_polishPositions;
    CPicture m_picture;
    wxListBox* m_pLatin = nullptr;
    wxListBox* m_pPolish = nullptr;
    CPlantPictureFrame* m_pFrame = nullptr;
    wxStaticText* m_pKind = nullptr;
    wxStaticText* m_pGroup = nullptr;
    wxTextCtrl* m_pCount = nullptr;
    wxTextCtrl* m_pSpacing = nullptr;
    wxRadioButton* m_pYes = nullptr;
    wxRadioButton* m_pNo = nullptr;
};
