/*
 * Checks the state of a CVerdelDoc over its life: its defaults, the two kinds of reset, titles,
 * labels, printed output and destruction. OnNewDocument resets what belongs to the project, such
 * as labels, areas, terrain textures and title, while ResetPlan clears the elements and height
 * points and allocates a new grid; neither does the work of the other, though both empty the undo
 * stack. Scene objects are reached through global pointers, which the tests set to local objects
 * and clear again. The elements are fakes that log their destruction.
 */
#include "document/CVerdelDoc.h"

#include "../support/FakeElement.h"
#include "document/CPlanLabel.h"
#include "document/CTerrainTextures.h"
#include "document/CTextureStore.h"
#include "document/CUndoRecord.h"
#include "document/PlanDrawingObjects.h"
#include "document/ScenePointers.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ElementLog;
using testing_support::FakeElement;

class CountingTextureStore : public CTextureStore {
public:
    // Only counts the call, so a test can tell that the document asked for the textures to be
    // dropped.
    void RemoveAll() override { ++emptied; }
    int emptied = 0;
};

TEST(VerdelDoc, StartsWithTheDefaults) {
    CVerdelDoc doc;
    EXPECT_EQ(doc.m_nGridNodesX, 32);
    EXPECT_EQ(doc.m_nGridNodesY, 32);
    // The node counts are set to 32 already, but no rows exist until the grid is allocated.
    EXPECT_FALSE(doc.HasHeightGrid());
    EXPECT_FLOAT_EQ(doc.m_fPlotWidth, 50.0f);
    EXPECT_FLOAT_EQ(doc.m_fPlotLength, 50.0f);
    EXPECT_EQ(doc.m_nMonth, 7);
    EXPECT_EQ(doc.m_nSkyId, 40);
    EXPECT_EQ(doc.m_nPlotWidthPx, 10);
    EXPECT_EQ(doc.m_nPlotLengthPx, 10);
    EXPECT_EQ(doc.m_nMarginX, 0);
    EXPECT_EQ(doc.m_nMarginY, 0);
    EXPECT_FLOAT_EQ(doc.m_fZoom, 1.0f);
    EXPECT_FLOAT_EQ(doc.m_fPixelsPerMetre, 10.0f);
    EXPECT_FLOAT_EQ(doc.m_fBackgroundScale, 1.0f);
    EXPECT_TRUE(doc.m_strBackgroundFile.empty());
    EXPECT_EQ(doc.m_bObjectsPending, 0);
    EXPECT_EQ(doc.m_bPrintPolishNames, 0);
    EXPECT_EQ(doc.m_bPrintLatinNames, 0);
    // The list of areas is never empty at the start: one outline waits to be drawn and has no
    // level yet.
    ASSERT_EQ(doc.m_heightAreas.size(), 1u);
    EXPECT_TRUE(doc.m_heightAreas[0].empty());
    EXPECT_TRUE(doc.m_areaLevels.empty());
    EXPECT_TRUE(doc.m_undo.IsEmpty());
    // The constructor makes itself known through this global pointer.
    EXPECT_EQ(g_pUndoDoc, &doc);
    EXPECT_EQ(doc.m_labels.GetDocument(), &doc);
}

// ResetPlan keeps the month of a project being read and sets 7 otherwise; it never touches the
// sky id, the labels, the areas or the background.
class ResetPlanMonth : public ::testing::TestWithParam<std::tuple<unsigned char, int>> {};

TEST_P(ResetPlanMonth, MonthAfterReset) {
    const auto [pending, expected] = GetParam();
    CountingTextureStore textures;
    g_pTextureStore = &textures;
    // Declared before the document so that it is still there when the elements report their
    // destruction.
    ElementLog log;
    CVerdelDoc doc;
    // Any month other than 7 serves here, so that keeping it and resetting it give different
    // results.
    doc.m_nMonth = 2;
    doc.m_nSkyId = 47;
    doc.m_strBackgroundFile = "plan.jpg";
    doc.AddLabel("Altana", 1, 1);
    doc.m_heightAreas[0].push_back(HeightPoint());
    doc.m_heightPoints.push_back(HeightPoint());
    doc.m_elements.AddTail(new FakeElement(kKindObject, kTypePlant, 0, 0, &log));
    // A value of 1 says that a project is being read, and its month must then survive the reset.
    doc.m_bObjectsPending = pending;
    doc.m_fPlotWidth = 30.0f;
    doc.m_fPlotLength = 80.0f;

    doc.ResetPlan();
    // Cleared ahead of the checks, because a failing ASSERT leaves the function at once and the
    // pointer would outlive the local store.
    g_pTextureStore = nullptr;

    EXPECT_EQ(doc.m_nMonth, expected);
    EXPECT_EQ(doc.m_nSkyId, 47);
    EXPECT_EQ(doc.m_strBackgroundFile, "plan.jpg");
    EXPECT_EQ(doc.m_labels.GetCount(), 1);
    EXPECT_EQ(doc.m_heightAreas[0].size(), 1u);
    EXPECT_TRUE(doc.m_heightPoints.empty());
    EXPECT_TRUE(doc.m_undo.IsEmpty());
    EXPECT_EQ(doc.m_elements.GetCount(), 0);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(textures.emptied, 1);

    ASSERT_EQ(doc.m_nGridNodesX, 128);
    ASSERT_EQ(doc.m_nGridNodesY, 128);
    ASSERT_EQ(doc.m_ppHeightGrid.size(), 128u);
    for (const auto& row : doc.m_ppHeightGrid) {
        ASSERT_EQ(row.size(), 128u);
        for (float h : row) ASSERT_EQ(h, 300.0f);
    }
    // 128 nodes enclose 127 cells, so the plot size is divided by 127 and not by 128.
    EXPECT_FLOAT_EQ(doc.m_fCellWidth, 30.0f / 127);
    EXPECT_FLOAT_EQ(doc.m_fCellLength, 80.0f / 127);
}

// Not pending gives the default month 7; pending keeps the 2 set in the test.
INSTANTIATE_TEST_SUITE_P(PendingOrNot, ResetPlanMonth,
                         ::testing::Values(std::make_tuple<unsigned char, int>(0, 7),
                                           std::make_tuple<unsigned char, int>(1, 2)));

TEST(VerdelDoc, HeightGridTakesTheLengthCountFirst) {
    CVerdelDoc doc;
    // Takes the nodes along the length, the nodes along the width, then the width and the length
    // in metres. That gives 16 / (9 - 1) = 2 and 8 / (5 - 1) = 2; with the counts exchanged the
    // cells would be 4 by 1.
    doc.AllocateHeightGrid(5, 9, 16.0f, 8.0f);
    EXPECT_EQ(doc.m_nGridNodesY, 5);
    EXPECT_EQ(doc.m_nGridNodesX, 9);
    ASSERT_EQ(doc.m_ppHeightGrid.size(), 9u);  // one row per node along the width
    EXPECT_EQ(doc.m_ppHeightGrid[0].size(), 5u);
    EXPECT_FLOAT_EQ(doc.m_fCellWidth, 2.0f);
    EXPECT_FLOAT_EQ(doc.m_fCellLength, 2.0f);
    // Starts from a grid that is not square, so mixing up its two counts while releasing it would
    // do harm.
    doc.AllocateHeightGrid(128, 128, 16.0f, 8.0f);  // the old grid goes by its own counts
    EXPECT_EQ(doc.m_ppHeightGrid.size(), 128u);
}

// The title of a new project: the name a load left for it, else "Ogród1"; the name is used once.
TEST(VerdelDoc, NewDocumentTitles) {
    CVerdelDoc doc;
    wxString shown;
    // The listener receives the title as shown to the user, which must agree with GetTitle.
    doc.SetTitleListener([&](const wxString& t) { shown = t; });
    struct Case {
        const char* next;
        const char* title;
    };
    // The third case repeats the first to show that the name from the second is not used again.
    for (const Case& c : {Case{"", "Ogród1"}, Case{"g.vdl", "g.vdl"}, Case{"", "Ogród1"}}) {
        doc.m_strNextTitle = wxString::FromUTF8(c.next);
        // A path and a modified flag are set so that the checks below can see them cleared.
        doc.SetPathName("/tmp/old.vdl");
        doc.SetModifiedFlag();
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.GetTitle(), wxString::FromUTF8(c.title));
        EXPECT_EQ(shown, wxString::FromUTF8(c.title));
        EXPECT_TRUE(doc.m_strNextTitle.empty());
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST(VerdelDoc, NewDocumentResetsProjectButNotPlan) {
    CTerrainTextures terrain;
    terrain.m_bWinter = true;
    terrain.m_strSummerInner = "piasek.jpg";
    terrain.m_strWinterOuter = "lod.jpg";
    // OnNewDocument reaches the terrain textures through this pointer, so it has to be set before
    // the call.
    g_pTerrainMesh = &terrain;
    CVerdelDoc doc;
    doc.AllocateHeightGrid(128, 128, 30, 80);
    doc.AddLabel("Staw", 0, 0);
    // Three outlines with two levels, as after two closed areas; one empty outline must remain.
    doc.m_heightAreas.assign(3, HeightArea(3));
    doc.m_areaLevels = {10, 20};
    doc.m_heightPoints.push_back(HeightPoint());
    doc.m_elements.AddTail(new FakeElement(kKindRoad, kTypeRoad));
    doc.m_nMonth = 1;
    doc.m_nSkyId = 52;

    ASSERT_TRUE(doc.OnNewDocument());
    g_pTerrainMesh = nullptr;

    // Every texture name returns to its default, including those of the season that was not shown.
    EXPECT_EQ(terrain.m_strSummerInner, "trawa01.jpg");
    EXPECT_EQ(terrain.m_strSummerOuter, "ziemia.jpg");
    EXPECT_EQ(terrain.m_strWinterInner, "snieg.jpg");
    EXPECT_EQ(terrain.m_strWinterOuter, "snieg.jpg");
    EXPECT_FALSE(terrain.m_bWinter);
    EXPECT_EQ(doc.m_labels.GetCount(), 0);
    EXPECT_TRUE(doc.m_undo.IsEmpty());
    ASSERT_EQ(doc.m_heightAreas.size(), 1u);
    EXPECT_TRUE(doc.m_heightAreas[0].empty());
    EXPECT_TRUE(doc.m_areaLevels.empty());
    // Left for ResetPlan:
    EXPECT_EQ(doc.m_nMonth, 1);
    EXPECT_EQ(doc.m_nSkyId, 52);
    EXPECT_EQ(doc.m_heightPoints.size(), 1u);
    EXPECT_EQ(doc.m_elements.GetCount(), 1);
    EXPECT_FLOAT_EQ(doc.m_fPlotLength, 80.0f);
    EXPECT_TRUE(doc.HasHeightGrid());
}

TEST(VerdelDoc, AddLabelIsOneUndoStep) {
    CVerdelDoc doc;
    // An empty text creates neither a label nor a step, so there is nothing to undo.
    doc.AddLabel("", 1, 2);
    EXPECT_EQ(doc.m_labels.GetCount(), 0);
    EXPECT_TRUE(doc.m_undo.IsEmpty());

    doc.AddLabel(wxString::FromUTF8("Różany ogród"), 1.5f, -2.0f);
    ASSERT_EQ(doc.m_labels.GetCount(), 1);
    const CPlanLabel* label = doc.m_labels.GetAt(0);
    EXPECT_EQ(label->m_strText, wxString::FromUTF8("Różany ogród"));
    EXPECT_FLOAT_EQ(label->m_fX, 1.5f);
    EXPECT_FLOAT_EQ(label->m_fY, -2.0f);
    EXPECT_EQ(doc.m_undo.GetCount(), 1);
    EXPECT_EQ(doc.m_undo.Undo(), kUndoLabelAdded);
    EXPECT_EQ(doc.m_labels.GetCount(), 0);
    EXPECT_TRUE(doc.m_undo.IsEmpty());
}

TEST(VerdelDoc, FindLabelAtUsesTheBoxMeasuredAtCreation) {
    // Has to be set before AddLabel, which measures the text. At 10 pixels a metre, 30 x 10 pixels
    // make a box of 3 x 1 m that reaches right and down from (1, 3).
    CPlanLabel::SetTextMeasurer([](const wxString&) { return wxSize(30, 10); });
    CVerdelDoc doc;  // 10 pixels a metre
    doc.AddLabel("A", 1, 3);
    CPlanLabel* label = doc.m_labels.GetAt(0);
    // Never drawn, and still hit where it will be drawn: the box is (1..4) x (2..3).
    EXPECT_EQ(doc.FindLabelAt(1.5f, 2.5f), label);
    EXPECT_EQ(doc.FindLabelAt(1.0f, 2.5f), nullptr);  // the edge itself is outside
    EXPECT_EQ(doc.FindLabelAt(4.5f, 2.5f), nullptr);
    doc.m_labels.SetShown(false);
    EXPECT_EQ(doc.FindLabelAt(1.5f, 2.5f), nullptr);  // hidden labels cannot be picked
    // The measurer is shared by all labels, so it is taken out again for the tests that follow.
    CPlanLabel::SetTextMeasurer(nullptr);
}

TEST(PlanDrawingObjects, PrinterFormulas) {
    struct Case {
        int dpi, penWidth, fontHeight;
    };
    // The expected font heights are the resolution divided by 9 without the fraction, made
    // negative: 300 / 9 gives 33. The pen is still 1 wide at 96 dpi, since a width of 0 would not
    // follow the resolution.
    for (const Case& c : {Case{96, 1, -10}, Case{300, 2, -33}, Case{600, 4, -66}, Case{1200, 9, -133}}) {
        EXPECT_EQ(PlanPrinterPenWidth(c.dpi, c.dpi), c.penWidth) << c.dpi;
        EXPECT_EQ(PlanPrinterFontHeight(c.dpi), c.fontHeight) << c.dpi;
    }
    EXPECT_EQ(PlanPrinterPenWidth(300, 1200), 9);  // the larger resolution decides
}

TEST(VerdelDoc, PlantSummaryCountsPlantsAndPlantedBeds) {
    CVerdelDoc doc;
    auto plant = [&](int species) {
        auto* e = new FakeElement(kKindObject, kTypePlant);
        e->m_species = species;
        doc.m_elements.AddTail(e);
    };
    plant(3);
    plant(3);
    plant(8);
    // The lookup returns false for this id, and the plant then gets no line at all.
    plant(99);  // not in the catalogue
    auto* bed = new FakeElement(kKindFlowerBed, kTypeFlowerBed);
    bed->m_species = 8;
    // A bed counts with its number of plants: species 8 comes to 1 + 12 = 13.
    bed->m_plantCount = 12;
    doc.m_elements.AddTail(bed);
    doc.m_elements.AddTail(new FakeElement(kKindFlowerBed, kTypeFlowerBed));  // no planting
    // Fills both names and returns true for a known species; for others it leaves them alone.
    const auto lookup = [](int id, wxString& polish, wxString& latin) {
        if (id == 3) {
            polish = wxString::FromUTF8("Róża");
            latin = "Rosa";
        } else if (id == 8) {
            polish = "Tulipan";
            latin = "Tulipa";
        } else {
            return false;
        }
        return true;
    };
    struct Case {
        int polish, latin;
        std::vector<const char*> lines;
    };
    // With both names on, the Latin one follows in brackets and the line ends in a space; with a
    // single name there is no trailing space.
    const Case cases[] = {
        {1, 1, {"Róża (Rosa) - w sumie: 2 ", "Tulipan (Tulipa) - w sumie: 13 "}},
        {1, 0, {"Róża - w sumie: 2", "Tulipan - w sumie: 13"}},
        {0, 1, {"Rosa - w sumie: 2", "Tulipa - w sumie: 13"}},
    };
    for (const Case& c : cases) {
        doc.m_bPrintPolishNames = c.polish;
        doc.m_bPrintLatinNames = c.latin;
        // Called three times on one document, so each call has to replace the old lines instead of
        // adding to them.
        doc.BuildPlantSummary(lookup);
        // The heading and an empty line come before the plants.
        std::vector<wxString> expected = {wxString::FromUTF8("Wstawione rośliny:"), wxString()};
        for (const char* line : c.lines) expected.push_back(wxString::FromUTF8(line));
        EXPECT_EQ(doc.m_plantSummary, expected);
    }
}

TEST(VerdelDoc, DestructorEndsPendingDeletionsBeforeTheElements) {
    ElementLog log;
    {
        // The inner block ends the document while the log is still alive.
        CVerdelDoc doc;
        auto* e = new FakeElement(kKindObject, kTypePlant, 0, 0, &log);
        doc.m_elements.AddTail(e);
        doc.m_undo.BeginRecord(kUndoDelete);
        doc.m_undo.SaveObject(e);
        // The element is now both in the list and in a pending deletion. The destructor has to
        // drop the steps while the list still exists, or the deletion would look for its element
        // in a list that is gone.
        e->SoftDelete();
    }
    // One destruction in total, although both the step and the list had a hold on the element.
    EXPECT_EQ(log.destroyed, 1);
}

}  // namespace
