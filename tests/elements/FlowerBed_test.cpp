// The flower bed without a window: the planting grid, the outline test, turning and its undo,
// the undo states of moving, deleting and growth, the copy's fields and the bed's block in the
// project file (every version the reader meets).
#include "PlanObjectFixture.h"

#include "document/CUndoRecord.h"
#include "document/ProjectLines.h"
#include "elements/CElementState.h"
#include "elements/CFlowerBed.h"
#include "elements/FlowerBedGrid.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/CModelLoader.h"
#include "../support/TestSupport.h"
#include "../support/VrmlFixture.h"

#include <chrono>
#include <cmath>

namespace planobject_test {
namespace {

// Corners run round the origin from the low one, and the side is twice half. Square(5) is thus 10
// m wide and takes 5 x 5 = 25 plants at spacing 2, the count several tests rely on.
CPointFArray Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

// An L: the lower arm 10 x 4, the left arm 4 x 10.
const CPointFArray kL = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
// No two sides have equal length and the shape is not centred on the origin, so a turn or a wrong
// pivot shows in its corners.
const CPointFArray kTriangle = {{-6, -4}, {8, -3}, {-2, 7}};

// The helpers put beds into the fixture's document and flatten their plants into plain points and
// species ids. A test can so take a snapshot before a change and compare it afterwards, even when
// the plants themselves were deleted and made anew.
class FlowerBedTest : public PlanObjectTest {
protected:
    // A bed of the outline in the document's list, as the bed tool and planting window leave it.
    CFlowerBed* AddBed(const CPointFArray& outline, int method = CFlowerBed::kGridPlanting, float spacing = 2.0f,
                       float angle = 0.0f) {
        auto* bed = new CFlowerBed(outline);
        bed->SetType(kTypeFlowerBed);
        bed->m_nPlantingMethod = method;
        bed->m_fSpacing = spacing;
        bed->m_fGridAngle = angle;
        // PlantGrid refuses a bed whose m_nPlanted is 0, so the flag has to be set before any test
        // plants the bed.
        bed->m_nPlanted = 1;
        bed->SetDocument(&doc);
        doc.m_elements.AddTail(bed);
        return bed;
    }

    // Ground positions in list order, with the plant's z put into the point's y. Because the order
    // is kept, callers may compare plant i before a step with plant i after it.
    static std::vector<CPointF> PlantPoints(const CFlowerBed& bed) {
        std::vector<CPointF> points;
        for (int i = 0; i < bed.m_plants.GetCount(); ++i) {
            const rm::Vector p = static_cast<CPlanObject*>(bed.m_plants.GetAt(i))->GetPosition();
            points.emplace_back(p.x, p.z);
        }
        return points;
    }
    static std::vector<int> PlantSpecies(const CFlowerBed& bed) {
        std::vector<int> species;
        for (int i = 0; i < bed.m_plants.GetCount(); ++i)
            species.push_back(static_cast<CPlanObject*>(bed.m_plants.GetAt(i))->m_nSpeciesId);
        return species;
    }

    // The block lines inside "Object{" ... "}" read by the kind-2 reader, as the project reader
    // hands them over; the bed it appended.
    CFlowerBed* ReadBack(const projectfile::Lines& block) {
        // The first line is read here because the reader is chosen by its kind: "2 4" gives kind 2
        // and type 4. The reader then gets the position after this scan together with both
        // numbers.
        size_t at = 0;
        int kind = 0, type = 0;
        projectfile::ScanLine(block, at, "%d %d", &kind, &type);
        EXPECT_EQ(kind, kKindFlowerBed);
        // The count before reading is also the index at which the new bed must land. If the reader
        // appended nothing, or more than one element, the result is nullptr, so callers assert on
        // it.
        const int before = doc.m_elements.GetCount();
        ElementBlock element{doc, block, at, kind, type};
        FindElementReader(kind)(element);
        if (doc.m_elements.GetCount() != before + 1) return nullptr;
        return dynamic_cast<CFlowerBed*>(doc.m_elements.GetAt(before));
    }
    // Save writes the enclosing lines while the reader starts at the kind line, so the first and
    // last line are cut off. An index into the result is therefore one lower than in the saved
    // block.
    static projectfile::Lines Inner(const projectfile::Lines& saved) {
        EXPECT_GE(saved.size(), 2u);
        EXPECT_EQ(saved.front(), "Object{");
        EXPECT_EQ(saved.back(), "}");
        return projectfile::Lines(saved.begin() + 1, saved.end() - 1);
    }
};

void ExpectNear(const CPointF& a, const CPointF& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

// The expected counts fit a square lattice as wide as the plot's diagonal, which covers the plot
// at any angle. For 50 m the diagonal is 70.71, so points start at -35.355 and, at spacing 2,
// there are 36 a side: 36 x 36 = 1296. Six steps on is -23.355, the first one inside a bed of
// +-25, and 25 a side fit there: 625. In a bed of +-5 the first is -3.355 and 5 a side fit.
TEST_F(FlowerBedTest, GridCountsFollowThePlotNotTheBed) {
    struct Case {
        float plot, spacing, angle, half;
        int tested, planted;
        CPointF first;  // NaN: not checked
    } const cases[] = {
        {50, 2, 0, 25, 1296, 625, {-23.355f, -23.355f}},
        {50, 2, 30, 25, 1296, 625, {NAN, NAN}},
        {50, 2, 0, 5, 1296, 25, {-3.355f, -3.355f}},
        {10, 1, 0, 5, 225, 100, {NAN, NAN}},
    };
    const PlantRecord marigold = Species(kMarigold);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plot << " m, spacing " << c.spacing << ", angle " << c.angle
                                        << ", bed +-" << c.half);
        // The bed itself carries no plot size, so the document's has to be set before planting, to
        // the same value that is passed to ForEachGridPoint below.
        doc.m_fPlotWidth = doc.m_fPlotLength = c.plot;
        int tested = 0;
        // The callback is called for points outside any bed too, so this counts the whole lattice.
        // For 10 m at spacing 1 it runs from -7.071 in 15 steps a side, 225 points, of which 10 x
        // 10 fall inside the bed.
        ASSERT_TRUE(bedgrid::ForEachGridPoint(c.plot, c.plot, c.spacing, c.angle, [&](float, float) { ++tested; }));
        EXPECT_EQ(tested, c.tested);
        CFlowerBed* bed = AddBed(Square(c.half), CFlowerBed::kGridPlanting, c.spacing, c.angle);
        ASSERT_TRUE(bed->PlantGrid(marigold));
        EXPECT_EQ(bed->m_plants.GetCount(), c.planted);
        EXPECT_EQ(bed->m_species.m_nId, kMarigold);
        EXPECT_EQ(bed->GetSpeciesId(), kMarigold);
        // NaN is unequal even to itself, so the "not checked" mark can only be told by isnan, not
        // by a comparison.
        if (!std::isnan(c.first.x)) ExpectNear(PlantPoints(*bed).front(), c.first, 1e-3f, "first plant");
        auto* plant = static_cast<CPlanObject*>(bed->m_plants.GetAt(0));
        EXPECT_FLOAT_EQ(plant->m_fElevation, 0.1f);
        EXPECT_FALSE(plant->m_bPickable);
        EXPECT_EQ(plant->GetGrowth(), 50);
        // The list is emptied so that the next case, with its own plot size, starts without this
        // bed.
        doc.m_elements.RemoveAll();
    }
}

// The reasons for refusal leave different states behind. Without a species the bed becomes
// unplanted (m_nPlanted 0), while a bad spacing leaves it marked as planted with no plants in it.
// NaN has its own case because every ordered comparison with it is false, so a check of the form
// "spacing < limit" would let it through.
TEST_F(FlowerBedTest, GridIsRefusedWithoutPlantingSpeciesOrSpacing) {
    const PlantRecord marigold = Species(kMarigold);
    PlantRecord none = marigold;
    none.m_nId = 0;
    struct Case {
        const char* what;
        int planted;
        const PlantRecord* record;
        float spacing;
        int plantedAfter;
    } const cases[] = {
        {"unplanted", 0, &marigold, 2.0f, 0},
        {"species 0", 1, &none, 2.0f, 0},
        {"spacing 0", 1, &marigold, 0.0f, 1},
        {"spacing 0.05", 1, &marigold, 0.05f, 1},
        {"spacing NaN", 1, &marigold, NAN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFlowerBed* bed = AddBed(Square(5), CFlowerBed::kGridPlanting, c.spacing);
        bed->m_nPlanted = c.planted;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(bed->PlantGrid(*c.record));
        // Refused at once: a spacing of 0 once ran the loop without end.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(bed->m_plants.GetCount(), 0);
        EXPECT_EQ(bed->m_nPlanted, c.plantedAfter);
    }
    // The callback fails the test by itself, so a single visited point is noticed even if the
    // function then returned false.
    EXPECT_FALSE(bedgrid::ForEachGridPoint(50, 50, 0.0f, 0, [](float, float) { FAIL(); }));
}

// The expected values are those of counting the edges to the right of a point, where an edge
// includes its lower end but not its upper one. At height 4 in the L, the edge at x = 10 ends and
// does not count, while the one from (4,4) to (4,10) does. The point (2,4) has that one edge to
// its right and is inside; (6,4) has none and is outside.
TEST_F(FlowerBedTest, OutlineTestIsEvenOddWithLowerEdgesInside) {
    CFlowerBed* square = AddBed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    CFlowerBed* l = AddBed(kL);
    struct Case {
        CFlowerBed* bed;
        float x, z;
        bool inside;
        const char* what;
    } const cases[] = {
        {square, 5, 5, true, "middle"},
        {square, 5, 0, true, "on the lower edge"},
        {square, 5, 10, false, "on the upper edge"},
        {square, 0, 5, true, "on the left edge"},
        {square, 10, 5, false, "on the right edge"},
        {square, -1, 5, false, "left of it"},
        {l, 2, 2, true, "corner of the L"},
        {l, 8, 2, true, "lower arm"},
        {l, 2, 8, true, "left arm"},
        {l, 8, 8, false, "in the notch"},
        {l, 6, 6, false, "in the notch, near the inner corner"},
        {l, 2, 4, true, "level with the inner corner, left of it"},
        {l, 6, 4, false, "on the notch's lower edge"},
        {l, 8, 3.999f, true, "just below the notch"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bed->HitTest(c.x, c.z), c.inside) << c.what;
    // An inactive bed answers no even in its middle. Deleted beds remain as objects for undo, and
    // this keeps them from being hit.
    square->SetActive(false);
    EXPECT_FALSE(square->HitTest(5, 5)) << "inactive";

    // The texture polygon keeps the same rule in whole texture pixels.
    l->SetTexturePolygon({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
    // The polygon is the L times ten, so (20,80) lies in the left arm and (80,80) in the notch.
    EXPECT_EQ(l->GridPolygonContains(20, 80), 1);
    EXPECT_EQ(l->GridPolygonContains(80, 80), 0);
    EXPECT_EQ(l->GridPolygonContains(50, 0), 1);
    EXPECT_EQ(l->GridPolygonContains(50, 100), 0);
    // A bed that has no texture polygon contains no pixel, not even the origin.
    square->SetTexturePolygon({});
    EXPECT_EQ(square->GridPolygonContains(0, 0), 0);
}

// A single plant outside the outline is dropped without a message or any mark on the bed, so three
// calls leave two plants here. Spacing 0 is no obstacle, since only the grid needs one.
TEST_F(FlowerBedTest, SinglePlantsGoOnlyInsideAndTheFirstHitIsFound) {
    CFlowerBed* bed = AddBed(Square(5), CFlowerBed::kSinglePlanting, 0.0f);
    const PlantRecord marigold = Species(kMarigold), ivy = Species(kIvy);
    bed->AddPlantAt(marigold, 1, 1);
    // Close enough to the first plant that a point midway is covered by both pictures, which makes
    // the list order decide.
    bed->AddPlantAt(ivy, 1.1f, 1.1f);
    bed->AddPlantAt(ivy, 7, 0);  // outside: nothing
    EXPECT_EQ(PlantSpecies(*bed), (std::vector<int>{kMarigold, kIvy}));
    EXPECT_EQ(bed->m_species.m_nId, kIvy);
    EXPECT_EQ(bed->FindPlantAt(1.05f, 1.05f), bed->m_plants.GetAt(0)) << "the first in list order";
    EXPECT_EQ(bed->FindPlantAt(4.5f, -4.5f), nullptr);

    // A plant whose picture reaches out of the bed is not found there.
    bed->AddPlantAt(marigold, 4.95f, 0);
    auto* edge = static_cast<CPlanObject*>(bed->m_plants.GetAt(2));
    // The probe at 5.03 is 0.08 m from the plant's centre. Unless half its picture is wider than
    // that, the plant would be missed anyway and the nullptr below would prove nothing about the
    // outline.
    ASSERT_GT(edge->GetSize().x / 2, 0.08f);
    EXPECT_TRUE(edge->HitTest(5.03f, 0));
    EXPECT_EQ(bed->FindPlantAt(5.03f, 0), nullptr);

    // The point (0,0) is inside, so it is the record without a species that is refused. The bed is
    // then marked unplanted, yet the three plants already there stay.
    PlantRecord none;
    bed->AddPlantAt(none, 0, 0);
    EXPECT_EQ(bed->m_nPlanted, 0);
    EXPECT_EQ(bed->m_plants.GetCount(), 3);
}

TEST_F(FlowerBedTest, CollidingPlantsWarnOncePerGridAndStay) {
    const PlantRecord marigold = Species(kMarigold);
    // A house lies flat on the plot: plants collide with its box.
    testing_support::TempDir dir;
    testing_support::VrmlBox box;
    box.max[0] = box.max[2] = 4;
    dir.Write("dom.wrl", testing_support::VrmlFile({testing_support::VrmlBoxShape(box)}));
    // CPlanObject gets its model loader from outside, so it is set before the house loads its
    // model.
    CPlanObject::SetModelLoader(&CModelLoader::Load);
    auto* house = new CPlanObject;
    house->SetType(kTypeModel);
    ASSERT_TRUE(house->LoadModel(wxString::FromUTF8(dir.Path().string()), "dom.wrl", "\\houses\\dom.wrl"));
    house->SetPosition(0, 0);
    doc.m_elements.AddTail(house);
    // Collision detection is a global switch. It is turned on once the house stands and off again
    // at the end, so that the grids of later tests are planted without it.
    g_bCollisionDetection = true;
    ui::MessageCapture messages;
    CFlowerBed* bed = AddBed(Square(5));
    ASSERT_TRUE(bed->PlantGrid(marigold));
    // A collision warns but does not remove the plant: the full 5 x 5 grid stands, and the message
    // comes once for the grid, not once for each plant.
    EXPECT_EQ(bed->m_plants.GetCount(), 25);
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Niewłaściwe umiejscowienie rośliny.")));
    g_bCollisionDetection = false;
}

TEST_F(FlowerBedTest, QuarterTurnMovesTheRightCornerBelowTheCentre) {
    // 10 pixels a metre: the diamond's right corner is 50 pixels right of the box centre.
    CFlowerBed* bed = AddBed({{-5, 0}, {0, 5}, {5, 0}, {0, -5}}, CFlowerBed::kSinglePlanting);
    // A positive angle turns from +x towards -z, so this plant at (4,0) ends at (0,-4), just as
    // the corner (5,0) ends at (0,-5). One pixel is 0.1 m here, and the tolerance of 0.11 leaves a
    // little room for rounding.
    bed->AddPlantAt(Species(kMarigold), 4, 0);
    bed->Rotate(90);
    // Pixel y grows downwards: below on the plan is towards -z. Truncated pixels: within 1 px.
    ExpectNear(bed->GetOutline()[2], CPointF(0, -5), 0.11f, "right corner");
    ExpectNear(bed->GetOutline()[0], CPointF(0, 5), 0.11f, "left corner");
    ExpectNear(PlantPoints(*bed).front(), CPointF(0, -4), 0.11f, "plant");
}

// The corners are compared for equality on purpose. Turning truncates to whole pixels, so merely
// turning back by the opposite angle could leave them off by up to a pixel; the undo has to put
// back the stored outline.
TEST_F(FlowerBedTest, UndoOfATurnPutsEveryBedBackExactly) {
    const PlantRecord marigold = Species(kMarigold);
    for (const CPointFArray* outline : {&kTriangle, &kL}) {
        CFlowerBed* bed = AddBed(*outline, CFlowerBed::kGridPlanting, 1.0f, 0.0f);
        ASSERT_TRUE(bed->PlantGrid(marigold));
        const CPointFArray corners = bed->GetOutline();
        const std::vector<CPointF> plants = PlantPoints(*bed);
        ASSERT_FALSE(plants.empty());
        // As the context menu turns a bed: the step first, then the turn by minus the angle.
        doc.m_undo.BeginRecord(kUndoBedRotation);
        // The outline and plants must be stored while they are still unturned, so this comes
        // before Rotate.
        doc.m_undo.SaveObject(bed);
        bed->m_dLastRotation = -30;
        bed->Rotate(-30);
        // Makes sure the turn changed something; otherwise the undo check after it would pass
        // without any undo.
        EXPECT_NE(bed->GetOutline(), corners);
        EXPECT_EQ(doc.m_undo.Undo(), kUndoBedRotation);
        EXPECT_EQ(bed->GetOutline(), corners);
        EXPECT_EQ(PlantPoints(*bed).size(), plants.size());
        for (size_t i = 0; i < plants.size(); ++i) ExpectNear(PlantPoints(*bed)[i], plants[i], 1e-5f, "plant");
        // Undo does not clear the last rotation but reverses its sign: -30 becomes 30, the angle
        // of the turn back.
        EXPECT_EQ(bed->m_dLastRotation, 30);
    }
}

TEST_F(FlowerBedTest, UndoOfAMoveBringsOutlineAndPlantsBack) {
    CFlowerBed* bed = AddBed(Square(5));
    ASSERT_TRUE(bed->PlantGrid(Species(kMarigold)));
    const std::vector<CPointF> plants = PlantPoints(*bed);
    // The drag: the step at the press with the press point, the end point added at the release.
    bed->m_referencePoint = CPointF(1, 1);
    doc.m_undo.BeginRecord(kUndoMove);
    // The step holds the press point (1,1) and later gets the release point (7,-2). Their
    // difference, (6,-3), is the shift to take back, so it must equal the shift applied to the
    // corners and plants below.
    doc.m_undo.SaveObject(bed);
    CPointFArray moved = bed->GetOutline();
    for (CPointF& p : moved) p = CPointF(p.x + 6, p.y - 3);
    // The outline and the plants are moved by separate calls, and both need the same shift, or the
    // plants would no longer stand where the bed is.
    bed->SetPoints(moved);
    bed->MovePlants(6, -3);
    doc.m_undo.SetLastItemValues(7, -2);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoMove);
    EXPECT_EQ(bed->GetOutline(), Square(5));
    ASSERT_EQ(PlantPoints(*bed).size(), plants.size());
    for (size_t i = 0; i < plants.size(); ++i) ExpectNear(PlantPoints(*bed)[i], plants[i], 1e-4f, "plant");
    EXPECT_EQ(bed->m_nPlanted, 1);
    EXPECT_EQ(bed->m_species.m_nId, kMarigold);
}

TEST_F(FlowerBedTest, UndoOfADeletionReplantsAGridAndRestoresSinglePlants) {
    const PlantRecord marigold = Species(kMarigold), ivy = Species(kIvy);
    CFlowerBed* grid = AddBed(Square(5));
    ASSERT_TRUE(grid->PlantGrid(marigold));
    // A bed of single plants never gets a spacing: planting it as a grid would plant nothing
    // (or, with spacing 0, never end).
    CFlowerBed* single = AddBed(kL, CFlowerBed::kSinglePlanting, 0.0f);
    // Ivy, marigold, ivy: the mixed order would expose an undo that replanted the bed with its one
    // m_species or changed the order of the plants.
    single->AddPlantAt(ivy, 2, 2);
    single->AddPlantAt(marigold, 8, 1);
    single->AddPlantAt(ivy, 1, 9);
    // Points and species are copied as values because the plants are deleted below, which leaves
    // pointers to them useless for comparing.
    struct Expected {
        CFlowerBed* bed;
        std::vector<CPointF> points;
        std::vector<int> species;
    };
    const Expected before[] = {{grid, PlantPoints(*grid), PlantSpecies(*grid)},
                               {single, PlantPoints(*single), PlantSpecies(*single)}};

    // As the delete command leaves beds: inactive, outline and plants gone.
    doc.m_undo.BeginRecord(kUndoDelete);
    for (CFlowerBed* bed : {grid, single}) {
        // Saving comes first in the loop, since the calls after it take away the very plants the
        // undo needs. Both beds share one record, so a single Undo brings both back.
        doc.m_undo.SaveObject(bed);
        bed->SetActive(false);
        bed->Remove3D();
        bed->DeleteAllPlants();
    }
    EXPECT_EQ(doc.m_undo.Undo(), kUndoDelete);
    for (const Expected& e : before) {
        SCOPED_TRACE(e.bed->m_nPlantingMethod);
        EXPECT_TRUE(e.bed->m_bActive);
        EXPECT_FALSE(e.bed->GetOutline().empty());
        EXPECT_EQ(PlantSpecies(*e.bed), e.species);
        ASSERT_EQ(PlantPoints(*e.bed).size(), e.points.size());
        for (size_t i = 0; i < e.points.size(); ++i) ExpectNear(PlantPoints(*e.bed)[i], e.points[i], 1e-4f, "plant");
    }
}

TEST_F(FlowerBedTest, UndoOfGrowthRestoresThePlantsGrowth) {
    CFlowerBed* bed = AddBed(Square(5));
    ASSERT_TRUE(bed->PlantGrid(Species(kMarigold)));
    doc.m_undo.BeginRecord(kUndoProperties);
    doc.m_undo.SaveObject(bed);
    // The new growth must reach the plants and not only the bed, so one of them is checked before
    // the undo and all of them after it.
    bed->SetGrowthPercent(90);
    EXPECT_EQ(static_cast<CPlanObject*>(bed->m_plants.GetAt(3))->GetGrowth(), 90);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoProperties);
    EXPECT_EQ(bed->m_nGrowth, 50);
    for (int i = 0; i < bed->m_plants.GetCount(); ++i)
        EXPECT_EQ(static_cast<CPlanObject*>(bed->m_plants.GetAt(i))->GetGrowth(), 50);

    // Without plants the bed keeps its own growth.
    CFlowerBed* empty = AddBed(Square(2));
    // 70 differs from the 50 a new bed has, so an undo that fell back to the default would be
    // noticed.
    empty->m_nGrowth = 70;
    doc.m_undo.BeginRecord(kUndoProperties);
    doc.m_undo.SaveObject(empty);
    empty->SetGrowthPercent(20);
    doc.m_undo.Undo();
    EXPECT_EQ(empty->m_nGrowth, 70);
}

// Each source field gets a value other than the default, and the target has its own outline and an
// ivy. That way "copied", "cleared" and "left as it was" can be told apart for every field
// checked. The copy also keeps its own id.
TEST_F(FlowerBedTest, CopyTakesTheSettingsButNotOutlineSpeciesOrPlants) {
    CFlowerBed* source = AddBed(Square(5), CFlowerBed::kSinglePlanting, 1.5f, 12.0f);
    source->AddPlantAt(Species(kMarigold), 0, 0);
    source->m_referencePoint = CPointF(3, 4);
    source->m_dragEndPoint = CPointF(7, 8);
    source->m_dLastRotation = 45;
    source->m_nGrowth = 80;
    source->m_strGroundTexture = "zwir01.jpg";
    source->m_strWinterTexture = "ziemia.jpg";
    source->m_nGroupId = 5;
    source->m_fElevation = 0.3f;
    source->SetLocked(true);

    CFlowerBed target(kL);
    target.SetType(kTypeFlowerBed);
    target.AddPlantAt(Species(kIvy), 2, 2);
    target.CopyFrom(*source);
    EXPECT_NE(target.GetId(), source->GetId());
    EXPECT_EQ(target.m_nKind, kKindFlowerBed);
    EXPECT_EQ(target.m_nType, kTypeFlowerBed);
    EXPECT_EQ(target.m_nGroupId, 5);
    EXPECT_FLOAT_EQ(target.m_fElevation, 0.3f);
    EXPECT_TRUE(target.IsLocked());
    EXPECT_EQ(target.m_nPlanted, 1);
    EXPECT_EQ(target.m_referencePoint, CPointF(3, 4));
    EXPECT_FLOAT_EQ(target.m_fGridAngle, 12.0f);
    EXPECT_EQ(target.m_nPlantingMethod, CFlowerBed::kSinglePlanting);
    EXPECT_EQ(target.m_nGrowth, 80);
    EXPECT_FLOAT_EQ(target.m_fSpacing, 1.5f);
    EXPECT_EQ(target.m_strGroundTexture, "zwir01.jpg");
    EXPECT_EQ(target.m_strWinterTexture, "ziemia.jpg");
    // Not copied:
    EXPECT_EQ(target.GetOutline(), kL);
    EXPECT_EQ(target.m_species.m_nId, kIvy);
    EXPECT_EQ(PlantSpecies(target), std::vector<int>{kIvy});
    EXPECT_EQ(target.m_dragEndPoint, CPointF());
    EXPECT_EQ(target.m_dLastRotation, 0.0);
}

// Distinct corners are counted, not corners: two points repeated to make four are refused. Three
// distinct ones suffice even if one of them is repeated, as in the fifth case.
TEST_F(FlowerBedTest, ABedNeedsThreeDistinctCorners) {
    struct Case {
        CPointFArray corners;
        bool usable;
    } const cases[] = {
        {{}, false},
        {{{1, 1}, {2, 2}}, false},
        {{{1, 1}, {2, 2}, {1, 1}, {2, 2}}, false},
        {{{1, 1}, {1, 1}, {1, 1}}, false},
        {{{1, 1}, {2, 2}, {1, 1}, {3, 1}}, true},
        {kTriangle, true},
    };
    for (const Case& c : cases) EXPECT_EQ(CFlowerBed::IsUsableOutline(c.corners), c.usable) << c.corners.size();
}

TEST_F(FlowerBedTest, BothPlantingMethodsReadBackAsSaved) {
    const PlantRecord marigold = Species(kMarigold), ivy = Species(kIvy);
    CFlowerBed* grid = AddBed(kL, CFlowerBed::kGridPlanting, 1.5f, 30.0f);
    grid->m_strGroundTexture = "zwir01.jpg";
    grid->m_nGrowth = 70;
    ASSERT_TRUE(grid->PlantGrid(ivy));
    CFlowerBed* single = AddBed(kTriangle, CFlowerBed::kSinglePlanting, 1.0f);
    single->AddPlantAt(marigold, -1, 0);
    single->AddPlantAt(ivy, 2, 1);
    single->AddPlantAt(marigold, 0, 3);
    // Only this bed has a group and a lock, so the round trip covers both the set and the unset
    // values.
    single->m_nGroupId = 3;
    single->SetLocked(true);

    for (CFlowerBed* bed : {grid, single}) {
        SCOPED_TRACE(bed->m_nPlantingMethod);
        projectfile::Lines saved;
        bed->Save(saved);
        CFlowerBed* back = ReadBack(Inner(saved));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_nType, kTypeFlowerBed);
        EXPECT_EQ(back->m_strGroundTexture, bed->m_strGroundTexture);
        EXPECT_EQ(back->m_strWinterTexture, "snieg.jpg");
        EXPECT_EQ(back->m_nPlanted, 1);
        EXPECT_EQ(back->m_nPlantingMethod, bed->m_nPlantingMethod);
        EXPECT_EQ(back->m_species.m_nId, bed->m_species.m_nId) << "the last plant's species";
        EXPECT_EQ(back->GetOutline().size(), bed->GetOutline().size());
        for (size_t i = 0; i < bed->GetOutline().size(); ++i)
            ExpectNear(back->GetOutline()[i], bed->GetOutline()[i], 1e-5f, "corner");
        EXPECT_EQ(back->m_nGrowth, bed->m_nGrowth);
        EXPECT_EQ(back->IsLocked(), bed->IsLocked());
        EXPECT_EQ(back->m_nGroupId, bed->m_nGroupId);
        EXPECT_EQ(PlantSpecies(*back), PlantSpecies(*bed));
        ASSERT_EQ(PlantPoints(*back).size(), PlantPoints(*bed).size());
        for (size_t i = 0; i < PlantPoints(*bed).size(); ++i)
            ExpectNear(PlantPoints(*back)[i], PlantPoints(*bed)[i], 1e-4f, "plant");
        bool seasonal = false;
        EXPECT_TRUE(doc.m_elements.FindSpecies(bed->m_species.m_nId, seasonal));
        // And it writes the same block again.
        projectfile::Lines again;
        // Comparing the second text with the first also covers fields that have no check above,
        // and shows that the numbers do not drift from one save to the next.
        back->Save(again);
        EXPECT_EQ(again, saved);
    }
    // The list holds the two original beds at 0 and 1 and then the ones read back, so index 2 is
    // the grid bed from the file.
    EXPECT_FLOAT_EQ(dynamic_cast<CFlowerBed*>(doc.m_elements.GetAt(2))->m_fSpacing, 1.5f);
}

// Method 29 is followed by a plant count and one line a plant: species, x, elevation, z. The
// second plant is at x = 5.05 while the outline ends at 5. AddPlantAt would drop it there, so the
// reader has to take listed plants without the outline test.
TEST_F(FlowerBedTest, SinglePlantsOutsideTheOutlineSurviveAReload) {
    // After a turn, corners and plants are truncated to pixels apart: a plant may lie just out.
    const projectfile::Lines block = {
        "2 4", "piasek01.jpg", "snieg.jpg", "1 460 0", "29", "2",
        "460 1.000000 0.100000 1.000000", "460 5.050000 0.100000 0.000000",
        "4", "-5 -5", "5 -5", "5 5", "-5 5", "0.000000 0.000000", "50", "0", "0",
    };
    CFlowerBed* bed = ReadBack(block);
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(PlantPoints(*bed).size(), 2u);
    ExpectNear(PlantPoints(*bed)[1], CPointF(5.05f, 0), 1e-4f, "outside plant");
}

// Version 1 has neither the winter picture, the third number of the species line, the method nor
// the two last lines; version 2 adds just that third number, the seasonal flag. With no plants
// listed, the grid is planted while reading: spacing 2 in a 10 m square gives 25.
TEST_F(FlowerBedTest, OlderBlocksGetTheirDefaultsAndAreReplanted) {
    struct Case {
        int version;
        projectfile::Lines block;
        unsigned char seasonal;
    } const cases[] = {
        {1, {"2 4", "zwir01.jpg", "1 460", "4", "-5 -5", "5 -5", "5 5", "-5 5", "2.000000 0.000000", "50"}, 0},
        {2, {"2 4", "zwir01.jpg", "1 460 1", "4", "-5 -5", "5 -5", "5 5", "-5 5", "2.000000 0.000000", "50"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Nothing in the block tells its version, so the global has to be set before the block is
        // read.
        g_fileVersion = c.version;
        CFlowerBed* bed = ReadBack(c.block);
        ASSERT_NE(bed, nullptr);
        EXPECT_EQ(bed->m_strGroundTexture, "zwir01.jpg");
        EXPECT_EQ(bed->m_strWinterTexture, "snieg.jpg");
        EXPECT_EQ(bed->m_species.m_bSeasonalPictures, c.seasonal);
        EXPECT_EQ(bed->m_nPlantingMethod, CFlowerBed::kGridPlanting);
        EXPECT_EQ(bed->m_plants.GetCount(), 25);
        EXPECT_EQ(bed->GetSpeciesId(), kMarigold);
    }
}

// The spacing read is held between 0.1 and 10: 0, 0.0001 and -3 all become 0.1, 50 becomes 10, and
// 2.5 passes unchanged. The lower limit matters most, because planting at a spacing of 0 would not
// end.
TEST_F(FlowerBedTest, AFileCannotGiveASpacingThatNeverEnds) {
    struct Case {
        const char* line;
        float spacing;
    } const cases[] = {
        {"0.000000 0.000000", 0.1f}, {"0.000100 0.000000", 0.1f}, {"-3 0", 0.1f},
        {"50 0", 10.0f},              {"2.500000 0", 2.5f},
        {"nan 0", 2.0f},  // not a number: the default stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Unplanted, so the clamped spacing is not planted here.
        CFlowerBed* bed = ReadBack({"2 4", "piasek01.jpg", "snieg.jpg", "0 0 0", "28", "3", "0 0", "1 0", "0 1",
                                    c.line, "50", "0", "0"});
        ASSERT_NE(bed, nullptr);
        EXPECT_FLOAT_EQ(bed->m_fSpacing, c.spacing);
        EXPECT_EQ(bed->m_plants.GetCount(), 0);
    }
    // Planted with spacing 0: planted at the least spacing, and it ends.
    CFlowerBed* planted = ReadBack({"2 4", "piasek01.jpg", "snieg.jpg", "1 460 0", "28", "4", "0 0", "1 0", "1 1",
                                    "0 1", "0 0", "50", "0", "0"});
    ASSERT_NE(planted, nullptr);
    // The bed is 1 x 1 m, so the least spacing of 0.1 gives 10 x 10 plants.
    EXPECT_EQ(planted->m_plants.GetCount(), 100);
}

// A project may name a species that this catalogue does not have. The id and the seasonal flag
// must pass through reading and saving unchanged, or the next save would lose what the user
// planted.
TEST_F(FlowerBedTest, ASpeciesTheCatalogueLacksKeepsItsId) {
    CFlowerBed* bed = ReadBack({"2 4", "piasek01.jpg", "snieg.jpg", "1 99999 1", "29", "1", "99999 1 0 1", "3",
                                "0 0", "4 0", "0 4", "0 0", "50", "0", "0"});
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->m_species.m_nId, 99999);
    EXPECT_EQ(PlantSpecies(*bed), std::vector<int>{99999});
    projectfile::Lines saved;
    bed->Save(saved);
    // Save puts "Object{" in front, so the species line, fourth in the block above, is at index 4
    // here.
    EXPECT_EQ(saved[4], "1 99999 1");
    // Only the id is compared, because the position is written in another number format than the
    // short one given above.
    EXPECT_EQ(saved[7].substr(0, 6), "99999 ");
}

}  // namespace
}  // namespace planobject_test
