/*
 * Checks the parsers that turn Polish plant descriptions into bit masks, where the bits for
 * several values are combined in one number. The exact-match parsers are run against a data table
 * as well as hand-picked cases, while the parsers that search inside a longer text have cases
 * written here only. A mask of 0 is the expected answer for text that is not recognised, so the
 * rows that expect 0 fix the limits of each parser.
 */
#include "catalogue/PlantAttributeParsers.h"

#include "catalogue/PlantVocabulary.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The literals hold Polish letters as UTF-8, and decoding them explicitly keeps the result
// independent of the current locale.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

using Parser = AttributeMask (*)(wxString);

// The keys are the parser names used in the first column of vocabulary.tsv. A row with a name
// missing here stops the table test.
const std::map<std::string, Parser>& WholeTextParsers() {
    static const std::map<std::string, Parser> parsers = {
        {"light", ParseLightMask},         {"moisture", ParseMoistureMask}, {"kind", ParseKindMask},
        {"structure", ParseSoilStructureMask}, {"ph", ParsePhMask},        {"group", ParsePlantGroupMask},
    };
    return parsers;
}

// tests/data/catalogue/vocabulary.tsv lists every word and range phrase with the mask it
// stands for: parser, TAB, text (trailing blanks kept), TAB, mask.
TEST(AttributeParsers, EveryVocabularyTextGivesItsMask) {
    const std::string table = testing_support::ReadAll(std::string(HORTIVO_TEST_DATA) + "/catalogue/vocabulary.tsv");
    ASSERT_FALSE(table.empty());
    std::map<std::string, int> counts;
    std::map<std::string, std::set<std::string>> seen;
    size_t start = 0;
    while (start < table.size()) {
        // The last row may lack a newline; its end is then the table size, and start moves past it
        // to finish the loop.
        size_t end = table.find('\n', start);
        if (end == std::string::npos) end = table.size();
        const std::string line = table.substr(start, end - start);
        start = end + 1;
        // Searching from both ends leaves the phrase between the tabs untouched, trailing blanks
        // included. A row with one tab or none, even an empty one, gives equal positions and fails
        // the check below.
        const size_t tab1 = line.find('\t'), tab2 = line.rfind('\t');
        ASSERT_NE(tab1, tab2) << line;
        const std::string parser = line.substr(0, tab1);
        const std::string phrase = line.substr(tab1 + 1, tab2 - tab1 - 1);
        // std::stoul reads base 10 here, so masks in the table must be decimal: "0x10" would be
        // read as 0.
        const AttributeMask expected = static_cast<AttributeMask>(std::stoul(line.substr(tab2 + 1)));
        // Has to be an ASSERT: it leaves the test before at() would throw on an unknown name.
        ASSERT_TRUE(WholeTextParsers().count(parser)) << parser;
        EXPECT_EQ(WholeTextParsers().at(parser)(U(phrase.c_str())), expected) << parser << ": \"" << phrase << '"';
        // Rejecting repeated phrases makes the totals below count distinct ones.
        EXPECT_TRUE(seen[parser].insert(phrase).second) << "listed twice: " << phrase;
        ++counts[parser];
    }
    // Level words plus range phrases.
    EXPECT_EQ(counts["light"], 9 + 36);
    EXPECT_EQ(counts["moisture"], 12 + 59);
    EXPECT_EQ(counts["structure"], 5 + 10);
    EXPECT_EQ(counts["ph"], 13 + 64);
    EXPECT_EQ(counts["kind"], 4);
    EXPECT_EQ(counts["group"], 15);
    // Ties the table to the vocabulary in the code: 9 + 36 light rows must equal 45 entries. A new
    // phrase therefore needs its row in the table and new totals here.
    EXPECT_EQ(vocabulary::kLight.count, 45u);
    EXPECT_EQ(vocabulary::kMoisture.count, 71u);
    EXPECT_EQ(vocabulary::kSoilStructure.count, 15u);
    EXPECT_EQ(vocabulary::kPh.count, 77u);
}

TEST(AttributeParsers, WholeTextIsMatchedExactly) {
    struct Case {
        Parser parse;
        const char* text;
        AttributeMask mask;
    };
    // A range sets the bits of both ends and of the levels between them: 252 is 4 + 8 + 16 + 32 +
    // 64 + 128, and 3584 is 512 + 1024 + 2048.
    const Case cases[] = {
        {ParseLightMask, "słoneczne", 4},
        {ParseLightMask, "od słonecznego do cienistego", 252},
        {ParseLightMask, "Słoneczne", 0},
        {ParseLightMask, "słoneczne ", 0},
        {ParseLightMask, " słoneczne", 0},
        {ParseLightMask, "od pełnego nasłonecznienia do braku słońca", 0},  // its trailing blank missing
        {ParseLightMask, "od słabego nasłonecznienienia do lekko cienistego", 0},  // one blank, not two
        {ParseLightMask, "", 0},
        {ParseMoistureMask, "od suchego do bardzo świeżego", 120},
        {ParseMoistureMask, "od bardzo wilgotnego do zalanego wodą", 7936},
        {ParseMoistureMask, "zalane wodą", 0},
        {ParseMoistureMask, "od skrajnie suchego do bardzo świeżego", 0},  // a range with no phrase
        {ParsePhMask, "obojętne", 128},
        {ParsePhMask, "od silnie kwaśnego do umiarkowanie kwaśnego", 3584},
        {ParsePhMask, "od silnie kwaśnego do kwaśnego", 0},
        {ParsePhMask, "ekstremalnie kwaśne", 0},
        {ParseSoilStructureMask, "od twardego do ciężkiego", 0x30},
        {ParseSoilStructureMask, "stałe", 0},
        {ParseKindMask, "bambusowe", 0x10},
        {ParseKindMask, "drzewo", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.parse(U(c.text)), c.mask) << '"' << c.text << '"';
}

// Unlike the whole-text parsers, this one finds words inside a longer text and joins their bits:
// "byliny" 0x10 and "trawy" 0x2000 give 0x2010.
TEST(AttributeParsers, PlantGroupWordsAnywhere) {
    wxString all;
    // Joined with no separator, the words must still all be found, giving bits 1 to 15, which is
    // 0xFFFE.
    for (const wchar_t* word : vocabulary::kPlantGroupWords) all += word;
    struct Case {
        wxString text;
        AttributeMask mask;
    };
    const Case cases[] = {
        {U("byliny, trawy"), 0x2010},
        {U("półkrzewy liściaste"), 0x500},
        {U("rośliny wodne, byliny"), 0x8010},
        {U("Byliny"), 0},
        {U("trawa"), 0},
        {"", 0},
        {all, 0xFFFE},
    };
    for (const Case& c : cases) EXPECT_EQ(ParsePlantGroupMask(c.text), c.mask) << c.text;
}

TEST(AttributeParsers, ClimateZoneScan) {
    struct Case {
        const char* text;
        AttributeMask mask;
    };
    // Zones found in one text are combined, so "umiarkowana, górska" is 8 + 32 = 40. Unknown words
    // before a zone are passed over, as in "strefa umiarkowana".
    const Case cases[] = {
        {"umiarkowana", 8},
        {"umiarkowana, górska", 40},
        {"górska, alpejska", 34},
        {"górska alpejska", 32},  // the blank is not the separator: "alpejska" loses its first letter
        {"umiarkowana górska", 40},
        {"subśródziemnomorska", 0x80},
        {"śródziemnomorska, subtropikalna", 0x110},
        {"umiarkowana, subarktyczna", 0x48},
        {"arkyczna", 4},
        {"arktyczna", 0},
        {"strefa umiarkowana", 8},
        {"  ", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseClimateZoneMask(U(c.text)), c.mask) << '"' << c.text << '"';
}

TEST(AttributeParsers, FloweringMonths) {
    struct Case {
        const char* text;
        AttributeMask mask;
    };
    // Month n is bit n, so May is 1 << 5 = 32. An end at "początek" leaves its month out, while a
    // start at "koniec" keeps it: "koniec maja - początek lipca" is May and June, 32 + 64 = 96.
    // With no start month the period runs from January, so "- czerwiec" is bits 1 to 6, 126.
    const Case cases[] = {
        {"maj", 32},
        {"czerwiec - sierpień", 448},
        {"koniec maja - początek lipca", 96},
        {"maj - grudzień", 8160},
        {"grudzień", 4096},
        {"maj do czerwca", 0},
        {"- czerwiec", 126},
        {"lipiec-sierpień", 384},
        {"połowa czerwca - początek sierpnia", 192},
        {"maj - początek stycznia", 0},
        {"początek maja - koniec czerwca", 96},
        {"maj - sierpnia", 480},
        {"kwiecień - lato", 0},
        {"lato", 0},
        {"", 0},
        // Periods over the new year run to December and on from January.
        {"listopad - luty", 0x1000 | 0x800 | 0x2 | 0x4},
        {"grudzień - marzec", 0x1000 | 0x2 | 0x4 | 0x8},
        {"październik - początek lutego", 0x1000 | 0x800 | 0x400 | 0x2},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFloweringMonths(U(c.text)), c.mask) << '"' << c.text << '"';
}

TEST(AttributeParsers, CallerTextIsUnchanged) {
    // The leading blank would reveal trimming done on the caller's string, and the range would
    // reveal cutting at the dash.
    const wxString text = U(" koniec maja - lipiec");
    ParseFloweringMonths(text);
    ParseClimateZoneMask(text);
    EXPECT_EQ(text, U(" koniec maja - lipiec"));
}

}  // namespace
