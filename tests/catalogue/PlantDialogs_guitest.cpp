// The plant dialogs on a display, against the shipped sample catalogue and its previews.
#include "catalogue/CPlantCatalog.h"
#include "catalogue/MonthWords.h"
#include "catalogue/PlantDataSheet.h"
#include "catalogue/PlantVocabulary.h"
#include "plants/CAttributeFilterDlg.h"
#include "plants/CLightFilterDlg.h"
#include "plants/CPlantChooserDlg.h"
#include "plants/CPlantListCtrl.h"
#include "plants/CPlantPropertiesDlg.h"
#include "plants/CPlantPropertiesTarget.h"
#include "plants/CSoilMoistureFilterDlg.h"

#include "app/CVerdelApp.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "../support/DialogAnswer.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// The dialogs read the globals g_plantCatalog and g_strPreviewsFolder, so both are set anew before
// each test and must be in place before a dialog is initialised.
class PlantDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the program's application object links it in, so the toolkit starts with it.
        ASSERT_EQ(wxTheApp, &wxGetApp());
        // SetUp runs before each test, but the handlers stay registered for the whole process, so
        // they are added only once.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
        const wxString folder = wxString::FromUTF8(HORTIVO_SAMPLE_DATA);
        g_strPreviewsFolder = folder + "/Obrazki";
        g_plantCatalog.LoadIndex(folder);
        ASSERT_GT(g_plantCatalog.m_nCount, 0);
    }
    void TearDown() override { g_strPreviewsFolder.clear(); }

    // Gives 0 for a name the catalogue lacks, which is also the id a chooser holds when no plant
    // is chosen.
    static int IdOf(const char* latin) {
        for (const auto& entry : g_plantCatalog.m_entries)
            if (entry.LatinName() == U(latin)) return entry.m_nId;
        return 0;
    }
};

// Collects the first column, the Latin names, from top to bottom, so a comparison also checks the
// order.
std::vector<wxString> Rows(const CPlantListCtrl* list) {
    std::vector<wxString> rows;
    for (long row = 0; row < list->GetItemCount(); ++row) rows.push_back(list->GetItemText(row));
    return rows;
}

// The combo's client data is the criterion number itself stored in a pointer, so it is cast back
// and must not be dereferenced.
int ItemCriterion(const wxChoice* combo, unsigned item) {
    return static_cast<int>(reinterpret_cast<intptr_t>(combo->GetClientData(item)));
}

std::vector<int> Offered(const wxChoice* combo) {
    std::vector<int> offered;
    for (unsigned item = 0; item < combo->GetCount(); ++item) offered.push_back(ItemCriterion(combo, item));
    return offered;
}

// Slots count from 0. The item has to be searched for, because its place in the combo differs from
// the criterion number once other slots have taken some criteria.
void ChooseCriterion(CPlantChooserDlg& dlg, int slot, int criterion) {
    wxChoice* combo = dlg.CriterionCombo(slot);
    for (unsigned item = 0; item < combo->GetCount(); ++item)
        if (ItemCriterion(combo, item) == criterion) {
            combo->SetSelection(item);
            // SetSelection sends no event, so the handler that a user's choice would trigger is
            // called by hand.
            dlg.OnCriterionChanged(slot);
            return;
        }
    ADD_FAILURE() << "slot " << slot << " does not offer criterion " << criterion;
}

using testing_support::Answer;

// A filter as a user answers it: it shows its flags, the user ticks `boxes` and leaves with `answer`.
template <class Filter>
Answer<Filter> Tick(std::initializer_list<int> boxes, int answer = wxID_OK,
                    std::function<void(Filter*)> check = [](Filter*) {}) {
    // The answer runs later, when the dialog opens. An initializer_list does not keep its elements
    // alive until then, so they are copied into a vector that the lambda captures by value.
    std::vector<int> ticked(boxes);
    return Answer<Filter>([ticked, answer, check](Filter* dlg) {
        // The flags go to the boxes first; done after the ticking, this would wipe the ticks out.
        dlg->TransferDataToWindow();
        check(dlg);
        for (int box : ticked) dlg->Box(box)->SetValue(true);
        // Only OK carries the boxes back into the flags, as in a real modal dialog; after Cancel
        // they stay as they were.
        if (answer == wxID_OK) dlg->TransferDataFromWindow();
        return answer;
    });
}

// The search the plant-row dialog opens: light "słoneczne" in slot 3, flowering "maj" in slot 4.
void SearchSunnyMay(CPlantChooserDlg& dlg, bool shown = false) {
    dlg.m_bOnlyNative = 1;
    if (!shown) dlg.InitDialog();  // showing the dialog initialises it
    ChooseCriterion(dlg, 2, kCriterionLight);
    // wxTEST_DIALOG answers the modal filter in place of a user and reports a failure if the
    // expected dialog does not open.
    wxTEST_DIALOG(dlg.OnChooseValues(2), Tick<CLightFilterDlg>({1}));
    ChooseCriterion(dlg, 3, kCriterionFloweringTime);
    wxTEST_DIALOG(dlg.OnChooseValues(3), Tick<CAttributeFilterDlg>({4}));
    dlg.OnSearch();
}

TEST_F(PlantDialogs, SearchForSunnyPlantsFloweringInMay) {
    CPlantChooserDlg dlg(nullptr);
    // Catches message boxes while it lives, so an unexpected one fails the check below instead of
    // waiting for a click.
    ui::MessageCapture messages;
    SearchSunnyMay(dlg);
    EXPECT_TRUE(messages.Calls().empty());
    // Box n stands for level n + 1, which is bit n + 1 of the mask. Box 1 gives 1 << 2 = 4, and
    // box 4, May, gives 1 << 5 = 32.
    EXPECT_EQ(dlg.Search().Mask(kCriterionLight), 4u);
    EXPECT_EQ(dlg.Search().Mask(kCriterionFloweringTime), 32u);
    // Native plants whose light range takes in "słoneczne" and whose flowering takes in May,
    // last in the catalogue first.
    EXPECT_EQ(Rows(dlg.List()), (std::vector<wxString>{L"Fragaria vesca", L"Caltha palustris", L"Iris pseudacorus",
                                                       L"Picea abies", L"Sorbus aucuparia", L"Fagus sylvatica",
                                                       L"Quercus robur"}));

    // The first row is chosen and described, picture included.
    EXPECT_EQ(dlg.m_record.m_nId, IdOf("Fragaria vesca"));
    EXPECT_EQ(dlg.SheetText(), BuildPlantDataSheet(dlg.m_record));
    EXPECT_TRUE(dlg.Picture().IsLoaded());

    // Choosing another row shows that plant; a click on empty space leaves none chosen.
    dlg.List()->SelectRow(4);
    // Rows count from 0, so row 4 is the fifth name in the list above.
    EXPECT_EQ(dlg.m_record.m_nId, IdOf("Sorbus aucuparia"));
    EXPECT_TRUE(dlg.SheetText().StartsWith(U("Rodzaj\t\t\tdrzewiaste\nGrupa roślin\t\tdrzewa liściaste\n")));
    EXPECT_TRUE(dlg.Picture().IsLoaded());
    dlg.List()->ClearSelection();
    EXPECT_EQ(dlg.m_record.m_nId, 0);
}

// On the screen the search dialog shows its list of plants found and the chosen plant's
// picture; the picture is kept in the build tree for doc/screenshots.
TEST_F(PlantDialogs, SearchDialogShowsItsPlantsOnTheScreen) {
    CPlantChooserDlg dlg(nullptr);
    // The picture is taken from the screen's corner, so the dialog has to stand exactly there.
    dlg.Move(0, 0);
    dlg.Show();
    SearchSunnyMay(dlg, true);
    // Thirty rounds of 20 ms give the display about 0.6 s to deliver and carry out the paint
    // events before the screen is copied.
    for (int i = 0; i < 30; ++i) {
        wxYield();
        wxMilliSleep(20);
    }
    dlg.Refresh();
    wxYield();
    ASSERT_TRUE(dlg.Picture().IsLoaded());
    const std::filesystem::path file = std::filesystem::path(HORTIVO_BINARY_DIR) / "plant-search.png";
    // Without a window manager the dialog has no frame: it fills exactly its own rectangle.
    ASSERT_TRUE(testing_support::SaveScreenPicture(file, 0, 0, dlg.GetSize().x, dlg.GetSize().y));
    wxImage shot;
    ASSERT_TRUE(shot.LoadFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG));
    int colourful = 0, dark = 0;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x) {
            const int r = shot.GetRed(x, y), g = shot.GetGreen(x, y), b = shot.GetBlue(x, y);
            // The comparison adds 0 or 1. Grey has equal channels and a spread of 0, while 200,
            // 150, 120 has a spread of 80 and counts as colour.
            colourful += std::max({r, g, b}) - std::min({r, g, b}) > 40;
            // The sum of the channels decides: 60, 60, 60 makes 180 and is dark, 70, 70, 70 makes
            // 210 and is not.
            dark += r + g + b < 200;
        }
    EXPECT_GT(colourful, 500);  // the plant's picture
    EXPECT_GT(dark, 500);       // the list's and the data sheet's texts
    dlg.Hide();
}

TEST_F(PlantDialogs, CriterionSlots) {
    CPlantChooserDlg dlg(nullptr);
    dlg.InitDialog();
    // Criteria 1, 2 and 3 are missing because the other three slots hold them at the start; a
    // criterion can be in one slot only.
    EXPECT_EQ(Offered(dlg.CriterionCombo(0)), (std::vector<int>{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(dlg.CriterionCombo(1)->GetStringSelection(), L"Nazwa polska");
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(dlg.ChooseValuesButton(slot)->IsEnabled());
    EXPECT_EQ(dlg.CriterionText(0)->GetId(), ids::IDC_CRITERION_TEXT1);

    // Text typed for the old criterion must go when the slot changes to one that is chosen from
    // levels, or it would linger in a disabled field.
    dlg.CriterionText(0)->ChangeValue(L"acer");
    ChooseCriterion(dlg, 0, kCriterionKind);
    EXPECT_TRUE(dlg.CriterionText(0)->IsEmpty());
    EXPECT_FALSE(dlg.CriterionText(0)->IsEnabled());
    EXPECT_TRUE(dlg.ChooseValuesButton(0)->IsEnabled());
    // Slot 0 has given up criterion 0 and taken kCriterionKind, so the other slots must gain the
    // first and lose the second, each in its sorted place.
    for (int slot = 1; slot < 4; ++slot) {
        const std::vector<int> offered = Offered(dlg.CriterionCombo(slot));
        EXPECT_EQ(offered.front(), 0) << "slot " << slot;  // "Nazwa łacińska" back, in index order
        EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
        EXPECT_EQ(std::count(offered.begin(), offered.end(), kCriterionKind), 0);
    }

    // Nothing ticked and nothing typed: nothing to look for, and the list keeps its rows.
    for (int slot = 1; slot < 4; ++slot) dlg.CriterionText(slot)->Clear();
    dlg.List()->AppendPlant(L"kept", L"kept", 0);
    {
        // The scope ends this capture before the second one below is made.
        ui::MessageCapture messages;
        dlg.OnSearch();
        EXPECT_TRUE(messages.Saw(L"Brak tekstu..."));
    }
    EXPECT_EQ(dlg.List()->GetItemCount(), 1);

    // Cancel in the filter keeps the criterion's levels; OK changes them.
    wxTEST_DIALOG(dlg.OnChooseValues(0), Tick<CAttributeFilterDlg>({1}));
    // Box 1 is still ticked from the OK before, so accepting boxes 0 and 3 as well would give 2 +
    // 4 + 16 = 22. The mask must stay 4.
    wxTEST_DIALOG(dlg.OnChooseValues(0), Tick<CAttributeFilterDlg>({0, 3}, wxID_CANCEL));
    EXPECT_EQ(dlg.Search().Mask(kCriterionKind), 4u);

    // Back to a text criterion: the edit takes text again, the button goes grey.
    ChooseCriterion(dlg, 0, 9);
    EXPECT_TRUE(dlg.CriterionText(0)->IsEnabled());
    EXPECT_FALSE(dlg.ChooseValuesButton(0)->IsEnabled());

    // A typed name that nothing matches.
    dlg.CriterionText(0)->ChangeValue(L"nic takiego");
    ui::MessageCapture messages;
    dlg.OnSearch();
    EXPECT_TRUE(messages.Saw(U("Nie znaleziono rośliny...")));
}

TEST_F(PlantDialogs, SearchFoldsTypedCapitals) {
    CPlantChooserDlg dlg(nullptr);
    dlg.InitDialog();
    dlg.CriterionText(1)->ChangeValue(U("RÓŻA"));
    dlg.OnSearch();
    EXPECT_EQ(Rows(dlg.List()), (std::vector<wxString>{L"Rhododendron catawbiense", L"Rosa rugosa", L"Rosa canina"}));
    // The folded text is written back to the edit, so the user sees what was really searched for.
    EXPECT_EQ(dlg.CriterionText(1)->GetValue(), U("róża"));
}

TEST_F(PlantDialogs, ChooserStartsWithTheCallersPlant) {
    {
        CPlantChooserDlg dlg(nullptr);
        // The id must be set before InitDialog, which looks the plant up, adds its row and fills
        // the rest of m_record.
        dlg.m_record.m_nId = IdOf("Betula pendula");
        dlg.InitDialog();
        ASSERT_EQ(dlg.List()->GetItemCount(), 1);
        EXPECT_EQ(dlg.List()->GetItemText(0, 1), L"Brzoza brodawkowata");
        EXPECT_EQ(dlg.m_record.m_strLatinName, L"Betula pendula");
        EXPECT_TRUE(dlg.Picture().IsLoaded());
    }
    {
        // A species the catalogue does not hold: no row, and no plant to hand back.
        CPlantChooserDlg dlg(nullptr);
        dlg.m_record.m_nId = 99999;
        dlg.InitDialog();
        EXPECT_EQ(dlg.List()->GetItemCount(), 0);
        EXPECT_EQ(dlg.m_record.m_nId, 0);
    }
}

// Each filter's boxes: their ids, their flags both ways, and the level each flag stands for.
TEST_F(PlantDialogs, FilterDialogsReturnTheTickedLevels) {
    // Ids by position: box n has the same id in whichever filter it appears, and a filter with
    // fewer levels uses just the front of the list.
    const int boxIds[] = {1143, 1192, 1195, 1197, 1200, 1203, 1205, 1207, 1209, 1211, 1213, 1216, 1228, 1162, 1163};
    // Gives a text the catalogue would use for a level. Levels count from 1 and the tables from 0,
    // hence the - 1; the months are taken from index 12 on, so level 5 is entry 16.
    auto levelText = [](int criterion, int level) -> wxString {
        switch (criterion) {
            case kCriterionFloweringTime: return months::kMonthWords[12 + level - 1].word;
            case kCriterionGroup: return vocabulary::kPlantGroupWords[level - 1];
            case kCriterionClimateZone: return vocabulary::kClimateZoneWords[level - 1].word;
            case kCriterionLight: return vocabulary::kLight.texts[level - 1].text;
            case kCriterionMoisture: return vocabulary::kMoisture.texts[level - 1].text;
            case kCriterionSoilStructure: return vocabulary::kSoilStructure.texts[level - 1].text;
            case kCriterionPh: return vocabulary::kPh.texts[level - 1].text;
            default: return vocabulary::kKind.texts[level - 1].text;
        }
    };
    const std::pair<int, const char*> filters[] = {
        {kCriterionFloweringTime, "Czas kwitnienia"}, {kCriterionKind, "Rodzaj"},
        {kCriterionGroup, "Grupa roślin"},            {kCriterionClimateZone, "Strefa klimatyczna"},
        {kCriterionLight, "Oświetlenie"},             {kCriterionMoisture, "Wilgotność podłoża"},
        {kCriterionSoilStructure, "Struktura podłoża"}, {kCriterionPh, "pH"},
    };
    for (const auto& [criterion, title] : filters) {
        std::unique_ptr<CAttributeFilterDlg> dlg = CPlantChooserDlg::MakeFilterDialog(criterion, nullptr);
        EXPECT_EQ(dlg->GetTitle(), U(title));
        const PlantSearchCriterion& c = kPlantSearchCriteria[criterion];
        ASSERT_EQ(dlg->FlagCount(), c.levels) << title;
        for (int flag = 0; flag < dlg->FlagCount(); ++flag) {
            EXPECT_EQ(dlg->Box(flag)->GetId(), boxIds[flag]) << title;
            // All flags are cleared first, so that exactly one box may show a tick.
            dlg->m_nFlags = LevelFlags{};
            dlg->m_nFlags[flag] = 1;
            dlg->TransferDataToWindow();
            for (int box = 0; box < dlg->FlagCount(); ++box) EXPECT_EQ(dlg->Box(box)->GetValue(), box == flag);
            dlg->Box(flag)->SetValue(false);
            // The ticks are read back through a different box from the one shown, so a filter that
            // merely kept its old flags would fail. The last flag wraps round to box 0.
            const int other = (flag + 1) % dlg->FlagCount();
            dlg->Box(other)->SetValue(true);
            dlg->TransferDataFromWindow();
            const AttributeMask mask = MaskFromFlags(dlg->m_nFlags.data(), dlg->FlagCount());
            EXPECT_EQ(mask, AttributeMask(2) << other) << title << " box " << other;
            // This ties a box to the catalogue's wording: the text for its level must parse to a
            // mask that contains the box's bit. Overlap is enough, because a text may stand for
            // more than one level.
            EXPECT_NE(c.parse(levelText(criterion, other + 1)) & mask, 0u) << title << " box " << other;
        }
    }
}

TEST_F(PlantDialogs, MoistureFilterRoundTrip) {
    CPlantChooserDlg dlg(nullptr);
    dlg.InitDialog();
    LevelFlags flags{};
    flags[0] = flags[11] = 1;
    // The flags are set before any slot shows the criterion, so they must survive choosing it and
    // reach the filter's boxes.
    dlg.SetCriterionFlags(kCriterionMoisture, flags);
    ChooseCriterion(dlg, 0, kCriterionMoisture);
    // No box is ticked here and the filter is left with OK, so the flags only travel to the boxes
    // and back: 2 << 0 is 2 and 2 << 11 is 4096.
    wxTEST_DIALOG(dlg.OnChooseValues(0), Tick<CSoilMoistureFilterDlg>({}, wxID_OK, [](CSoilMoistureFilterDlg* f) {
                      EXPECT_TRUE(f->Box(0)->GetValue());
                      EXPECT_EQ(f->Box(0)->GetLabel(), L"skrajnie suche");
                      EXPECT_TRUE(f->Box(11)->GetValue());
                      EXPECT_EQ(f->Box(11)->GetLabel(), U("pod wodą"));
                      EXPECT_FALSE(f->Box(5)->GetValue());
                  }));
    EXPECT_EQ(dlg.Search().Mask(kCriterionMoisture), 2u + 4096u);
}

// Stands in for the placed plants the dialog edits. It keeps the last height set and counts the
// calls, so a test can tell a call with unchanged values from no call.
class FakePlants : public CPlantPropertiesTarget {
public:
    int id = 0;
    bool absolute = false;
    float height = 0;
    int sets = 0;
    int SpeciesId() const override { return id; }
    bool HasAbsoluteHeight() const override { return absolute; }
    float AbsoluteHeight() const override { return height; }
    void SetAbsoluteHeight(bool a, float h) override { absolute = a, height = h, ++sets; }
};

TEST_F(PlantDialogs, PlantProperties) {
    {
        CPlantPropertiesDlg dlg(nullptr);
        dlg.m_nPlantId = IdOf("Acer platanoides");
        dlg.InitDialog();
        EXPECT_EQ(dlg.LatinNameStatic()->GetLabel(), L"Acer platanoides");
        EXPECT_EQ(dlg.PolishNameStatic()->GetLabel(), L"Klon pospolity");
        EXPECT_TRUE(dlg.LatinNameStatic()->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
        EXPECT_TRUE(dlg.SheetText().StartsWith(L"Rodzaj\t\t\tdrzewiaste\n"));
        EXPECT_TRUE(dlg.Picture().IsLoaded());
        EXPECT_FALSE(dlg.HeightEdit()->IsEnabled());

        // Ticking enables the height, unticking disables it, the value stays.
        dlg.HeightEdit()->ChangeValue(L"1.5");
        dlg.AbsoluteHeightCheck()->SetValue(true);
        // SetValue on a check box sends no event either, so the handler has to be called here.
        dlg.OnAbsoluteHeight();
        EXPECT_TRUE(dlg.HeightEdit()->IsEnabled());
        dlg.AbsoluteHeightCheck()->SetValue(false);
        dlg.OnAbsoluteHeight();
        EXPECT_FALSE(dlg.HeightEdit()->IsEnabled());
        EXPECT_EQ(dlg.HeightEdit()->GetValue(), L"1.5");

        // The height must be a number from -2 to 7, ticked or not.
        for (const char* bad : {"7.5", "abc", "-2.1", "1.5m", ""}) {
            ui::MessageCapture messages;
            dlg.HeightEdit()->ChangeValue(bad);
            // Either step may refuse the text, and && stops at the first that does. The box is
            // unticked at this point, so the range applies to a disabled field too.
            EXPECT_FALSE(dlg.Validate() && dlg.TransferDataFromWindow()) << bad;
            EXPECT_TRUE(messages.Saw(U("Wprowadź liczbę od -2 do 7."))) << bad;
        }
        // Both ends of the range are allowed, and blanks around the number are ignored. The last
        // value stays in the dialog and is checked below.
        for (const char* good : {"7", "-2", " 0.25 "}) {
            dlg.HeightEdit()->ChangeValue(good);
            EXPECT_TRUE(dlg.TransferDataFromWindow()) << good;
        }
        EXPECT_FLOAT_EQ(dlg.m_fAbsoluteHeight, 0.25f);
    }
    {
        // A species the catalogue does not hold: the template's texts, no sheet, no picture.
        CPlantPropertiesDlg dlg(nullptr);
        dlg.m_nPlantId = 99999;
        dlg.InitDialog();
        EXPECT_EQ(dlg.LatinNameStatic()->GetLabel(), U("Nazwa łacińska"));
        EXPECT_TRUE(dlg.SheetText().empty());
        EXPECT_FALSE(dlg.Picture().IsLoaded());
        EXPECT_FALSE(dlg.HeightEdit()->IsEnabled());
        // The height is checked even while disabled, so the text the dialog opens with must itself
        // be a valid number, or it could not be closed with OK.
        EXPECT_TRUE(dlg.TransferDataFromWindow());  // OK still works
    }
}

TEST_F(PlantDialogs, PlantPropertiesOnPlacedPlants) {
    FakePlants plants;
    plants.id = IdOf("Picea abies");
    plants.absolute = true;
    plants.height = 3.2f;
    // OK as the dialog opened: the height comes back as it was.
    wxTEST_DIALOG(EXPECT_TRUE(CPlantPropertiesDlg::Edit(nullptr, plants)),
                  Answer<CPlantPropertiesDlg>([](CPlantPropertiesDlg* dlg) {
                      // The answer replaces the modal loop, so the initialisation that showing the
                      // dialog would bring is done by hand.
                      dlg->InitDialog();
                      EXPECT_TRUE(dlg->HeightEdit()->IsEnabled());
                      // The float nearest to 3.2 is not exactly 3.2, so the edit must show it
                      // rounded, without stray digits.
                      EXPECT_EQ(dlg->HeightEdit()->GetValue(), L"3.2");
                      return dlg->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
                  }));
    // OK sets the height once even when nothing was changed.
    EXPECT_EQ(plants.sets, 1);
    EXPECT_TRUE(plants.absolute);
    EXPECT_FLOAT_EQ(plants.height, 3.2f);

    // Cancel sets nothing.
    wxTEST_DIALOG(EXPECT_FALSE(CPlantPropertiesDlg::Edit(nullptr, plants)),
                  wxExpectDismissableModal<CPlantPropertiesDlg>(wxID_CANCEL));
    // The count is still the 1 from the OK above, so Cancel made no call at all.
    EXPECT_EQ(plants.sets, 1);
}

}  // namespace
