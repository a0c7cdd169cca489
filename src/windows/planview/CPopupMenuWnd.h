// The plan's context menus: a flat list of text items with a bold title, separators and a
// highlight, drawn by the program itself in a popup window of its own. The menu follows the
// mouse and the keyboard in a modal loop of its own and hands back the command of the chosen
// item, 0 when it closes without a choice. Items may carry an icon from a strip of 16 x 15
// cells and a submenu that opens after the pointer rests on the item. The menu knows nothing
// of the plan.
#pragma once

#include "planview/PopupMenuItem.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <array>
#include <vector>

class wxDC;
class wxEvent;
class wxEventLoopBase;
class PopupMenuEventFilter;
class PopupMenuWindow;

class CPopupMenuWnd {
public:
    // Roles of the colour table.
    enum Colour {
        kFrameColour,           // window frame and separator lines
        kBackgroundColour,
        kTextColour,
        kGreyTextColour,
        kHighlightTextColour,
        kHighlightColour,
        kTransparentColour,     // of the icon strip
        kBevelLightColour,      // around the icon of the highlighted item
        kBevelDarkColour,
        kColourCount
    };

    // The icon cells of the strip.
    static constexpr int kIconWidth = 16;
    static constexpr int kIconHeight = 15;

    CPopupMenuWnd();
    ~CPopupMenuWnd();
    CPopupMenuWnd(const CPopupMenuWnd&) = delete;
    CPopupMenuWnd& operator=(const CPopupMenuWnd&) = delete;

    // Drops every item and makes the fonts, pens and brushes from the current colours and font
    // settings, and the icon strip's mask from the transparent colour. False, with nothing
    // changed, where there is no window system to draw on.
    bool Create(wxWindow* owner = nullptr, const wxBitmap& iconStrip = wxNullBitmap);

    bool AddItem(unsigned flags, const wxString& text, int command, int icon = -1);
    bool AddSeparator() { return AddItem(PopupMenuItem::kSeparator, wxString(), 0, -1); }
    // Gives item `index` a submenu (not owned), opened after the hover delay.
    void SetSubmenu(int index, CPopupMenuWnd* submenu);

    // Lays the menu out and shows it with its corner at the screen point (x, y), kept inside
    // the work area. Modal: runs the menu's own loop until the menu closes and returns the
    // chosen command (0 for none). Not modal: returns 0 at once and the choice arrives at
    // `notify` as a menu command event. 0 as well when the window cannot be made.
    int Track(int x, int y, wxWindow* notify = nullptr, bool modal = true, bool withoutCapture = false);

    const std::vector<PopupMenuItem>& GetItems() const { return m_items; }
    int GetWidth() const { return m_nWidth; }
    int GetHoverIndex() const { return m_nHoverIndex; }
    int GetResult() const { return m_nResult; }
    // 0 no window, 1 shown without the mouse capture, 2 holding the capture.
    int GetCaptureState() const { return m_nCaptureState; }
    bool IsShown() const { return m_pWindow != nullptr; }
    wxWindow* GetWindow() const;
    int GetNormalTextHeight() const { return m_nNormalTextHeight; }
    int GetBoldTextHeight() const { return m_nBoldTextHeight; }

    // The menu shown last and still open (the one on top), or null.
    static CPopupMenuWnd* TopShown();

    // The keyboard's row, shared by every menu and kept from one menu to the next.
    static int KeyboardPosition();
    static void SetKeyboardPosition(int position);

    // Draws the whole menu as its window shows it.
    void Paint(wxDC& dc) const;

    // Read by Create; a caller may change them between construction and Create.
    wxString m_strFontName = "MS Sans Serif";
    int m_nFontSize = 8;                    // points
    int m_nSubmenuDelay = 400;              // milliseconds of hovering
    std::array<wxColour, kColourCount> m_colours;

private:
    friend class PopupMenuEventFilter;
    friend class PopupMenuWindow;

    // The menu window's events, each at a client point.
    void PopupMenuWndProc(wxEvent& event);
    void OnMouseMove(wxPoint client);
    void OnButtonDown(wxPoint client);
    void OnButtonUp(wxPoint client, bool& buttonHeld);
    void OnKeyDown(int keyCode);
    void OpenSubmenu();
    // Closing: submenus first, then the capture; the loop ends, a modeless choice is posted.
    // `windowGoing`: the window is being deleted already (its owner deletes its children).
    void DestroyWindow(bool windowGoing = false);
    void CloseWithoutChoice();

    CPopupMenuWnd* Root();
    bool TakeCapture();
    void ReleaseCapture();
    void RefreshItem(int index);
    void LayOut();
    const wxFont& FontOf(const PopupMenuItem& item) const;
    void PaintItem(wxDC& dc, int index) const;

    wxWeakRef<wxWindow> m_owner;
    wxBitmap m_iconStrip;                   // invalid: no icon strip
    std::vector<PopupMenuItem> m_items;
    int m_nCaptureState = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nNormalTextHeight = 0;
    int m_nBoldTextHeight = 0;
    PopupMenuWindow* m_pWindow = nullptr;
    wxWeakRef<wxWindow> m_notify;
    int m_nHoverIndex = -1;
    int m_nResult = 0;
    bool m_bRightButtonHeld = false;
    bool m_bLeftButtonHeld = false;
    bool m_bModal = false;
    CPopupMenuWnd* m_pParent = nullptr;
    wxEventLoopBase* m_pLoop = nullptr;

    // Made by Create: the colours as they were then, the two fonts and the masked strip.
    std::array<wxColour, kColourCount> m_drawColours;
    wxFont m_normalFont;
    wxFont m_boldFont;
};
