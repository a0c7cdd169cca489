// The select tool's rules without a window: what a press picks and how the selection changes
// (overlaps, groups, Ctrl, the armed element), the camera marker's grips, the rubber band in
// every drag direction, clamping into the plot, the vertex grip, the guide and dimension line
// presses, and deleting with undo.
#include "planview/PlanSelection.h"

#include "../support/FakeElement.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CElementList.h"
#include "planview/CPlanAids.h"
#include "planview/LineToolPress.h"
#include "planview/PlanDeletion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::ElementLog;
using testing_support::FakeElement;

FakeElement* Add(CElementList& list, int kind, float x, float y, int group = 0, bool selected = false) {
    auto* e = new FakeElement(kind, kind == kKindObject ? kTypePlant : kTypeRoad, x, y);
    e->m_nGroupId = group;
    e->m_bSelected = selected;
    list.AddTail(e);
    return e;
}

std::string Selection(const CElementList& list) {
    std::string s;
    for (int i = 0; i < list.GetCount(); ++i) s += list.GetAt(i)->IsSelected() ? '1' : '0';
    return s;
}

TEST(PlanSelection, TheTopmostOfOverlappingElementsIsPickedAndTheArmedOneWins) {
    CElementList list;
    FakeElement* road = Add(list, kKindRoad, 0, 0);
    FakeElement* plant = Add(list, kKindObject, 0.5f, 0);
    FakeElement* hidden = Add(list, kKindObject, 0.8f, 0);
    hidden->SetActive(false);  // deleted, kept for undo: neither drawn nor hit

    EXPECT_EQ(plansel::PickForPress(list, 0, 0.2f, 0, false).element, plant);
    EXPECT_EQ(plansel::PickForPress(list, 0, -0.9f, 0, false).element, road);
    // The road armed by a first click takes the press where it lies under the plant.
    EXPECT_EQ(plansel::PickForPress(list, road->GetId(), 0.2f, 0, false).element, road);
    // An armed element the press misses, or one deleted meanwhile, arms nothing.
    EXPECT_EQ(plansel::PickForPress(list, road->GetId(), 1.4f, 0, false).element, plant);
    EXPECT_EQ(plansel::PickForPress(list, hidden->GetId(), 1.7f, 0, false).element, nullptr);
}

struct PressCase {
    const char* name;
    int pickedKind;       // of element 1; element 0 is a plant
    std::string before;   // selection of elements 0, 1, 2 before the press
    int group1, group2;   // group ids of elements 1 and 2
    bool control;
    bool onEmpty;
    std::string after;    // before the picked element itself is selected
    bool multiMove;
};

class PressSelection : public testing::TestWithParam<PressCase> {};

TEST_P(PressSelection, ChangesTheSelectionAsThePressDoes) {
    const PressCase& c = GetParam();
    CElementList list;
    Add(list, kKindObject, -10, 0, 0, c.before[0] == '1');
    FakeElement* picked = Add(list, c.pickedKind, 0, 0, c.group1, c.before[1] == '1');
    Add(list, kKindObject, 10, 0, c.group2, c.before[2] == '1');
    const plansel::Pick pick = plansel::PickForPress(list, 0, c.onEmpty ? 5.0f : 0.0f, 0, c.control);
    EXPECT_EQ(pick.element, c.onEmpty ? nullptr : picked);
    EXPECT_EQ(Selection(list), c.after);
    EXPECT_EQ(pick.multiMove, c.multiMove);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressSelection,
    testing::Values(PressCase{"PlantDeselectsTheOthers", kKindObject, "101", 0, 0, false, false, "000", false},
                    PressCase{"CtrlKeepsOtherPlants", kKindObject, "101", 0, 0, true, false, "101", false},
                    PressCase{"CtrlOnARoadDeselectsThePlants", kKindRoad, "101", 0, 0, true, false, "000", false},
                    PressCase{"SelectedElementKeepsTheSelection", kKindObject, "110", 0, 0, false, false, "110", true},
                    PressCase{"GroupIsSelectedAndTheOthersGo", kKindRoad, "100", 4, 4, false, false, "001", true},
                    PressCase{"EmptyPlanDeselectsAll", kKindObject, "111", 0, 0, false, true, "000", false}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST(PlanSelection, RubberBandSelectsTheSameInEveryDragDirection) {
    const wxPoint a(10, 40), b(70, 90);
    for (const auto& [from, to] : std::vector<std::pair<wxPoint, wxPoint>>{
             {a, b}, {b, a}, {wxPoint(a.x, b.y), wxPoint(b.x, a.y)}, {wxPoint(b.x, a.y), wxPoint(a.x, b.y)}}) {
        EXPECT_EQ(plansel::NormalisedRect(from, to), wxRect(wxPoint(10, 40), wxPoint(70, 90)));
        CElementList list;
        Add(list, kKindObject, 1, 1);
        Add(list, kKindObject, 5, 5, 3);
        Add(list, kKindRoad, 20, 20, 3);  // outside, but of the group inside
        Add(list, kKindObject, -4, 2, 0, true);
        // Plot-centred corners in the same order as the drag.
        const float x1 = from.x / 10.0f, y1 = from.y / 10.0f - 4, x2 = to.x / 10.0f, y2 = to.y / 10.0f - 4;
        list.SelectInRect(x1, y1, x2, y2);
        EXPECT_EQ(Selection(list), "1110") << from.x << "," << from.y;
    }
}

TEST(PlanSelection, CameraMarkerAndTurnHandleGrips) {
    const wxPoint marker(100, 100);
    struct Case {
        wxPoint mouse;
        float dx, dz;
        plansel::CameraGrip grip;
    };
    using G = plansel::CameraGrip;
    for (const Case& c : std::vector<Case>{
             {{104, 96}, 0, 1, G::Move},   // both bounds included
             {{105, 100}, 0, 1, G::None},
             {{100, 80}, 0, 1, G::Turn},   // looking along +Z: the handle straight above
             {{102, 78}, 0, 1, G::Turn},
             {{103, 80}, 0, 1, G::None},
             {{120, 100}, 1, 0, G::Turn},  // along +X: to the right
             {{100, 120}, 0, -1, G::Turn},
         })
        EXPECT_EQ(plansel::HitCameraMarker(c.mouse, marker, c.dx, c.dz), c.grip) << c.mouse.x << "," << c.mouse.y;
    EXPECT_EQ(plansel::CameraTurnHandle(marker, 0, 1), wxPoint(100, 80));
}

TEST(PlanSelection, PointsAreClampedOnePixelInsideThePlot) {
    // Plot 200 x 100 pixels at margins 20, scrolled by (5, 10).
    const wxPoint scroll(5, 10);
    auto clamp = [&](int x, int y) { return plansel::ClampIntoPlot({x, y}, scroll, 20, 20, 200, 100); };
    EXPECT_EQ(clamp(15, 10), wxPoint(16, 11));    // on the left and top borders
    EXPECT_EQ(clamp(0, 0), wxPoint(16, 11));
    EXPECT_EQ(clamp(215, 110), wxPoint(214, 109));  // on the right and bottom borders
    EXPECT_EQ(clamp(400, 400), wxPoint(214, 109));
    EXPECT_EQ(clamp(100, 50), wxPoint(100, 50));
}

TEST(PlanSelection, VertexGripReachesSixPixelsLeftAndAboveFiveRightAndBelow) {
    const wxPoint v(50, 50);
    EXPECT_TRUE(plansel::InVertexGrip({44, 44}, v));
    EXPECT_TRUE(plansel::InVertexGrip({55, 55}, v));
    EXPECT_FALSE(plansel::InVertexGrip({43, 50}, v));
    EXPECT_FALSE(plansel::InVertexGrip({56, 50}, v));
    EXPECT_FALSE(plansel::InVertexGrip({50, 56}, v));
}

TEST(PlanSelection, GuideLinePressesBeginCompleteAndSkipExistingPoints) {
    CPlanAids aids;
    aids.ResetForProject(50, 50, false);
    const float ppm = 10.0f;  // tolerance 0.5 m
    aids.m_nLineTool = kHorizontalGuideLine;
    EXPECT_TRUE(plan::PressLineTool(aids, {10, 20}, ppm));
    ASSERT_EQ(aids.GetGuideLines().size(), 1u);
    // Within the tolerance of the first point: nothing is added.
    EXPECT_FALSE(plan::PressLineTool(aids, {10.4f, 20.4f}, ppm));
    EXPECT_TRUE(plan::PressLineTool(aids, {30, 27}, ppm));
    EXPECT_EQ(aids.GetGuideLinePoint(0, 1), (CLinePoint{30, 20, kHorizontalGuideLine}));
    EXPECT_EQ(aids.m_nLineTool, kNoLineTool);
    // The midpoint of a complete line holds too; outside the grid area nothing is added.
    aids.m_nLineTool = kVerticalGuideLine;
    EXPECT_FALSE(plan::PressLineTool(aids, {20.2f, 20}, ppm));
    aids.m_gridArea.width = 20;
    aids.m_gridArea.UpdateEnd();
    EXPECT_FALSE(plan::PressLineTool(aids, {25, 5}, ppm));
    EXPECT_TRUE(plan::PressLineTool(aids, {5, 5}, ppm));
    EXPECT_TRUE(plan::PressLineTool(aids, {8, 15}, ppm));
    EXPECT_EQ(aids.GetGuideLinePoint(1, 1), (CLinePoint{5, 15, kVerticalGuideLine}));
}

TEST(PlanSelection, DimensionLinePressTakesTheSnappedGridPoint) {
    CPlanAids aids;
    aids.ResetForProject(50, 50, false);
    aids.m_nLineTool = kDimensionLine;
    aids.m_bSnapped = true;
    aids.m_snappedGridPoint = CPointF(4, 6);
    EXPECT_TRUE(plan::PressLineTool(aids, {4.1f, 6.2f}, 10));
    EXPECT_EQ(aids.GetDimensionLinePoint(0, 0), (CLinePoint{4, 6, kDimensionLine}));
    // With snapping to elements the cursor point itself counts.
    aids.m_bSnapToElements = true;
    EXPECT_TRUE(plan::PressLineTool(aids, {9.5f, 6}, 10));
    EXPECT_EQ(aids.GetDimensionLinePoint(0, 1), (CLinePoint{9.5f, 6, kDimensionLine}));
    EXPECT_EQ(aids.m_nLineTool, kNoLineTool);
}

TEST(PlanDeletion, SelectedElementsGoAsOneStepAndComeBackWithUndo) {
    CVerdelDoc doc;
    ElementLog log;
    auto* plant = new FakeElement(kKindObject, kTypePlant, 0, 0, &log);
    auto* road = new FakeElement(kKindRoad, kTypeRoad, 5, 0, &log);
    auto* other = new FakeElement(99, 99, 9, 0, &log);
    auto* kept = new FakeElement(kKindObject, kTypePlant, -5, 0, &log);
    for (FakeElement* e : {plant, road, other, kept}) doc.m_elements.AddTail(e);
    for (FakeElement* e : {plant, road, other}) e->Select(true);

    EXPECT_FALSE(plan::DeleteSelected(doc));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_elements.GetCount(), 3);  // the unknown kind is destroyed at once
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_FALSE(plant->m_bActive);
    EXPECT_FALSE(plant->IsSelected());
    EXPECT_FALSE(road->m_bActive);
    EXPECT_GE(log.removed3D, 2);  // the road's 3D parts and the destroyed element's
    EXPECT_TRUE(kept->m_bActive);
    EXPECT_EQ(doc.m_elements.HitTest(0, 0), nullptr);
    ASSERT_EQ(doc.m_undo.GetCount(), 1);

    EXPECT_EQ(doc.m_undo.Undo(), kUndoDelete);
    EXPECT_TRUE(plant->m_bActive);
    EXPECT_TRUE(road->m_bActive);
    EXPECT_EQ(doc.m_elements.HitTest(0, 0), plant);
}

TEST(PlanDeletion, NothingSelectedLeavesAnEmptyStepTheNextEditReuses) {
    CVerdelDoc doc;
    auto* plant = new FakeElement(kKindObject, kTypePlant, 0, 0);
    doc.m_elements.AddTail(plant);
    plan::DeleteSelected(doc);
    ASSERT_EQ(doc.m_undo.GetCount(), 1);
    EXPECT_TRUE(doc.m_undo.GetNewest()->IsEmpty());
    plan::DeleteElement(doc, plant->GetId() + 100);  // not there: the step stays empty
    EXPECT_EQ(doc.m_undo.GetCount(), 1);
    plan::DeleteElement(doc, 0);  // nothing at all
    EXPECT_EQ(doc.m_undo.GetCount(), 1);
    plan::DeleteElement(doc, plant->GetId());
    EXPECT_EQ(doc.m_undo.GetCount(), 1);
    EXPECT_FALSE(plant->m_bActive);
    EXPECT_FALSE(doc.m_undo.GetNewest()->IsEmpty());
}

}  // namespace
