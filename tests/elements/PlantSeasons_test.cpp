// What a plant shows in which month: its plant kind, picture names, bloom months, the picture
// a month chooses, and the textures it holds in the cache.
#include "PlanObjectFixture.h"

#include "elements/PlantSeasons.h"

namespace planobject_test {
namespace {

using namespace plantseason;

// A word for the beginning counts differently at the two ends: "początek maja" as a start is May,
// but "początek sierpnia" as an end means that July is the last month. A single month is both
// start and end. 0 stands for text in which no month was recognised, and -1 for an end that names
// no month.
TEST(PlantSeasons, BloomMonthsOfFloweringTimes) {
    struct Case {
        const char* text;
        int from, to;
    } const cases[] = {
        {"początek maja - koniec czerwca", 5, 6},
        {"lipiec-sierpień", 7, 8},
        {"maj", 5, 5},
        {"połowa czerwca - początek sierpnia", 6, 7},
        {"październik - grudzień", 10, 12},
        {"", -1, -1},
        {"  kwiecień - maj", 4, 5},
        {"wrzesień - październik", 9, 10},
        {"listopad - luty", 11, 2},       // over the new year
        {"maj - początek", 5, -1},
        {"wiosna", 0, 0},
        {"ma", 0, 0},        // shorter than every month word it begins
        {"koniec", 0, 0},    // a prefix and nothing after it
    };
    for (const Case& c : cases) {
        // 99 is a value no case expects, so an output that the parser left untouched fails the
        // test.
        int from = 99, to = 99;
        ParseBloomPeriod(wxString::FromUTF8(c.text), from, to);
        EXPECT_EQ(from, c.from) << c.text;
        EXPECT_EQ(to, c.to) << c.text;
    }
}

TEST(PlantSeasons, PlantKindAndPictureNames) {
    PlantRecord r;
    r.m_strSeasonPicturesName = "rosa.bmp";
    r.m_strPictureName = "rosa1.bmp";
    r.m_bSeasonalPictures = 1;
    EXPECT_EQ(PlantKindOf(r), kCrossedQuads);
    // The order is summer, bloom, autumn, winter, and the season constants index it. Crossed quads
    // use capital suffixes and flat-picture plants small ones, so the kind has to be known before
    // the names are built.
    EXPECT_EQ(PictureNames(r, kCrossedQuads),
              (std::vector<wxString>{"rosa.bmp", "rosa_B.bmp", "rosa_H.bmp", "rosa_W.bmp"}));
    r.m_strGroundCover = "0.2";
    EXPECT_EQ(PlantKindOf(r), kFlatPicture);
    // The second half repeats the four seasons for the flat picture, so a season's flat name is
    // found by adding kFlatOffset to its index.
    EXPECT_EQ(PictureNames(r, kFlatPicture),
              (std::vector<wxString>{"rosa.bmp", "rosa_b.bmp", "rosa_h.bmp", "rosa_w.bmp", "rosa_hor.bmp",
                                     "rosa_b_hor.bmp", "rosa_h_hor.bmp", "rosa_w_hor.bmp"}));
    r.m_strGroundCover = "Bodendecker";
    EXPECT_EQ(PlantKindOf(r), kGroundCover);
    EXPECT_EQ(PictureNames(r, kGroundCover).size(), 4u);
    // Without seasonal pictures a ground-cover record is a plain billboard of one picture.
    r.m_bSeasonalPictures = 0;
    EXPECT_EQ(PlantKindOf(r), kSinglePicture);
    // The single picture comes from the record's other name field, without any suffix.
    EXPECT_EQ(PictureNames(r, kSinglePicture), (std::vector<wxString>{"rosa1.bmp"}));
    EXPECT_STREQ(ArchiveName(kSinglePicture), "plants2.dat");
    EXPECT_STREQ(ArchiveName(kFlatPicture), "plants.dat");

    // Plants that die back lose their autumn and winter pictures, unless grass or coloured.
    struct Case {
        const char* kind;
        const char* group;
        const char* autumnColour;
        bool autumn, winter;
    } const cases[] = {
        {"bylina", "", "", false, false},     {"zielne", "", "czerwony", true, false},
        {"byliny", "trawa", "", true, true},  {"drzewiaste", "warzywa", "", false, false},
        {"drzewiaste", "", "", true, true},   {"zielne ", "", "", true, true},
        // The catalogue's own group word for grasses.
        {"zielne", "trawy", "", true, true},  {"zielne", "trawy ozdobne", "", false, false},
    };
    // The flag was cleared above. It has to be set again, together with a numeric ground-cover
    // text, or the record would give one name and the season indices below would run past the end.
    r.m_bSeasonalPictures = 1;
    r.m_strGroundCover = "0.2";
    // An autumn colour saves the autumn picture only. A vegetable dies back even when its kind is
    // woody. The words are compared whole: "zielne " with a space after it does not count as dying
    // back, and "trawy ozdobne" does not count as a grass.
    for (const Case& c : cases) {
        r.m_strKind = wxString::FromUTF8(c.kind);
        r.m_strGroup = c.group;
        r.m_strAutumnColour = c.autumnColour;
        const std::vector<wxString> names = PictureNames(r, kFlatPicture);
        EXPECT_EQ(!names[kAutumn].empty(), c.autumn) << c.kind << "/" << c.group;
        // The flat picture goes together with its upright one, so the two halves never disagree
        // about a season.
        EXPECT_EQ(!names[kAutumn + kFlatOffset].empty(), c.autumn) << c.kind << "/" << c.group;
        EXPECT_EQ(!names[kWinter].empty(), c.winter) << c.kind << "/" << c.group;
        EXPECT_EQ(!names[kWinter + kFlatOffset].empty(), c.winter) << c.kind << "/" << c.group;
    }
}

TEST(PlantSeasons, PictureOfTheMonth) {
    const std::vector<wxString> all = {"a.bmp", "a_b.bmp", "a_h.bmp", "a_w.bmp"};
    // A plant that dies back: the autumn and winter places stay in the list but are blank, so the
    // season indices still fit.
    const std::vector<wxString> summerOnly = {"a.bmp", "a_b.bmp", "", ""};
    struct Case {
        // Out of bloom, April to September is summer, October and November autumn, and December to
        // March winter. A blank name gives -1, no picture, for the flat-picture kind; crossed
        // quads still get the season's index. Bloom is looked at first, so a flat-picture plant
        // with 12 to 3 blooms in December despite its blank winter. A start without an end gives
        // no bloom, not even in the first month.
        int kind, month, from, to;
        const std::vector<wxString>* names;
        int picture;
    } const cases[] = {
        {kCrossedQuads, 5, 5, 6, &all, kBloom},       {kCrossedQuads, 7, 5, 6, &all, kSummer},
        {kCrossedQuads, 10, -1, -1, &all, kAutumn},   {kCrossedQuads, 2, -1, -1, &summerOnly, kWinter},
        {kCrossedQuads, 3, -1, -1, &all, kWinter},    {kCrossedQuads, 12, 10, 12, &all, kBloom},
        {kFlatPicture, 11, -1, -1, &all, kAutumn},    {kFlatPicture, 11, -1, -1, &summerOnly, -1},
        {kFlatPicture, 1, -1, -1, &summerOnly, -1},   {kGroundCover, 12, -1, -1, &all, kWinter},
        {kGroundCover, 4, -1, -1, &summerOnly, kSummer}, {kSinglePicture, 1, 5, 5, &summerOnly, kSummer},
        // A period over the new year blooms from its first month through December and on
        // from January to its last; without a last month it never wraps.
        {kCrossedQuads, 11, 11, 2, &all, kBloom},     {kCrossedQuads, 1, 11, 2, &all, kBloom},
        {kCrossedQuads, 2, 11, 2, &all, kBloom},      {kCrossedQuads, 3, 11, 2, &all, kWinter},
        {kCrossedQuads, 10, 11, 2, &all, kAutumn},    {kFlatPicture, 12, 12, 3, &summerOnly, kBloom},
        {kCrossedQuads, 7, 5, -1, &all, kSummer},     {kCrossedQuads, 5, 5, -1, &all, kSummer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoosePicture(c.kind, c.month, c.from, c.to, *c.names), c.picture)
            << "kind " << c.kind << " month " << c.month;
}

class PlantSeasonTextures : public PlanObjectTest {
protected:
    // The cache is keyed by the archive's full path and the entry name, so this path must be put
    // together from the same folder that the fixture sets as the textures folder.
    wxString Archive(const char* name) const { return wxString::FromUTF8((SampleData() / "Tekstury" / name).string()); }
    const CTextureImage* Cached(const char* archive, const char* entry) const {
        return g_textureCache.Find(Archive(archive), entry);
    }
    rm::TexturePtr QuadTexture(const CPlanObject& plant) const {
        // Reads the billboard directly, so it is only for plants that have one, not for ground
        // cover that was cloned from a mesh.
        return plant.m_pBillboard->GetGroupTexture(plant.m_nQuadGroup);
    }
};

TEST_F(PlantSeasonTextures, AMonthsPictureIsHeldOnceAndReleasedWithThePlant) {
    // The month is set before the plant is added, because a plant chooses its picture while it is
    // being set up.
    doc.m_nMonth = 7;
    CPlanObject* maple = AddPlant(Species(kMaple), 0, 0);
    ASSERT_EQ(maple->m_nPlantKind, kCrossedQuads);
    ASSERT_EQ(maple->m_nBloomFrom, 4);
    const CTextureImage* summer = Cached("plants.dat", "acer_platanoides.bmp");
    ASSERT_NE(summer, nullptr) << "the sample data's plants.dat";
    EXPECT_EQ(QuadTexture(*maple), summer->Texture());
    EXPECT_TRUE(summer->Texture()->GetDecalTransparency());

    // Back and forth through the year: each picture is one use of the cache, however often shown.
    for (int month : {4, 7, 10, 1, 7, 4}) {
        doc.m_nMonth = month;
        EXPECT_TRUE(doc.m_elements.UpdateSeason());
    }
    EXPECT_EQ(QuadTexture(*maple), Cached("plants.dat", "acer_platanoides_B.bmp")->Texture());
    for (const char* entry : {"acer_platanoides.bmp", "acer_platanoides_B.bmp", "acer_platanoides_H.bmp",
                              "acer_platanoides_W.bmp"}) {
        ASSERT_NE(Cached("plants.dat", entry), nullptr) << entry;
        EXPECT_EQ(Cached("plants.dat", entry)->UseCount(), 1) << entry;
    }
    // A second maple shares the textures.
    CPlanObject* second = AddPlant(Species(kMaple), 3, 0);
    EXPECT_EQ(QuadTexture(*second), QuadTexture(*maple));
    // The month is still April, so the second maple adds one use to the bloom picture, on top of
    // the first maple's.
    EXPECT_EQ(Cached("plants.dat", "acer_platanoides_B.bmp")->UseCount(), 2);
    doc.m_elements.RemoveById(second->GetId());
    doc.m_elements.RemoveById(maple->GetId());
    // Each removed plant gives back its uses, and a texture goes when the last one is returned. An
    // empty cache shows that no picture from the walk through the year was counted twice.
    EXPECT_EQ(g_textureCache.Count(), 0u);

    // One picture from the second archive, whatever the month.
    doc.m_nMonth = 1;
    CPlanObject* marigold = AddPlant(Species(kMarigold), 0, 0);
    EXPECT_EQ(marigold->m_nPlantKind, kSinglePicture);
    ASSERT_NE(Cached("plants2.dat", "tagetes_patula.bmp"), nullptr);
    EXPECT_EQ(QuadTexture(*marigold), Cached("plants2.dat", "tagetes_patula.bmp")->Texture());
}

TEST_F(PlantSeasonTextures, APerennialSinksOutOfSightFromOctoberToMarch) {
    doc.m_nMonth = 6;
    CPlanObject* coneflower = AddPlant(Species(kConeflower), 0, 0);
    ASSERT_EQ(coneflower->m_nPlantKind, kFlatPicture);
    // The blank autumn name is what makes this plant disappear; with a picture there it would stay
    // on the ground.
    ASSERT_TRUE(coneflower->m_textureNames[kAutumn].empty());
    for (int month = 1; month <= 12; ++month) {
        doc.m_nMonth = month;
        // UpdateSeason makes the plants in the list take up the new month.
        doc.m_elements.UpdateSeason();
        const bool hidden = month >= 10 || month <= 3;
        EXPECT_EQ(coneflower->m_fSeasonOffset, hidden ? -1000.0f : 0.0f) << month;
        // The offset of -1000 is added to the normal height, so a hidden plant is at about -997
        // plus half its height, well below the -900 limit.
        EXPECT_EQ(coneflower->GetPosition().y < -900.0f, hidden) << month;
    }
    // Back in April, on the ground, with its flat picture too.
    doc.m_nMonth = 4;
    doc.m_elements.UpdateSeason();
    // The loop ended in December with the plant sunk, so this checks the way back up: the flat
    // ground at 3.0 plus half the plant's height, with nothing left of the offset.
    EXPECT_NEAR(coneflower->GetPosition().y, 3.0f + coneflower->GetSize().y / 2, 1e-4);
    const rm::TexturePtr flat = coneflower->m_pBillboard->GetGroupTexture(coneflower->m_nFlatGroup);
    ASSERT_NE(Cached("plants.dat", "echinacea_purpurea_hor.bmp"), nullptr);
    EXPECT_EQ(flat, Cached("plants.dat", "echinacea_purpurea_hor.bmp")->Texture());
}

// Both periods run over the new year. The cases take a month on each side of it and one month
// outside the period, so a plain from-to comparison would fail in both January and the starting
// months.
TEST_F(PlantSeasonTextures, WinterBloomersOfTheSampleCatalogueBloomInJanuary) {
    struct Case {
        int id;
        int month;
        int picture;
    } const cases[] = {
        {330, 1, kBloom}, {330, 12, kBloom}, {330, 4, kSummer},   // Helleborus niger, December to March
        {310, 1, kBloom}, {310, 11, kBloom}, {310, 10, kAutumn},  // Jasminum nudiflorum, November to March
    };
    for (const Case& c : cases) {
        doc.m_nMonth = c.month;
        CPlanObject* plant = AddPlant(Species(c.id), 0, 0);
        // The choice is made from the plant's own kind, months and names, so this covers the whole
        // way from the catalogue's text to the picture and not only the chooser.
        EXPECT_EQ(ChoosePicture(plant->m_nPlantKind, c.month, plant->m_nBloomFrom, plant->m_nBloomTo,
                                plant->m_textureNames),
                  c.picture)
            << c.id << " in month " << c.month;
        doc.m_elements.RemoveById(plant->GetId());
    }
}

TEST_F(PlantSeasonTextures, SampleGrassesKeepTheirWinterPicture) {
    doc.m_nMonth = 1;
    // Stipa pennata: a grass of the catalogue with a flat picture that dies back.
    CPlanObject* grass = AddPlant(Species(430), 0, 0);
    ASSERT_EQ(grass->m_nPlantKind, kFlatPicture);
    // No offset in January: the grass kept its winter name, so there is a picture to show and no
    // reason to sink the plant.
    EXPECT_EQ(grass->m_fSeasonOffset, 0.0f);
    // The small "_w" is the suffix of the flat-picture kind; crossed quads would ask for "_W".
    ASSERT_NE(Cached("plants.dat", "stipa_pennata_w.bmp"), nullptr);
    EXPECT_EQ(QuadTexture(*grass), Cached("plants.dat", "stipa_pennata_w.bmp")->Texture());
}

TEST_F(PlantSeasonTextures, AMissingPictureLeavesTheQuadsUntextured) {
    PlantRecord record = Species(kMaple);
    // A name that is filled in but has no entry in the archive, which is a different case from a
    // blank name.
    record.m_strSeasonPicturesName = "brak.bmp";
    doc.m_nMonth = 2;
    CPlanObject* plant = AddPlant(record, 0, 0);
    EXPECT_EQ(plant->m_textureNames[kWinter], "brak_W.bmp");
    EXPECT_EQ(QuadTexture(*plant), nullptr);
    // A picture that cannot be loaded does not hide the plant. Only a blank name does, so the
    // plant stays on the ground with bare quads, and the failed load leaves nothing in the cache.
    EXPECT_EQ(plant->m_fSeasonOffset, 0.0f);
    EXPECT_EQ(g_textureCache.Count(), 0u);

    // The same without any picture archive.
    g_strTexturesFolder = "/nonexistent";
    CPlanObject* other = AddPlant(Species(kMaple), 1, 0);
    EXPECT_EQ(QuadTexture(*other), nullptr);
}

}  // namespace
}  // namespace planobject_test
