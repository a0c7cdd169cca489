// The metre rulers beside the plan: their numbers follow the plan's scroll and zoom, the mouse
// leaves one mark on each, the splitter bars between them do not react to the mouse, and the
// corner keeps its note. Keeps a picture of the rulers in the build tree (rulers.png).
#include "app/CMainFrame.h"
#include "app/CRulerCornerView.h"
#include "app/CRulerSplitterWnd.h"
#include "app/CRulerView.h"
#include "app/CToolView.h"
#include "app/CVerdelApp.h"
#include "app/RulerLayout.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "platform/registry/Registry.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>
#include <set>

namespace {

using testing_support::Pump;

// The ruler as its paint draws it.
wxImage Render(CRulerView& ruler) {
    wxBitmap bitmap(ruler.GetClientSize());
    {
        wxMemoryDC dc(bitmap);
        ruler.Draw(dc);
    }
    return bitmap.ConvertToImage();
}

bool Dark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 128;
}

// Where ticks cross a line of the ruler below the numbers' height; the mouse mark, where the
// pointer has left one, is not a tick.
std::set<int> TickPositions(CRulerView& ruler) {
    const wxImage image = Render(ruler);
    const bool horizontal = ruler.IsHorizontal();
    std::set<int> found;
    const int across = 14;
    const int length = horizontal ? image.GetWidth() : image.GetHeight();
    for (int i = 0; i < length; ++i)
        if (horizontal ? Dark(image, i, across) : Dark(image, across, i)) found.insert(i);
    if (horizontal && ruler.IsMarkXShown()) found.erase(ruler.GetMarkX());
    if (!horizontal && ruler.IsMarkYShown()) found.erase(ruler.GetMarkY());
    return found;
}

std::set<int> ExpectedTicks(const CVerdelDoc& doc, bool horizontal, int scroll, int length) {
    PlanGeometry g = doc.GetPlanGeometry();
    g.plotWidth = doc.m_fPlotWidth;
    g.plotLength = doc.m_fPlotLength;
    std::set<int> positions;
    for (const ruler::Tick& t : ruler::Ticks(g, horizontal, scroll))
        if (t.position >= 0 && t.position < length) positions.insert(t.position);
    return positions;
}

class Rulers : public ::testing::Test {
protected:
    void SetUp() override {
        registry::WriteRecentFiles({}, 4);
        ASSERT_TRUE(wxTheApp->CallOnInit());
        frame = wxGetApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        frame->SetSize(0, 0, 1280, 900);
        Pump(150);
        frame->ApplyLayout();
        Pump(50);
        plan = frame->GetPlanView();
        top = frame->GetRuler(1);
        left = frame->GetRuler(0);
        ASSERT_TRUE(plan && top && left);
        for (int i = 0; i < 300 && plan->IsSetupPending(); ++i) Pump(10);
        ASSERT_FALSE(plan->IsSetupPending());
        Pump(100);
    }
    void TearDown() override {
        if (frame) frame->Close(true);
        Pump(50);
    }
    // Scrolls the plan and lets the paint hand the position on.
    void ScrollPlan(int x, int y) {
        plan->Scroll(x, y);
        plan->Refresh();
        Pump(60);
    }
    CVerdelDoc& Doc() const { return *plan->GetDocument(); }

    CMainFrame* frame = nullptr;
    CVerdelView* plan = nullptr;
    CRulerView* top = nullptr;
    CRulerView* left = nullptr;
    ui::MessageCapture messages;
};

TEST_F(Rulers, NumbersFollowThePlansScrollAndZoom) {
    // Above and left of the plan, lined up with it.
    EXPECT_EQ(top->GetPosition().x, plan->GetPosition().x);
    EXPECT_EQ(left->GetPosition().y, plan->GetPosition().y);
    EXPECT_EQ(top->GetSize().y, 16);
    EXPECT_EQ(left->GetSize().x, 16);

    // Show all leaves more than a metre between numbers; three times closer numbers every metre.
    const int stepBefore = ruler::StepMetres(Doc().m_fPixelsPerMetre);
    ASSERT_GT(stepBefore, 1);
    plan->SetZoom(Doc().m_fZoom * 3);
    Pump(60);
    EXPECT_EQ(ruler::StepMetres(Doc().m_fPixelsPerMetre), 1);
    ScrollPlan(120, 80);
    ASSERT_EQ(plan->GetViewStart(), wxPoint(120, 80));
    EXPECT_EQ(top->GetScrollOffset(), 120);
    EXPECT_EQ(left->GetScrollOffset(), 80);
    const wxImage topBefore = Render(*top);
    const std::set<int> across = TickPositions(*top);
    EXPECT_EQ(across, ExpectedTicks(Doc(), true, 120, top->GetClientSize().x));
    EXPECT_EQ(TickPositions(*left), ExpectedTicks(Doc(), false, 80, left->GetClientSize().y));
    ASSERT_GE(across.size(), 3u);
    // A number ends at each tick.
    const int tick = *std::next(across.begin());
    bool numberDrawn = false;
    for (int x = tick - 8; x < tick; ++x)
        for (int y = 0; y < 11; ++y) numberDrawn = numberDrawn || Dark(topBefore, x, y);
    EXPECT_TRUE(numberDrawn);

    // Scrolling to the right moves the numbers left by as much; the vertical ruler stays.
    ScrollPlan(220, 80);
    EXPECT_EQ(top->GetScrollOffset(), 220);
    std::set<int> shifted;
    for (int x : across)
        if (x - 100 >= 0) shifted.insert(x - 100);
    const std::set<int> after = TickPositions(*top);
    for (int x : shifted) EXPECT_TRUE(after.count(x)) << x;
    EXPECT_EQ(after, ExpectedTicks(Doc(), true, 220, top->GetClientSize().x));
    EXPECT_EQ(left->GetScrollOffset(), 80);
    EXPECT_EQ(TickPositions(*left), ExpectedTicks(Doc(), false, 80, left->GetClientSize().y));

    // Another zoom: the ticks follow the new scale at the scroll position the plan keeps.
    plan->SetZoom(Doc().m_fZoom * 1.5f);
    Pump(60);
    const int scroll = plan->GetViewStart().x;
    EXPECT_EQ(top->GetScrollOffset(), scroll);
    EXPECT_EQ(TickPositions(*top), ExpectedTicks(Doc(), true, scroll, top->GetClientSize().x));

    // The mouse over the plan: one mark on each ruler where it is.
    wxUIActionSimulator sim;
    sim.MouseMove(plan->ClientToScreen(wxPoint(300, 250)));
    for (int i = 0; i < 50 && top->GetMarkX() != 300; ++i) Pump(10);
    EXPECT_TRUE(top->IsMarkXShown());
    EXPECT_EQ(top->GetMarkX(), 300);
    EXPECT_TRUE(left->IsMarkYShown());
    EXPECT_EQ(left->GetMarkY(), 250);
    EXPECT_FALSE(top->IsMarkYShown());
    EXPECT_FALSE(left->IsMarkXShown());
    Pump(100);

    const wxRect r = frame->GetScreenRect();
    EXPECT_TRUE(testing_support::SaveScreenPicture(std::filesystem::path(HORTIVO_BINARY_DIR) / "rulers.png", r.x, r.y,
                                                   r.width, r.height));
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(Rulers, SplitterBarsDoNotReactToTheMouse) {
    CRulerSplitterWnd* inner = frame->GetInnerSplitter();
    CRulerSplitterWnd* outer = frame->GetOuterSplitter();
    const wxRect planBefore = plan->GetRect();
    const wxRect toolBefore = frame->GetToolView()->GetRect();
    wxUIActionSimulator sim;
    // Press on each gap and drag: under the horizontal ruler, right of the vertical one, and
    // between the plan and the tool pane.
    const wxPoint gaps[] = {inner->ClientToScreen(wxPoint(300, 17)), inner->ClientToScreen(wxPoint(17, 300)),
                            outer->ClientToScreen(wxPoint(inner->GetSize().x + 1, 300))};
    for (const wxPoint& gap : gaps) {
        sim.MouseMove(gap);
        Pump(30);
        sim.MouseDown();
        Pump(30);
        sim.MouseMove(gap + wxPoint(60, 60));
        Pump(30);
        sim.MouseUp();
        Pump(60);
    }
    EXPECT_EQ(top->GetSize().y, 16);
    EXPECT_EQ(left->GetSize().x, 16);
    EXPECT_EQ(plan->GetRect(), planBefore);
    EXPECT_EQ(frame->GetToolView()->GetRect(), toolBefore);
}

TEST_F(Rulers, CornerShowsItsNoteOnlyForACtrlShiftClickIntoItsCorner) {
    auto* corner = dynamic_cast<CRulerCornerView*>(frame->GetInnerSplitter()->GetPane(0, 0));
    ASSERT_NE(corner, nullptr);
    auto press = [corner](int x, int y, bool shift, bool ctrl) {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetPosition(wxPoint(x, y));
        down.SetShiftDown(shift);
        down.SetControlDown(ctrl);
        down.SetEventObject(corner);
        corner->GetEventHandler()->ProcessEvent(down);
    };
    press(5, 5, true, true);
    press(2, 4, true, true);
    press(2, 2, true, false);
    press(2, 2, false, true);
    press(0, 0, false, false);
    EXPECT_TRUE(messages.Calls().empty());
    press(3, 3, true, true);
    ASSERT_EQ(messages.Calls().size(), 1u);
    const ui::MessageBoxCall& call = messages.Calls()[0];
    EXPECT_EQ(call.caption, wxString::FromUTF8("Informacja o programie"));
    EXPECT_TRUE(call.style & wxICON_INFORMATION);
    EXPECT_EQ(call.text, CRulerCornerView::HiddenMessage());
    EXPECT_EQ(text::ToCp1250(call.text).size(), 213u);
    EXPECT_TRUE(call.text.StartsWith("Hortivo"));
}

// A ruler on its own, with a plot set by hand.
class RulerAlone : public ::testing::Test {
protected:
    void SetUp() override {
        window = new wxFrame(nullptr, wxID_ANY, "Ruler", wxDefaultPosition, wxSize(700, 200));
        doc = std::make_unique<CVerdelDoc>();
        doc->m_fPlotWidth = 50;
        doc->m_fPlotLength = 50;
        doc->m_fPixelsPerMetre = 11.8f;
        doc->m_nPlotWidthPx = 590;
        doc->m_nPlotLengthPx = 590;
        doc->m_nMarginX = 20;
        doc->m_nMarginY = 20;
        // On a panel, so that the frame does not stretch the ruler over its whole client area.
        ruler = new CRulerView(new wxPanel(window), doc.get());
        ruler->SetSize(0, 0, 650, 16);
        window->Show();
        Pump(30);
    }
    void TearDown() override {
        window->Destroy();
        Pump(10);
        doc.reset();
    }
    std::unique_ptr<CVerdelDoc> doc;
    wxFrame* window = nullptr;
    CRulerView* ruler = nullptr;
};

TEST_F(RulerAlone, TakesOnlyItsOwnDirectionsScroll) {
    ruler->SetOrientation(1);
    ruler->SetScrollPos(0, 70);
    EXPECT_EQ(ruler->GetScrollOffset(), 0);
    ruler->SetScrollPos(1, 70);
    EXPECT_EQ(ruler->GetScrollOffset(), 70);
    ruler->SetOrientation(0);
    ruler->SetScrollPos(1, 90);
    EXPECT_EQ(ruler->GetScrollOffset(), 70);
    ruler->SetScrollPos(0, 90);
    EXPECT_EQ(ruler->GetScrollOffset(), 90);
}

TEST_F(RulerAlone, MovingTheMouseLeavesExactlyOneMark) {
    ruler->SetOrientation(1);
    const wxImage plain = Render(*ruler);
    for (int x : {150, 160, 170}) ruler->TrackMouseX(x);
    const wxImage marked = Render(*ruler);
    std::set<int> changed;
    for (int x = 0; x < plain.GetWidth(); ++x)
        for (int y = 0; y < plain.GetHeight(); ++y)
            if (Dark(plain, x, y) != Dark(marked, x, y)) changed.insert(x);
    EXPECT_EQ(changed, std::set<int>{170});
    // Across the whole ruler.
    ASSERT_EQ(marked.GetHeight(), 16);
    for (int y = 0; y < marked.GetHeight(); ++y) EXPECT_TRUE(Dark(marked, 170, y)) << y;
}

}  // namespace
