/*
 * Checks how dimension and guide lines are turned into rows of text and back. A block is a count
 * row followed by two rows for each line, holding x, y and a tag. Loading advances a position
 * shared by successive calls, so adjoining blocks have to be read in the order in which they were
 * written.
 */
#include "planview/CPlanAids.h"
#include "planview/LineArrayFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(GuideLineFile, BlocksComeBackLineForLine) {
    const Lines file = {
        "1",                        // dimension lines
        "1.000000 1.000000 26",
        "4.000000 5.000000 26",
        "2",                        // guide lines
        "0.500000 3.250000 24",
        "7.125000 3.250000 24",
        "12.000000 0.000000 25",
        "12.000000 9.999999 25",
        "after",
    };
    CPlanAids aids;
    size_t pos = 0;
    aids.LoadDimensionLines(file, pos);
    aids.LoadGuideLines(file, pos);
    // The first block takes 1 + 2 rows and the second 1 + 4, so the position stops at 8, on
    // "after", which belongs to whatever is read next.
    EXPECT_EQ(pos, 8u);
    EXPECT_TRUE(aids.m_bDimensionRubberBand);
    ASSERT_EQ(aids.GetGuideLines().size(), 2u);
    EXPECT_EQ(aids.GetGuideLinePoint(1, 0), (CLinePoint{12.0f, 0.0f, kVerticalGuideLine}));

    Lines out;
    aids.SaveDimensionLines(out);
    aids.SaveGuideLines(out);
    EXPECT_EQ(out, Lines(file.begin(), file.end() - 1));
}

TEST(GuideLineFile, PointsAreWrittenWithSixDecimalsInTheCLocale) {
    CLineArray lines = {{{1.23456789f, -0.5f, 23}, {1000.0f, 2.0f / 3.0f, 23}}};
    Lines out;
    SaveLineArray(lines, out);
    EXPECT_EQ(out, (Lines{"1", "1.234568 -0.500000 23", "1000.000000 0.666667 23"}));
}

TEST(GuideLineFile, ALineStillBeingDrawnIsNotWritten) {
    CPlanAids aids;
    aids.SetGuideLineCount(2);
    aids.AddGuideLinePoint(0, 1, 1, kFreeGuideLine);
    aids.AddGuideLinePoint(0, 2, 2, kFreeGuideLine);
    aids.AddGuideLinePoint(1, 3, 3, kFreeGuideLine);
    Lines out;
    aids.SaveGuideLines(out);
    EXPECT_EQ(out, (Lines{"1", "1.000000 1.000000 23", "2.000000 2.000000 23"}));
    // The line being drawn stays in the plan.
    EXPECT_EQ(aids.GetGuideLines().size(), 2u);
    aids.ClearGuideLines();
    out.clear();
    aids.SaveGuideLines(out);
    // An empty list still writes its count row, which keeps the blocks behind it in step.
    EXPECT_EQ(out, Lines{"0"});
}

TEST(GuideLineFile, DamagedBlocksGiveOnlyWholeLines) {
    // A count that is negative or unreadable uses up its own row only. A first point without a
    // second is not consumed, so "count past the end" stops at 1 + 2 = 3. A point that does not
    // read costs its whole pair, yet both rows are passed: 1 + 2 + 2 = 5, with the second line
    // kept.
    struct Case {
        const char* what;
        Lines file;
        size_t lines, pos;
    } const cases[] = {
        {"negative count", {"-3", "1 1 23", "2 2 23"}, 0, 1},
        {"no count", {"x", "1 1 23", "2 2 23"}, 0, 1},
        {"count past the end", {"1000000", "1 1 23", "2 2 23", "3 3 23"}, 1, 3},
        {"truncated after a first point", {"1", "1 1 23"}, 0, 1},
        {"a point that does not read", {"2", "1 1 23", "oops", "3 3 23", "4 4 23"}, 1, 5},
        {"nothing at all", {}, 0, 0},
    };
    for (const Case& c : cases) {
        // The array starts with a line in it to show that loading replaces the contents, even when
        // there are no rows to read.
        CLineArray lines = {{{9, 9, 23}, {8, 8, 23}}};
        size_t pos = 0;
        LoadLineArray(lines, c.file, pos);
        EXPECT_EQ(lines.size(), c.lines) << c.what;
        EXPECT_EQ(pos, c.pos) << c.what;
        for (const CLinePoints& line : lines) EXPECT_EQ(line.size(), 2u) << c.what;
    }
}

}  // namespace

// A coordinate no plan can draw leaves its line out, so the file that is written back holds
// only what was drawn and reads back the same.
TEST(GuideLineFile, LinesBeyondThePlanAreLeftOut) {
    // 2147483648 is one more than a 32-bit int holds and 1e39 is too large for a float, but
    // 1000001 fits both, so only a limit on the coordinate itself can drop it.
    const char* hostile[] = {"1e308", "2147483648", "-3000000000", "1e39", "inf", "nan", "1000001"};
    for (const char* number : hostile) {
        const Lines file = {
            "2",
            "1.000000 2.000000 23",
            std::string(number) + " 2.000000 23",
            "3.000000 4.000000 23",
            "5.000000 6.000000 23",
        };
        CLineArray lines;
        size_t pos = 0;
        LoadLineArray(lines, file, pos);
        // The rejected line's two rows are still consumed; otherwise the next line would pair up
        // the wrong points.
        EXPECT_EQ(pos, 5u) << number;
        ASSERT_EQ(lines.size(), 1u) << number;
        EXPECT_EQ(lines[0][0], (CLinePoint{3.0f, 4.0f, 23})) << number;

        Lines saved, again;
        SaveLineArray(lines, saved);
        CLineArray back;
        pos = 0;
        LoadLineArray(back, saved, pos);
        SaveLineArray(back, again);
        EXPECT_EQ(saved, again) << number;
        EXPECT_EQ(saved, (Lines{"1", "3.000000 4.000000 23", "5.000000 6.000000 23"})) << number;
    }
}
