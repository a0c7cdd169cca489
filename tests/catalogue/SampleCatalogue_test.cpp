// The catalogue the program ships, as the sample data maker wrote it into the build tree.
#include "catalogue/CPlantCatalog.h"
#include "catalogue/CatalogueScramble.h"
#include "catalogue/PlantAttributeParsers.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include <algorithm>
#include <set>

namespace {

const char* const kSampleFolder = HORTIVO_SAMPLE_DATA;

// Reads the data file without going through the catalogue class, so the line checks also test what
// the loader counted. Scramble turns the stored bytes into plain text in place.
std::vector<std::string> PlainLines() {
    std::string data = testing_support::ReadAll(std::string(kSampleFolder) + "/baza.dat");
    catalogue::Scramble(data);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < data.size()) {
        const size_t end = data.find("\r\n", start);
        // A tail without CR LF is reported and left out. The break is needed: npos + 2 wraps round
        // to 1, and the loop would start over near the beginning. ADD_FAILURE is used because the
        // ASSERT macros cannot return from a function with a result.
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line lacks its CR LF";
            break;
        }
        lines.push_back(data.substr(start, end - start));
        // Steps over both line end characters. After the last line start equals the size, so no
        // empty line is added.
        start = end + 2;
    }
    return lines;
}

// Texts such as "byliny, zioła" list several words; each must be one the parser knows.
std::vector<wxString> Items(const wxString& text) {
    std::vector<wxString> items;
    // The item is taken by value because Trim changes it in place; the two calls strip the left
    // and then the right end. The 0 switches off the escape character of wxSplit.
    for (wxString item : wxSplit(text, ',', 0)) items.push_back(item.Trim(false).Trim(true));
    return items;
}

class SampleCatalogue : public testing::Test {
protected:
    void SetUp() override { m_catalog.LoadIndex(wxString::FromUTF8(kSampleFolder)); }
    CPlantCatalog m_catalog;
};

TEST_F(SampleCatalogue, LinesAreWholeAndInIdOrder) {
    const std::vector<std::string> lines = PlainLines();
    ASSERT_GE(lines.size(), 60u);
    // The loader must neither drop nor add a line.
    ASSERT_EQ(m_catalog.m_nCount, static_cast<int>(lines.size()));
    for (const std::string& line : lines) {
        // 39 tabs separate 40 columns.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 39) << line.substr(0, 40);
        // Lines were cut at CR LF pairs, so a lone LF would still be inside one.
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    // Strictly rising ids also rule out duplicates.
    for (int pos = 1; pos < m_catalog.m_nCount; ++pos)
        EXPECT_LT(m_catalog.m_entries[pos - 1].m_nId, m_catalog.m_entries[pos].m_nId) << pos;
}

TEST_F(SampleCatalogue, EverySpeciesIsReadableAndUsesKnownWords) {
    const std::set<wxString> frost = {"_", "*", "**", "***", "****"};
    AttributeMask groups = 0, kinds = 0;
    int native = 0, seasonal = 0;
    for (int pos = 0; pos < m_catalog.m_nCount; ++pos) {
        const PlantCatalogEntry& entry = m_catalog.m_entries[pos];
        PlantRecord r;
        // Fatal, because the checks below would otherwise look at an empty record.
        ASSERT_TRUE(m_catalog.ReadRecordById(entry.m_nId, r));
        ASSERT_EQ(m_catalog.FindIndex(entry.m_nId), pos);
        const std::string name = r.m_strLatinName.utf8_string();
        EXPECT_FALSE(r.m_strLatinName.empty());
        EXPECT_FALSE(r.m_strPolishName.empty()) << name;
        EXPECT_FALSE(r.m_strDescription.empty()) << name;
        EXPECT_TRUE(frost.count(r.m_strFrostHardiness)) << name;
        EXPECT_GT(r.m_fHeight, 0.0f) << name;
        EXPECT_GT(r.m_fWidth, 0.0f) << name;

        EXPECT_NE(ParseLightMask(r.m_strLight), 0u) << name << ": " << r.m_strLight;
        EXPECT_NE(ParseMoistureMask(r.m_strMoisture), 0u) << name << ": " << r.m_strMoisture;
        EXPECT_NE(ParseSoilStructureMask(r.m_strSoilStructure), 0u) << name << ": " << r.m_strSoilStructure;
        EXPECT_NE(ParsePhMask(r.m_strPh), 0u) << name << ": " << r.m_strPh;
        EXPECT_NE(ParseKindMask(r.m_strKind), 0u) << name << ": " << r.m_strKind;
        kinds |= ParseKindMask(r.m_strKind);
        // Words are parsed one by one, since the mask of the whole text is nonzero as soon as a
        // single word is known and would hide a misspelt one.
        for (const wxString& group : Items(r.m_strGroup))
            EXPECT_NE(ParsePlantGroupMask(group), 0u) << name << ": " << group;
        groups |= ParsePlantGroupMask(r.m_strGroup);
        AttributeMask zones = 0;
        for (const wxString& zone : Items(r.m_strClimateZone)) {
            EXPECT_NE(ParseClimateZoneMask(zone), 0u) << name << ": " << zone;
            zones |= ParseClimateZoneMask(zone);
        }
        // Parsing the whole text must give the union of what its items give singly.
        EXPECT_EQ(ParseClimateZoneMask(r.m_strClimateZone), zones) << name << ": " << r.m_strClimateZone;
        // Both texts use the same month parser, and either may be empty.
        for (const wxString* months : {&r.m_strFloweringTime, &r.m_strRipeningTime}) {
            if (!months->empty()) {
                EXPECT_NE(ParseFloweringMonths(*months), 0u) << name << ": " << *months;
            }
        }

        // Pictures: the preview and single picture from the picture name, the seasonal set
        // from the season pictures name.
        EXPECT_TRUE(r.m_strPictureName.EndsWith(".bmp")) << name;
        // ".bmp" takes four characters, so five leave at least one for the name itself.
        EXPECT_GE(r.m_strPictureName.length(), 5u) << name;
        // The flag kept in the index must agree with the record: a set flag goes with a season
        // name equal to the picture name, a clear one with an empty season name.
        if (entry.m_bSeasonalPictures) {
            EXPECT_EQ(r.m_strSeasonPicturesName, r.m_strPictureName) << name;
            ++seasonal;
        } else {
            EXPECT_TRUE(r.m_strSeasonPicturesName.empty()) << name;
        }
        native += entry.m_bNative;
    }
    // 0xFFFE is bits 1 to 15, one for each of fifteen groups; bit 0 stays clear.
    EXPECT_EQ(groups, 0xFFFEu) << "every plant group is present";
    // 0x1E is 2 + 4 + 8 + 16, the bits of four kinds.
    EXPECT_EQ(kinds, 0x1Eu) << "every plant kind is present";
    EXPECT_GT(native, 0);
    EXPECT_GT(seasonal, 0);
    // Together with the line above, this makes sure that plants of both sorts occur, so both
    // picture branches have run.
    EXPECT_LT(seasonal, m_catalog.m_nCount);
}

}  // namespace
