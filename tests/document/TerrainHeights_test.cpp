/*
 * Exercises the terrain heights of CVerdelDoc from single points up to plateaus. Points and ridge
 * lines are entered first, ComputeHeightField turns them into grid values, and ApplyHeightAreas
 * then lays the closed areas over that result, so the two calls must keep this order. Heights of
 * points and areas count from the base level, while the grid holds 300 plus that height. Area
 * outlines and their levels are lists matched by index, with one more outline at the end for the
 * area still to be drawn. The undo tests check that each edit is one step and that taking it back
 * spares everything older.
 */
#include "document/CVerdelDoc.h"

#include "document/CUndoRecord.h"

#include <gtest/gtest.h>

namespace {

// Sets only the node and the height; slope, role and shape keep the values HeightPoint starts
// with.
HeightPoint Node(int x, int y, float h = 0.0f) {
    HeightPoint p;
    p.nodeX = x;
    p.nodeY = y;
    p.height = h;
    return p;
}

// A 127 m square plot: cells of 1 m; on the plan 4 pixels per metre with margins of 20.
class TerrainHeights : public ::testing::Test {
protected:
    // The plot size has to be set before ResetPlan, which derives the cell size from it: 128 nodes
    // make 127 cells, so 127 m gives cells of 1 m. The pixel size follows from the scale, 127 * 4
    // = 508.
    void SetUp() override {
        doc.m_fPlotWidth = 127.0f;
        doc.m_fPlotLength = 127.0f;
        doc.ResetPlan();
        doc.m_fPixelsPerMetre = 4.0f;
        doc.m_nPlotWidthPx = 508;
        doc.m_nPlotLengthPx = 508;
        doc.m_nMarginX = 20;
        doc.m_nMarginY = 20;
    }

    // Returns a copy, so a list taken before an edit stays as it was and can be compared after the
    // undo.
    std::vector<HeightPoint> Points() const { return doc.m_heightPoints; }

    // Gives the corners in order round the square without repeating the first; the edge from the
    // last corner back to the first is implied. Every corner carries the same level and shape 1,
    // which marks points of an area.
    HeightArea Square(int x0, int y0, int x1, int y1, float level) const {
        HeightArea area;
        for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
            HeightPoint p = Node(x, y, level);
            p.shape = 1;
            area.push_back(p);
        }
        return area;
    }

    CVerdelDoc doc;
};

TEST(TerrainHeightsWithoutGrid, NothingIsComputedAndEveryHeightIsZero) {
    // No ResetPlan here, so there is no grid, and each of the following calls has to cope with
    // that.
    CVerdelDoc doc;
    doc.AddHeightPoint(3, 3, 100, 10, 0, 0);
    doc.ComputeHeightField();
    doc.ApplyHeightAreas();
    doc.BuildContourPoints();
    EXPECT_FALSE(doc.HasHeightGrid());
    EXPECT_EQ(doc.GetHeightAt(1, 1), 0.0f);
    EXPECT_TRUE(doc.m_contourPoints.empty());
}

TEST_F(TerrainHeights, FieldComesFromThePointsAndIsSmoothed) {
    // The arguments are node x, node y, height, slope, role and shape. The peak is 300 + 100 = 400
    // before smoothing.
    doc.AddHeightPoint(64, 64, 100, 10, 0, 0);
    doc.ComputeHeightField();
    // The node's own value is smoothed with its neighbours (5/13 of it, plus theirs).
    EXPECT_GT(doc.m_ppHeightGrid[64][64], 330.0f);
    // With all neighbours still at 300 the node would get 5/13 * 400 + 8/13 * 300, about 338, so
    // 330 is a safe lower bound. A value of 400 would mean that no smoothing took place.
    EXPECT_LT(doc.m_ppHeightGrid[64][64], 400.0f);
    EXPECT_EQ(doc.m_ppHeightGrid[0][0], 300.0f);
    EXPECT_NEAR(doc.GetHeightAt(64, 64), doc.m_ppHeightGrid[64][64], 1e-3);
    doc.BuildContourPoints();
    EXPECT_FALSE(doc.m_contourPoints.empty());
}

TEST_F(TerrainHeights, PointsOutsideTheGridNeverReachIt) {
    // Pushed straight into the list, so ComputeHeightField itself has to leave out nodes beyond
    // the grid.
    doc.m_heightPoints.push_back(Node(500, 3, 90));
    doc.m_heightPoints.push_back(Node(3, -7, 90));
    doc.ComputeHeightField();
    for (const auto& row : doc.m_ppHeightGrid)
        for (float v : row) ASSERT_EQ(v, 300.0f);
    // Valid nodes run from 0 to 127; 128 is the node count and already outside.
    EXPECT_FALSE(doc.IsGridNode(128, 0));
    EXPECT_TRUE(doc.IsGridNode(127, 127));
}

TEST_F(TerrainHeights, FindHeightPointCopiesNodeHeightFlagAndSlope) {
    doc.AddHeightPoint(5, 6, 40, 33, 1, 1);
    HeightPoint found;
    // The point is stored with role 1 and shape 1. The 7s survive the search, which shows that
    // these two fields of the caller are not written.
    found.role = 7;
    found.shape = 7;
    ASSERT_TRUE(doc.FindHeightPoint(5, 6, found));
    EXPECT_EQ(found.nodeX, 5);
    EXPECT_EQ(found.height, 40.0f);
    EXPECT_EQ(found.slope, 33.0f);
    EXPECT_EQ(found.role, 7);
    EXPECT_EQ(found.shape, 7);
    // The same numbers with x and y exchanged must not match.
    EXPECT_FALSE(doc.FindHeightPoint(6, 5, found));
}

TEST_F(TerrainHeights, AHeightLineIsOneStepOfItsPoints) {
    // Three columns and one row apart: the line gets one point per step of the longer direction,
    // both ends included, hence four.
    doc.AddRidgeLine(Node(0, 0, 10.9f), Node(3, 1, 40));
    ASSERT_EQ(doc.m_heightPoints.size(), 4u);
    ASSERT_EQ(doc.m_undo.GetCount(), 1);
    const CUndoRecord* step = doc.m_undo.GetNewest();
    EXPECT_EQ(step->m_nKind, kUndoHeightPointsAdded);
    ASSERT_EQ(step->m_heights.size(), 4u);
    EXPECT_EQ(step->m_heights[0].height, 10.0f);  // recorded relative to the base level
    // Role 1 starts a line, 2 continues it and 3 ends it; shape stays 0 because plateau mode is
    // off.
    EXPECT_EQ(doc.m_heightPoints[3].role, 3);
    EXPECT_EQ(doc.m_heightPoints[3].shape, 0);
    doc.AddRidgeLine(Node(2, 2), Node(2, 2));  // one node: nothing
    EXPECT_EQ(doc.m_heightPoints.size(), 4u);
}

TEST_F(TerrainHeights, UndoingALineKeepsAnOlderPointOnOneOfItsNodes) {
    doc.AddHeightPoint(3, 5, 50, 20, 0, 0);
    const auto before = Points();
    // The line runs through (3, 5), where a point already lies. Both stay in the list, 1 + 4 = 5,
    // so the undo cannot go by the node alone.
    doc.AddRidgeLine(Node(2, 5, 10), Node(5, 5, 10));
    EXPECT_EQ(doc.m_heightPoints.size(), 5u);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoHeightPointsAdded);
    EXPECT_EQ(Points(), before);
}

TEST_F(TerrainHeights, RemovingALineAtAnyOfItsPointsTakesItWholeInOneStep) {
    // The first, a middle and the last of the line's five points.
    for (const int pick : {0, 2, 4}) {
        doc.m_heightPoints.clear();
        doc.AddHeightPoint(100, 100, 70, 20, 0, 0);
        doc.AddRidgeLine(Node(10, 10, 20), Node(14, 10, 60));
        doc.AddHeightPoint(90, 90, 30, 20, 0, 0);
        // Drops the steps made by the setup, so that the count below is that of the removal alone.
        doc.m_undo.RemoveAll();
        const auto before = Points();
        const std::vector<HeightPoint> line(before.begin() + 1, before.end() - 1);
        ASSERT_EQ(line.size(), 5u);

        doc.RemoveHeightPoint(line[pick].nodeX, line[pick].nodeY);
        ASSERT_EQ(doc.m_heightPoints.size(), 2u) << pick;
        ASSERT_EQ(doc.m_undo.GetCount(), 1);
        const CUndoRecord* step = doc.m_undo.GetNewest();
        EXPECT_EQ(step->m_nKind, kUndoHeightPointsReplaced);
        EXPECT_EQ(step->m_heights, line) << pick;  // line order, heights relative again

        EXPECT_EQ(doc.m_undo.Undo(), kUndoHeightPointsReplaced);
        auto restored = Points();
        ASSERT_EQ(restored.size(), 7u);
        // The two single points stay in front and the line is appended behind them, so its old
        // place in the list is not kept, only its inner order.
        EXPECT_EQ(std::vector<HeightPoint>(restored.begin() + 2, restored.end()), line) << pick;
    }
}

TEST_F(TerrainHeights, RemovingADamagedLineStopsAtTheNextLine) {
    doc.AddHeightPoint(1, 1, 10, 20, 1, 0);  // a start whose line never ended
    doc.AddHeightPoint(2, 1, 10, 20, 2, 0);
    doc.AddRidgeLine(Node(5, 5), Node(7, 5));
    // The removal runs forward from the start point and finds no end with role 3. It has to stop
    // at the next start, or the sound line at nodes 5 to 7 would go too.
    doc.RemoveHeightPoint(1, 1);
    ASSERT_EQ(doc.m_heightPoints.size(), 3u);
    EXPECT_EQ(doc.m_heightPoints[0].nodeX, 5);
}

TEST_F(TerrainHeights, AreaOutlineIsRemovedAndComesBackAsAFinishedArea) {
    // An area as the height editor draws it: corners as slope points, edges as lines.
    const HeightArea corners = Square(10, 10, 14, 14, 50);
    doc.SetPlateauMode(true);
    doc.m_undo.BeginRecord(kUndoHeightAreaDrawn);
    for (size_t i = 0; i < corners.size(); ++i) {
        const HeightPoint& c = corners[i];
        doc.AppendAreaPoint(0, c.nodeX, c.nodeY, c.height, c.slope, 0, 1);
        doc.AddHeightPoint(c.nodeX, c.nodeY, c.height, c.slope, 0, 1);
        if (i > 0) doc.AddRidgeLine(corners[i - 1], c);
    }
    doc.AddRidgeLine(corners.back(), corners.front());
    doc.SetPlateauMode(false);
    // Closes the area by hand: its level goes in at the index of its outline, and an empty outline
    // follows for the next area.
    doc.m_areaLevels.push_back(50);
    doc.m_heightAreas.emplace_back();
    doc.m_undo.RemoveAll();
    const auto outline = Points();

    EXPECT_EQ(doc.FindAreaWithPoint(corners[2]), 0);
    doc.RemoveRidgeLineAt(corners[0]);
    EXPECT_TRUE(doc.m_heightPoints.empty());
    // The points went with the line, the outline goes here, yet a single Undo below brings back
    // both.
    doc.DeleteHeightArea(0);
    ASSERT_EQ(doc.m_heightAreas.size(), 1u);

    EXPECT_EQ(doc.m_undo.Undo(), kUndoHeightAreaRemoved);
    EXPECT_EQ(Points(), outline);
    ASSERT_EQ(doc.m_areaLevels.size(), 1u);
    // Only the four corners return to the outline; the edge points between them do not count as
    // corners.
    EXPECT_EQ(doc.GetAreaPointCount(0), 4);
    EXPECT_EQ(doc.GetAreaHeight(0), 50.0f);
    EXPECT_EQ(doc.GetAreaPointCount(-1), 0);
    HeightPoint c;
    ASSERT_TRUE(doc.GetAreaPoint(c, 0, 2));
    EXPECT_EQ(c.nodeX, 14);
    EXPECT_FALSE(doc.GetAreaPoint(c, 0, 4));
}

TEST_F(TerrainHeights, AreasFillTheirInsideAndTooSmallAreasGo) {
    doc.m_heightAreas = {Square(10, 10, 20, 20, 50), {Node(40, 40, 90), Node(50, 40, 90)}, {}};
    doc.m_areaLevels = {50, 90};
    doc.ComputeHeightField();
    doc.ApplyHeightAreas();
    EXPECT_EQ(doc.m_ppHeightGrid[15][15], 350.0f);
    // Node (10, 20) is a corner, so the fill includes the border of the area.
    EXPECT_EQ(doc.m_ppHeightGrid[10][20], 350.0f);
    EXPECT_EQ(doc.m_ppHeightGrid[25][15], 300.0f);
    EXPECT_EQ(doc.m_ppHeightGrid[45][40], 300.0f);
    // The two-corner area went with its level; one empty area to draw follows.
    ASSERT_EQ(doc.m_heightAreas.size(), 2u);
    EXPECT_EQ(doc.m_areaLevels, std::vector<float>{50});
    EXPECT_TRUE(doc.m_heightAreas[1].empty());
}

TEST_F(TerrainHeights, NestedAreasKeepTheHigherInnerPlateau) {
    doc.m_heightAreas = {Square(10, 10, 40, 40, 50), Square(20, 20, 30, 30, 100), {}};
    doc.m_areaLevels = {50, 100};
    doc.ComputeHeightField();
    doc.ApplyHeightAreas();
    EXPECT_EQ(doc.m_ppHeightGrid[25][25], 400.0f);
    EXPECT_EQ(doc.m_ppHeightGrid[15][15], 350.0f);
    // Again in the other order: the outer plateau does not flatten the inner one.
    std::swap(doc.m_heightAreas[0], doc.m_heightAreas[1]);
    doc.ComputeHeightField();
    doc.ApplyHeightAreas();
    EXPECT_EQ(doc.m_ppHeightGrid[25][25], 400.0f);
    EXPECT_EQ(doc.m_ppHeightGrid[15][15], 350.0f);
}

TEST_F(TerrainHeights, UndoingTheAreaBeingDrawnKeepsTheFinishedOnes) {
    // Drawn with plateau mode on, or with two corners when plateau mode went off to close it.
    for (const size_t corners : {4u, 2u}) {
        doc.m_heightAreas = {Square(10, 10, 20, 20, 50), Square(60, 60, 70, 70, 80)};
        doc.m_heightAreas[1].resize(corners);
        doc.m_areaLevels = {50};
        // In both passes the last outline has corners but no level yet, so -1 means that outline,
        // and the level 50 of the finished area must stay.
        doc.SetPlateauMode(corners == 4);
        doc.DeleteHeightArea(-1);
        EXPECT_FALSE(doc.IsPlateauMode());
        doc.ApplyHeightAreas();
        ASSERT_EQ(doc.m_heightAreas.size(), 2u) << corners;
        EXPECT_EQ(doc.GetAreaPointCount(0), 4) << corners;
        EXPECT_EQ(doc.GetAreaHeight(0), 50.0f);
        EXPECT_EQ(doc.m_areaLevels, std::vector<float>{50});
        EXPECT_EQ(doc.GetAreaPointCount(-1), 0);
    }

    // A closed area: the one before the empty area being drawn goes, with the last level.
    doc.m_heightAreas = {Square(10, 10, 20, 20, 50), Square(60, 60, 70, 70, 80), {}};
    // Here the last outline is empty, so -1 falls back to the closed area before it and takes its
    // level 80 along.
    doc.m_areaLevels = {50, 80};
    doc.DeleteHeightArea(-1);
    doc.ApplyHeightAreas();
    ASSERT_EQ(doc.m_heightAreas.size(), 2u);
    EXPECT_EQ(doc.GetAreaHeight(0), 50.0f);
    EXPECT_EQ(doc.m_areaLevels, std::vector<float>{50});
}

}  // namespace
