/*
 * Checks how CCoordFrame turns its vector into and out of the frame, follows a dragged axis
 * handle, and hit-tests its origin and handles in client pixels. m_nAxis links the last two jobs:
 * HitTestAxisHandles writes the handle it hit there, 1 for X and 0 for Y, and TurnTowards reads it
 * to choose the angle. Tips take part in hit tests only while m_bTipsDrawn is set.
 */
#include "PlanAidsTestView.h"

#include "planview/CCoordFrame.h"

#include <gtest/gtest.h>

namespace {

TEST(CoordFrame, ToFrameAndFromFrameTurnTheVector) {
    CCoordFrame frame;
    frame.SetVector(3, 4);
    EXPECT_EQ(frame.ToFrame(), CPointF(3, 4));  // angle 0: unchanged
    EXPECT_EQ(frame.FromFrame(), CPointF(3, 4));

    frame.SetAngle(90);
    frame.SetVector(1, 0);
    EXPECT_NEAR(frame.FromFrame().x, 0.0f, 1e-6);
    EXPECT_NEAR(frame.FromFrame().y, 1.0f, 1e-6);
    EXPECT_NEAR(frame.ToFrame().y, -1.0f, 1e-6);

    // At 30 degrees (3, 4) becomes about (4.60, 1.96) in the frame, and FromFrame must turn that
    // back.
    frame.SetAngle(30);
    frame.SetVector(3, 4);
    const CPointF inFrame = frame.ToFrame();
    frame.SetVector(inFrame.x, inFrame.y);
    EXPECT_NEAR(frame.FromFrame().x, 3.0f, 1e-5);
    EXPECT_NEAR(frame.FromFrame().y, 4.0f, 1e-5);
}

// For the same cursor, axis 0 gives 90 degrees less than axis 1: 0 and -90 at (12, 10), 89 and -1
// at (10, 12). At (10, 8) that would be -180, which comes out as 180.
TEST(CoordFrame, TurningByAHandleTable) {
    struct Case {
        float x, y;  // the cursor, plan metres; the origin is (10, 10)
        int axis, angle;
    } const cases[] = {
        {10, 12, 1, 89}, {10, 8, 1, -90}, {8, 10, 1, 180}, {12, 10, 1, 0}, {11, 11, 1, 44}, {9, 11, 1, 136},
        {10, 12, 0, -1}, {10, 8, 0, 180}, {8, 10, 0, 90}, {12, 10, 0, -90},
    };
    for (const Case& c : cases) {
        CCoordFrame frame;
        frame.SetOrigin(10, 10);
        frame.m_nAxis = c.axis;
        EXPECT_TRUE(frame.TurnTowards(c.x, c.y));
        EXPECT_EQ(frame.m_nAngle, c.angle) << c.x << ", " << c.y << " axis " << c.axis;
    }
    CCoordFrame frame;
    frame.SetOrigin(10, 10);
    frame.SetAngle(33);
    // A cursor on the origin gives no direction, so the call returns false and keeps the old
    // angle.
    EXPECT_FALSE(frame.TurnTowards(10, 10));
    EXPECT_EQ(frame.m_nAngle, 33);
}

// A frame whose axes were never drawn has no handles: its tips would stand at the plan's
// top-left corner.
TEST(CoordFrame, HandlesNotDrawnCannotBeHit) {
    for (const wxPoint scroll : {wxPoint(0, 0), wxPoint(7, 3)}) {
        PlanViewport view = PlanAidsTestView(20, 10, 10);
        view.scroll = scroll;
        CCoordFrame frame;
        for (const wxPoint p : {wxPoint(0, 0), wxPoint(4, 4), wxPoint(-4, 2), wxPoint(3, -4)}) {
            const wxPoint client = p - scroll;
            EXPECT_FALSE(frame.HitTestAxisHandles(client.x, client.y, view)) << p.x << ", " << p.y;
        }
        // The tips have not moved, so the flag alone turns the miss into a hit.
        frame.m_bTipsDrawn = true;
        EXPECT_TRUE(frame.HitTestAxisHandles(-scroll.x, -scroll.y, view));
    }
}

TEST(CoordFrame, HitTests) {
    PlanViewport view = PlanAidsTestView(20, 10, 10);
    view.scroll = wxPoint(7, 3);
    CCoordFrame frame;
    frame.SetOrigin(1, 1);
    const wxPoint o = view.MetresToClient(1, 1);
    EXPECT_EQ(o, wxPoint(10 + 20 - 7, 10 + 200 - 20 - 3));
    // The box is half-open: 5 pixels before the origin still hits, 5 pixels after it misses.
    EXPECT_TRUE(frame.HitTestOrigin(o.x - 5, o.y - 5, view));
    EXPECT_TRUE(frame.HitTestOrigin(o.x + 4, o.y + 4, view));
    EXPECT_FALSE(frame.HitTestOrigin(o.x + 5, o.y, view));
    EXPECT_FALSE(frame.HitTestOrigin(o.x, o.y - 6, view));

    // Tips are logical pixels; the client point gets the scroll added. X is tried first.
    frame.m_xTip = wxPoint(155, 100);
    frame.m_yTip = wxPoint(100, 45);
    frame.m_bTipsDrawn = true;
    frame.m_nAxis = 1;
    // Client (97, 38) plus scroll (7, 3) is (104, 41), which is 4 pixels off the Y tip both ways.
    EXPECT_TRUE(frame.HitTestAxisHandles(100 - 7 + 4, 45 - 3 - 4, view));
    EXPECT_EQ(frame.m_nAxis, 0);
    EXPECT_TRUE(frame.HitTestAxisHandles(155 - 7, 100 - 3, view));
    EXPECT_EQ(frame.m_nAxis, 1);
    EXPECT_FALSE(frame.HitTestAxisHandles(155 - 7 + 5, 100 - 3, view));
    frame.m_yTip = frame.m_xTip;
    frame.m_nAxis = 0;
    EXPECT_TRUE(frame.HitTestAxisHandles(155 - 7, 100 - 3, view));
    EXPECT_EQ(frame.m_nAxis, 1);
}

}  // namespace
