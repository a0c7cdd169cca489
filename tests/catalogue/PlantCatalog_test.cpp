/*
 * Writes small catalogue files into temporary folders, loads them with LoadIndex and checks which
 * lines become entries, what a record holds and how lookups behave. Line makes one species line
 * from an id, a map of 1-based columns and a line end; LoadedCatalog stores such text and loads
 * it. Loading fills m_nCount and m_entries with ids, names and two flags, while ReadRecordAt and
 * ReadRecordById deliver the other columns in a PlantRecord. LoadIndex without an argument reads
 * the global g_strAppFolder, so the folder has to be set before that call.
 */
#include "catalogue/CPlantCatalog.h"

#include "resources/Folders.h"

#include "../support/TestSupport.h"
#include "CatalogueFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using catalogue_fixture::Line;
using catalogue_fixture::Scrambled;

namespace {

// A catalogue loaded from a plain "baza.txt" in a fresh folder.
struct LoadedCatalog {
    testing_support::TempDir dir;
    CPlantCatalog catalog;

    explicit LoadedCatalog(const std::string& plain, const char* name = "baza.txt") {
        dir.Write(name, plain);
        catalog.LoadIndex(wxString::FromUTF8(dir.Path().string()));
    }
    // -1 stands for an empty catalogue, so back() is not called on an empty vector.
    int LastId() const { return catalog.m_nCount ? catalog.m_entries.back().m_nId : -1; }
};

// A first column that is empty or starts with a letter, a sign or punctuation ends the index, and
// good lines behind it are dropped: 10, 20, a text line, 30 gives two entries, the last with id
// 20.
TEST(PlantCatalog, StopRules) {
    struct Case {
        const char* what;
        std::string file;
        int count;
        int lastId;
    };
    // The Polish letter is written as two literals because a hex escape swallows all hex digits
    // that follow it, so "\x8C20" would be a single character out of range.
    const Case cases[] = {
        {"three lines", Line(10) + Line(20) + Line(30), 3, 30},
        {"last line without its end", Line(10) + Line(20, {}, ""), 2, 20},
        {"LF only", Line(10, {}, "\n") + Line(20, {}, "\n"), 2, 20},
        {"heading line first", "Id\tName\n" + Line(10) + Line(20), 0, -1},
        {"blank line in the middle", Line(10) + "\r\n" + Line(20), 1, 10},
        {"text line, then more data", Line(10) + Line(20) + "Koniec danych\r\n" + Line(30), 2, 20},
        {"first column a sign", Line(10) + Line(-20) + Line(30), 1, 10},
        {"first column punctuation", Line(10) + Line(0, {{1, "#20"}}) + Line(30), 1, 10},
        {"first column a Polish letter", Line(10) + Line(0, {{1, "\x8C" "20"}}) + Line(30), 1, 10},
        {"empty file", "", 0, -1},
    };
    for (const Case& c : cases) {
        LoadedCatalog loaded(c.file);
        EXPECT_EQ(loaded.catalog.m_nCount, c.count) << c.what;
        EXPECT_EQ(loaded.LastId(), c.lastId) << c.what;
    }
}

TEST(PlantCatalog, NoFilesGiveAnEmptyCatalogue) {
    testing_support::TempDir dir;
    CPlantCatalog catalog;
    catalog.LoadIndex(wxString::FromUTF8(dir.Path().string()));
    EXPECT_EQ(catalog.m_nCount, 0);
    PlantRecord record;
    EXPECT_FALSE(catalog.ReadRecordAt(0, record));
    EXPECT_EQ(catalog.FindEntry(10), nullptr);
    // Loading must not leave anything behind in the folder, even when it finds no catalogue.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    g_strAppFolder.clear();  // start-up has not set the program folder
    catalog.LoadIndex();
    EXPECT_EQ(catalog.m_nCount, 0);
}

TEST(PlantCatalog, LoadsFromTheProgramFolder) {
    testing_support::TempDir dir;
    // The name is in capitals here and in small letters in the other tests, so the file has to be
    // found whatever its case, also on a file system that tells the two apart.
    dir.Write("BAZA.DAT", Scrambled(Line(10) + Line(20)));
    g_strAppFolder = wxString::FromUTF8(dir.Path().string());
    CPlantCatalog catalog;
    catalog.LoadIndex();
    // The global outlives this test, so it is emptied before the check; a later LoadIndex without
    // an argument would otherwise look in this folder.
    g_strAppFolder.clear();
    EXPECT_EQ(catalog.m_nCount, 2);
}

// Height comes from column 11, or 1 without a number. Width is column 13 if that holds a number,
// else height times column 12, with 0.4 as the default ratio: "  3.5 m" gives 3.5 and 3.5 * 0.4 =
// 1.4. The picture ratio is column 37, or 1. The seasonal flag is set by a number in column 37 or
// by any text in column 38, a blank included.
TEST(PlantCatalog, DerivedNumbers) {
    struct Case {
        const char* what;
        std::map<int, std::string> columns;
        float height, width, pictureRatio;
        bool seasonal;
    };
    // A number ends at the first character that does not fit, so "0,8" is 0 and counts as given;
    // the fallback 2 * 0.4 = 0.8 is not used. A ratio too large for a float counts as no number,
    // while one too small becomes 0 and still sets the seasonal flag.
    const Case cases[] = {
        {"height and ratio", {{11, "2"}, {12, "0.5"}}, 2.0f, 1.0f, 1.0f, false},
        {"all size columns empty", {}, 1.0f, 0.4f, 1.0f, false},
        {"width to wins over the ratio", {{11, "2"}, {12, "0.5"}, {13, "1.2"}}, 2.0f, 1.2f, 1.0f, false},
        {"a comma ends the number", {{11, "2"}, {13, "0,8"}}, 2.0f, 0.0f, 1.0f, false},
        {"leading blanks skipped", {{11, "  3.5 m"}}, 3.5f, 1.4f, 1.0f, false},
        {"height zero", {{11, "0"}}, 0.0f, 0.0f, 1.0f, false},
        {"inf is no number", {{11, "inf"}, {13, "nan"}}, 1.0f, 0.4f, 1.0f, false},
        {"hex reads its leading zero", {{11, "0x10"}}, 0.0f, 0.0f, 1.0f, false},
        {"picture ratio", {{37, "1.3"}}, 1.0f, 0.4f, 1.3f, true},
        {"ground cover", {{38, "Bodendecker"}}, 1.0f, 0.4f, 1.0f, true},
        {"flat picture factor", {{38, "0.1"}}, 1.0f, 0.4f, 1.0f, true},
        {"ratio column of text", {{37, "szeroki"}}, 1.0f, 0.4f, 1.0f, false},
        {"signed ratio", {{37, "+1.3"}}, 1.0f, 0.4f, 1.3f, true},
        {"negative ratio after blanks", {{37, " \r-0.5x"}}, 1.0f, 0.4f, -0.5f, true},
        {"ratio of a point alone", {{37, "."}}, 1.0f, 0.4f, 1.0f, false},
        {"ratio of a sign alone", {{37, "-"}}, 1.0f, 0.4f, 1.0f, false},
        {"ratio starting with its point", {{37, ".5"}}, 1.0f, 0.4f, 0.5f, true},
        {"ratio beyond a float", {{37, "1e39"}}, 1.0f, 0.4f, 1.0f, false},
        {"ratio below a float", {{37, "1e-400"}}, 1.0f, 0.4f, 0.0f, true},
        {"ratio of blanks only", {{37, "  "}}, 1.0f, 0.4f, 1.0f, false},
        {"ground cover of blanks", {{38, " "}}, 1.0f, 0.4f, 1.0f, true},
        {"signed sizes", {{11, "+2"}, {13, "-1"}}, 2.0f, -1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        LoadedCatalog loaded(Line(10, c.columns));
        ASSERT_EQ(loaded.catalog.m_nCount, 1) << c.what;
        PlantRecord record;
        ASSERT_TRUE(loaded.catalog.ReadRecordAt(0, record)) << c.what;
        EXPECT_FLOAT_EQ(record.m_fHeight, c.height) << c.what;
        EXPECT_FLOAT_EQ(record.m_fWidth, c.width) << c.what;
        EXPECT_FLOAT_EQ(record.m_fPictureRatio, c.pictureRatio) << c.what;
        EXPECT_EQ(record.m_bSeasonalPictures, c.seasonal) << c.what;
        // The flag is held both in the record and in the index entry, and the two must agree for
        // the same line.
        EXPECT_EQ(loaded.catalog.m_entries[0].m_bSeasonalPictures, c.seasonal) << c.what;
    }
}

// The flag is set when the whole number at the start of column 40 is 1, whatever follows it: "1.9"
// and "01" set it, "0x1" reads as 0, and "+ 1" has no digit right after its sign.
TEST(PlantCatalog, NativeFlag) {
    struct Case {
        std::string column40;
        const char* column37;
        int native;
    };
    // A column keeps 4999 characters. With 4998 blanks the 1 is the last one kept; with 4999
    // blanks it is cut off and only blanks remain.
    const Case cases[] = {
        {"1", "", 1}, {"1", "1.3", 1}, {" 1", "", 1}, {"0", "", 0}, {"", "", 0},
        {"x", "", 0}, {"2", "", 0}, {"1x", "", 1}, {"", "1", 0},
        {"+1", "", 1}, {"-1", "", 0}, {"01", "", 1}, {"1.9", "", 1}, {"\v\f1", "", 1}, {"0x1", "", 0},
        {"+ 1", "", 0}, {"1\t0", "", 1}, {"x\t1", "", 0},
        // The last column is cut at the column limit like any other.
        {std::string(4998, ' ') + "1", "", 1}, {std::string(4999, ' ') + "1", "", 0},
    };
    for (const Case& c : cases) {
        // The second species shows that an overlong column 40, or one with a TAB in it, does not
        // disturb the line after it.
        LoadedCatalog loaded(Line(10, {{37, c.column37}, {40, c.column40}}) + Line(20));
        ASSERT_EQ(loaded.catalog.m_nCount, 2) << c.column40;
        EXPECT_EQ(loaded.catalog.m_entries[0].m_bNative, c.native) << '"' << c.column40.substr(0, 20) << '"';
    }
}

// However long the columns before them, the billboard and native columns are found: the TAB
// ending column 36 falls on every byte of a word in turn.
TEST(PlantCatalog, ColumnsAfterTheSkippedOnesAreFoundWhereverTheyStart) {
    for (int length = 0; length < 24; ++length) {
        // The TAB after column 36 moves by length + length % 5. Lengths 0 to 8 move it by 0, 2, 4,
        // 6, 8, 5, 7, 9 and 11 bytes, which already covers all eight remainders of 8.
        const std::map<int, std::string> columns = {{4, std::string(length, 'x')}, {36, std::string(length % 5, 'y')},
                                                    {37, "1.3"}, {40, "1"}};
        LoadedCatalog loaded(Line(10, columns) + Line(20, columns, "\n"));
        ASSERT_EQ(loaded.catalog.m_nCount, 2) << length;
        for (int pos = 0; pos < 2; ++pos) {
            EXPECT_EQ(loaded.catalog.m_entries[pos].m_bSeasonalPictures, 1) << length;
            EXPECT_EQ(loaded.catalog.m_entries[pos].m_bNative, 1) << length;
        }
        PlantRecord record;
        ASSERT_TRUE(loaded.catalog.ReadRecordAt(1, record));
        EXPECT_FLOAT_EQ(record.m_fPictureRatio, 1.3f) << length;
        EXPECT_EQ(record.m_strBadNeighbours, std::string(length % 5, 'y')) << length;
    }
}

// A file that ends inside its last line still lists that species, with what the line holds.
TEST(PlantCatalog, LastLineCutShort) {
    const std::string full = Line(20, {{36, "zle"}, {37, "1.3"}, {40, "1"}}, "");
    // Steps past one TAB per column, then cuts just before the last TAB found, so upToColumn(3) is
    // "20", "Latin 20" and "Polish 20" with two TABs. Forty columns have only 39 TABs, so 39 is
    // the largest argument.
    const auto upToColumn = [&full](int columns) {
        size_t end = 0;
        for (int i = 0; i < columns; ++i) end = full.find('\t', end) + 1;
        return full.substr(0, end - 1);
    };
    struct Case {
        const char* what;
        std::string last;
        int seasonal, native;
    };
    // Cutting two characters from "1.3" leaves "1", which is still a number, so the seasonal flag
    // stays set. It goes only when column 37 is missing altogether.
    const Case cases[] = {
        {"all forty columns", full, 1, 1},
        {"without the native column", upToColumn(39), 1, 0},
        {"ending in the ratio", upToColumn(37), 1, 0},
        {"ending inside the ratio", upToColumn(37).substr(0, upToColumn(37).size() - 2), 1, 0},
        {"ending with the neighbours", upToColumn(36), 0, 0},
        {"ending in the skipped columns", upToColumn(20), 0, 0},
        {"ending after the names", upToColumn(3) + "\t", 0, 0},
        {"only names", upToColumn(3), 0, 0},
    };
    for (const Case& c : cases) {
        LoadedCatalog loaded(Line(10) + c.last);
        ASSERT_EQ(loaded.catalog.m_nCount, 2) << c.what;
        const PlantCatalogEntry& entry = loaded.catalog.m_entries[1];
        EXPECT_EQ(entry.m_nId, 20) << c.what;
        EXPECT_EQ(entry.PolishName(), "Polish 20") << c.what;
        EXPECT_EQ(entry.m_bSeasonalPictures, c.seasonal) << c.what;
        EXPECT_EQ(entry.m_bNative, c.native) << c.what;
    }
}

TEST(PlantCatalog, RecordHoldsEveryColumnInItsMember) {
    std::map<int, std::string> columns;
    // Each column gets a text of its own, so a member filled from a neighbouring column shows up
    // at once.
    for (int column = 4; column <= 39; ++column) columns[column] = "c" + std::to_string(column);
    columns[8] = "pokr\xF3j";  // code page 1250 "pokrój"
    LoadedCatalog loaded(Line(10, columns));
    PlantRecord record;
    ASSERT_TRUE(loaded.catalog.ReadRecordAt(0, record));
    EXPECT_EQ(record.m_nId, 10);
    EXPECT_EQ(record.m_strLatinName, "Latin 10");
    EXPECT_EQ(record.m_strPolishName, "Polish 10");
    EXPECT_EQ(record.m_strFrostHardiness, "c4");
    EXPECT_EQ(record.m_strKind, "c6");
    EXPECT_EQ(record.m_strGroup, "c7");
    EXPECT_EQ(record.m_strHabit, wxString::FromUTF8("pokrój"));
    EXPECT_EQ(record.m_strClimateZone, "c9");
    EXPECT_EQ(record.m_strHeightTo, "c11");
    EXPECT_EQ(record.m_strFloweringTime, "c18");
    EXPECT_EQ(record.m_strLight, "c25");
    EXPECT_EQ(record.m_strPh, "c28");
    EXPECT_EQ(record.m_strDescription, "c31");
    EXPECT_EQ(record.m_strPictureName, "c32");
    EXPECT_EQ(record.m_strSeasonPicturesName, "c33");
    EXPECT_EQ(record.m_strColumn34, "c34");
    EXPECT_EQ(record.m_strBadNeighbours, "c36");
    EXPECT_EQ(record.m_strGroundCover, "c38");
}

TEST(PlantCatalog, LookupsAndCache) {
    LoadedCatalog loaded(Line(10) + Line(20, {{37, "1.3"}, {4, "***"}}) + Line(30) + Line(40, {}, ""));
    CPlantCatalog& catalog = loaded.catalog;
    ASSERT_EQ(catalog.m_nCount, 4);

    // The same missing id is asked for before and after a hit, so a miss must not return the entry
    // found last.
    EXPECT_EQ(catalog.FindEntry(25), nullptr);
    ASSERT_NE(catalog.FindEntry(20), nullptr);
    EXPECT_EQ(catalog.FindEntry(20)->LatinName(), "Latin 20");
    EXPECT_EQ(catalog.FindEntry(25), nullptr);
    // The positions go 1, 3, 0: a search that starts from the last hit must also reach entries
    // before it.
    EXPECT_EQ(catalog.FindIndex(20), 1);
    EXPECT_EQ(catalog.FindIndex(40), 3);
    EXPECT_EQ(catalog.FindIndex(10), 0);
    EXPECT_EQ(catalog.FindIndex(-1), -1);

    PlantRecord record;
    record.m_nId = 99;
    record.m_strLatinName = "kept";
    // 4 is the first position past the end. A failed read must leave the caller's record as it
    // was.
    for (int pos : {-1, 4, 1000}) {
        EXPECT_FALSE(catalog.ReadRecordAt(pos, record)) << pos;
        EXPECT_EQ(record.m_nId, 99);
        EXPECT_EQ(record.m_strLatinName, "kept");
    }
    EXPECT_FALSE(catalog.ReadRecordById(25, record));
    EXPECT_EQ(record.m_nId, 99);

    ASSERT_TRUE(catalog.ReadRecordAt(3, record));  // the last line, no line end after it
    EXPECT_EQ(record.m_nId, 40);

    // By id the caller's seasonal flag stays, whichever way it points.
    record.m_bSeasonalPictures = 0;
    // Species 20 has a picture ratio, so its own flag is 1, yet the caller's 0 stays. Species 30
    // below is the reverse.
    ASSERT_TRUE(catalog.ReadRecordById(20, record));
    EXPECT_EQ(record.m_nId, 20);
    EXPECT_EQ(record.m_strFrostHardiness, "***");
    EXPECT_FLOAT_EQ(record.m_fPictureRatio, 1.3f);
    EXPECT_EQ(record.m_bSeasonalPictures, 0);
    record.m_bSeasonalPictures = 1;
    ASSERT_TRUE(catalog.ReadRecordById(30, record));
    EXPECT_EQ(record.m_nId, 30);
    EXPECT_EQ(record.m_bSeasonalPictures, 1);
    // By position the flag is taken from the catalogue and replaces the caller's: 1 for species
    // 20, 0 for species 30.
    ASSERT_TRUE(catalog.ReadRecordAt(1, record));
    EXPECT_EQ(record.m_bSeasonalPictures, 1);
    ASSERT_TRUE(catalog.ReadRecordAt(2, record));
    EXPECT_EQ(record.m_bSeasonalPictures, 0);
}

// Nothing requires ids to rise, so a lookup must not bisect the entries or stop at the first
// larger id.
TEST(PlantCatalog, IdsOutOfOrderAreStillFound) {
    LoadedCatalog loaded(Line(50) + Line(10) + Line(40) + Line(20) + Line(30));
    ASSERT_EQ(loaded.catalog.m_nCount, 5);
    for (int pos = 0; pos < 5; ++pos) {
        const int id = loaded.catalog.m_entries[pos].m_nId;
        EXPECT_EQ(loaded.catalog.FindIndex(id), pos) << id;
    }
    EXPECT_EQ(loaded.catalog.FindIndex(35), -1);
}

// Columns are counted by their TABs. With one TAB short, column 39 of species 20 runs over the
// line end and takes in "30", and column 40 swallows the rest of that line. Its end puts the
// reader back in step, so species 40 is read whole.
TEST(PlantCatalog, MissingTabLosesExactlyTheNextSpecies) {
    std::string damaged = Line(20, {{37, "1.3"}});
    // Two TABs in a row enclose an empty column; erasing one of them drops a column without losing
    // text.
    damaged.erase(damaged.find("\t\t"), 1);  // 39 columns
    LoadedCatalog loaded(Line(10) + damaged + Line(30, {{40, "1"}}) + Line(40) + Line(50));
    const CPlantCatalog& catalog = loaded.catalog;
    ASSERT_EQ(catalog.m_nCount, 4);
    EXPECT_EQ(catalog.m_entries[0].m_nId, 10);
    EXPECT_EQ(catalog.m_entries[1].m_nId, 20);
    EXPECT_EQ(catalog.m_entries[2].m_nId, 40);
    EXPECT_EQ(catalog.m_entries[3].m_nId, 50);
    EXPECT_EQ(catalog.m_entries[1].m_bNative, 0);  // its last column was species 30's name

    PlantRecord record;
    ASSERT_TRUE(loaded.catalog.ReadRecordAt(2, record));
    EXPECT_EQ(record.m_strLatinName, "Latin 40");
    EXPECT_FLOAT_EQ(record.m_fPictureRatio, 1.0f);
}

TEST(PlantCatalog, LongColumnIsCutWithoutShiftingTheRest) {
    // Only 4999 of the 6000 characters are kept, but the reader must still go on to the TAB, or
    // columns 32 and 37 would be filled from the rest of the description.
    const std::string description(6000, 'a');
    LoadedCatalog loaded(Line(10, {{31, description}, {32, "klon.bmp"}, {37, "0.8"}}) + Line(20));
    ASSERT_EQ(loaded.catalog.m_nCount, 2);
    PlantRecord record;
    ASSERT_TRUE(loaded.catalog.ReadRecordAt(0, record));
    EXPECT_EQ(record.m_strDescription.length(), 4999u);
    EXPECT_EQ(record.m_strPictureName, "klon.bmp");
    EXPECT_FLOAT_EQ(record.m_fPictureRatio, 0.8f);
}

// Names the reader had to clean stay whole after the columns and lines read behind them.
TEST(PlantCatalog, CleanedNamesAreKept) {
    const std::string longName(6000, 'n');
    // The lone CRs in columns 37 and 38 and in the next species' name give the reader more text to
    // clean after the first two names. Were cleaned text kept in one reused buffer, those names
    // would be overwritten.
    LoadedCatalog loaded(Line(10, {{2, "Acer\rcampestre"}, {3, longName}, {37, "1\r3"}, {38, "\r"}}) +
                         Line(20, {{2, "Betula\rpendula"}}) + Line(30));
    ASSERT_EQ(loaded.catalog.m_nCount, 3);
    const PlantCatalogEntry& first = loaded.catalog.m_entries[0];
    EXPECT_EQ(first.LatinName(), "Acer\rcampestre");
    EXPECT_EQ(first.PolishName(), longName.substr(0, 4999));
    EXPECT_EQ(loaded.catalog.m_entries[1].LatinName(), "Betula\rpendula");
    EXPECT_EQ(loaded.catalog.m_entries[2].LatinName(), "Latin 30");
    PlantRecord record;
    ASSERT_TRUE(loaded.catalog.ReadRecordById(10, record));
    EXPECT_EQ(record.m_strLatinName, "Acer\rcampestre");
    EXPECT_EQ(record.m_strPolishName.length(), 4999u);
}

TEST(PlantCatalog, CrLfAndLfFilesReadTheSame) {
    const std::map<int, std::string> columns = {{4, "**"}, {11, "2"}, {38, "Bodendecker"}, {40, "1"}};
    LoadedCatalog crlf(Line(10, columns) + Line(20, columns));
    LoadedCatalog lf(Line(10, columns, "\n") + Line(20, columns, "\n"));
    ASSERT_EQ(crlf.catalog.m_nCount, 2);
    ASSERT_EQ(lf.catalog.m_nCount, 2);
    for (int pos = 0; pos < 2; ++pos) {
        PlantRecord a, b;
        ASSERT_TRUE(crlf.catalog.ReadRecordAt(pos, a));
        ASSERT_TRUE(lf.catalog.ReadRecordAt(pos, b));
        EXPECT_EQ(a.m_strGroundCover, "Bodendecker");
        EXPECT_EQ(a.m_strGroundCover, b.m_strGroundCover);
        EXPECT_EQ(a.m_strFrostHardiness, b.m_strFrostHardiness);
        EXPECT_EQ(crlf.catalog.m_entries[pos].m_bNative, 1);
        EXPECT_EQ(lf.catalog.m_entries[pos].m_bNative, 1);
    }

    // Only a CR right before an LF is a line end; any other CR is text.
    LoadedCatalog lone(Line(10, {{5, "a\rb"}, {40, "1\r"}}, "\n"));
    PlantRecord record;
    ASSERT_TRUE(lone.catalog.ReadRecordAt(0, record));
    EXPECT_EQ(record.m_strCountry, "a\rb");
    // The CR that ends column 40 meets the LF of the line end, so the two together close the line
    // and the column reads 1.
    EXPECT_EQ(lone.catalog.m_entries[0].m_bNative, 1);
}

TEST(PlantCatalog, ShippedFileIsUnscrambledInMemory) {
    const std::string plain = Line(10, {{4, "*"}}) + Line(20, {{31, "Opis ro\x9C" "liny"}}, "");
    testing_support::TempDir dir;
    dir.Write("baza.dat", Scrambled(plain));
    // The folder is made read-only, so a loader that unpacks the catalogue to a file beside it
    // would fail here.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    CPlantCatalog catalog;
    catalog.LoadIndex(wxString::FromUTF8(dir.Path().string()));
    // Write permission returns before the first ASSERT, which may leave the test early and would
    // otherwise leave a folder that cannot be emptied.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);

    ASSERT_EQ(catalog.m_nCount, 2);
    PlantRecord record;
    ASSERT_TRUE(catalog.ReadRecordById(20, record));
    EXPECT_EQ(record.m_strDescription, wxString::FromUTF8("Opis rośliny"));
    ASSERT_TRUE(catalog.ReadRecordById(10, record));
    EXPECT_EQ(record.m_strFrostHardiness, "*");
    // Root is not held back by the permissions, so the missing file is checked as well.
    EXPECT_FALSE(std::filesystem::exists(dir / "baza.txt"));
}

TEST(PlantCatalog, PlainFileLyingThereIsPreferredAndKept) {
    testing_support::TempDir dir;
    dir.Write("baza.dat", Scrambled(Line(10) + Line(20)));
    const std::string plain = Line(30) + Line(40) + Line(50);
    dir.Write("baza.txt", plain);
    {
        // The inner scope ends the catalogue's life before the files are checked, so neither
        // loading nor destroying it may remove or rewrite them.
        CPlantCatalog catalog;
        catalog.LoadIndex(wxString::FromUTF8(dir.Path().string()));
        ASSERT_EQ(catalog.m_nCount, 3);
        EXPECT_EQ(catalog.m_entries[0].m_nId, 30);
    }
    EXPECT_EQ(testing_support::ReadAll(dir / "baza.txt"), plain);
    EXPECT_TRUE(std::filesystem::exists(dir / "baza.dat"));
}

TEST(PlantCatalog, ReloadingStartsAfresh) {
    testing_support::TempDir first, second;
    first.Write("baza.txt", Line(10) + Line(20));
    second.Write("baza.txt", Line(20) + Line(30) + Line(40));
    CPlantCatalog catalog;
    catalog.LoadIndex(wxString::FromUTF8(first.Path().string()));
    // This lookup remembers position 1 for species 20. In the second file position 1 holds species
    // 30, so reloading has to forget it.
    EXPECT_EQ(catalog.FindIndex(20), 1);
    catalog.LoadIndex(wxString::FromUTF8(second.Path().string()));
    EXPECT_EQ(catalog.m_nCount, 3);
    EXPECT_EQ(catalog.FindIndex(20), 0);  // not the old cached position
}

}  // namespace
