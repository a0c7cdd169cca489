/*
 * Runs the controls in a real frame on the screen and checks what they paint, report and leave
 * behind. The fixture builds and shows a fresh frame for each test and destroys it afterwards,
 * pumping events both times so that layout, painting and deletion have happened before the test
 * goes on. Input is simulated by handing events straight to the control or by calling its setters,
 * and results are read from screen pixels, getters, a paint counter and the scroll events that
 * reach the parent.
 */
#include "app/CVerdelApp.h"
#include "controls/CFlatIconButton.h"
#include "controls/CIconButton.h"
#include "controls/CLoadProgressScope.h"
#include "controls/CNumEdit.h"
#include "controls/CPercentProgressCtrl.h"
#include "controls/CProgressBar.h"
#include "controls/CProgressHostDlg.h"
#include "controls/CRoundSliderCtrl.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <cstdlib>

namespace {

// Sleeps between rounds, about 200 ms in total, because the window system answers in its own time:
// one pass over the queue could end before a paint or move request has arrived.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

wxBitmap Swatch(const wxColour& colour) {
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 0, 255)));  // the mask colour
    dc.Clear();
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawCircle(8, 8, 6);
    // The bitmap is taken out of the DC before it is handed on, since a bitmap still selected into
    // a memory DC must not be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// A frame with one of each control, as the panels and dialogs will hold them.
class ControlsFrame : public wxFrame {
public:
    ControlsFrame() : wxFrame(nullptr, wxID_ANY, "Kontrolki", wxPoint(0, 0), wxSize(560, 300)) {
        // The program's application object must be linked in for the toolkit to start.
        EXPECT_EQ(wxTheApp, &wxGetApp());
        // The handlers are global to the process while a frame is built for each test, so they are
        // registered just once. Saving the screenshot needs the PNG one.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
        auto* panel = new wxPanel(this);
        header = new CIconButton(panel, wxID_ANY, "Paleta", wxDefaultPosition, wxSize(190, 30));
        header->SetBitmap(Swatch(*wxGREEN));
        flatIdle = new CFlatIconButton(panel, wxID_ANY);
        flatIdle->SetIcon(Swatch(*wxRED), Swatch(wxColour(120, 0, 0)));
        flatOff = new CFlatIconButton(panel, wxID_ANY);
        flatOff->SetIcon(Swatch(*wxBLUE));
        flatOff->Disable();
        number = new CNumEdit(panel, wxID_ANY, "12.5", wxDefaultPosition, wxSize(120, -1));
        percent = new CPercentProgressCtrl(panel, wxID_ANY, wxDefaultPosition, wxSize(240, 22));
        percent->SetRange(0, 200);
        // A quarter of the range, so the fill covers about 60 of the 240 pixels; the drawing test
        // picks its two sample points on either side of that.
        percent->SetPos(50);
        slider = new CRoundSliderCtrl(panel, wxID_ANY, wxDefaultPosition, wxSize(164, 164));
        slider->SetRange(1, 60);
        slider->SetZero(348);
        // Position 33 points straight down (348 + 32 x 6 = 540, which is 180) and lies in the
        // summer range. The drawing test relies on the face, the resize test on the number.
        slider->SetPos(33);

        auto* left = new wxBoxSizer(wxVERTICAL);
        left->Add(header, 0, wxALL, 6);
        auto* flats = new wxBoxSizer(wxHORIZONTAL);
        flats->Add(flatIdle, 0, wxRIGHT, 4);
        flats->Add(flatOff);
        left->Add(flats, 0, wxALL, 6);
        left->Add(number, 0, wxALL, 6);
        left->Add(percent, 0, wxALL, 6);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(left, 1, wxEXPAND);
        row->Add(slider, 0, wxALL, 6);
        panel->SetSizer(row);

        // The status bar has to exist before the save bar, which takes it as its parent.
        CreateStatusBar(2);
        saveBar = std::make_unique<CProgressBar>(GetStatusBar(), wxString::FromUTF8("Zapisywanie projektu"), 40, 1006, true, 0);
        saveBar->SetPos(600);
    }

    // The panel owns these windows and deletes them with itself; the pointers are for looking at
    // them and must not be deleted here.
    CIconButton* header;
    CFlatIconButton* flatIdle;
    CFlatIconButton* flatOff;
    CNumEdit* number;
    CPercentProgressCtrl* percent;
    CRoundSliderCtrl* slider;
    // Owned by the frame object and not by a parent window, so it has to be released by hand at
    // the right moment, see TearDown.
    std::unique_ptr<CProgressBar> saveBar;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new ControlsFrame;
        frame->Show();
        frame->Raise();
        Settle();
    }
    void TearDown() override {
        // Released first, while the status bar it was built on still exists.
        frame->saveBar.reset();
        // Destroy() on a top-level window just schedules the deletion. The Settle() after it lets
        // that happen, so the next test does not start with this frame still on the screen.
        frame->Destroy();
        Settle();
    }
    ControlsFrame* frame = nullptr;
};

TEST_F(ControlsTest, EachControlDraws) {
    frame->percent->Update();
    Settle();
    const wxRect area(frame->GetScreenPosition(), frame->GetSize());
    wxBitmap shot(area.GetSize());
    {
        // The block ends the memory DC's hold on the bitmap before it is converted to an image.
        wxScreenDC screen;
        wxMemoryDC dc(shot);
        dc.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    }
    const wxImage image = shot.ConvertToImage();
    // Set the variable to a file path to keep the picture for looking at; the checks do not depend
    // on it.
    if (const char* out = std::getenv("HORTIVO_SCREENSHOT")) image.SaveFile(out, wxBITMAP_TYPE_PNG);

    // The slider's face (summer sky) and the percent bar's fill show on the screen.
    auto colourAt = [&](wxWindow* w, wxPoint p) {
        // From the control's own coordinates to the screen's, then to the picture's, which starts
        // at the frame's outer corner.
        const wxPoint s = w->ClientToScreen(p) - area.GetPosition();
        return wxColour(image.GetRed(s.x, s.y), image.GetGreen(s.x, s.y), image.GetBlue(s.x, s.y));
    };
    EXPECT_EQ(colourAt(frame->slider, wxPoint(82, 20)), wxColour(110, 170, 240));
    EXPECT_NE(colourAt(frame->percent, wxPoint(10, 3)), colourAt(frame->percent, wxPoint(230, 3)));
    EXPECT_TRUE(frame->saveBar->GetGauge()->IsShown());
}

TEST_F(ControlsTest, PercentBarRepaintsOnlyWhenTheWidthChanges) {
    CPercentProgressCtrl* bar = frame->percent;
    bar->SetPos(50);  // the first position after a size change always paints
    bar->Update();
    Settle();
    // Taken after a forced repaint and a settled queue, so that a paint left over from showing the
    // frame is not counted against the next call.
    const int paints = bar->GetPaintCount();
    EXPECT_EQ(bar->SetPos(50), 50);  // same width: nothing to redraw
    bar->Update();
    EXPECT_EQ(bar->GetPaintCount(), paints);
    // From a quarter to three quarters the fill grows from about 60 to 180 pixels, so a paint is
    // due.
    bar->SetPos(150);
    bar->Update();
    EXPECT_GT(bar->GetPaintCount(), paints);
    bar->SetRange(0, 0);  // an empty file's range: no division anywhere
    bar->SetPos(7);
    bar->Update();
}

TEST_F(ControlsTest, SliderKeepsItsPositionWhenResizedAndWrapsOnKeys) {
    CRoundSliderCtrl* slider = frame->slider;
    slider->SetSize(120, 120);
    slider->SetSize(164, 164);
    Settle();
    EXPECT_EQ(slider->GetPos(), 33);
    // The centre of a 164 pixel square is (82, 82), so this point is straight above it: angle 0,
    // two steps of 6 degrees past the zero of 348, and 1 + 2 = 3. The result tells whether the
    // position changed, hence false for the same point below.
    EXPECT_TRUE(slider->SetPosFromPoint(wxPoint(82, 4)));  // straight up: mid-January
    EXPECT_EQ(slider->GetPos(), 3);
    EXPECT_FALSE(slider->SetPosFromPoint(wxPoint(82, 4)));
}

// A drag reports every change as thumb tracking and one release at the end; a click that
// changes nothing reports nothing. Keys report their step and "changed" when let go.
TEST_F(ControlsTest, SliderTellsItsParentWhatHappened) {
    CRoundSliderCtrl* slider = frame->slider;
    std::vector<wxEventType> seen;
    // Scroll events are command events and travel up to the parent, so listening there tests what
    // a dialog would receive.
    slider->GetParent()->Bind(wxEVT_SCROLL_THUMBTRACK, [&](wxScrollEvent& e) { seen.push_back(e.GetEventType()); });
    slider->GetParent()->Bind(wxEVT_SCROLL_THUMBRELEASE, [&](wxScrollEvent& e) { seen.push_back(e.GetEventType()); });
    slider->GetParent()->Bind(wxEVT_SCROLL_LINEUP, [&](wxScrollEvent& e) { seen.push_back(e.GetEventType()); });
    slider->GetParent()->Bind(wxEVT_SCROLL_CHANGED, [&](wxScrollEvent& e) { seen.push_back(e.GetEventType()); });
    // Handled at once inside ProcessWindowEvent, without moving the real pointer.
    auto mouse = [&](wxEventType type, int x, int y) {
        wxMouseEvent e(type);
        e.SetPosition(wxPoint(x, y));
        e.SetEventObject(slider);
        slider->ProcessWindowEvent(e);
    };
    // Setting the position from code must stay silent; the empty list below covers this call as
    // well as the click.
    slider->SetPos(3);
    mouse(wxEVT_LEFT_DOWN, 82, 4);  // the top: already there
    mouse(wxEVT_LEFT_UP, 82, 4);
    Settle();
    EXPECT_TRUE(seen.empty());
    // The right edge is 90 degrees, position 18, and the bottom 180 degrees, position 33: two
    // changes from 3, so two tracking events. Letting go at the same point adds the release and no
    // third one.
    mouse(wxEVT_LEFT_DOWN, 160, 82);  // right
    mouse(wxEVT_MOTION, 82, 160);     // bottom
    mouse(wxEVT_LEFT_UP, 82, 160);
    Settle();
    EXPECT_EQ(seen, (std::vector<wxEventType>{wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE}));
    EXPECT_EQ(slider->GetPos(), 33);
    seen.clear();
    // One step left of 1 wraps to 60, the other end of the dial.
    slider->SetPos(1);
    wxKeyEvent left(wxEVT_KEY_DOWN);
    left.m_keyCode = WXK_LEFT;
    slider->ProcessWindowEvent(left);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = WXK_LEFT;
    slider->ProcessWindowEvent(up);
    Settle();
    EXPECT_EQ(slider->GetPos(), 60);
    EXPECT_EQ(seen, (std::vector<wxEventType>{wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_CHANGED}));
}

TEST_F(ControlsTest, ClearingTheSaveBarGivesThePaneBack) {
    wxStatusBar* status = frame->GetStatusBar();
    EXPECT_EQ(status->GetStatusText(0), wxString::FromUTF8("Zapisywanie projektu"));
    // Both rectangles are relative to the status bar, so they can be compared directly. The bar
    // has to begin after the text and end inside the pane.
    const wxRect bar = frame->saveBar->GetGauge()->GetRect();
    wxRect pane;
    status->GetFieldRect(0, pane);
    EXPECT_GT(bar.x, pane.x);
    EXPECT_LT(bar.GetRight(), pane.GetRight());
    frame->saveBar->Clear();
    EXPECT_FALSE(frame->saveBar->GetGauge()->IsShown());
    EXPECT_EQ(status->GetStatusText(0), "Gotowe");
}

TEST_F(ControlsTest, LoadProgressGoesIntoTheStatusBarOrTheHost) {
    CPercentProgressCtrl* published = nullptr;
    {
        // The scope writes its bar into the given pointer and sets it back to null when it ends,
        // so code that reports progress has to test the pointer. With a visible status bar no host
        // window is made.
        CLoadProgressScope scope(frame->GetStatusBar(), frame, &published);
        ASSERT_NE(published, nullptr);
        EXPECT_EQ(published->GetParent(), frame->GetStatusBar());
        EXPECT_EQ(scope.Host(), nullptr);
        published->SetRange(0, 0);
        published->SetPos(0);  // an empty model file
    }
    EXPECT_EQ(published, nullptr);
    // With the status bar hidden the bar would not be seen there, so the scope opens a host window
    // for it.
    frame->GetStatusBar()->Hide();
    {
        CLoadProgressScope scope(frame->GetStatusBar(), frame, &published);
        ASSERT_NE(scope.Host(), nullptr);
        EXPECT_EQ(published->GetParent(), scope.Host());
        EXPECT_EQ(scope.Host()->GetId(), 238);
        // Position and size are read after the window system has had time to place the window.
        Settle();
        EXPECT_EQ(scope.Host()->GetScreenPosition(), wxPoint(0, 0));
        EXPECT_EQ(scope.Host()->GetClientSize(), wxSize(300, 20));
        EXPECT_EQ(published->GetSize(), wxSize(300, 20));
    }
    EXPECT_EQ(published, nullptr);
    Settle();
}

// Typed keys are covered by the filter's own table; here the update filter on a paste.
TEST_F(ControlsTest, PastedCommaBecomesAPoint) {
    frame->number->SetValue("3,75");
    EXPECT_EQ(frame->number->GetValue(), "3.75");
    // Just the first comma is turned into a point; the second stays, as in FixComma.
    frame->number->SetValue("1,2,3");
    EXPECT_EQ(frame->number->GetValue(), "1.2,3");
}

}  // namespace
