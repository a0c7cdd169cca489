// The tool pane with three panels: made open at every set-up, headers sliding them shut and
// open with the same 2-pixel gap under every header.
#include "app/CToolView.h"
#include "app/CVerdelApp.h"
#include "controls/CIconButton.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/utils.h>

namespace {

// Puts a tool pane into a bare frame, fills it with plain windows of known heights and checks
// where headers and panels stand. Init() hands the pane three makers, Toggle() sends a header's
// button event straight to its handler, and ExpectTops() compares the result. The positions are
// read right after the event, so a slide has to be finished by the time the handler returns.
// Init() must come before ExpectTops(), which uses the panels unchecked.
class ToolView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wxTheApp && &wxGetApp());
        frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(220, 700));
        pane = new CToolView(frame);
        frame->Show();
        // Waits for the window system to show the pane, sleeping at most 100 times 5 ms.
        for (int i = 0; i < 100 && !pane->IsShownOnScreen(); ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    void TearDown() override {
        frame->Destroy();
        // Destroy() on a frame only schedules the deletion; the idle pass carries it out before
        // the next test makes its own frame.
        wxTheApp->ProcessIdle();
    }
    static CToolView::PanelMaker Maker(int height) {
        return [height](wxWindow* parent) {
            auto* panel = new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(100, height));
            panel->SetMinSize(wxSize(100, height));
            return panel;
        };
    }
    // With 18-pixel headers and 2-pixel gaps the second header stands at 20 + 100 = 120 and the
    // third at 120 + 20 + 300 = 440.
    void Init() { pane->InitPanels(Maker(100), Maker(300), Maker(150), nullptr); }
    void ExpectTops(std::array<int, 3> headers, std::array<int, 3> heights) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pane->GetHeader(i)->GetRect().y, headers[i]) << "header " << i;
            EXPECT_EQ(pane->GetHeader(i)->GetRect().height, 18);
            const wxRect panel = pane->GetPanel(i)->GetRect();
            EXPECT_EQ(panel.y, headers[i] + 20) << "panel " << i;
            EXPECT_EQ(panel.height, heights[i]) << "panel " << i;
            EXPECT_TRUE(pane->GetPanel(i)->IsShown());  // closed panels are only flattened
        }
    }
    void Toggle(int i) {
        wxCommandEvent click(wxEVT_BUTTON, CToolView::kHeaderIds[i]);
        click.SetEventObject(pane->GetHeader(i));
        pane->GetHeader(i)->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* frame = nullptr;
    CToolView* pane = nullptr;
};

TEST_F(ToolView, EmptyUntilTheFirstSetUpThenAllThreeOpen) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pane->GetHeader(i)->IsShown());
        EXPECT_FALSE(pane->IsExpanded(i));
    }
    Init();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pane->GetHeader(i)->IsShown());
        EXPECT_TRUE(pane->IsExpanded(i));
        EXPECT_EQ(pane->GetHeader(i)->GetRect().width, pane->GetClientSize().x);
    }
    ExpectTops({0, 120, 440}, {100, 300, 150});
}

TEST_F(ToolView, HeadersSlidePanelsShutAndOpenKeepingTheGap) {
    Init();
    Toggle(0);
    EXPECT_FALSE(pane->IsExpanded(0));
    // Panel 0 gives up its 100 pixels: the headers stand at 0, at 20 and at 20 + 20 + 300 = 340.
    ExpectTops({0, 20, 340}, {0, 300, 150});
    Toggle(1);
    ExpectTops({0, 20, 40}, {0, 0, 150});
    Toggle(2);
    ExpectTops({0, 20, 40}, {0, 0, 0});
    Toggle(0);
    ExpectTops({0, 120, 140}, {100, 0, 0});
}

TEST_F(ToolView, ASetUpAfterAResetOpensEveryPanelAgain) {
    Init();
    Toggle(1);
    Toggle(2);
    pane->DestroyPanels();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(pane->GetPanel(0), nullptr);
    // A header click without panels only flips its picture.
    Toggle(0);
    EXPECT_FALSE(pane->IsExpanded(0));
    // At this point all three flags are cleared, two by the toggles before the reset and one after
    // it, so the set-up has to open every panel itself.
    Init();
    EXPECT_NE(pane->GetPanel(0), nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pane->IsExpanded(i));
    ExpectTops({0, 120, 440}, {100, 300, 150});
}

}  // namespace
