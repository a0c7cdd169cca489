/*
 * Tests the list that owns the plan's elements: their order, hit testing, selection and groups,
 * the species map and removal. Fake elements stand at given points and count in an optional log
 * how often they are destroyed, released from 3D or given a new season. Element ids and group
 * numbers come from global counters that run on from test to test, so the checks compare with
 * values read at run time. The last test turns to the conversion from metres to plan pixels.
 */
#include "elements/CElementList.h"

#include "document/CVerdelDoc.h"

#include "../support/FakeElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using testing_support::ElementLog;
using testing_support::FakeElement;

// Makes a plant for the caller to hand to a list, which then owns it. Without a log nothing is
// counted.
FakeElement* Plant(float x, float y, int species, ElementLog* log = nullptr) {
    auto* e = new FakeElement(kKindObject, kTypePlant, x, y, log);
    e->m_species = species;
    return e;
}

TEST(ElementList, LaterElementWinsHitsUntilMovedToHead) {
    CElementList list;
    auto* first = new FakeElement(kKindObject, kTypeModel, 0, 0);
    auto* second = new FakeElement(kKindObject, kTypeModel, 0.5f, 0);
    list.AddTail(first);
    list.AddTail(second);
    // The point lies within reach of both elements, and the one nearer the tail wins. Moving an
    // element in the list therefore changes what a click finds, without moving it on the plan.
    EXPECT_EQ(list.HitTest(0.2f, 0), second);
    list.MoveToHead(second);
    EXPECT_EQ(list.GetAt(0), second);
    EXPECT_EQ(list.HitTest(0.2f, 0), first);
    list.MoveToTail(second);
    EXPECT_EQ(list.GetAt(1), second);
    EXPECT_EQ(list.HitTest(0.2f, 0), second);
    EXPECT_EQ(list.HitTest(5, 5), nullptr);
}

TEST(ElementList, SoftDeletedElementIsCountedButNeverHit) {
    CElementList list;
    auto* plant = Plant(0, 0, 7);
    list.AddTail(plant);
    plant->SetActive(false);  // kept for undo, yet still at its place
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.HitTest(0, 0), nullptr);
    plant->SetActive(true);
    EXPECT_EQ(list.HitTest(0, 0), plant);
}

TEST(ElementList, PositionsAndIdsOutsideTheListGiveNothing) {
    CElementList list;
    auto* e = Plant(0, 0, 0);
    list.AddTail(e);
    // With one element 0 is the only valid position, so -1 and 1 are the nearest ones outside at
    // either end.
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(1), nullptr);
    EXPECT_EQ(list.FindById(e->GetId()), e);
    EXPECT_EQ(list.FindById(e->GetId() + 1000), nullptr);
    EXPECT_FALSE(list.RemoveById(e->GetId() + 1000));
    EXPECT_FALSE(list.RemoveAt(1));
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(ElementList, SpeciesMapFollowsThePlantsAndBeds) {
    CElementList list;
    auto* a = Plant(0, 0, 5);
    auto* b = Plant(1, 0, 5);
    auto* c = Plant(2, 0, 9);
    c->m_seasonal = false;  // a plant of kind 3
    auto* bed = new FakeElement(kKindFlowerBed, kTypeFlowerBed, 3, 0);
    bed->m_species = 9;
    auto* road = new FakeElement(kKindRoad, kTypeRoad, 4, 0);
    road->m_species = 11;  // not a plant: never enters the map
    // The order counts: the bed is added after plant c, and both carry species 9, so the bed's
    // flag is the one that stays in the map.
    for (auto* e : {static_cast<FakeElement*>(a), b, c, bed, road}) list.AddTail(e);
    bool seasonal = true;
    ASSERT_TRUE(list.FindSpecies(9, seasonal));
    EXPECT_TRUE(seasonal);  // the bed came last and overwrote the plant's flag
    EXPECT_FALSE(list.FindSpecies(11, seasonal));

    // Removing by id drops a species from the map only when no other element in the list plants
    // it, so b still holds species 5.
    EXPECT_TRUE(list.RemoveById(a->GetId()));  // one of two plants of species 5
    EXPECT_TRUE(list.FindSpecies(5, seasonal));
    EXPECT_TRUE(list.RemoveById(b->GetId()));  // the last one
    EXPECT_FALSE(list.FindSpecies(5, seasonal));
    EXPECT_TRUE(list.RemoveById(c->GetId()));  // the bed still plants species 9
    EXPECT_TRUE(list.FindSpecies(9, seasonal));
    EXPECT_TRUE(list.RemoveAt(0));             // by position: the map is left alone
    EXPECT_TRUE(list.FindSpecies(9, seasonal));
    // RemoveAt has destroyed the bed, yet species 9 is still in the map with nothing planting it.
    // RemoveAll clears such entries too.
    list.RemoveAll();
    EXPECT_TRUE(list.GetSpeciesMap().empty());
}

TEST(ElementList, RemovingReleases3DThenDestroys) {
    ElementLog log;
    CElementList list;
    list.AddTail(Plant(0, 0, 0, &log));
    list.AddTail(Plant(0, 0, 0, &log));
    list.AddTail(Plant(0, 0, 0, &log));
    // The three plants leave by three routes: by id, by position and with RemoveAll. Each route
    // has to release the 3D part as well as destroy the element, which gives 3 and 3 at the end.
    list.RemoveById(list.GetAt(0)->GetId());
    list.RemoveAt(0);
    EXPECT_EQ(log.destroyed, 2);
    list.RemoveAll();
    EXPECT_EQ(log.destroyed, 3);
    EXPECT_EQ(log.removed3D, 3);
    EXPECT_EQ(list.GetCount(), 0);
}

// Corners in any order select the same elements; an element that answers no rectangle (a road)
// comes along only through the group of a caught element.
class SelectInRectCorners : public ::testing::TestWithParam<std::tuple<float, float, float, float>> {};

TEST_P(SelectInRectCorners, SameSelection) {
    CElementList list;
    auto* inside = Plant(1, 1, 0);
    auto* outside = Plant(8, 8, 0);
    auto* groupedRoad = new FakeElement(kKindRoad, kTypeRoad, 1.5f, 1.5f);
    auto* loneRoad = new FakeElement(kKindRoad, kTypeRoad, 1.2f, 1.2f);
    // Both roads lie inside the rectangle but don't answer it, so their position can't select
    // them.
    groupedRoad->m_bInRectAnswers = loneRoad->m_bInRectAnswers = false;
    inside->m_nGroupId = groupedRoad->m_nGroupId = 77;
    // Selected beforehand to show that the rectangle replaces the old selection and doesn't add to
    // it.
    outside->m_bSelected = true;  // deselected first
    for (auto* e : {inside, outside, groupedRoad, loneRoad}) list.AddTail(e);
    const auto [x1, y1, x2, y2] = GetParam();
    list.SelectInRect(x1, y1, x2, y2);
    EXPECT_TRUE(inside->IsSelected());
    EXPECT_TRUE(groupedRoad->IsSelected());
    EXPECT_FALSE(loneRoad->IsSelected());
    EXPECT_FALSE(outside->IsSelected());
    EXPECT_EQ(list.CountSelected(), 2);
    // The selection is returned in list order, not in the order in which elements were caught.
    EXPECT_EQ(list.GetSelected(), (std::vector<CPlanElement*>{inside, groupedRoad}));
}

// One square from 0 to 2, given by each of its diagonals from either end, so that x, y, both or
// neither arrive reversed.
INSTANTIATE_TEST_SUITE_P(AllFourOrders, SelectInRectCorners,
                         ::testing::Values(std::make_tuple(0.f, 0.f, 2.f, 2.f), std::make_tuple(2.f, 0.f, 0.f, 2.f),
                                           std::make_tuple(0.f, 2.f, 2.f, 0.f), std::make_tuple(2.f, 2.f, 0.f, 0.f)));

TEST(ElementList, GroupingCountsOnEvenWithoutSelection) {
    CElementList list;
    auto* a = Plant(0, 0, 0);
    auto* b = Plant(1, 0, 0);
    list.AddTail(a);
    list.AddTail(b);
    EXPECT_FALSE(list.CanGroup());
    a->Select(true);
    // A single selected element isn't enough for a group; the second one makes the difference.
    EXPECT_FALSE(list.CanGroup());
    EXPECT_FALSE(list.AnySelectedGrouped());
    b->Select(true);
    EXPECT_TRUE(list.CanGroup());

    // Each call of GroupSelected uses up one number: the first group gets counter, the regrouping
    // counter + 1, and the call without a selection spends counter + 2. The next free number is
    // then counter + 3.
    const int counter = g_nNextGroupId;
    list.GroupSelected();
    const int firstGroup = a->m_nGroupId;
    EXPECT_EQ(firstGroup, counter);
    EXPECT_EQ(b->m_nGroupId, firstGroup);
    EXPECT_TRUE(list.AnySelectedGrouped());
    list.GroupSelected();
    EXPECT_NE(a->m_nGroupId, firstGroup);

    list.SelectGroup(a->m_nGroupId, false);
    EXPECT_EQ(list.CountSelected(), 0);
    list.GroupSelected();  // nothing selected: the counter still moves on
    EXPECT_EQ(g_nNextGroupId, counter + 3);

    // Both elements still carry their second group number, as deselecting doesn't touch it, so the
    // group can be selected again. Ungrouping sets it to 0, which stands for no group.
    list.SelectGroup(a->m_nGroupId, true);
    list.UngroupSelected();
    EXPECT_EQ(a->m_nGroupId, 0);
    EXPECT_EQ(b->m_nGroupId, 0);
}

TEST(ElementList, IdsAreNewForEveryElementAndSurviveAssignment) {
    FakeElement a(kKindObject, kTypePlant);
    FakeElement b(kKindWall, kTypeHedge);
    EXPECT_EQ(b.GetId(), a.GetId() + 1);
    EXPECT_EQ(g_nNextElementId, b.GetId() + 1);
    b.m_nGroupId = 4;
    b.m_fElevation = 0.1f;
    b.SetLocked(true);
    const int idA = a.GetId();
    // The cast picks the base class assignment, so just the CPlanElement part is copied. The id
    // has to stay: two elements with one id would make FindById and RemoveById ambiguous.
    static_cast<CPlanElement&>(a) = b;
    EXPECT_EQ(a.GetId(), idA);
    EXPECT_EQ(a.m_nKind, kKindWall);
    EXPECT_EQ(a.m_nType, kTypeHedge);
    EXPECT_EQ(a.m_nGroupId, 4);
    EXPECT_FLOAT_EQ(a.m_fElevation, 0.1f);
    EXPECT_TRUE(a.IsLocked());
}

TEST(ElementList, UpdateSeasonReachesPlantsAndBedsOnly) {
    // The elements keep a pointer to the log, so it is declared before the list and outlives it.
    ElementLog log;
    CElementList list;
    list.AddTail(new FakeElement(kKindRoad, kTypeRoad, 0, 0, &log));
    list.AddTail(new FakeElement(kKindObject, kTypeModel, 0, 0, &log));
    // The result tells whether any element took the season. A road and a model don't, so it is
    // false until a plant or bed is added.
    EXPECT_FALSE(list.UpdateSeason());
    EXPECT_EQ(log.seasons, 0);
    list.AddTail(Plant(0, 0, 3, &log));
    list.AddTail(new FakeElement(kKindFlowerBed, kTypeFlowerBed, 0, 0, &log));
    EXPECT_TRUE(list.UpdateSeason());
    EXPECT_EQ(log.seasons, 2);
}

}  // namespace

namespace {

// Plan pixels of plot-centred metres truncate toward zero, with the plot's top-left corner at
// the margins.
TEST(PlanElement, PlanPixelOfAPoint) {
    CVerdelDoc doc;
    doc.m_fPlotWidth = 30;
    doc.m_fPlotLength = 80;
    doc.m_fPixelsPerMetre = 2.5f;
    doc.m_nPlotLengthPx = 200;
    doc.m_nMarginX = doc.m_nMarginY = 20;
    CPlanElement::SetCurrentDocument(&doc);
    struct Case {
        float x, y;
        int px, py;
    };
    // Across, (0 + 15) x 2.5 = 37.5 becomes 37, plus the margin 57. Upwards the pixels count down
    // from 20 + 200 = 220, and the cut comes before the subtraction: for 0.3, 40.3 x 2.5 = 100.75
    // becomes 100 and gives 120, where cutting the final 119.25 would give 119.
    for (const Case& c : {Case{-15, -40, 20, 220}, Case{15, 40, 95, 20}, Case{0, 0, 57, 120}, Case{0.3f, 0.3f, 58, 120}}) {
        int px = 0, py = 0;
        CPlanElement::MetresToPlanPixel(c.x, c.y, px, py);
        EXPECT_EQ(px, c.px) << c.x;
        EXPECT_EQ(py, c.py) << c.y;
    }
}

}  // namespace
