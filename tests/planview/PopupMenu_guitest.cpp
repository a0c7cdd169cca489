#include "../support/TestSupport.h"

#include "planview/CPopupMenuWnd.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::Pump;
using Clock = std::chrono::steady_clock;

// Runs steps one after another from a timer while a menu's own loop runs. A step returns true
// when it is done (false: ask again at the next tick). Should the menu stay open too long,
// Escape is pressed for it, so a failing test ends.
class MenuScript : public wxTimer {
public:
    MenuScript& Then(std::function<bool()> step) {
        m_steps.push_back(std::move(step));
        return *this;
    }
    MenuScript& Do(std::function<void()> action) {
        return Then([action] {
            action();
            return true;
        });
    }
    int Run(CPopupMenuWnd& menu, wxPoint at, bool modal = true, wxWindow* notify = nullptr) {
        m_menu = &menu;
        m_start = Clock::now();
        Start(10);
        const int result = menu.Track(at.x, at.y, notify, modal);
        if (modal) Stop();
        return result;
    }
    bool Finished() const { return m_next == m_steps.size(); }
    int Elapsed() const {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_start).count());
    }

    void Notify() override {
        if (m_next < m_steps.size()) {
            // Advanced first: a step may run a submenu's loop, inside which this goes on.
            const size_t step = m_next++;
            if (!m_steps[step]()) m_next = step;
        }
        if (Elapsed() > 15000 && m_menu && m_menu->IsShown()) {
            ADD_FAILURE() << "the menu stayed open; step " << m_next << " of " << m_steps.size();
            Press(m_menu->GetWindow(), WXK_ESCAPE);
        }
    }

    // The pointer itself goes there too: the toolkit reports the pointer where it really is
    // now and then (when a window appears under it).
    static void Mouse(wxWindow* window, wxEventType type, wxPoint client) {
        window->WarpPointer(client.x, client.y);
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.SetId(window->GetId());
        event.m_x = client.x;
        event.m_y = client.y;
        window->GetEventHandler()->ProcessEvent(event);
    }
    static void Click(wxWindow* window, wxPoint client) {
        Mouse(window, wxEVT_LEFT_DOWN, client);
        Mouse(window, wxEVT_LEFT_UP, client);
    }
    static void Press(wxWindow* window, int keyCode) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.SetEventObject(window);
        event.m_keyCode = keyCode;
        window->GetEventHandler()->ProcessEvent(event);
    }

private:
    CPopupMenuWnd* m_menu = nullptr;
    std::vector<std::function<bool()>> m_steps;
    size_t m_next = 0;
    Clock::time_point m_start;
};

wxColour At(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

int CountIf(const wxImage& image, const wxRect& rect, const std::function<bool(const wxColour&)>& test) {
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x) count += test(At(image, x, y));
    return count;
}

bool IsDark(const wxColour& c) { return c.Red() + c.Green() + c.Blue() < 200; }

// The menu as it stands on the screen.
wxImage Grab(wxWindow* window) {
    window->Update();
    const wxSize size = window->GetSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC picture(bitmap);
        wxWindowDC screen(window);
        picture.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return bitmap.ConvertToImage();
}

// The menu as its paint code draws it, on a bitmap of its own.
wxImage Painted(const CPopupMenuWnd& menu) {
    wxBitmap bitmap(menu.GetWidth(), menu.GetWindow() ? menu.GetWindow()->GetSize().y : 100, 24);
    {
        wxMemoryDC dc(bitmap);
        menu.Paint(dc);
    }
    return bitmap.ConvertToImage();
}

// Where a pointer rests on item `index`, in the menu's client pixels.
wxPoint On(const CPopupMenuWnd& menu, int index) {
    return wxPoint(30, menu.GetItems()[static_cast<size_t>(index)].top + 8);
}

const wxColour kGrey(180, 180, 180);

// A context menu as the plan makes it: black frame and text on grey, a bold title that
// cannot be chosen, commands and separators.
void MakePlanMenu(CPopupMenuWnd& menu) {
    menu.m_colours[CPopupMenuWnd::kFrameColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kTextColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kBackgroundColour] = kGrey;
    ASSERT_TRUE(menu.Create());
    menu.AddItem(6, wxString::FromUTF8("Roślina"), 0);
    menu.AddItem(0, wxString::FromUTF8("Właściwości..."), 32801);
    menu.AddItem(0, wxString::FromUTF8("Zablokuj"), 32802);
    menu.AddSeparator();
    menu.AddItem(0, wxString::FromUTF8("Usuń"), 32803);
}

class PopupMenu : public ::testing::Test {
protected:
    void SetUp() override { CPopupMenuWnd::SetKeyboardPosition(0); }
    // Closed menu windows are deleted from the application's queue.
    void TearDown() override {
        Pump(30);
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    }
};

TEST_F(PopupMenu, ShownMenuDrawsItsTitleAndTheHighlightUnderTheMouseAndAClickChooses) {
    CPopupMenuWnd menu;
    MakePlanMenu(menu);
    wxImage shot;
    MenuScript script;
    script.Then([&] { return menu.IsShown(); })
        .Do([&] {
            EXPECT_EQ(menu.GetCaptureState(), 2);
            EXPECT_TRUE(menu.GetWindow()->HasCapture());
            EXPECT_EQ(menu.GetHoverIndex(), -1);
            MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 1));
        })
        .Do([&] {
            EXPECT_EQ(menu.GetHoverIndex(), 1);
            shot = Grab(menu.GetWindow());
            MenuScript::Click(menu.GetWindow(), On(menu, 1));
        });
    EXPECT_EQ(script.Run(menu, {300, 200}), 32801);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(menu.GetCaptureState(), 0);

    const auto& items = menu.GetItems();
    ASSERT_TRUE(shot.IsOk());
    ASSERT_EQ(shot.GetWidth(), menu.GetWidth());
    ASSERT_EQ(shot.GetHeight(), items.back().top + 17 + 2);
    const int w = shot.GetWidth();
    EXPECT_EQ(At(shot, 0, 10), *wxBLACK);                     // the frame
    EXPECT_EQ(At(shot, w - 1, 30), *wxBLACK);
    EXPECT_EQ(At(shot, w - 8, 10), kGrey);                    // beside the title
    EXPECT_EQ(At(shot, w - 8, items[2].top + 8), kGrey);      // an item not highlighted
    EXPECT_EQ(At(shot, 10, items[3].top + 2), *wxBLACK);      // the separator
    const wxColour highlight = menu.m_colours[CPopupMenuWnd::kHighlightColour];
    EXPECT_EQ(At(shot, w - 8, items[1].top + 8), highlight);
    EXPECT_EQ(At(shot, 5, items[1].top + 8), highlight);
    EXPECT_GT(CountIf(shot, wxRect(23, items[0].top, w - 30, 17), IsDark), 20);   // the title's text
    // The highlighted item's text in the highlighted text colour.
    const wxColour lit = menu.m_colours[CPopupMenuWnd::kHighlightTextColour];
    EXPECT_GT(CountIf(shot, wxRect(23, items[1].top, w - 30, 17), [&](const wxColour& c) { return c == lit; }), 5);

    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const std::string path = std::string(HORTIVO_BINARY_DIR) + "/popup-menu.png";
    EXPECT_TRUE(shot.Scale(w * 2, shot.GetHeight() * 2, wxIMAGE_QUALITY_NEAREST).SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

TEST_F(PopupMenu, PaintDrawsBoldTitlesGreyTextIconsWithTheirBevelAndTheSubmenuArrow) {
    // Two cells: red, and blue with a transparent square at its top left.
    wxImage strip(32, 15);
    strip.SetRGB(wxRect(0, 0, 16, 15), 255, 0, 0);
    strip.SetRGB(wxRect(16, 0, 16, 15), 0, 0, 255);
    strip.SetRGB(wxRect(16, 0, 4, 4), 255, 0, 255);
    CPopupMenuWnd menu;
    menu.m_colours[CPopupMenuWnd::kFrameColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kTextColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kBackgroundColour] = kGrey;
    menu.m_colours[CPopupMenuWnd::kGreyTextColour] = wxColour(0, 0, 160);
    menu.m_colours[CPopupMenuWnd::kHighlightColour] = wxColour(0, 90, 0);
    menu.m_colours[CPopupMenuWnd::kBevelLightColour] = *wxWHITE;
    menu.m_colours[CPopupMenuWnd::kBevelDarkColour] = wxColour(90, 90, 90);
    ASSERT_TRUE(menu.Create(nullptr, wxBitmap(strip)));
    // Read at Create: a later change is not drawn.
    menu.m_colours[CPopupMenuWnd::kBackgroundColour] = *wxRED;
    menu.AddItem(6, "Rabata", 0);
    menu.AddItem(2, "Rabata", 0);
    menu.AddItem(0, "Niebieski", 5, 1);
    menu.AddSeparator();
    menu.AddItem(8, "Szary", 6);
    menu.AddItem(0, "Bez ikony", 7, 9);   // beyond the strip: nothing drawn
    CPopupMenuWnd submenu;
    ASSERT_TRUE(submenu.Create());
    submenu.AddItem(0, "A", 1);
    menu.SetSubmenu(4, &submenu);

    wxImage picture;
    MenuScript script;
    script.Then([&] { return menu.IsShown(); })
        .Do([&] { MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 2)); })
        .Do([&] {
            EXPECT_EQ(menu.GetHoverIndex(), 2);
            picture = Painted(menu);
            MenuScript::Press(menu.GetWindow(), WXK_ESCAPE);
        });
    EXPECT_EQ(script.Run(menu, {200, 200}), 0);
    ASSERT_TRUE(picture.IsOk());
    const auto& items = menu.GetItems();
    const int w = menu.GetWidth();
    EXPECT_GT(menu.GetBoldTextHeight(), 8);
    EXPECT_GT(menu.GetNormalTextHeight(), 8);

    // The same text, bold and not.
    const int boldInk = CountIf(picture, wxRect(23, items[0].top, w - 30, 17), IsDark);
    const int normalInk = CountIf(picture, wxRect(23, items[1].top, w - 30, 17), IsDark);
    EXPECT_GT(boldInk, normalInk + normalInk / 10) << boldInk << " " << normalInk;

    // The highlighted item: its icon, raised, the highlight from x = 21 to two short of the width
    // and one row into the next item.
    const int top = items[2].top;
    const wxColour highlight(0, 90, 0);
    EXPECT_EQ(At(picture, 12, top + 8), wxColour(0, 0, 255));
    EXPECT_EQ(At(picture, 5, top + 2), kGrey);                // transparent: the background
    EXPECT_EQ(At(picture, 3, top + 5), *wxWHITE);
    EXPECT_EQ(At(picture, 10, top), *wxWHITE);
    EXPECT_EQ(At(picture, 20, top + 5), wxColour(90, 90, 90));
    EXPECT_EQ(At(picture, 10, top + 16), wxColour(90, 90, 90));
    EXPECT_EQ(At(picture, 21, top + 1), highlight);
    EXPECT_EQ(At(picture, w - 3, top + 8), highlight);
    EXPECT_EQ(At(picture, w - 2, top + 8), kGrey);
    EXPECT_EQ(At(picture, w - 5, top + 17), highlight);
    EXPECT_EQ(At(picture, w - 5, top + 18), kGrey);
    EXPECT_EQ(At(picture, 10, items[3].top + 2), *wxBLACK);  // the separator

    // Grey text, and the arrow of the item with a submenu.
    const int grey = items[4].top;
    EXPECT_GT(CountIf(picture, wxRect(23, grey, 40, 17), [](const wxColour& c) { return c.Blue() > c.Red() + 60; }), 5);
    EXPECT_EQ(At(picture, w - 7, grey + 8), *wxBLACK);
    EXPECT_EQ(At(picture, w - 7, grey + 7), kGrey);
    EXPECT_EQ(At(picture, w - 10, grey + 5), *wxBLACK);
    EXPECT_EQ(At(picture, w - 10, grey + 11), *wxBLACK);
    EXPECT_EQ(At(picture, w - 10, grey + 12), kGrey);
    EXPECT_EQ(At(picture, w - 6, grey + 8), kGrey);
    // No icon for a cell the strip lacks; an unlit icon item gets no bevel.
    EXPECT_EQ(At(picture, 12, items[5].top + 8), kGrey);
    EXPECT_EQ(At(picture, 3, items[5].top + 5), kGrey);
    // The frame.
    EXPECT_EQ(At(picture, 0, 0), *wxBLACK);
    EXPECT_EQ(At(picture, w - 1, picture.GetHeight() - 1), *wxBLACK);
    EXPECT_EQ(At(picture, 1, 1), kGrey);
}

TEST_F(PopupMenu, EscapeOtherKeysAndPressesOutsideCloseWithoutAChoice) {
    struct Closer {
        const char* name;
        std::function<void(wxWindow*, int width)> close;
    };
    const Closer closers[] = {
        {"Escape", [](wxWindow* w, int) { MenuScript::Press(w, WXK_ESCAPE); }},
        {"a letter", [](wxWindow* w, int) { MenuScript::Press(w, 'A'); }},
        {"left press outside", [](wxWindow* w, int) { MenuScript::Mouse(w, wxEVT_LEFT_DOWN, {-20, -20}); }},
        {"right press in the left columns", [](wxWindow* w, int) { MenuScript::Mouse(w, wxEVT_RIGHT_DOWN, {2, 30}); }},
        {"press in the top rows", [](wxWindow* w, int) { MenuScript::Mouse(w, wxEVT_LEFT_DOWN, {30, 1}); }},
        {"release beyond the right edge", [](wxWindow* w, int width) { MenuScript::Mouse(w, wxEVT_LEFT_UP, {width + 5, 30}); }},
        {"capture lost", [](wxWindow* w, int) {
             wxMouseCaptureLostEvent event(w->GetId());
             event.SetEventObject(w);
             w->GetEventHandler()->ProcessEvent(event);
         }},
    };
    for (const Closer& closer : closers) {
        SCOPED_TRACE(closer.name);
        CPopupMenuWnd menu;
        MakePlanMenu(menu);
        MenuScript script;
        script.Then([&] { return menu.IsShown(); })
            .Do([&] {
                // The title: neither highlighted nor chosen, and the menu stays.
                MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 0));
                MenuScript::Click(menu.GetWindow(), On(menu, 0));
                EXPECT_TRUE(menu.IsShown());
                EXPECT_EQ(menu.GetHoverIndex(), -1);
                // A separator neither.
                MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, {30, menu.GetItems()[3].top + 2});
                MenuScript::Click(menu.GetWindow(), {30, menu.GetItems()[3].top + 2});
                EXPECT_TRUE(menu.IsShown());
                MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 2));
                EXPECT_EQ(menu.GetHoverIndex(), 2);
            })
            .Do([&] { closer.close(menu.GetWindow(), menu.GetWidth()); });
        EXPECT_EQ(script.Run(menu, {300, 300}), 0);
        EXPECT_TRUE(script.Finished());
        EXPECT_FALSE(menu.IsShown());
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
        Pump(10);
    }
}

TEST_F(PopupMenu, UpAndDownMoveTheHighlightByRowsAndReturnChooses) {
    CPopupMenuWnd menu;
    MakePlanMenu(menu);
    // Title, two commands, a separator, a command: the separator shifts the rows below it.
    std::vector<int> seen;
    auto key = [&](int code) {
        return [&menu, &seen, code] {
            MenuScript::Press(menu.GetWindow(), code);
            seen.push_back(menu.GetHoverIndex());
        };
    };
    MenuScript script;
    script.Then([&] { return menu.IsShown(); })
        .Do(key(WXK_DOWN)).Do(key(WXK_DOWN)).Do(key(WXK_DOWN)).Do(key(WXK_DOWN))
        .Do(key(WXK_DOWN))                      // position 5 = the item count: below the items
        .Do(key(WXK_DOWN))                      // wraps to 0: the title
        .Do(key(WXK_UP))                        // wraps to the count
        .Do(key(WXK_UP))                        // the last item
        .Do(key(WXK_UP))                        // the separator: shows no highlight, chooses nothing
        .Do(key(WXK_RETURN))
        .Do(key(WXK_UP))
        .Do(key(WXK_RETURN));
    EXPECT_EQ(script.Run(menu, {300, 300}), 32802);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, -1, -1, -1, 4, 3, 3, 2, 2}));
    EXPECT_EQ(CPopupMenuWnd::KeyboardPosition(), 2);

    // The next menu starts where the keyboard left: two steps down reach the last item.
    CPopupMenuWnd next;
    MakePlanMenu(next);
    MenuScript again;
    again.Then([&] { return next.IsShown(); })
        .Do([&] {
            MenuScript::Press(next.GetWindow(), WXK_DOWN);
            MenuScript::Press(next.GetWindow(), WXK_NUMPAD_DOWN);
        })
        .Do([&] {
            EXPECT_EQ(next.GetHoverIndex(), 4);
            MenuScript::Press(next.GetWindow(), WXK_NUMPAD_ENTER);
        });
    EXPECT_EQ(again.Run(next, {300, 300}), 32803);
    EXPECT_EQ(CPopupMenuWnd::KeyboardPosition(), 4);
}

TEST_F(PopupMenu, SubmenuOpensAfterTheHoverDelayAndItsChoiceClosesBoth) {
    CPopupMenuWnd menu, colours;
    MakePlanMenu(menu);
    menu.SetSubmenu(2, &colours);
    ASSERT_TRUE(colours.Create());
    colours.AddItem(0, "Czerwony", 41);
    colours.AddItem(0, "Zielony", 42);

    int openedAfter = 0;
    wxPoint expectedCorner;
    MenuScript script;
    script.Then([&] { return menu.IsShown(); })
        .Do([&] { MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 2)); })
        .Then([&] { return script.Elapsed() > 150; })
        .Do([&] {
            EXPECT_FALSE(colours.IsShown());  // still resting
            expectedCorner = menu.GetWindow()->ClientToScreen(wxPoint(menu.GetWidth() - 5, menu.GetItems()[2].top - 3));
        })
        .Then([&] { return colours.IsShown() || script.Elapsed() > 5000; })
        .Do([&] {
            ASSERT_TRUE(colours.IsShown());
            openedAfter = script.Elapsed();
            EXPECT_EQ(colours.GetWindow()->GetScreenPosition(), expectedCorner);
            EXPECT_EQ(menu.GetCaptureState(), 2);      // the submenu opens without the capture
            EXPECT_EQ(colours.GetCaptureState(), 1);
            // The pointer moves on over the submenu: it takes the mouse.
            const wxPoint over = colours.GetWindow()->ClientToScreen(On(colours, 1));
            MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, menu.GetWindow()->ScreenToClient(over));
            EXPECT_EQ(menu.GetCaptureState(), 1);
            EXPECT_EQ(colours.GetCaptureState(), 2);
            EXPECT_TRUE(colours.GetWindow()->HasCapture());
            EXPECT_EQ(menu.GetHoverIndex(), 2);        // its item stays highlighted
            MenuScript::Mouse(colours.GetWindow(), wxEVT_MOTION, On(colours, 1));
            EXPECT_EQ(colours.GetHoverIndex(), 1);
            MenuScript::Click(colours.GetWindow(), On(colours, 1));
        });
    EXPECT_EQ(script.Run(menu, {300, 300}), 42);
    EXPECT_TRUE(script.Finished());
    EXPECT_GE(openedAfter, 390);
    EXPECT_FALSE(menu.IsShown());
    EXPECT_FALSE(colours.IsShown());
    EXPECT_EQ(colours.GetCaptureState(), 0);
}

TEST_F(PopupMenu, LeavingTheItemClosesItsSubmenuAndAPressOnItOpensItAtOnce) {
    CPopupMenuWnd menu, colours;
    MakePlanMenu(menu);
    menu.AddItem(0, "Kolor", 0);
    menu.SetSubmenu(5, &colours);
    menu.m_nSubmenuDelay = 100000;   // only a press opens it here
    ASSERT_TRUE(colours.Create());
    colours.AddItem(0, "Czerwony", 41);

    bool backFromSubmenu = false;
    MenuScript script;
    script.Then([&] { return menu.IsShown(); })
        .Do([&] {
            MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 5));
            // The press runs the submenu's own loop: from the queue, so that the script's timer
            // goes on inside it.
            wxTheApp->CallAfter([&] {
                MenuScript::Mouse(menu.GetWindow(), wxEVT_LEFT_DOWN, On(menu, 5));
                // Back here once the submenu has closed.
                EXPECT_FALSE(colours.IsShown());
                EXPECT_TRUE(menu.IsShown());
                backFromSubmenu = true;
            });
        })
        .Then([&] { return colours.IsShown() || script.Elapsed() > 5000; })
        .Do([&] {
            EXPECT_TRUE(colours.IsShown());
            MenuScript::Mouse(menu.GetWindow(), wxEVT_LEFT_UP, On(menu, 5));   // no command: nothing
            EXPECT_TRUE(colours.IsShown());
            MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 4));
            EXPECT_FALSE(colours.IsShown());
            EXPECT_EQ(menu.GetHoverIndex(), 4);
        })
        .Then([&] { return backFromSubmenu || script.Elapsed() > 5000; })
        .Do([&] {
            EXPECT_TRUE(menu.IsShown());
            EXPECT_EQ(menu.GetCaptureState(), 2);
            MenuScript::Click(menu.GetWindow(), On(menu, 4));
        });
    EXPECT_EQ(script.Run(menu, {300, 300}), 32803);
    EXPECT_TRUE(script.Finished());
}

TEST_F(PopupMenu, MenusNearTheScreensEdgeStayInsideAndAnEmptyMenuCanOnlyBeClosed) {
    const wxRect area = wxGetClientDisplayRect();
    CPopupMenuWnd menu;
    MakePlanMenu(menu);
    wxRect placed;
    MenuScript script;
    script.Then([&] { return menu.IsShown(); })
        .Do([&] {
            placed = menu.GetWindow()->GetScreenRect();
            MenuScript::Press(menu.GetWindow(), WXK_ESCAPE);
        });
    EXPECT_EQ(script.Run(menu, {area.GetRight() - 10, area.GetBottom() - 10}), 0);
    EXPECT_EQ(placed.GetRight(), area.GetRight());
    EXPECT_EQ(placed.GetBottom(), area.GetBottom());

    CPopupMenuWnd empty;
    ASSERT_TRUE(empty.Create());
    MenuScript close;
    close.Then([&] { return empty.IsShown(); })
        .Do([&] {
            placed = empty.GetWindow()->GetScreenRect();
            MenuScript::Press(empty.GetWindow(), WXK_DOWN);
            EXPECT_EQ(empty.GetHoverIndex(), -1);
            MenuScript::Press(empty.GetWindow(), WXK_RETURN);
            EXPECT_TRUE(empty.IsShown());
            MenuScript::Click(empty.GetWindow(), {-3, 2});
        });
    EXPECT_EQ(close.Run(empty, {100, 100}), 0);
    EXPECT_EQ(placed, wxRect(100, 100, 42, 5));
}

// Up and Down in a menu without items leave the row the next menu starts from; a menu made
// anew while it shows forgets the highlighted item with the items it had.
TEST_F(PopupMenu, AnEmptyMenuKeepsTheKeyboardRowAndANewListDropsTheHighlight) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Plan", wxPoint(50, 50), wxSize(400, 300));
    frame->Show();
    CPopupMenuWnd empty;
    ASSERT_TRUE(empty.Create(frame));
    CPopupMenuWnd::SetKeyboardPosition(2);
    EXPECT_EQ(empty.Track(120, 120, frame, false), 0);
    ASSERT_TRUE(empty.IsShown());
    for (int key : {WXK_DOWN, WXK_UP, WXK_NUMPAD_DOWN, WXK_NUMPAD_UP, WXK_UP}) {
        MenuScript::Press(empty.GetWindow(), key);
        EXPECT_EQ(CPopupMenuWnd::KeyboardPosition(), 2) << key;
    }
    MenuScript::Press(empty.GetWindow(), WXK_ESCAPE);
    EXPECT_FALSE(empty.IsShown());

    CPopupMenuWnd menu;
    MakePlanMenu(menu);
    EXPECT_EQ(menu.Track(120, 120, frame, false), 0);
    ASSERT_TRUE(menu.IsShown());
    MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 4));
    ASSERT_EQ(menu.GetHoverIndex(), 4);
    ASSERT_TRUE(menu.Create(frame));
    menu.AddItem(0, "Kopiuj", 57634);
    EXPECT_EQ(menu.GetHoverIndex(), -1);
    Painted(menu);
    menu.GetWindow()->Refresh();
    menu.GetWindow()->Update();
    MenuScript::Press(menu.GetWindow(), WXK_ESCAPE);
    EXPECT_FALSE(menu.IsShown());
    delete frame;
}

TEST_F(PopupMenu, WithoutItsOwnLoopTheChoiceArrivesAtTheNotifyWindow) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Plan", wxPoint(50, 50), wxSize(400, 300));
    frame->Show();
    std::vector<int> commands;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) { commands.push_back(event.GetId()); });

    CPopupMenuWnd menu;
    MakePlanMenu(menu);
    EXPECT_EQ(menu.Track(120, 120, frame, false), 0);
    ASSERT_TRUE(menu.IsShown());
    MenuScript::Mouse(menu.GetWindow(), wxEVT_MOTION, On(menu, 4));
    MenuScript::Click(menu.GetWindow(), On(menu, 4));
    EXPECT_FALSE(menu.IsShown());
    Pump(30);
    EXPECT_EQ(commands, std::vector<int>{32803});

    // No choice, no command.
    ASSERT_TRUE(menu.Create(frame));
    menu.AddItem(0, "Kopiuj", 57634);
    EXPECT_EQ(menu.Track(120, 120, frame, false), 0);
    MenuScript::Press(menu.GetWindow(), WXK_ESCAPE);
    Pump(30);
    EXPECT_EQ(commands.size(), 1u);

    // The owner closing takes a shown menu with it.
    EXPECT_EQ(menu.Track(120, 120, frame, false), 0);
    ASSERT_TRUE(menu.IsShown());
    delete frame;
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(menu.GetCaptureState(), 0);
}

// Real pointer input through the X server's test extension, over a frame of the program.
TEST_F(PopupMenu, RealPointerChoosesAndTheReleaseOfAHeldButtonDoesNot) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Plan", wxPoint(200, 150), wxSize(700, 500));
    frame->Show();
    Pump(100);
    CPopupMenuWnd menu;
    MakePlanMenu(menu);
    wxUIActionSimulator sim;
    bool moved = false;
    MenuScript script;
    script.Then([&] { return menu.IsShown(); })
        .Do([&] { sim.MouseMove(menu.GetWindow()->ClientToScreen(On(menu, 2))); })
        .Then([&] { return menu.GetHoverIndex() == 2 || script.Elapsed() > 3000; })
        .Do([&] {
            moved = menu.GetHoverIndex() == 2;
            if (!moved) MenuScript::Press(menu.GetWindow(), WXK_ESCAPE);
            else sim.MouseClick();
        });
    const int chosen = script.Run(menu, {300, 300});
    if (!moved) {
        frame->Destroy();
        GTEST_SKIP() << "no input injection on this display";
    }
    EXPECT_EQ(chosen, 32802);

    // The right button still down when the menu opens: its release chooses nothing. Keys
    // reach the menu from whichever window of the program has them.
    CPopupMenuWnd held;
    MakePlanMenu(held);
    const wxPoint corner(400, 300);
    sim.MouseMove(corner + wxPoint(30, 28));
    sim.MouseDown(wxMOUSE_BTN_RIGHT);
    Pump(100);
    MenuScript second;
    second.Then([&] { return held.IsShown(); })
        .Do([&] { sim.MouseMove(held.GetWindow()->ClientToScreen(On(held, 2))); })
        .Then([&] { return held.GetHoverIndex() == 2 || second.Elapsed() > 3000; })
        .Do([&] { sim.MouseUp(wxMOUSE_BTN_RIGHT); })
        .Then([&] { return second.Elapsed() > 600; })
        .Do([&] {
            EXPECT_TRUE(held.IsShown());
            EXPECT_EQ(held.GetHoverIndex(), 2);
            sim.MouseMove(wxPoint(700, 500));   // over the frame, off the menu
        })
        .Then([&] { return held.GetHoverIndex() == -1 || second.Elapsed() > 4000; })
        .Do([&] { MenuScript::Press(frame, WXK_DOWN); })
        .Then([&] { return held.GetHoverIndex() == 1 || second.Elapsed() > 5000; })
        .Do([&] {
            EXPECT_EQ(held.GetHoverIndex(), 1);
            MenuScript::Press(frame, WXK_RETURN);
        });
    EXPECT_EQ(second.Run(held, corner), 32801);
    EXPECT_TRUE(second.Finished());
    frame->Destroy();
}

}  // namespace
