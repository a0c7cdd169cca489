// While the plan's context menu runs its own loop: waits for it, notes its items, and chooses
// the item of a text with the mouse events its window gets; Escape closes it when there is no
// such item (an empty text: a test whose right click is not about the menu).
#pragma once

#include "planview/CPopupMenuWnd.h"

#include <wx/event.h>
#include <wx/timer.h>

#include <vector>

namespace testing_support {

class MenuChooser : public wxTimer {
public:
    explicit MenuChooser(wxString text = wxString()) : m_text(std::move(text)) { Start(10); }
    const std::vector<wxString>& Seen() const { return m_seen; }

    void Notify() override {
        CPopupMenuWnd* menu = CPopupMenuWnd::TopShown();
        if (!menu || !menu->GetWindow()) return;
        wxWindow* window = menu->GetWindow();
        const auto& items = menu->GetItems();
        m_seen.clear();
        for (const PopupMenuItem& item : items) m_seen.push_back(item.text);
        Stop();
        for (const PopupMenuItem& item : items) {
            if (m_text.empty() || item.text != m_text || item.command == 0) continue;
            const wxPoint on(30, item.top + 8);
            Send(window, wxEVT_MOTION, on);
            Send(window, wxEVT_LEFT_DOWN, on);
            Send(window, wxEVT_LEFT_UP, on);
            return;
        }
        wxKeyEvent escape(wxEVT_KEY_DOWN);
        escape.SetEventObject(window);
        escape.m_keyCode = WXK_ESCAPE;
        window->GetEventHandler()->ProcessEvent(escape);
    }

private:
    static void Send(wxWindow* window, wxEventType type, wxPoint client) {
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.m_x = client.x;
        event.m_y = client.y;
        window->GetEventHandler()->ProcessEvent(event);
    }

    wxString m_text;
    std::vector<wxString> m_seen;
};

}  // namespace testing_support
