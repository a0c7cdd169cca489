// The billboard pictures the sample data maker draws for the shipped catalogue, as a user sees
// them through the year: deciduous woody plants bare in winter, evergreens unchanged in autumn
// and green in winter, single pictures in flower, the rose in bloom and in hip, the ivy a mat
// seen from above, plants standing on the picture's foot, and no dark rim on the black key.
#include "platform/zip/Archive.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace {

const std::filesystem::path kTextures = std::filesystem::path(HORTIVO_SAMPLE_DATA) / "Tekstury";

using PixelRule = std::function<bool(int r, int g, int b)>;

bool Leaf(int r, int g, int b) { return g > r + 25 && g > b + 15; }

class PlantPicture {
public:
    PlantPicture(const char* archive, const std::string& entry) : m_name(entry) {
        wxInitAllImageHandlers();
        zip::Archive zip;
        std::string bytes;
        if (!zip.Open(kTextures / archive) || !zip.Read(zip.Find(entry), bytes)) return;
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        m_image.LoadFile(stream, wxBITMAP_TYPE_BMP);
    }
    bool Ok() const { return m_image.IsOk(); }
    const wxImage& Image() const { return m_image; }
    int Visible() const { return Count([](int r, int g, int b) { return r || g || b; }); }
    int Count(const PixelRule& rule) const {
        int n = 0;
        const unsigned char* p = m_image.GetData();
        for (int i = 0; i < m_image.GetWidth() * m_image.GetHeight(); ++i, p += 3) n += rule(p[0], p[1], p[2]);
        return n;
    }
    // The share of the visible pixels that follow the rule.
    double Share(const PixelRule& rule) const {
        const int visible = Visible();
        return visible ? double(Count(rule)) / visible : 0.0;
    }
    bool SameAs(const PlantPicture& other) const {
        return Ok() && other.Ok() && m_image.GetSize() == other.m_image.GetSize() &&
               std::equal(m_image.GetData(), m_image.GetData() + 3 * m_image.GetWidth() * m_image.GetHeight(),
                          other.m_image.GetData());
    }
    bool VisibleAt(int x, int y) const {
        return m_image.GetRed(x, y) || m_image.GetGreen(x, y) || m_image.GetBlue(x, y);
    }
    bool StandsOnTheFoot() const {
        for (int x = 0; x < m_image.GetWidth(); ++x)
            if (VisibleAt(x, m_image.GetHeight() - 1)) return true;
        return false;
    }

private:
    std::string m_name;
    wxImage m_image;
};

TEST(SamplePlantPictures, DeciduousWoodyPlantsAreBareInWinter) {
    for (const char* plant : {"acer_platanoides", "betula_pendula", "quercus_robur", "larix_decidua",
                              "syringa_vulgaris", "rosa_canina", "forsythia_x_intermedia", "clematis_vitalba"}) {
        SCOPED_TRACE(plant);
        const PlantPicture summer("plants.dat", std::string(plant) + ".bmp");
        const PlantPicture winter("plants.dat", std::string(plant) + "_W.bmp");
        ASSERT_TRUE(summer.Ok() && winter.Ok());
        EXPECT_GT(summer.Share(Leaf), 0.25);
        EXPECT_LT(winter.Share(Leaf), 0.03) << "no leaves left";
        EXPECT_GT(winter.Visible(), 150) << "the wood stands";
        EXPECT_LT(winter.Visible(), summer.Visible());
    }
}

TEST(SamplePlantPictures, EvergreensKeepTheirLeavesInAutumnAndWinter) {
    const struct {
        const char* name;
        const char* autumn;
        const char* winter;
    } plants[] = {
        {"picea_abies", "_H", "_W"},     {"taxus_baccata", "_H", "_W"}, {"buxus_sempervirens", "_H", "_W"},
        {"thuja_occidentalis", "_H", "_W"}, {"hedera_helix", "_h", "_w"}, {"calluna_vulgaris", "_h", "_w"},
    };
    for (const auto& plant : plants) {
        SCOPED_TRACE(plant.name);
        const std::string base = plant.name;
        const PlantPicture summer("plants.dat", base + ".bmp");
        const PlantPicture autumn("plants.dat", base + plant.autumn + ".bmp");
        const PlantPicture winter("plants.dat", base + plant.winter + ".bmp");
        ASSERT_TRUE(summer.Ok() && autumn.Ok() && winter.Ok());
        EXPECT_TRUE(autumn.SameAs(summer));
        EXPECT_GT(winter.Share(Leaf), 0.4) << "still green";
    }
}

TEST(SamplePlantPictures, FlowersShowWhereThePlantIsInBloom) {
    const PixelRule yellowOrOrange = [](int r, int g, int b) { return r > 200 && g > 100 && b < 90; };
    const PixelRule blue = [](int r, int, int b) { return b > r + 60; };
    const PixelRule palePink = [](int r, int g, int b) { return r > 220 && g > 150 && b > 170 && r > g + 20; };
    const PixelRule hip = [](int r, int g, int b) { return r > 170 && g < 70 && b < 70; };
    const struct {
        const char* archive;
        const char* entry;
        const PixelRule* flower;
    } cases[] = {
        // Single pictures, shown all year, are the plant in flower.
        {"plants2.dat", "tagetes_patula.bmp", &yellowOrOrange},
        {"plants2.dat", "helianthus_annuus.bmp", &yellowOrOrange},
        {"plants2.dat", "myosotis_sylvatica.bmp", &blue},
        // The dog rose flowers pale pink in June and carries red hips in autumn and winter.
        {"plants.dat", "rosa_canina_B.bmp", &palePink},
        {"plants.dat", "rosa_canina_H.bmp", &hip},
        {"plants.dat", "rosa_canina_W.bmp", &hip},
        // The winter jasmine flowers on its bare shoots.
        {"plants.dat", "jasminum_nudiflorum_B.bmp", &yellowOrOrange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const PlantPicture picture(c.archive, c.entry);
        ASSERT_TRUE(picture.Ok());
        EXPECT_GT(picture.Count(*c.flower), 30);
    }
    EXPECT_EQ(PlantPicture("plants.dat", "rosa_canina.bmp").Count(palePink), 0) << "no flowers out of bloom";
    EXPECT_EQ(PlantPicture("plants.dat", "rosa_canina.bmp").Count(hip), 0);
}

TEST(SamplePlantPictures, GroundCoverIsAMatSeenFromAboveAndOthersStandOnTheFoot) {
    // Ivy lies on its ground-cover patch as the catalogue says: a round mat filling the middle
    // of the picture, the corners free.
    const PlantPicture ivy("plants.dat", "hedera_helix.bmp");
    ASSERT_TRUE(ivy.Ok());
    const int side = ivy.Image().GetWidth();
    EXPECT_GT(ivy.Visible(), side * side * 2 / 5);
    for (int x : {side / 4, side / 2, 3 * side / 4})
        for (int y : {side / 4, side / 2, 3 * side / 4}) EXPECT_TRUE(ivy.VisibleAt(x, y)) << x << ", " << y;
    for (int x : {0, side - 1})
        for (int y : {0, side - 1}) EXPECT_FALSE(ivy.VisibleAt(x, y)) << x << ", " << y;

    // A billboard's foot is the ground: the plant reaches it.
    for (const char* entry : {"acer_platanoides.bmp", "acer_platanoides_W.bmp", "rosa_canina.bmp", "picea_abies.bmp",
                              "echinacea_purpurea.bmp"}) {
        const PlantPicture picture("plants.dat", entry);
        ASSERT_TRUE(picture.Ok()) << entry;
        EXPECT_TRUE(picture.StandsOnTheFoot()) << entry;
    }
    EXPECT_TRUE(PlantPicture("plants2.dat", "tagetes_patula.bmp").StandsOnTheFoot());
}

TEST(SamplePlantPictures, NoPictureHasADarkRimAroundTheKey) {
    // Black is the see-through key; a colour next to black blends into a dark rim.
    for (const char* archive : {"plants.dat", "plants2.dat"}) {
        zip::Archive zip;
        ASSERT_TRUE(zip.Open(kTextures / archive)) << archive;
        ASSERT_GT(zip.Count(), 0);
        for (int i = 0; i < zip.Count(); ++i) {
            const PlantPicture picture(archive, zip.Name(i));
            ASSERT_TRUE(picture.Ok()) << zip.Name(i);
            EXPECT_EQ(picture.Count([](int r, int g, int b) { return std::max({r, g, b}) > 0 && std::max({r, g, b}) < 24; }),
                      0)
                << zip.Name(i);
        }
    }
}

}  // namespace
