// The planting window's rules without a window: the spacing it proposes for a species by its
// Latin or Polish name, how the seasonal-pictures choice is offered, and which species it
// leaves out.
#include "catalogue/PlantRecord.h"
#include "elements/BedPlantingRules.h"
#include "elements/CElementList.h"
#include "elements/CPlanElement.h"
#include "elements/CSpeciesUser.h"

#include <gtest/gtest.h>

namespace {

using bedplanting::DefaultBedSpacing;
using bedplanting::SeasonalChoice;

// Fills just the fields the spacing depends on. The two bounds are text, as in the record, so a
// case can leave one empty.
PlantRecord Record(const char* from, const char* to, float ratio, float height, float width,
                   const char* groundCover = "") {
    PlantRecord r;
    r.m_nId = 77;
    r.m_strPerSquareMetreFrom = from;
    r.m_strPerSquareMetreTo = to;
    r.m_fPictureRatio = ratio;
    r.m_fHeight = height;
    r.m_fWidth = width;
    r.m_strGroundCover = groundCover;
    return r;
}

TEST(BedPlantingRules, SpacingComesFromPlantsPerSquareMetreOrThePictureWidth) {
    struct Case {
        const char* what;
        PlantRecord record;
        bool byLatin;
        float spacing;
        // The expected value is 1 by the Latin name and -1 by the Polish name. Ground cover
        // matters just by the Latin name, where it gives 0 and a fixed spacing of 0.7 in place of
        // the computed 0.82.
        int editState;
    } const cases[] = {
        {"9 to 16 per m2: 0.28, raised", Record("9", "16", 0.5f, 1.2f, 0.8f), true, 0.5f, 1},
        {"1 to 2 per m2", Record("1", "2", 0.5f, 1.2f, 0.8f), true, 0.82f, 1},
        {"4 to 9 per m2: 0.39, raised", Record("4", "9", 0.5f, 1.2f, 0.8f), true, 0.5f, 1},
        {"1 to 2 per m2 by the Polish name", Record("1", "2", 0.5f, 1.2f, 0.8f), false, 0.82f, -1},
        {"no per m2: ratio x height x 1.5", Record("", "", 0.5f, 1.2f, 0.8f), true, 0.9f, 1},
        {"no per m2 by the Polish name: width x 1.5", Record("", "", 0.5f, 1.2f, 0.8f), false, 1.2f, -1},
        {"one bound only", Record("3", "", 0.5f, 1.2f, 0.8f), true, 0.9f, 1},
        {"a zero bound", Record("0", "4", 0.5f, 1.2f, 0.8f), false, 1.2f, -1},
        {"ground cover by the Latin name", Record("1", "2", 0.5f, 1.2f, 0.8f, "Bodendecker"), true, 0.7f, 0},
        {"ground cover by the Polish name", Record("1", "2", 0.5f, 1.2f, 0.8f, "Bodendecker"), false, 0.82f, -1},
        {"a tiny picture", Record("", "", 0.1f, 0.2f, 0.1f), true, 0.5f, 1},
    };
    for (const Case& c : cases) {
        const bedplanting::SpacingProposal proposal = DefaultBedSpacing(c.record, c.byLatin);
        EXPECT_FLOAT_EQ(proposal.spacing, c.spacing) << c.what;
        EXPECT_EQ(proposal.editState, c.editState) << c.what;
    }
}

// A planted species as the element list's map registers it.
class SpeciesElement : public CPlanElement, public CSpeciesUser {
public:
    SpeciesElement(int species, bool seasonal) : m_species(species), m_seasonal(seasonal) {
        // The kind and type mark the element as a plant. The species map goes by them, and passes
        // over a road even if it has a species number.
        m_nKind = kKindObject;
        m_nType = kTypePlant;
    }
    // Answers true without condition, so a species is registered with exactly the flag given to
    // the constructor.
    bool GetSpecies(int& speciesId, bool& seasonal) const override {
        speciesId = m_species;
        seasonal = m_seasonal;
        return true;
    }
    int GetPlantCount() const override { return 1; }
    void ApplySeason() override {}

private:
    int m_species;
    bool m_seasonal;
};

TEST(BedPlantingRules, TheSeasonalChoiceFollowsThePicturesAndThePlantsOfTheGarden) {
    CElementList garden;
    // The list takes over the elements and destroys them on removal, so the test keeps no
    // pointers. Species 20 is planted without seasonal pictures and 30 with them; 10 stays out of
    // the garden.
    garden.AddTail(new SpeciesElement(20, false));
    garden.AddTail(new SpeciesElement(30, true));
    // A species already in the garden binds the next planting to the same choice: 30 with pictures
    // offers yes alone, 20 no alone. Without pictures in the record the answer is no, even for 30,
    // whose plant in the garden uses them. In these rows choice is 0 where yes is enabled and 1
    // where it isn't.
    struct Case {
        const char* what;
        int species;
        unsigned char pictures;
        int choice;
        bool yes, no;
    } const cases[] = {
        {"no seasonal pictures", 10, 0, 1, false, true},
        {"not in the garden yet", 10, 1, 0, true, true},
        {"in the garden without them", 20, 1, 1, false, true},
        {"in the garden with them", 30, 1, 0, true, false},
        {"in the garden, no pictures now", 30, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        PlantRecord record;
        record.m_nId = c.species;
        record.m_bSeasonalPictures = c.pictures;
        const bedplanting::SeasonalOffer offer = SeasonalChoice(record, garden);
        EXPECT_EQ(offer.choice, c.choice) << c.what;
        EXPECT_EQ(offer.yesEnabled, c.yes) << c.what;
        EXPECT_EQ(offer.noEnabled, c.no) << c.what;
    }
}

TEST(BedPlantingRules, TreesAndWithoutAllPlantsSingleAPictureSpeciesAreLeftOut) {
    // Trees are left out whatever the two flags say. The kind must match exactly, case included,
    // so "Drzewiaste" stays in, as does the shrub kind "krzewiaste", which differs by one letter.
    // For other kinds either flag is enough to stay: "zielne" goes out only with both at 0.
    struct Case {
        const wchar_t* kind;
        unsigned char pictures, allPlants;
        // Means left out of the choice, not a direction.
        bool left;
    } const cases[] = {
        {L"drzewiaste", 1, 1, true}, {L"drzewo", 1, 1, true},   {L"krzewiaste", 1, 1, false},
        {L"zielne", 0, 1, false},    {L"zielne", 0, 0, true},    {L"zielne", 1, 0, false},
        {L"Drzewiaste", 1, 1, false},
    };
    // The failure text casts the flags to int, since an unsigned char would be streamed as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(bedplanting::LeavesOut(c.kind, c.pictures, c.allPlants), c.left)
            << wxString(c.kind) << " " << int(c.pictures) << int(c.allPlants);
}

}  // namespace
