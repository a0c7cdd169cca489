/*
 * Draws the plan's grid, axes and local origin marker into an off-screen bitmap and checks the
 * result pixel by pixel. Picture supplies the bitmap and its DC, the lambda passed to it does the
 * drawing, and At reads colours from the image that comes back. Drawing also changes the drawn
 * objects: DrawGrid fills the point cache and can widen the spacing, and DrawAxes stores the axis
 * tips, so the order of steps within a test matters.
 */
#include "PlanAidsTestView.h"

#include "app/CVerdelApp.h"
#include "planview/CPlanAids.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Runs `draw` on a fresh w x h bitmap filled with `background` and gives the picture back.
template <typename Draw>
wxImage Picture(int w, int h, const wxColour& background, Draw draw) {
    wxBitmap bitmap(w, h, 24);
    {
        // The inner scope ends the DC before the conversion: a bitmap must be released from its
        // memory DC before it is read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

TEST(GridDrawing, DotsAreSinglePixelsInTheModesColour) {
    // The program's application object runs the toolkit here (and links it into this test).
    ASSERT_NE(dynamic_cast<CVerdelApp*>(wxAppConsole::GetInstance()), nullptr);
    const PlanViewport view = PlanAidsTestView(20, 3, 3);
    CPlanAids aids;
    aids.ResetForProject(3, 3, false);
    aids.m_bGridShown = true;
    // Lives to the end of the test, so the last check covers each DrawGrid call.
    const ui::MessageCapture messages;
    const wxImage design = Picture(100, 100, *wxWHITE, [&](wxDC& dc) { EXPECT_TRUE(aids.DrawGrid(dc, view).empty()); });
    EXPECT_EQ(aids.m_gridPoints.size(), 16u);
    int blue = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Whole metres fall on 10, 30, 50 and 70 px. The upper bounds keep out 90, which fits
            // the 20 px step but lies beyond the 3 m plot.
            const bool dot = (x - 10) % 20 == 0 && (y - 10) % 20 == 0 && x <= 70 && y <= 70;
            EXPECT_EQ(At(design, x, y), dot ? wxColour(0, 0, 255) : *wxWHITE) << x << "," << y;
            blue += dot;
        }
    EXPECT_EQ(blue, 16);

    PlanViewport heights = view;
    heights.mode = 0;
    const wxImage editor = Picture(100, 100, *wxBLACK, [&](wxDC& dc) { aids.DrawGrid(dc, heights); });
    EXPECT_EQ(At(editor, 30, 50), *wxWHITE);
    EXPECT_EQ(At(editor, 31, 50), *wxBLACK);

    // Too dense for the scale: thinned, and the message handed back instead of shown.
    aids.m_fGridSpacingX = aids.m_fGridSpacingY = 0.125f;
    Picture(100, 100, *wxWHITE, [&](wxDC& dc) { EXPECT_EQ(aids.DrawGrid(dc, view), CPlanAids::GridThinnedMessage()); });
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingX, 0.25f);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST(GridDrawing, AxesStoreTheirTipsAndTheOriginMarkerFollowsTheFrame) {
    CCoordFrame frame;
    const wxImage axes = Picture(200, 200, *wxWHITE, [&](wxDC& dc) { frame.DrawAxes(dc, 100, 100, 60); });
    // The stored tips stop 5 px short of the length passed in: 100 + 60 - 5 = 155, and upward 100
    // - 55 = 45.
    EXPECT_EQ(frame.m_xTip, wxPoint(155, 100));
    EXPECT_EQ(frame.m_yTip, wxPoint(100, 45));
    EXPECT_EQ(At(axes, 130, 100), wxColour(255, 0, 0));
    EXPECT_EQ(At(axes, 100, 70), wxColour(0, 176, 40));
    EXPECT_EQ(At(axes, 130, 130), *wxWHITE);

    frame.SetAngle(90);
    Picture(200, 200, *wxWHITE, [&](wxDC& dc) { frame.DrawAxes(dc, 100, 100, 60); });
    EXPECT_EQ(frame.m_xTip, wxPoint(100, 45));
    EXPECT_EQ(frame.m_yTip, wxPoint(45, 100));

    // The local origin: a blue diamond only while the frame is at its default; white grabbed.
    const PlanViewport view = PlanAidsTestView(20, 5, 5);
    CCoordFrame local;
    wxImage marker = Picture(200, 200, *wxWHITE, [&](wxDC& dc) { local.DrawOriginMarker(dc, view); });
    EXPECT_EQ(At(marker, 10, 110), wxColour(0, 0, 255));
    // This pixel would lie on a 40 px X axis, so white here shows that a default frame gets no
    // axes.
    EXPECT_EQ(At(marker, 40, 110), *wxWHITE);
    local.SetOrigin(2, 2);
    local.m_bOriginGrabbed = true;
    marker = Picture(200, 200, *wxWHITE, [&](wxDC& dc) { local.DrawOriginMarker(dc, view); });
    EXPECT_EQ(At(marker, 50, 70), *wxWHITE);
    EXPECT_EQ(At(marker, 70, 70), wxColour(255, 0, 0));   // its X axis, 40 px long
    // The origin (2, 2) falls on (50, 70), so the tip is at 50 + 40 - 5 = 85.
    EXPECT_EQ(local.m_xTip, wxPoint(85, 70));
    local.m_bOriginGrabbed = false;
    marker = Picture(200, 200, *wxWHITE, [&](wxDC& dc) { local.DrawOriginMarker(dc, view); });
    EXPECT_EQ(At(marker, 50, 70), wxColour(0, 0, 255));
}

}  // namespace
