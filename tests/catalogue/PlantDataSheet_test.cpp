/*
 * Fills plant records by hand and compares the text BuildPlantDataSheet makes of them, down to
 * TABs and line ends. FullRecord supplies a record with values throughout; other tests empty or
 * change one field of it and look for the line that depends on it. The sheet ends with
 * kFrostHardinessLegend, and PlantDataSheetForDisplay takes the finished sheet and returns it
 * without CRs. The last test covers the rule that turns a picture name into a preview file name.
 */
#include "catalogue/PlantDataSheet.h"
#include "plants/PlantPicture.h"

#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// The literals are UTF-8; a plain wxString constructor would convert them by the current locale
// instead.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

PlantRecord FullRecord() {
    PlantRecord r;
    r.m_nId = 10;
    r.m_strLatinName = L"Acer platanoides";
    r.m_strPolishName = L"Klon pospolity";
    r.m_strKind = U("drzewiaste");
    r.m_strGroup = U("drzewa liściaste");
    r.m_strHabit = U("kulisty");
    r.m_strCountry = U("Europa");
    r.m_strHeightFrom = L"0.5";
    r.m_strHeightTo = L"2";
    r.m_strWidthTo = L"1.2";
    // No catalogue derives these two numbers here, so they must be kept equal to the "to" texts
    // above.
    r.m_fHeight = 2.0f;
    r.m_fWidth = 1.2f;
    r.m_strLeafPhase = U("sezonowe");
    r.m_strLeafColour = U("zielony");
    r.m_strAutumnColour = U("żółty");
    r.m_strFlowerColour = U("żółtozielony");
    r.m_strFloweringTime = U("kwiecień");
    r.m_strRipeningTime = U("wrzesień");
    r.m_strGrowthVigour = U("silny");
    r.m_strScent = U("nie");
    r.m_strPoisonous = U("nie");
    r.m_strPerSquareMetreFrom = L"1";
    r.m_strPerSquareMetreTo = L"3";
    r.m_strFrostHardiness = L"****";
    r.m_strClimateZone = U("umiarkowana");
    r.m_strTemperature = U("umiarkowana");
    r.m_strLight = U("słoneczne");
    r.m_strMoisture = U("świeże");
    r.m_strSoilStructure = U("normalne");
    r.m_strPh = U("obojętne");
    r.m_strNutrients = U("średnia");
    r.m_strDescription = U("Duże drzewo parkowe.");
    r.m_strGoodNeighbours = U("buk");
    r.m_strBadNeighbours = U("brzoza");
    r.m_strPictureName = L"acer_platanoides.bmp";
    return r;
}

TEST(PlantDataSheet, FullRecord) {
    // The smaller width is not in the record: it is the smallest height times the width-to-height
    // ratio, 0.5 * 1.2 / 2 = 0.3.
    const wxString expected = U(
        "Rodzaj\t\t\tdrzewiaste\n"
        "Grupa roślin\t\tdrzewa liściaste\n"
        "Pokrój\t\t\tkulisty\n"
        "Kraj pochodzenia\t\tEuropa\n"
        "Wysokość\t\t0.5 do 2 m\n"
        "Szerokość\t\t0.3 do 1.2 m\r\n"
        "Faza pokrycia liśćmi\t\tsezonowe\n"
        "Kolor liści\t\t\tzielony\n"
        "Jesienne zabarwienie\tżółty\n"
        "Kolor kwiatów\t\tżółtozielony\n"
        "Czas kwitnienia\t\tkwiecień\n"
        "Czas dojrzewania\t\twrzesień\n"
        "Siła wzrostu\t\tsilny\n"
        "Zapach\t\t\tnie\n"
        "Rośliny trujące\t\tnie\n"
        "Sztuki na m2\t\t1 do 3\n"
        "Mrozoodporność\t\t****\r\n"
        "Strefa klimatyczna\t\tumiarkowana\n"
        "Temperatura\t\tumiarkowana\n"
        "Oświetlenie\t\tsłoneczne\n"
        "Wilgotność podłoża\t\tświeże\n"
        "Struktura podłoża\t\tnormalne\n"
        "pH\t\t\tobojętne\n"
        "Zawartość substancji odż\tśrednia\n"
        "\n"
        "Duże drzewo parkowe.\n"
        "Korzystne sąsiedztwo\tbuk\n"
        "Niekorzystne sąsiedztwo\tbrzoza\n"
        "-----------\n") + kFrostHardinessLegend;
    EXPECT_EQ(BuildPlantDataSheet(FullRecord()), expected);
}

TEST(PlantDataSheet, EmptyRecordAndLegend) {
    EXPECT_EQ(BuildPlantDataSheet(PlantRecord()), wxString(L"\n-----------\n") + kFrostHardinessLegend);
    const wxString legend(kFrostHardinessLegend);
    EXPECT_EQ(legend.length(), 406u);
    // Starts as false, so a conversion that never reports success fails the check. Equal lengths
    // mean one byte for each character.
    bool lossless = false;
    EXPECT_EQ(text::ToCp1250(legend, &lossless).size(), 406u);
    EXPECT_TRUE(lossless);
    EXPECT_FALSE(legend.EndsWith(L"\n"));
}

TEST(PlantDataSheet, LinesThatDependOnTheirValues) {
    struct Case {
        const char* what;
        void (*change)(PlantRecord&);
        const char* contains;  // empty: see `lacks`
        const char* lacks;
    };
    // Without a smallest height the width starts at 1 * 1.2 / 2 = 0.6. With height 0 that division
    // would give infinity, so the line shows the one width and "inf" must not appear.
    const Case cases[] = {
        {"no smallest height: 1 m stands in, and no height line", [](PlantRecord& r) { r.m_strHeightFrom.clear(); },
         "Szerokość\t\t0.6 do 1.2 m\r\n", "Wysokość"},
        {"height 0: the width as the catalogue gives it",
         [](PlantRecord& r) { r.m_fHeight = 0.0f, r.m_strHeightTo = L"0"; }, "Szerokość\t\t1.2 m\r\n", "inf"},
        {"a blank is a value", [](PlantRecord& r) { r.m_strScent = L" "; }, "Zapach\t\t\t \n", ""},
        {"no width: no width line", [](PlantRecord& r) { r.m_strWidthTo.clear(); }, "", "Szerokość"},
        {"plants per m² need both ends", [](PlantRecord& r) { r.m_strPerSquareMetreTo.clear(); }, "", "Sztuki"},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh record, so no change carries over to the next.
        PlantRecord r = FullRecord();
        c.change(r);
        const wxString sheet = BuildPlantDataSheet(r);
        if (*c.contains) {
            EXPECT_TRUE(sheet.Contains(U(c.contains))) << c.what << "\n" << sheet;
        }
        if (*c.lacks) {
            EXPECT_FALSE(sheet.Contains(U(c.lacks))) << c.what << "\n" << sheet;
        }
    }
}

TEST(PlantDataSheet, OnlyTwoLinesEndInCrLfWhateverTheLocale) {
    // The returned text may be overwritten by the next setlocale call, hence the copy.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // The locale has two spellings, depending on the system. Its decimal comma would turn 0.3 into
    // "0,3" if the sheet followed the locale.
    const bool polish = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") || std::setlocale(LC_NUMERIC, "pl_PL.utf8");
    const wxString sheet = BuildPlantDataSheet(FullRecord());
    // The locale belongs to the whole process, so it is put back before anything else formats a
    // number.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!polish) GTEST_LOG_(INFO) << "no Polish locale here; the number check ran in the C locale";
    EXPECT_TRUE(sheet.Contains(L"0.3 do 1.2"));
    size_t crlf = 0;
    for (size_t at = sheet.find(L"\r\n"); at != wxString::npos; at = sheet.find(L"\r\n", at + 1)) ++crlf;
    EXPECT_EQ(crlf, 2u);
    EXPECT_FALSE(PlantDataSheetForDisplay(sheet).Contains(L"\r"));
}

TEST(PlantPreview, FileNameRule) {
    // Names of four characters or fewer give "empty.jpg". From five on the last three are
    // replaced, dot or not: "ab.jp" keeps "ab" and becomes "abjpg".
    const std::pair<const char*, const char*> cases[] = {
        {"acer.bmp", "acer.jpg"}, {"a.bmp", "a.jpg"}, {"a.jp", "empty.jpg"}, {"", "empty.jpg"},
        {"róża.bmp", "róża.jpg"},
        // The last three characters give way to "jpg", whatever they are.
        {"ab.jp", "abjpg"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(PlantPreviewFileName(U(name)), U(file)) << name;
}

}  // namespace
