// The plant dialog's arithmetic and the row's plant places, as a user meets them in the dialog.
#include "planview/PlantRowRules.h"

#include <gtest/gtest.h>

namespace {

struct SpacingCase {
    const char* from;
    const char* to;
    float width;
    float rowLength;
    float spacing;   // proposed, as shown
    unsigned count;  // for the row
};

TEST(PlantRowRules, ProposedSpacingAndCount) {
    const SpacingCase cases[] = {
        {"4", "9", 0.5f, 10.0f, 0.39f, 25},  // 1 / sqrt(6.5), shown with two decimals
        {"", "", 0.8f, 10.0f, 1.2f, 8},      // width x 1.5
        {"4", "", 0.8f, 6.0f, 1.2f, 5},      // one per-m2 value alone is not used
        {"", "", 0.0f, 1.0f, 0.1f, 10},      // width 0 would give no spacing at all
        {"x", "9", 0.02f, 1.0f, 0.1f, 10},   // 0.03 raised to the least spacing
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "/" << c.to << " width " << c.width);
        const float spacing = plantrow::ProposedSpacing(c.from, c.to, c.width);
        EXPECT_FLOAT_EQ(spacing, c.spacing);
        EXPECT_EQ(plantrow::CountForSpacing(c.rowLength, spacing), c.count);
    }
}

TEST(PlantRowRules, EditsOfSpacingAndCountFollowEachOther) {
    // Typing the spacing 0.39 for 10 m: plants at both ends.
    EXPECT_EQ(plantrow::CountAfterSpacingEdit(10.0f, 0.39f), 26u);
    // Below the least spacing it is raised first.
    EXPECT_FLOAT_EQ(plantrow::SpacingAfterEdit(0.05f), 0.1f);
    EXPECT_EQ(plantrow::CountAfterSpacingEdit(10.0f, 0.05f), 101u);
    EXPECT_EQ(plantrow::CountAfterSpacingEdit(10.0f, 0.0f), 101u);
    // The count decides the spacing; fewer than two plants take the whole row.
    EXPECT_FLOAT_EQ(plantrow::SpacingAfterCountEdit(9.0f, 10), 1.0f);
    EXPECT_FLOAT_EQ(plantrow::SpacingAfterCountEdit(9.0f, 1), 9.0f);
    EXPECT_FLOAT_EQ(plantrow::SpacingAfterCountEdit(9.0f, 0), 9.0f);
}

TEST(PlantRowRules, CountIsBoundedByTheRowAndAFixedLimit) {
    struct Case {
        unsigned typed;
        float length;
        unsigned placed;
    } cases[] = {
        {10, 9.0f, 10},
        {1000000, 9.0f, 181},     // one plant per 5 cm and one at the end
        {1000000, 0.0f, 1},       // a spray or single plant: one
        {50000, 2000.0f, 10000},  // never more than 10,000 in one step
        {0, 9.0f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(plantrow::BoundedCount(c.typed, c.length), c.placed) << c.typed;
}

TEST(PlantRowRules, RowPlantsStandCountStepsFromTheStart) {
    const CPointF start(1.0f, 2.0f), end(10.0f, 2.0f);
    EXPECT_EQ(plantrow::RowPoint(start, end, 0, 10), start);
    EXPECT_NEAR(plantrow::RowPoint(start, end, 1, 10).x, 1.9f, 1e-5f);
    // The last plant stands one step short of the end.
    EXPECT_NEAR(plantrow::RowPoint(start, end, 9, 10).x, 9.1f, 1e-5f);
    EXPECT_FLOAT_EQ(plantrow::RowPoint(start, end, 9, 10).y, 2.0f);
}

}  // namespace
