/*
 * Checks the shared pens, brushes and font with which the plan is drawn. They are globals whose
 * life follows the document: its constructor makes the screen set, CreatePrinterDrawingObjects
 * replaces it in place, CreateScreenDrawingObjects brings it back, and the destructor frees
 * everything. Drawing code therefore needs a living document and the set that suits its device.
 */
#include "document/PlanDrawingObjects.h"

#include "app/CVerdelApp.h"
#include "document/CVerdelDoc.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include <set>

namespace {

// The distinct colours of a pattern brush's 8 x 8 bitmap.
std::set<unsigned long> PatternColours(const wxBrush& brush) {
    std::set<unsigned long> colours;
    const wxBitmap* stipple = brush.GetStipple();
    // A brush without a pattern gives an empty set, so the caller's count of 3 fails instead of a
    // null pointer being followed.
    if (!stipple || !stipple->IsOk()) return colours;
    const wxImage image = stipple->ConvertToImage();
    EXPECT_EQ(image.GetWidth(), 8);
    EXPECT_EQ(image.GetHeight(), 8);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            colours.insert(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)).GetRGB());
    return colours;
}

TEST(PlanDrawingObjects, DocumentMakesTheScreenSet) {
    // The program's application object runs the toolkit here (and links it into this test).
    ASSERT_NE(dynamic_cast<CVerdelApp*>(wxAppConsole::GetInstance()), nullptr);
    CVerdelDoc doc;
    // In the order of g_planPens. The loop runs to kPlanPenCount, so a new pen needs its colour
    // here as well.
    const wxColour pens[] = {*wxBLACK, wxColour(190, 190, 190), wxColour(159, 48, 0), wxColour(207, 0, 0),
                             wxColour(0, 0, 255), wxColour(0, 127, 0)};
    for (int i = 0; i < kPlanPenCount; ++i) {
        ASSERT_TRUE(g_planPens[i].IsOk()) << i;
        EXPECT_EQ(g_planPens[i].GetColour(), pens[i]) << i;
        // Widths 0 and 1 both draw a line one pixel thick on the screen.
        EXPECT_LE(g_planPens[i].GetWidth(), 1) << i;
    }
    for (int i : {0, 1, 3}) {
        EXPECT_TRUE(g_planBrushes[i].IsHatch() == false);
        EXPECT_EQ(PatternColours(g_planBrushes[i]).size(), 3u) << "pattern brush " << i;
    }
    EXPECT_EQ(g_planBrushes[2].GetColour(), *wxWHITE);
    EXPECT_EQ(g_planBrushes[4].GetColour(), wxColour(255, 255, 0));
    EXPECT_EQ(g_planBrushes[5].GetStyle(), wxBRUSHSTYLE_CROSSDIAG_HATCH);
    EXPECT_EQ(g_planBrushes[5].GetColour(), wxColour(159, 48, 0));
    EXPECT_EQ(g_planBrushes[6].GetStyle(), wxBRUSHSTYLE_FDIAGONAL_HATCH);
    EXPECT_EQ(g_planBrushes[6].GetColour(), wxColour(0, 127, 0));
    EXPECT_EQ(g_planBrushes[7].GetColour(), wxColour(255, 0, 0));
    ASSERT_TRUE(g_planFont.IsOk());
    EXPECT_NEAR(g_planFont.GetPixelSize().GetHeight(), 8, 1);  // the toolkit rounds through points
}

TEST(PlanDrawingObjects, PrinterSetAndBack) {
    CVerdelDoc doc;
    // With 600 for both arguments the pens become 4 wide and the font 66 pixels high, against at
    // most 1 and about 8 on the screen.
    doc.CreatePrinterDrawingObjects(600, 600);
    for (int i = 0; i < kPlanPenCount; ++i) EXPECT_EQ(g_planPens[i].GetWidth(), 4) << i;
    // The light grey of the screen, 190, becomes a darker 100 on paper, and the red of pen 3 turns
    // black.
    EXPECT_EQ(g_planPens[1].GetColour(), wxColour(100, 100, 100));
    EXPECT_EQ(g_planPens[3].GetColour(), *wxBLACK);
    EXPECT_EQ(g_planBrushes[0].GetColour(), wxColour(200, 200, 200));
    EXPECT_EQ(g_planBrushes[3].GetColour(), wxColour(155, 155, 155));
    // The cross hatch of the screen set becomes a solid fill.
    EXPECT_EQ(g_planBrushes[5].GetStyle(), wxBRUSHSTYLE_SOLID);
    EXPECT_FALSE(g_planBrushes[7].IsOk());  // nothing to select on paper
    EXPECT_EQ(g_planFont.GetPixelSize().GetHeight(), 66);

    doc.CreateScreenDrawingObjects();
    // Pen 3 and brush 7 differ between the two sets, so they show that the switch back took place.
    EXPECT_EQ(g_planPens[3].GetColour(), wxColour(207, 0, 0));
    EXPECT_TRUE(g_planBrushes[7].IsOk());
}

TEST(PlanDrawingObjects, DocumentFreesThemAtTheEnd) {
    { CVerdelDoc doc; }
    // The arrays themselves outlive the document; what the destructor leaves in them are empty
    // objects that must not be drawn with.
    for (const auto& pen : g_planPens) EXPECT_FALSE(pen.IsOk());
    for (const auto& brush : g_planBrushes) EXPECT_FALSE(brush.IsOk());
    EXPECT_FALSE(g_planFont.IsOk());
}

}  // namespace
