#include "PlanAidsTestView.h"

#include "app/CVerdelApp.h"
#include "planview/CPlanAids.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float kPpm = 20.0f;
constexpr float kWidth = 20.0f;
constexpr float kLength = 15.0f;
constexpr int kPictureW = 420;
constexpr int kPictureH = 320;

wxColour At(const wxImage& image, wxPoint p) {
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}

bool IsDark(const wxColour& c) { return c.Red() < 128 && c.Green() < 128 && c.Blue() < 128; }

int CountIf(const wxImage& image, const wxRect& area, bool (*test)(const wxColour&)) {
    int n = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) n += test(At(image, wxPoint(x, y)));
    return n;
}

class GuideLineDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(dynamic_cast<CVerdelApp*>(wxAppConsole::GetInstance()), nullptr);
        aids.ResetForProject(kWidth, kLength, false);
    }

    // Places the lines the way the line tools do: a new line with its first point, then its
    // second point; the guide lines' crossings follow each completed guide line.
    void AddGuideLine(float x0, float y0, float x1, float y1, int tag) {
        const size_t i = aids.GetGuideLines().size();
        aids.SetGuideLineCount(i + 1);
        aids.AddGuideLinePoint(i, x0, y0, tag);
        aids.AddGuideLinePoint(i, x1, y1, tag);
        aids.ComputeGuideLineIntersections();
    }
    void AddDimensionLine(float x0, float y0, float x1, float y1) {
        const size_t i = aids.GetDimensionLines().size();
        aids.SetDimensionLineCount(i + 1);
        aids.AddDimensionLinePoint(i, x0, y0, kDimensionLine);
        aids.AddDimensionLinePoint(i, x1, y1, kDimensionLine);
    }

    wxImage Draw(wxPoint cursor = wxPoint(-100, -100), bool withGrid = false) {
        wxBitmap bitmap(kPictureW, kPictureH, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            if (withGrid) {
                aids.DrawGrid(dc, view);
                aids.DrawFrames(dc, view);
            }
            aids.DrawGuideLines(dc, view, cursor);
            aids.DrawDimensionLines(dc, view);
            aids.DrawDimensionLineInProgress(dc, view, cursor);
        }
        return bitmap.ConvertToImage();
    }

    CPlanAids aids;
    PlanViewport view = PlanAidsTestView(kPpm, kWidth, kLength);
};

TEST_F(GuideLineDrawing, GuideLinesRunAcrossTheGridAreaWithMarkersNearTheCursor) {
    AddGuideLine(2, 5, 4, 5, kHorizontalGuideLine);
    AddGuideLine(12, 1, 12, 2, kVerticalGuideLine);
    ASSERT_EQ(aids.GetGuideLineIntersections().size(), 1u);
    EXPECT_EQ(aids.GetGuideLineIntersections()[0], CPointF(12, 5));

    wxImage picture = Draw();
    const int y5 = view.TruncatedLogical(0, 5).y;
    const int x12 = view.TruncatedLogical(12, 0).x;
    // Endless within the area: from its left border to its right border, far beyond the points.
    for (int x : {10, 11, 200, 409}) EXPECT_TRUE(IsDark(At(picture, wxPoint(x, y5)))) << x;
    for (int y : {11, 100, 309}) EXPECT_TRUE(IsDark(At(picture, wxPoint(x12, y)))) << y;
    EXPECT_FALSE(IsDark(At(picture, wxPoint(5, y5))));
    EXPECT_FALSE(IsDark(At(picture, wxPoint(300, 100))));

    // No marker squares unless snapping to guide lines is on and the cursor snapped.
    const wxPoint a = view.TruncatedLogical(2, 5);
    const auto red = [](const wxColour& c) { return c.Red() > 200 && c.Green() < 80 && c.Blue() < 80; };
    const wxPoint nearLine(a.x + 60, a.y + 3);
    EXPECT_EQ(CountIf(picture, wxRect(0, 0, kPictureW, kPictureH), red), 0);
    aids.m_bSnapToGuideLines = true;
    aids.m_bSnapped = true;
    picture = Draw(nearLine);
    EXPECT_TRUE(red(At(picture, wxPoint(a.x - 5, a.y))));       // the square at the first point
    const wxPoint b = view.TruncatedLogical(4, 5);
    EXPECT_TRUE(red(At(picture, wxPoint(b.x + 4, b.y))));       // at the second
    EXPECT_TRUE(red(At(picture, wxPoint(a.x + 20, a.y - 5))));  // at the middle
    EXPECT_FALSE(red(At(picture, wxPoint(x12 - 5, view.TruncatedLogical(0, 1).y))));  // the far line
    picture = Draw(wxPoint(a.x + 60, a.y + 30));
    EXPECT_FALSE(red(At(picture, wxPoint(a.x - 5, a.y))));
}

TEST_F(GuideLineDrawing, DimensionLinesCompleteAndInProgress) {
    AddDimensionLine(1, 1, 4, 5);     // 100 px: the texts stand on its middle
    AddDimensionLine(15, 2, 15.5f, 2);  // 10 px: the texts beside its right end, with a leader
    wxImage picture = Draw();
    const wxPoint p0 = view.TruncatedLogical(1, 1), p1 = view.TruncatedLogical(4, 5);
    EXPECT_TRUE(IsDark(At(picture, wxPoint((p0.x + p1.x) / 2 + 1, (p0.y + p1.y) / 2 + 1))) ||
                IsDark(At(picture, wxPoint((p0.x + p1.x) / 2, (p0.y + p1.y) / 2))));
    EXPECT_TRUE(IsDark(At(picture, p0)));  // the end dots
    EXPECT_TRUE(IsDark(At(picture, p1 + wxPoint(1, 1))));
    // Texts on both sides of the slanted line's middle (the line runs along (0.6, -0.8)): the
    // boxes stand 8 px off the line on either side.
    const wxPoint mid((p0.x + p1.x) / 2, (p0.y + p1.y) / 2);
    EXPECT_GT(CountIf(picture, wxRect(mid.x - 11, mid.y - 10, 10, 10), IsDark), 5);
    EXPECT_GT(CountIf(picture, wxRect(mid.x + 1, mid.y, 10, 10), IsDark), 5);

    const wxPoint s1 = view.TruncatedLogical(15.5f, 2);
    // The leader continues the short line to the right; the texts stand above and below it.
    EXPECT_TRUE(IsDark(At(picture, wxPoint(s1.x + 20, s1.y))));
    EXPECT_GT(CountIf(picture, wxRect(s1.x + 2, s1.y - 18, 40, 16), IsDark), 10);
    EXPECT_GT(CountIf(picture, wxRect(s1.x + 2, s1.y + 2, 40, 16), IsDark), 10);
    EXPECT_EQ(CountIf(picture, wxRect(s1.x - 60, s1.y - 30, 40, 60), IsDark), 0);

    // The line being placed: from its first point to the cursor, in the height editor magenta.
    const size_t i = aids.GetDimensionLines().size();
    aids.SetDimensionLineCount(i + 1);
    aids.AddDimensionLinePoint(i, 2, 12, kDimensionLine);
    view.mode = 0;
    const auto magenta = [](const wxColour& c) { return c.Red() > 200 && c.Green() < 80 && c.Blue() > 200; };
    const wxPoint start = view.MetresToClient(2, 12);
    picture = Draw(start + wxPoint(160, 0));
    EXPECT_TRUE(magenta(At(picture, start + wxPoint(120, 0))));
    EXPECT_GT(CountIf(picture, wxRect(start.x + 50, start.y - 20, 60, 18), magenta), 10);  // length above
    EXPECT_GT(CountIf(picture, wxRect(start.x + 50, start.y + 2, 60, 18), magenta), 10);   // angle below
    // The cursor on the first point: nothing of the line being placed.
    picture = Draw(start);
    EXPECT_EQ(CountIf(picture, wxRect(start.x - 20, start.y - 20, 200, 40), magenta), 0);
}

TEST_F(GuideLineDrawing, SavedReadBackAndDeleted) {
    AddGuideLine(2, 5, 4, 5, kHorizontalGuideLine);
    AddGuideLine(3, 3, 9, 12, kFreeGuideLine);
    AddDimensionLine(1, 1, 4, 5);
    const wxImage before = Draw();

    std::vector<std::string> file;
    aids.SaveDimensionLines(file);
    aids.SaveGuideLines(file);
    EXPECT_EQ(file.size(), 1u + 2u + 1u + 4u);

    CPlanAids other;
    other.ResetForProject(kWidth, kLength, false);
    size_t pos = 0;
    other.LoadDimensionLines(file, pos);
    other.LoadGuideLines(file, pos);
    other.ComputeGuideLineIntersections();
    EXPECT_EQ(pos, file.size());
    EXPECT_EQ(other.GetGuideLines(), aids.GetGuideLines());
    EXPECT_EQ(other.GetDimensionLines(), aids.GetDimensionLines());
    EXPECT_EQ(other.GetGuideLineIntersections().size(), 1u);
    std::swap(aids, other);
    const wxImage after = Draw();
    ASSERT_EQ(before.GetSize(), after.GetSize());
    const size_t bytes = static_cast<size_t>(kPictureW) * kPictureH * 3;
    EXPECT_TRUE(std::equal(before.GetData(), before.GetData() + bytes, after.GetData()));

    EXPECT_TRUE(aids.RemoveGuideLine(0));
    EXPECT_TRUE(aids.GetGuideLineIntersections().empty());
    aids.RemoveAllGuideLines();
    EXPECT_TRUE(aids.RemoveDimensionLine(0));
    const wxImage empty = Draw();
    EXPECT_EQ(CountIf(empty, wxRect(0, 0, kPictureW, kPictureH), IsDark), 0);
}

// Every aid drawn together (grid, the local frame, the three kinds of guide line, dimension
// lines and one being drawn, the snap markers) still shows each of them; the picture is kept
// in the build tree for doc/screenshots.
TEST_F(GuideLineDrawing, AllAidsTogetherEachShow) {
    aids.m_bGridShown = true;
    aids.m_fGridSpacingX = aids.m_fGridSpacingY = 1.0f;
    aids.m_localFrame.SetOrigin(14, 9);
    aids.m_localFrame.SetAngle(30);
    AddGuideLine(0, 6, 1, 6, kHorizontalGuideLine);
    AddGuideLine(7, 0, 7, 1, kVerticalGuideLine);
    AddGuideLine(2, 1, 6, 4, kFreeGuideLine);
    AddDimensionLine(9, 2, 17, 2);
    AddDimensionLine(2, 8, 5, 13);
    AddDimensionLine(18, 10, 18, 11);
    aids.SetDimensionLineCount(aids.GetDimensionLines().size() + 1);
    aids.AddDimensionLinePoint(aids.GetDimensionLines().size() - 1, 10, 6, kDimensionLine);
    // The cursor near the slanted guide line, snapping to guide lines: its marker squares show.
    aids.m_bSnapToGuideLines = true;
    aids.m_bSnapped = true;
    const wxImage picture = Draw(view.MetresToClient(16, 11.3f), true);

    const auto darkNear = [&](float x, float y) {
        const wxPoint p = view.TruncatedLogical(x, y);
        return CountIf(picture, wxRect(p - wxPoint(1, 1), wxSize(3, 3)), IsDark) > 0;
    };
    EXPECT_TRUE(darkNear(12.5f, 6));   // the horizontal guide line, far from its points
    EXPECT_TRUE(darkNear(7, 13.5f));   // the vertical one
    EXPECT_TRUE(darkNear(4, 2.5f));    // the slanted one, between its points
    EXPECT_TRUE(darkNear(13, 2));      // a dimension line
    const auto red = [](const wxColour& c) { return c.Red() > 200 && c.Green() < 80 && c.Blue() < 80; };
    const auto green = [](const wxColour& c) { return c.Green() > 120 && c.Red() < 60 && c.Blue() < 90; };
    const wxRect frameArea(view.TruncatedLogical(14, 9) - wxPoint(45, 45), wxSize(90, 90));
    EXPECT_GT(CountIf(picture, frameArea, red), 10);    // the local frame's X axis
    EXPECT_GT(CountIf(picture, frameArea, green), 10);  // and its Y axis
    const auto grey = [](const wxColour& c) { return c.Red() == c.Green() && c.Green() == c.Blue() && c.Red() > 128 && c.Red() < 250; };
    EXPECT_GT(CountIf(picture, wxRect(0, 0, kPictureW, kPictureH), grey), 200);  // the grid
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    picture.SaveFile(std::string(HORTIVO_BINARY_DIR) + "/plan-aids.png", wxBITMAP_TYPE_PNG);
}

}  // namespace
