// The rules of the scene settings dialogs that need no window: the month dial, the sky list,
// the texture folders, the growth percentage and the season a month shows.
#include "../support/FakeElement.h"
#include "../support/TestSupport.h"
#include "controls/IntRangeField.h"
#include "document/CSkyTextures.h"
#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "resources/Folders.h"
#include "scene3d/TextureFolder.h"
#include "view3d/CGrowthSimulationDlg.h"
#include "view3d/CSkyTextureDlg.h"
#include "view3d/SeasonDial.h"
#include "view3d/SeasonPreview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// Each month owns five positions, 1 to 60 in all, so the cases sit on the borders: 35 is the last
// position of July and 36 the first of August. The label ids do not run in month order by a fixed
// step, so they are checked one by one.
TEST(SeasonDial, PositionsAndMonths) {
    struct Case {
        int position, month, labelId;
    };
    const Case cases[] = {{1, 1, 1157}, {5, 1, 1157}, {6, 2, 1168}, {15, 3, 1169}, {16, 4, 1188},
                          {35, 7, 1175}, {36, 8, 1177}, {46, 10, 1181}, {60, 12, 1185}};
    for (const Case& c : cases) {
        EXPECT_EQ(seasondial::MonthFromPosition(c.position), c.month) << c.position;
        EXPECT_EQ(seasondial::LabelIdForPosition(c.position), c.labelId) << c.position;
    }
    // Outside the dial no label is marked.
    EXPECT_EQ(seasondial::LabelIdForPosition(0), 0);
    EXPECT_EQ(seasondial::LabelIdForPosition(61), 0);
    // A month turned back into a position gives the last of its five, 7 * 5 = 35, not the middle
    // one that a label click gives.
    EXPECT_EQ(seasondial::PositionFromMonth(7), 35);
}

// The middle of month m is 5 * m - 2, so July lies at 33. The loop also ties each table entry to
// its month in both directions, from id to month and from month to name.
TEST(SeasonDial, LabelsPutTheDialInTheMiddleOfTheirMonth) {
    const int positions[12] = {3, 8, 13, 18, 23, 28, 33, 38, 43, 48, 53, 58};
    const char* names[12] = {"Styczeń", "Luty",   "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                             "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    for (int m = 1; m <= 12; ++m) {
        const int id = seasondial::kMonthLabels[m - 1].id;
        EXPECT_EQ(seasondial::MonthOfLabel(id), m);
        EXPECT_EQ(seasondial::LabelPosition(m), positions[m - 1]);
        EXPECT_EQ(seasondial::MonthName(m), wxString::FromUTF8(names[m - 1]));
    }
    // An id that belongs to no month gives 0, which cannot be mistaken for a month because those
    // start at 1.
    EXPECT_EQ(seasondial::MonthOfLabel(1166), 0);
}

// A preview is due when the two positions fall in different quarters, whatever the distance
// between them. From 35 to 45 is July to September, still one quarter, while the single step from
// 15 to 16 crosses from March to April. From 60 to 1 the dial wraps from December to January,
// which counts as a change too.
TEST(SeasonDial, PreviewOnlyWhenTheQuarterChanges) {
    struct Case {
        int last, now;
        bool due;
    };
    const Case cases[] = {{35, 36, false}, {35, 46, true}, {35, 45, false}, {15, 16, true},
                          {3, 3, false},   {1, 15, false}, {60, 1, true},   {46, 60, false}};
    for (const Case& c : cases) EXPECT_EQ(seasondial::PreviewDue(c.last, c.now), c.due) << c.last << " " << c.now;
}

// A sky id is the list index plus 40, so the 19 names cover 40 to 58. The ids on either side give
// -1, which a caller has to check before indexing kSkyNames.
TEST(SkyList, IdsAndNames) {
    EXPECT_EQ(CSkyTextureDlg::IndexFromSkyId(54), 14);
    EXPECT_STREQ(CSkyTextureDlg::kSkyNames[14], "Dzień");
    EXPECT_EQ(CSkyTextureDlg::IndexFromSkyId(40), 0);
    EXPECT_STREQ(CSkyTextureDlg::kSkyNames[0], "Słoneczne");
    EXPECT_EQ(CSkyTextureDlg::IndexFromSkyId(58), 18);
    EXPECT_STREQ(CSkyTextureDlg::kSkyNames[18], "Pochmurne04");
    EXPECT_EQ(CSkyTextureDlg::IndexFromSkyId(39), -1);
    EXPECT_EQ(CSkyTextureDlg::IndexFromSkyId(59), -1);
}

// A plain byte order would put "Beton.jpg" before "a b.bmp", since capitals sort first. The two
// grass names show that the extension takes part in the order: the dot sorts before the digit, so
// trawa.jpg precedes trawa01.jpg.
TEST(TextureFolder, ListsFilesSortedIgnoringCaseWithoutFolders) {
    testing_support::TempDir dir;
    for (const char* name : {"ziemia.jpg", "Beton.jpg", "trawa01.jpg", "trawa.jpg", "a b.bmp"}) dir.Write(name, "x");
    std::filesystem::create_directories(dir / "stare");
    std::vector<wxString> names;
    ASSERT_TRUE(texturefolder::ListPictures(wxString::FromUTF8(dir.Path().string()), names));
    EXPECT_EQ(names, (std::vector<wxString>{"a b.bmp", "Beton.jpg", "trawa.jpg", "trawa01.jpg", "ziemia.jpg"}));

    // The vector still holds the five names from the first call, so this also shows that a failed
    // listing empties it and leaves no stale entries.
    EXPECT_FALSE(texturefolder::ListPictures(wxString::FromUTF8((dir / "brak").string()), names));
    EXPECT_TRUE(names.empty());
}

// A name that is not in the list gives entry 0, the same result as a match on the first entry, so
// the index alone does not tell whether the name was found. "trawa" and "kora.jpg" are only
// beginnings of listed names and must not match.
TEST(TextureFolder, FindsTheWholeNameIgnoringCase) {
    const std::vector<wxString> names = {"Beton.jpg", "kora.jpg.bak", "trawa.jpg", "trawa01.jpg", "ziemia.jpg"};
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {{"trawa01.jpg", 3}, {"TRAWA01.JPG", 3}, {"ziemia.jpg", 4}, {"beton.JPG", 0},
                          {"trawa", 0},       {"kora.jpg", 0},    {"kora.jpg.bak", 1}, {"brak.jpg", 0},
                          {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(texturefolder::FindEntry(names, c.name), c.index) << c.name;
    // Even an empty list gives 0, so a caller must check the list's size before using the index.
    EXPECT_EQ(texturefolder::FindEntry({}, "trawa.jpg"), 0);
}

// The search starts behind the given entry, wraps to the top and looks at that entry last:
// trawa.jpg after 1 comes back to 1. Unlike FindEntry it reports a missing name as -1. A start of
// -1 or one past the end, such as 99, searches from the top.
TEST(TextureFolder, SearchesAfterAnEntryRoundToTheTop) {
    const std::vector<wxString> names = {"Beton.jpg", "trawa.jpg", "trawa.jpg.bak", "trawa01.jpg", "ziemia.jpg"};
    struct Case {
        const char* name;
        int after, index;
    };
    const Case cases[] = {{"trawa.jpg", -1, 1},  {"trawa01.jpg", 1, 3}, {"trawa.jpg", 1, 1}, {"TRAWA.JPG", 4, 1},
                          {"beton.jpg", 0, 0},   {"ziemia.jpg", 4, 4},  {"brak.jpg", 1, -1}, {"trawa", 1, -1},
                          {"trawa.jpg", 99, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(texturefolder::FindEntryAfter(names, c.name, c.after), c.index) << c.name << " after " << c.after;
    EXPECT_EQ(texturefolder::FindEntryAfter({}, "trawa.jpg", 0), -1);
}

TEST(TextureFolder, SubfoldersAreFoundIgnoringCase) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "Landscapes");
    // The textures folder is a global that other tests read, so it is saved here and put back at
    // the end.
    const wxString saved = g_strTexturesFolder;
    g_strTexturesFolder = wxString::FromUTF8(dir.Path().string());
    bool exists = false;
    // The request is in lower case but the result carries the spelling on disk, which matters on
    // file systems that tell case apart.
    EXPECT_EQ(texturefolder::SubfolderPath("\\landscapes", &exists), wxString::FromUTF8((dir / "Landscapes").string()));
    EXPECT_TRUE(exists);
    const wxString missing = texturefolder::SubfolderPath("\\photos", &exists);
    EXPECT_FALSE(exists);
    // For a missing folder the path is still built, in the spelling asked for, because the message
    // to the user names it.
    EXPECT_EQ(missing, wxString::FromUTF8((dir / "photos").string()));
    EXPECT_EQ(texturefolder::MissingFolderMessage(missing), missing + "   nie znaleziono!!!");
    g_strTexturesFolder = saved;
}

// Both ends are included, so steps of five give 100 / 5 + 1 = 21 stages.
TEST(GrowthPercentage, AnimationRunsFromZeroToHundredInFives) {
    const std::vector<int> steps = CGrowthSimulationDlg::AnimationSteps();
    ASSERT_EQ(steps.size(), 21u);
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(steps[1], 5);
    EXPECT_EQ(steps.back(), 100);
}

TEST(GrowthPercentage, FieldTakesWholeNumbersFromOneToHundred) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {{"1", true, 1},    {"100", true, 100}, {" 55 ", true, 55}, {"0", false, 7},
                          {"101", false, 7}, {"-5", false, 7},   {"50x", false, 7},  {"", false, 7},
                          {"4.5", false, 7}, {"+9", true, 9}};
    for (const Case& c : cases) {
        // Starts at 7, a value no accepted case yields, so a refused text can be seen to leave the
        // caller's number untouched.
        int value = 7;
        EXPECT_EQ(intfield::Read(c.text, 1, 100, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(intfield::RangeMessage(1, 100), wxString::FromUTF8("Wprowadź liczbę całkowitą z zakresu od 1 do 100."));
}

// The scenery a month change reaches, installed for one test.
class RecordingSky : public CSkyTextures {
public:
    void SetTextures(int, int) override {}
    void SetGroundTexture(const wxString& name) override { grounds.push_back(name); }
    std::vector<wxString> grounds;
};

class CountingDoc : public CVerdelDoc {
public:
    // Only counts, so the test can tell how often a month change asks for the costly rebuild
    // without building any terrain texture.
    void RebuildTerrainTexture() override { ++rebuilds; }
    int rebuilds = 0;
};

TEST(SeasonShown, AMonthSwitchesGroundAndWaterOnlyAcrossTheHalvesOfTheYear) {
    CountingDoc doc;
    CTerrainTextures terrain;
    RecordingSky sky;
    // ShowMonth reaches the terrain and the sky through these globals, so both must point at the
    // test's objects before the first call.
    g_pTerrainMesh = &terrain;
    g_pSkyDome = &sky;
    testing_support::ElementLog log;
    doc.m_elements.AddTail(new testing_support::FakeElement(kKindObject, kTypePlant, 0, 0, &log));
    std::vector<bool> water;
    const auto switchWater = [&](bool winter) { water.push_back(winter); };

    // True means that some element takes the month's pictures, here the one plant.
    EXPECT_TRUE(season::ShowMonth(doc, 8, nullptr, switchWater));  // summer already
    EXPECT_EQ(doc.m_nMonth, 8);
    EXPECT_TRUE(water.empty());
    EXPECT_EQ(doc.rebuilds, 0);

    season::ShowMonth(doc, 1, nullptr, switchWater);
    EXPECT_TRUE(terrain.m_bWinter);
    EXPECT_EQ(water, std::vector<bool>{true});
    EXPECT_EQ(sky.grounds, std::vector<wxString>{"snieg.jpg"});
    EXPECT_EQ(doc.rebuilds, 1);

    // March keeps the winter state, so the ground, water and rebuild counts below grow only
    // through the April call.
    season::ShowMonth(doc, 3, nullptr, switchWater);  // still winter
    season::ShowMonth(doc, 4, nullptr, switchWater);
    EXPECT_FALSE(terrain.m_bWinter);
    EXPECT_EQ(water, (std::vector<bool>{true, false}));
    EXPECT_EQ(sky.grounds, (std::vector<wxString>{"snieg.jpg", "ziemia.jpg"}));
    EXPECT_EQ(doc.rebuilds, 2);
    // The plant is told of every month, also when the half of the year stays the same: August,
    // January, March and April make four.
    EXPECT_EQ(log.seasons, 4);
    EXPECT_EQ(doc.m_nMonth, 4);

    // Without plants or beds nothing takes the month's pictures.
    doc.m_elements.RemoveAll();
    // The ground still changes to winter although the result is false, and an empty water callback
    // is accepted during that switch.
    EXPECT_FALSE(season::ShowMonth(doc, 12, nullptr, {}));
    EXPECT_TRUE(terrain.m_bWinter);
    // The terrain and sky are locals of this test, so the globals must be cleared before they go
    // out of scope.
    g_pTerrainMesh = nullptr;
    g_pSkyDome = nullptr;
}

}  // namespace
