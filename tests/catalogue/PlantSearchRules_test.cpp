/*
 * Checks the plant search against a six-plant catalogue. The fixture writes the plants to baza.txt
 * in a temporary folder and loads them into the catalogue; a table case then fills in a search,
 * lowers its texts and compares the ids found. The remaining tests need no catalogue: they look at
 * what counts as input, at how criteria move between slots, and at the lowering of code page 1250
 * that the text matches rest on.
 */
#include "catalogue/CPlantCatalog.h"
#include "catalogue/CPlantSearch.h"

#include "CatalogueFixture.h"
#include "platform/text/Cp1250Case.h"
#include "platform/text/Text.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using catalogue_fixture::Line;

namespace {

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }
std::string Cp(const char* utf8) { return text::ToCp1250(U(utf8)); }

// Columns: 2 Latin, 3 Polish, 6 kind, 11 height to, 15 leaf colour, 18 flowering, 37 picture
// ratio (seasonal pictures), 40 native.
std::string Plant(int id, const char* latin, const char* polish, const char* kind, const char* height,
                  const char* flowering, bool native = true, bool seasonal = true, const char* leaf = "zielony") {
    // Names, kind, colour and months go in as code page 1250 bytes. The height stays raw text, so
    // that "2", "2.0" and "2,5" reach the number reading as written.
    return Line(id, {{2, Cp(latin)},
                     {3, Cp(polish)},
                     {6, Cp(kind)},
                     {11, height},
                     {15, Cp(leaf)},
                     {18, Cp(flowering)},
                     {37, seasonal ? "0.8" : ""},
                     {40, native ? "1" : "0"}});
}

class PlantSearchRules : public ::testing::Test {
protected:
    void SetUp() override {
        // Ids rise in file order. Plants 10, 20 and 30 write their heights in three ways, 30 says
        // "drzewo" where the other trees say "drzewiaste", 40 has capitals in its Polish name and
        // leaf colour, 50 is the one non-native and 60 the one without seasonal pictures.
        dir.Write("baza.txt", Plant(10, "Rosa canina", "Róża dzika", "krzewiaste", "2", "maj - czerwiec") +
                                  Plant(20, "Acer campestre", "Klon polny", "drzewiaste", "2.0", "maj") +
                                  Plant(30, "Acer palmatum", "Klon palmowy", "drzewo", "2,5", "kwiecień") +
                                  Plant(40, "Rosa gallica", "ŻÓŁTA Róża", "krzewiaste", "0.3", "czerwiec", true,
                                        true, "CIEMNOZIELONY") +
                                  Plant(50, "Acer rubrum", "Klon czerwony", "drzewiaste", "0.3", "maj", false) +
                                  Plant(60, "Rosa alba", "Róża biała", "krzewiaste", "3", "czerwiec", true, false));
        catalog.LoadIndex(wxString::FromUTF8(dir.Path().string()));
        // A fatal failure here makes the test framework skip the test body, so no case runs on a
        // half-loaded catalogue.
        ASSERT_EQ(catalog.m_nCount, 6);
    }

    // The search returns positions in the index, not ids, so they are looked up in the entries;
    // the order of the result is kept because the cases compare it.
    std::vector<int> Ids(const CPlantSearch& search) {
        std::vector<int> ids;
        for (int pos : search.Run(catalog)) ids.push_back(catalog.m_entries[pos].m_nId);
        return ids;
    }

    testing_support::TempDir dir;
    CPlantCatalog catalog;
};

// Levels count from 0: for flowering time Ticked({4}) is May, for kinds Ticked({1}) is shrubs.
LevelFlags Ticked(std::initializer_list<int> flags) {
    LevelFlags ticked{};
    for (int flag : flags) ticked[flag] = 1;
    return ticked;
}

TEST_F(PlantSearchRules, CriteriaTable) {
    struct Case {
        const char* what;
        std::function<void(CPlantSearch&)> setUp;
        std::vector<int> ids;  // in row order: last in the file first
    };
    // Slots 0, 1 and 2 start with Latin name, Polish name and leaf colour, so those cases just
    // type a text; slot 3 must first be given its criterion. A height is read up to the comma, so
    // "2,5" counts as 2 in the record as well as in the typed text.
    const Case cases[] = {
        {"Latin text in capitals", [](CPlantSearch& s) { s.m_slotTexts[0] = L"ROSA"; }, {60, 40, 10}},
        {"Polish capitals fold", [](CPlantSearch& s) { s.m_slotTexts[1] = U("RÓŻA"); }, {60, 40, 10}},
        {"Polish capitals in the record fold too", [](CPlantSearch& s) { s.m_slotTexts[1] = U("żółta"); }, {40}},
        {"typed and stored capitals", [](CPlantSearch& s) { s.m_slotTexts[1] = U("ŻÓŁTA RÓŻA"); }, {40}},
        {"leaf colour, part of the word", [](CPlantSearch& s) { s.m_slotTexts[2] = L"zielony"; }, {60, 40, 30, 20, 10}},
        {"height 2 matches 2, 2.0 and 2,5",
         [](CPlantSearch& s) { s.m_slots.Choose(3, 7), s.m_slotTexts[3] = L"2"; }, {30, 20, 10}},
        {"height 2.0 is the same number",
         [](CPlantSearch& s) { s.m_slots.Choose(3, 7), s.m_slotTexts[3] = L"2.0"; }, {30, 20, 10}},
        {"height 2,5 is read as 2",
         [](CPlantSearch& s) { s.m_slots.Choose(3, 7), s.m_slotTexts[3] = L"2,5"; }, {30, 20, 10}},
        {"height 0.3 only 0.3 (the non-native one too when all may show)",
         [](CPlantSearch& s) { s.m_slots.Choose(3, 7), s.m_slotTexts[3] = L"0.3", s.m_bOnlyNative = false; },
         {50, 40}},
        {"level criterion: May",
         [](CPlantSearch& s) { s.m_slots.Choose(3, kCriterionFloweringTime), s.SetFlags(kCriterionFloweringTime, Ticked({4})); },
         {20, 10}},
        {"two slots must both match: acer and May",
         [](CPlantSearch& s) {
             // "acer" alone gives 30 and 20 and May alone gives 20 and 10, so 20 is left. Plant 50
             // fits both but is not native.
             s.m_slotTexts[0] = L"acer";
             s.m_slots.Choose(3, kCriterionFloweringTime);
             s.SetFlags(kCriterionFloweringTime, Ticked({4}));
         },
         {20}},
        {"kind levels: shrubs", [](CPlantSearch& s) { s.m_slots.Choose(2, kCriterionKind), s.SetFlags(kCriterionKind, Ticked({1})); },
         {60, 40, 10}},
        {"tree exclusion drops both tree words",
         [](CPlantSearch& s) { s.m_slotTexts[2] = L"zielony", s.m_bExcludeTrees = true; }, {60, 40, 10}},
        {"only native drops the non-native", [](CPlantSearch& s) { s.m_slotTexts[0] = L"acer"; }, {30, 20}},
        {"native or not", [](CPlantSearch& s) { s.m_slotTexts[0] = L"acer", s.m_bOnlyNative = false; }, {50, 30, 20}},
        {"all plants clear drops those without seasonal pictures",
         [](CPlantSearch& s) { s.m_slotTexts[0] = L"rosa", s.m_bAllPlants = false; }, {40, 10}},
        {"a blank is a text", [](CPlantSearch& s) { s.m_slotTexts[0] = L" "; }, {60, 40, 30, 20, 10}},
        {"nothing matches", [](CPlantSearch& s) { s.m_slotTexts[0] = L"quercus"; }, {}},
    };
    for (const Case& c : cases) {
        CPlantSearch search;
        // Set before the case's own setup, so that a case can switch it off again.
        search.m_bOnlyNative = true;  // as every caller opens the search
        c.setUp(search);
        // Must follow the setup, because it folds the texts the case has just typed, such as
        // "ROSA" to "rosa".
        search.LowerTexts();
        // Input means that something was asked for, not that something is found, so this holds for
        // the "quercus" case with its empty result too.
        EXPECT_TRUE(search.HasInput()) << c.what;
        EXPECT_EQ(Ids(search), c.ids) << c.what;
    }
}

TEST_F(PlantSearchRules, NothingToLookFor) {
    CPlantSearch search;
    EXPECT_FALSE(search.HasInput());
    // A level criterion with no box ticked gives nothing to look for either.
    ASSERT_TRUE(search.m_slots.Choose(0, kCriterionKind));
    EXPECT_FALSE(search.HasInput());
    search.SetFlags(kCriterionKind, Ticked({0}));
    EXPECT_TRUE(search.HasInput());
    // Level n becomes bit n + 1, so level 0 gives 1 << 1 = 2.
    EXPECT_EQ(search.Mask(kCriterionKind), 2u);
}

TEST(PlantSearchSlots, CriteriaMoveBetweenSlotsWithTheirLevels) {
    CPlantSearch search;
    // A slot is offered its own criterion and those no slot holds. Slots start with the criterion
    // of their own number, so 0, 2 and 3 are missing here.
    EXPECT_EQ(search.m_slots.Offered(1), (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    // A criterion another slot uses cannot be chosen; choosing the own one changes nothing.
    EXPECT_FALSE(search.m_slots.Choose(0, 1));
    EXPECT_FALSE(search.m_slots.Choose(0, 0));
    ASSERT_TRUE(search.m_slots.Choose(0, kCriterionKind));
    // Slot 0 now holds the kind, number 5, which disappears from this list, while its former
    // criterion 0 is free again.
    EXPECT_EQ(search.m_slots.Offered(1), (std::vector<int>{0, 1, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(search.m_slots.Offered(0), (std::vector<int>{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

    search.SetFlags(kCriterionKind, Ticked({0, 3}));
    // Slot 0 has to give the kind up first, since slot 2 cannot choose a criterion that is in use.
    ASSERT_TRUE(search.m_slots.Choose(0, 0));
    ASSERT_TRUE(search.m_slots.Choose(2, kCriterionKind));
    // The ticks belong to the criterion and not to the slot, so they survive the move. Levels 0
    // and 3 give bits 1 and 4, 2 + 16.
    EXPECT_EQ(search.Mask(kCriterionKind), 2u + 16u);
    EXPECT_EQ(search.GetFlags(kCriterionKind)[3], 1);
}

TEST(Cp1250Lowering, FoldsTheCodePagesCapitalsOnly) {
    EXPECT_EQ(text::LowerCp1250(U("ĄĆĘŁŃÓŚŹŻ AZ ŠŤŽĽŞ ŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢß")),
              U("ąćęłńóśźż az šťžľş ŕáâăäĺçčéëěíîďđňôőöřůúűüýţß"));
    // The multiplication sign sits among the capitals and stays; so do characters the code
    // page does not have.
    EXPECT_EQ(text::LowerCp1250(U("× Ω Ж 1-9 ąę")), U("× Ω Ж 1-9 ąę"));
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        const unsigned char lower = text::LowerCp1250Byte(static_cast<unsigned char>(b));
        EXPECT_EQ(text::LowerCp1250Byte(lower), lower) << "byte " << b;  // folding twice changes nothing
    }
}

}  // namespace
