/*
 * Shows a self-drawn popup menu and turns mouse, keys and a timer into one chosen command. Create
 * drops the items, so they and their submenus are added after it and before Track, which lays them
 * out and opens the window. Window events pass through PopupMenuWindow::Dispatch to
 * PopupMenuWndProc, and keys join that path from an application-wide filter that picks the menu on
 * top. A submenu runs a nested loop inside its parent's handler, and a choice is stored in the
 * root menu. DestroyWindow closes a menu at once, while its window is deleted later.
 */
#include "planview/CPopupMenuWnd.h"

#include "planview/PopupMenuLayout.h"
#include "platform/ui/GuiState.h"
#include "platform/ui/MessageBox.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/fontenum.h>
#include <wx/image.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kSubmenuTimerId = 1;

// Shared by every menu and kept from one menu to the next.
int s_nKeyboardPosition = 0;

// The menus whose windows are shown, in the order they opened: the last one is on top and
// takes the keyboard.
std::vector<CPopupMenuWnd*>& ShownMenus() {
    static std::vector<CPopupMenuWnd*> menus;
    return menus;
}

// The values follow the order of the Colour enum, so a new role needs a value at the same place in
// both lists. Without a running GUI the system colours can't be asked for, and fixed ones stand
// in.
std::array<wxColour, CPopupMenuWnd::kColourCount> DefaultColours() {
    const wxColour magenta(255, 0, 255);
    if (!ui::GuiRunning()) {
        return {*wxBLACK, wxColour(240, 240, 240), *wxBLACK, wxColour(128, 128, 128), *wxWHITE,
                wxColour(0, 120, 215), magenta, *wxWHITE, wxColour(160, 160, 160)};
    }
    auto system = [](wxSystemColour index) { return wxSystemSettings::GetColour(index); };
    return {system(wxSYS_COLOUR_MENUTEXT), system(wxSYS_COLOUR_MENU), system(wxSYS_COLOUR_MENUTEXT),
            system(wxSYS_COLOUR_GRAYTEXT), system(wxSYS_COLOUR_HIGHLIGHTTEXT), system(wxSYS_COLOUR_HIGHLIGHT),
            magenta, system(wxSYS_COLOUR_BTNHIGHLIGHT), system(wxSYS_COLOUR_BTNSHADOW)};
}

// One pixel wide or high, from (x0, y0) up to but not including (x1, y1): lines as the menu's
// layout counts them, exact to the pixel on every kind of DC.
void Line(wxDC& dc, const wxColour& colour, int x0, int y0, int x1, int y1) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    // A reversed line keeps its start and leaves out its end, as a forward one does. From y 16 to
    // y 0 the swap gives 0 to 16 and the shift 1 to 17, so rows 1 to 16 are filled: the start row
    // 16 is in, the end row 0 is not.
    if (y0 == y1) {
        if (x1 < x0) std::swap(x0, x1), ++x0, ++x1;
        if (x1 > x0) dc.DrawRectangle(x0, y0, x1 - x0, 1);
    } else {
        if (y1 < y0) std::swap(y0, y1), ++y0, ++y1;
        if (y1 > y0) dc.DrawRectangle(x0, y0, 1, y1 - y0);
    }
}

}  // namespace

// The window of a shown menu. Every event it gets goes to its menu; once the menu has closed,
// the window waits until none of its handlers runs any more (a submenu's loop may run inside
// one) and is deleted from the application's queue.
class PopupMenuWindow : public wxPopupWindow {
public:
    explicit PopupMenuWindow(CPopupMenuWnd* menu) : m_pMenu(menu), m_timer(this, kSubmenuTimerId) {}

    // Runs with a menu still attached when the owner deletes its child windows. The menu then
    // closes as usual but is told not to call Detach on a window already going away.
    ~PopupMenuWindow() override {
        if (CPopupMenuWnd* menu = m_pMenu) {
            m_pMenu = nullptr;
            menu->DestroyWindow(true);
        }
    }

    // Two-step creation lets Track see a failure and delete the object itself.
    bool Make(wxWindow* owner) {
        if (!Create(owner, wxBORDER_NONE)) return false;
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &PopupMenuWindow::Dispatch, this);
        Bind(wxEVT_ERASE_BACKGROUND, &PopupMenuWindow::Dispatch, this);
        for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_UP})
            Bind(type, &PopupMenuWindow::Dispatch, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST, &PopupMenuWindow::Dispatch, this);
        Bind(wxEVT_TIMER, &PopupMenuWindow::Dispatch, this, kSubmenuTimerId);
        return true;
    }

    // The count covers nested loops: a handler that opens a submenu stays on the stack until that
    // submenu closes, and the window must outlive it. Whichever call brings the count back to 0
    // after the menu has gone queues the deletion.
    void Dispatch(wxEvent& event) {
        ++m_nBusy;
        if (m_pMenu) {
            m_pMenu->PopupMenuWndProc(event);
        } else {
            // A paint event needs its wxPaintDC even when nothing is drawn, or the area stays
            // invalid and the system keeps asking for a repaint.
            if (event.GetEventType() == wxEVT_PAINT) {
                wxPaintDC dc(this);
            }
            // wxWidgets expects a lost capture to be handled, so that event alone is not passed
            // on.
            event.Skip(event.GetEventType() != wxEVT_MOUSE_CAPTURE_LOST);
        }
        --m_nBusy;
        if (!m_pMenu && m_nBusy == 0) DeleteLater();
    }

    // The menu has closed: the window hides now and goes once nothing runs inside it.
    void Detach() {
        // The pointer is cleared first, so events caused by hiding no longer reach the menu, which
        // may be destroyed right after this call.
        m_pMenu = nullptr;
        m_timer.Stop();
        Hide();
        if (m_nBusy == 0) DeleteLater();
    }

    void StartTimer(int milliseconds) { m_timer.StartOnce(std::max(milliseconds, 1)); }
    void StopTimer() { m_timer.Stop(); }

    // Keeps the window (and the one an event was meant for) alive while a handler runs.
    class Busy {
    public:
        // An event object that isn't a popup window gives null, and the guard then does nothing.
        // The weak reference also goes null if the window is deleted while the guard lives.
        explicit Busy(wxObject* object) : m_window(dynamic_cast<PopupMenuWindow*>(object)) {
            if (m_window) ++m_window->m_nBusy;
        }
        ~Busy() {
            if (!m_window) return;
            if (--m_window->m_nBusy == 0 && !m_window->m_pMenu) m_window->DeleteLater();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        wxWeakRef<PopupMenuWindow> m_window;
    };

private:
    // At most one deletion is queued at a time. The queued call checks the count again, since a
    // nested loop may run it while a handler is still active; the flag is cleared first, so the
    // last handler to leave can queue a new one.
    void DeleteLater() {
        if (m_bDeleteQueued) return;
        m_bDeleteQueued = true;
        wxWeakRef<PopupMenuWindow> self(this);
        wxTheApp->CallAfter([self] {
            if (!self) return;
            self->m_bDeleteQueued = false;
            if (self->m_nBusy == 0) self->Destroy();
        });
    }

    CPopupMenuWnd* m_pMenu;
    wxTimer m_timer;
    int m_nBusy = 0;
    bool m_bDeleteQueued = false;
};

// While a menu is shown the keys are the menu's, whichever window has the keyboard; the
// program losing the activation closes every menu.
class PopupMenuEventFilter : public wxEventFilter {
public:
    static void MenuShown(CPopupMenuWnd* menu) {
        ShownMenus().push_back(menu);
        if (!s_pFilter) {
            s_pFilter = new PopupMenuEventFilter;
            wxEvtHandler::AddFilter(s_pFilter);
        }
    }
    static void MenuHidden(CPopupMenuWnd* menu) {
        auto& menus = ShownMenus();
        menus.erase(std::remove(menus.begin(), menus.end(), menu), menus.end());
        if (menus.empty() && s_pFilter) {
            wxEvtHandler::RemoveFilter(s_pFilter);
            delete s_pFilter;
            s_pFilter = nullptr;
        }
    }
    // The menu whose window lies topmost at a screen point.
    static CPopupMenuWnd* MenuAt(wxPoint screen) {
        // Searched from the last opened back to the first, because a submenu overlaps the edge of
        // its parent and must win there.
        const auto& menus = ShownMenus();
        for (auto it = menus.rbegin(); it != menus.rend(); ++it)
            if ((*it)->m_pWindow && (*it)->m_pWindow->GetScreenRect().Contains(screen)) return *it;
        return nullptr;
    }

    // Key and activation events are caught here before any window handles them, so the menu needs
    // no keyboard focus. All other event types pass untouched.
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN && type != wxEVT_CHAR && type != wxEVT_ACTIVATE_APP)
            return Event_Skip;
        if (ShownMenus().empty()) return Event_Skip;
        // The key itself was already acted on as a hook or key-down event; its character must not
        // land in the focused window.
        if (type == wxEVT_CHAR) return Event_Processed;
        // Handling the event may close menus, so the window it was meant for is held until this
        // function returns.
        PopupMenuWindow::Busy target(event.GetEventObject());
        if (type == wxEVT_ACTIVATE_APP) {
            if (!static_cast<wxActivateEvent&>(event).GetActive()) {
                // Works on a copy, because DestroyWindow removes each menu from the shared list. A
                // menu already closed along with another has no window and returns at once.
                const std::vector<CPopupMenuWnd*> menus = ShownMenus();
                for (auto it = menus.rbegin(); it != menus.rend(); ++it) (*it)->DestroyWindow();
            }
            return Event_Skip;
        }
        // The key handler of the menu on top; a key handled before the toolkit makes its
        // key-down event makes none.
        if (PopupMenuWindow* window = ShownMenus().back()->m_pWindow) window->Dispatch(event);
        return Event_Processed;
    }

private:
    static PopupMenuEventFilter* s_pFilter;
};

PopupMenuEventFilter* PopupMenuEventFilter::s_pFilter = nullptr;

// m_colours is declared before m_drawColours, so it is filled when copied here.
CPopupMenuWnd::CPopupMenuWnd() : m_colours(DefaultColours()), m_drawColours(m_colours) {}

// Closes a menu still on screen, so that neither its window nor the list of shown menus keeps a
// pointer to it.
CPopupMenuWnd::~CPopupMenuWnd() { DestroyWindow(); }

CPopupMenuWnd* CPopupMenuWnd::TopShown() { return ShownMenus().empty() ? nullptr : ShownMenus().back(); }

int CPopupMenuWnd::KeyboardPosition() { return s_nKeyboardPosition; }
void CPopupMenuWnd::SetKeyboardPosition(int position) { s_nKeyboardPosition = position; }

wxWindow* CPopupMenuWnd::GetWindow() const { return m_pWindow; }

bool CPopupMenuWnd::Create(wxWindow* owner, const wxBitmap& iconStrip) {
    if (!ui::GuiRunning()) return false;
    m_owner = owner;
    m_items.clear();
    // A menu made anew while it shows has no item under the pointer any more.
    m_nHoverIndex = -1;
    // Painting uses this copy, so later changes to m_colours show after the next Create.
    m_drawColours = m_colours;

    wxScreenDC dc;
    const int pixels = popup::FontPixelHeight(m_nFontSize, dc.GetPPI().y);
    // A face the machine lacks falls back to the desktop's own.
    wxString face = m_strFontName.Left(31);
    if (!wxFontEnumerator::IsValidFacename(face))
        face = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName();
    // A width of 0 lets the font choose its own proportions for the given pixel height.
    m_normalFont = wxFont(wxFontInfo(wxSize(0, pixels)).FaceName(face));
    m_boldFont = wxFont(wxFontInfo(wxSize(0, pixels)).FaceName(face).Bold());
    dc.SetFont(m_normalFont);
    m_nNormalTextHeight = dc.GetCharHeight();
    dc.SetFont(m_boldFont);
    m_nBoldTextHeight = dc.GetCharHeight();

    // Cleared first, so a menu made anew without a strip doesn't keep the icons of the one before.
    m_iconStrip = wxNullBitmap;
    if (iconStrip.IsOk()) {
        wxImage strip = iconStrip.ConvertToImage();
        const wxColour& clear = m_drawColours[kTransparentColour];
        strip.SetMaskColour(clear.Red(), clear.Green(), clear.Blue());
        m_iconStrip = wxBitmap(strip);
    }
    return true;
}

// An item's index is its place in the order of adding, separators included: after a title (0) and
// a separator (1), the next item is 2 for SetSubmenu.
bool CPopupMenuWnd::AddItem(unsigned flags, const wxString& text, int command, int icon) {
    PopupMenuItem item;
    item.flags = flags;
    item.text = text;
    item.command = command;
    item.icon = icon;
    m_items.push_back(item);
    return true;
}

// An index outside the list is ignored. The submenu must outlive its use here, as the item keeps a
// bare pointer.
void CPopupMenuWnd::SetSubmenu(int index, CPopupMenuWnd* submenu) {
    if (index >= 0 && index < static_cast<int>(m_items.size())) m_items[static_cast<size_t>(index)].submenu = submenu;
}

// Before a successful Create the fonts are invalid, and the toolkit's normal font takes their
// place.
const wxFont& CPopupMenuWnd::FontOf(const PopupMenuItem& item) const {
    const wxFont& font = item.IsBold() ? m_boldFont : m_normalFont;
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// Each text is measured in the font it is drawn with, since bold text is usually wider.
void CPopupMenuWnd::LayOut() {
    wxScreenDC dc;
    const wxSize size = popup::LayOutItems(m_items, [&](const PopupMenuItem& item) {
        dc.SetFont(FontOf(item));
        return dc.GetTextExtent(item.text).x;
    });
    m_nWidth = size.x;
    m_nHeight = size.y;
}

int CPopupMenuWnd::Track(int x, int y, wxWindow* notify, bool modal, bool withoutCapture) {
    // Shown already (a submenu reached again through its own items) or nothing to show on.
    if (m_pWindow || !ui::GuiRunning()) return 0;
    LayOut();
    m_nHoverIndex = -1;
    m_nResult = 0;
    const wxPoint corner = popup::PlaceInWorkArea(wxPoint(x, y), wxSize(m_nWidth, m_nHeight), wxGetClientDisplayRect());

    auto* window = new PopupMenuWindow(this);
    if (!window->Make(m_owner.get())) {
        // The window's destructor calls back into DestroyWindow, which returns at once because
        // m_pWindow is not set yet.
        delete window;
        return 0;
    }
    window->SetSize(corner.x, corner.y, m_nWidth, m_nHeight);
    m_pWindow = window;
    // A state other than 0 is how a parent menu knows that this submenu is open and has to be
    // closed.
    m_nCaptureState = 1;
    PopupMenuEventFilter::MenuShown(this);
    window->Show();

    m_bLeftButtonHeld = m_bRightButtonHeld = false;
    // A submenu opens without the capture: the parent keeps the mouse until the pointer moves onto
    // the submenu. A button down now belongs to the press that opened the menu, and OnButtonUp
    // will ignore its release.
    if (!withoutCapture) {
        TakeCapture();
        const wxMouseState mouse = wxGetMouseState();
        m_bLeftButtonHeld = mouse.LeftIsDown();
        m_bRightButtonHeld = mouse.RightIsDown();
    }
    m_bModal = modal;
    m_notify = notify;
    if (!modal) return 0;

    const ui::ModalScope modalScope;
    wxGUIEventLoop loop;
    m_pLoop = &loop;
    // Showing the window or taking the capture can already have closed the menu. Its DestroyWindow
    // then found no loop to end, so starting one here would leave it running with nothing to stop
    // it.
    if (m_pWindow) loop.Run();
    m_pLoop = nullptr;
    return m_nResult;
}

// Follows the links that OpenSubmenu sets and DestroyWindow clears, so a menu opened directly is
// its own root.
CPopupMenuWnd* CPopupMenuWnd::Root() {
    CPopupMenuWnd* menu = this;
    while (menu->m_pParent) menu = menu->m_pParent;
    return menu;
}

bool CPopupMenuWnd::TakeCapture() {
    if (!m_pWindow) return false;
    // wxWidgets stacks captures, so a second one without this check would need a second release.
    if (!m_pWindow->HasCapture()) m_pWindow->CaptureMouse();
    m_nCaptureState = 2;
    return true;
}

void CPopupMenuWnd::ReleaseCapture() {
    if (m_pWindow && m_pWindow->HasCapture()) m_pWindow->ReleaseMouse();
    // Back to 1 and not 0, because the window is still shown.
    if (m_nCaptureState == 2) m_nCaptureState = 1;
}

void CPopupMenuWnd::DestroyWindow(bool windowGoing) {
    PopupMenuWindow* window = m_pWindow;
    if (!window) return;
    // Cleared before anything else, which makes a nested or repeated call harmless. It also tells
    // a closing submenu that its parent is going too, so the mouse isn't handed back to it.
    m_pWindow = nullptr;
    for (const PopupMenuItem& item : m_items)
        if (item.submenu && item.submenu->m_nCaptureState != 0) item.submenu->DestroyWindow();
    // The capture must be given up before the window hides or is deleted.
    const bool heldCapture = window->HasCapture();
    if (heldCapture) window->ReleaseMouse();
    m_nCaptureState = 0;
    PopupMenuEventFilter::MenuHidden(this);
    // A submenu going away hands the mouse back to its menu, which stays open and follows it.
    if (heldCapture && m_pParent && m_pParent->m_pWindow) m_pParent->TakeCapture();
    m_pParent = nullptr;
    if (!windowGoing) window->Detach();

    // A modeless choice is queued rather than sent, so its handler runs after the menu has
    // finished closing. In a modal menu the same value is returned by Track.
    if (!m_bModal && m_nResult != 0 && m_notify) {
        auto* command = new wxCommandEvent(wxEVT_MENU, m_nResult);
        command->SetEventObject(m_notify.get());
        wxQueueEvent(m_notify->GetEventHandler(), command);
    }
    // This asks the loop to end; Track goes on once the handlers running inside that loop have
    // returned.
    if (m_pLoop) m_pLoop->ScheduleExit();
}

// Closes from the root, so a press outside a submenu takes the whole chain down. The root's result
// is still the 0 set by Track, so no command is reported.
void CPopupMenuWnd::CloseWithoutChoice() {
    m_nHoverIndex = -1;
    m_nResult = 0;
    Root()->DestroyWindow();
}

void CPopupMenuWnd::RefreshItem(int index) {
    if (!m_pWindow || index < 0 || index >= static_cast<int>(m_items.size())) return;
    const PopupMenuItem& item = m_items[static_cast<size_t>(index)];
    // The highlight reaches one row into the next item.
    m_pWindow->RefreshRect(wxRect(0, item.top, m_nWidth, item.height + 1), false);
}

void CPopupMenuWnd::PopupMenuWndProc(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ERASE_BACKGROUND) return;  // paint covers every pixel
    // Whatever the menu does with an event, the toolkit's own handling follows, except for
    // the lost capture, which the menu answers fully.
    event.Skip(type != wxEVT_MOUSE_CAPTURE_LOST);
    // Valid for mouse events alone, and called just in the branches that handle them.
    auto at = [&event] { return static_cast<wxMouseEvent&>(event).GetPosition(); };
    if (type == wxEVT_PAINT) {
        wxPaintDC dc(m_pWindow);
        Paint(dc);
    } else if (type == wxEVT_MOTION) {
        OnMouseMove(at());
    } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
        OnButtonDown(at());
    } else if (type == wxEVT_LEFT_UP) {
        OnButtonUp(at(), m_bLeftButtonHeld);
    } else if (type == wxEVT_RIGHT_UP) {
        OnButtonUp(at(), m_bRightButtonHeld);
    } else if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK) {
        OnKeyDown(static_cast<wxKeyEvent&>(event).GetKeyCode());
    } else if (type == wxEVT_TIMER) {
        OpenSubmenu();
    } else if (type == wxEVT_MOUSE_CAPTURE_LOST) {
        // Another program or window took the mouse: the menu has lost the user's attention.
        DestroyWindow();
    }
}

void CPopupMenuWnd::OnMouseMove(wxPoint client) {
    if (!m_pWindow) return;
    // The menu with the capture also gets motion that happens over other menus. It passes the
    // capture to the menu under the pointer and leaves its own highlight alone, so the item that
    // opened a submenu stays lit while the pointer is inside that submenu.
    CPopupMenuWnd* other = PopupMenuEventFilter::MenuAt(m_pWindow->ClientToScreen(client));
    if (other && other != this) {
        ReleaseCapture();
        other->TakeCapture();
        return;
    }
    const int index = popup::HitTest(m_items, wxSize(m_nWidth, m_nHeight), client);
    // Leaving an item stops its pending timer and closes its open submenu. The hover index is
    // reset before the repaint, so the old row is drawn unlit.
    if (m_nHoverIndex != -1 && index != m_nHoverIndex) {
        m_pWindow->StopTimer();
        const int previous = m_nHoverIndex;
        CPopupMenuWnd* submenu = m_items[static_cast<size_t>(previous)].submenu;
        if (submenu && submenu->m_nCaptureState != 0) submenu->DestroyWindow();
        m_nHoverIndex = -1;
        RefreshItem(previous);
    }
    // The window is checked again because closing a submenu may have closed this menu too. Moving
    // within the same item changes nothing and doesn't restart the delay.
    if (index != -1 && index != m_nHoverIndex && m_pWindow) {
        m_nHoverIndex = index;
        RefreshItem(index);
        if (m_items[static_cast<size_t>(index)].submenu) m_pWindow->StartTimer(m_nSubmenuDelay);
    }
}

void CPopupMenuWnd::OpenSubmenu() {
    if (!m_pWindow) return;
    // A click can open the submenu before the delay is over; the timer must not fire for it
    // afterwards.
    m_pWindow->StopTimer();
    if (m_nHoverIndex < 0) return;
    const PopupMenuItem& item = m_items[static_cast<size_t>(m_nHoverIndex)];
    CPopupMenuWnd* submenu = item.submenu;
    if (!submenu) return;
    // The submenu overlaps its parent a little, so the pointer can cross without a gap. For a menu
    // 120 wide and an item at top 40, the corner asked for is client point (115, 37).
    const wxPoint at = m_pWindow->ClientToScreen(wxPoint(m_nWidth - 5, item.top - 3));
    // Set before Track, because events inside the submenu's loop already need Root to find the top
    // menu.
    submenu->m_pParent = this;
    if (submenu->Track(at.x, at.y, nullptr, true, true) != 0) Root()->DestroyWindow();
}

// A press outside closes everything; a press inside at most opens a submenu. Items are chosen on
// release.
void CPopupMenuWnd::OnButtonDown(wxPoint client) {
    if (!m_pWindow) return;
    if (popup::IsOutside(wxSize(m_nWidth, m_nHeight), client)) {
        CloseWithoutChoice();
        return;
    }
    if (m_nHoverIndex < 0) return;
    const CPopupMenuWnd* submenu = m_items[static_cast<size_t>(m_nHoverIndex)].submenu;
    if (submenu && submenu->m_nCaptureState == 0) OpenSubmenu();
}

void CPopupMenuWnd::OnButtonUp(wxPoint client, bool& buttonHeld) {
    if (!m_pWindow) return;
    // With a menu opened by holding the right button, the first right release just clears the flag
    // and the next one chooses.
    if (buttonHeld) {
        // The release of the press that opened the menu.
        buttonHeld = false;
        return;
    }
    if (popup::IsOutside(wxSize(m_nWidth, m_nHeight), client)) {
        CloseWithoutChoice();
        return;
    }
    // The chosen row is the highlighted one, not the one at the client point, which lets the
    // keyboard use this method with any point inside.
    if (m_nHoverIndex < 0) return;
    const int command = m_items[static_cast<size_t>(m_nHoverIndex)].command;
    if (command == 0) return;  // the title, a separator: the menu stays open
    // The result goes to the root, since its Track call or its notify window reports the choice.
    // Closing the root closes this submenu with it.
    CPopupMenuWnd* root = Root();
    root->m_nResult = command;
    root->DestroyWindow();
}

void CPopupMenuWnd::OnKeyDown(int keyCode) {
    if (!m_pWindow) return;
    const wxPoint inside(5, 5);
    switch (keyCode) {
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            OnButtonDown(inside);
            // Enter must count as a choice even while the left button is still held from opening
            // the menu. If the press above closed the menu, the release finds no window and does
            // nothing.
            m_bLeftButtonHeld = false;
            OnButtonUp(inside, m_bLeftButtonHeld);
            break;
        case WXK_UP:
        case WXK_NUMPAD_UP:
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN: {
            // Without items there is no row to go to; the row kept for the next menu stays.
            if (m_items.empty()) break;
            const int delta = keyCode == WXK_UP || keyCode == WXK_NUMPAD_UP ? -1 : 1;
            s_nKeyboardPosition = popup::StepKeyboardPosition(s_nKeyboardPosition, delta, static_cast<int>(m_items.size()));
            // Arrow keys go through the mouse path, so highlighting, closing the old submenu and
            // starting the delay work as they do for the pointer.
            OnMouseMove(popup::KeyboardPoint(m_items, s_nKeyboardPosition));
            break;
        }
        default:
            // Any other key, Escape included, acts as a press far outside and closes the menu
            // without a choice.
            OnButtonDown(wxPoint(-100, -100));
            break;
    }
}

void CPopupMenuWnd::Paint(wxDC& dc) const {
    const auto& colour = m_drawColours;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour[kBackgroundColour]));
    // The whole area is filled because erase events are ignored; the frame and the items are then
    // drawn over it.
    dc.DrawRectangle(0, 0, m_nWidth, m_nHeight);
    const int right = m_nWidth - 1, bottom = m_nHeight - 1;
    Line(dc, colour[kFrameColour], 0, 0, m_nWidth, 0);
    Line(dc, colour[kFrameColour], 0, bottom, m_nWidth, bottom);
    Line(dc, colour[kFrameColour], 0, 0, 0, m_nHeight);
    Line(dc, colour[kFrameColour], right, 0, right, m_nHeight);
    for (size_t i = 0; i < m_items.size(); ++i) PaintItem(dc, static_cast<int>(i));
}

void CPopupMenuWnd::PaintItem(wxDC& dc, int index) const {
    const PopupMenuItem& item = m_items[static_cast<size_t>(index)];
    const auto& colour = m_drawColours;
    const int top = item.top;
    if (item.IsSeparator()) {
        Line(dc, colour[kFrameColour], 0, top + 2, m_nWidth, top + 2);
        return;
    }
    const bool lit = index == m_nHoverIndex;
    int left = 3;
    if (item.icon != -1) {
        // A raised bevel around the highlighted item's icon; the background's colour otherwise.
        const wxColour& light = lit ? colour[kBevelLightColour] : colour[kBackgroundColour];
        const wxColour& dark = lit ? colour[kBevelDarkColour] : colour[kBackgroundColour];
        // Each line leaves out its end point, so the four meet without drawing a corner twice.
        // They enclose columns 4 to 19 and rows top + 1 to top + 15, exactly one 16 x 15 icon.
        Line(dc, light, 3, top + 16, 3, top);
        Line(dc, light, 3, top, 20, top);
        Line(dc, dark, 20, top, 20, top + 16);
        Line(dc, dark, 20, top + 16, 3, top + 16);
        // Icon 2 takes columns 32 to 47, so the strip must be at least 48 wide. An icon beyond the
        // strip isn't drawn, and a strip lower than a cell shortens it.
        const wxRect cell(kIconWidth * item.icon, 0, kIconWidth, std::min(kIconHeight, m_iconStrip.IsOk() ? m_iconStrip.GetHeight() : 0));
        if (m_iconStrip.IsOk() && item.icon >= 0 && cell.height > 0 && cell.GetRight() < m_iconStrip.GetWidth())
            dc.DrawBitmap(m_iconStrip.GetSubBitmap(cell), 4, top + 1, true);
        left = 21;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(lit ? colour[kHighlightColour] : colour[kBackgroundColour]));
    // Stops short of the right frame: at width 120 an item without an icon fills columns 3 to 117,
    // one with an icon 21 to 117.
    if (m_nWidth - 2 > left) dc.DrawRectangle(left, top, m_nWidth - 2 - left, 18);

    dc.SetFont(FontOf(item));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(lit ? colour[kHighlightTextColour]
                             : item.IsGrey() ? colour[kGreyTextColour] : colour[kTextColour]);
    const int textHeight = item.IsBold() ? m_nBoldTextHeight : m_nNormalTextHeight;
    // The text starts at the same column with or without an icon, and is centred vertically by the
    // height of its own font.
    dc.DrawText(item.text, 23, top + (PopupMenuItem::kTextHeight - textHeight) / 2);

    if (item.submenu) {
        // A small triangle pointing right.
        const wxColour& arrow = lit ? colour[kHighlightTextColour] : colour[kTextColour];
        // Four columns growing leftwards: at width 120 the tip is one pixel at column 113, row top
        // + 8, and the base is seven pixels at column 110, rows top + 5 to top + 11.
        for (int step = 0; step < 4; ++step)
            Line(dc, arrow, m_nWidth - 7 - step, top + 8 - step, m_nWidth - 7 - step, top + 9 + step);
    }
}
