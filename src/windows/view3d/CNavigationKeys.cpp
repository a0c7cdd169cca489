#include "view3d/CNavigationKeys.h"

#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace {

bool IsNavigationKey(int code) {
    for (nav::Key key : {nav::Key::Left, nav::Key::Right, nav::Key::Up, nav::Key::Down, nav::Key::Home, nav::Key::End,
                         nav::Key::PageUp, nav::Key::PageDown}) {
        if (nav::KeyCode(key) == code) return true;
    }
    return false;
}

bool AimsAtTextField(const wxEvent& event) {
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    return window && dynamic_cast<wxTextEntry*>(window) != nullptr;
}

}  // namespace

CNavigationKeys& CNavigationKeys::Instance() {
    // Never destroyed: a program ending through exit() may still have the filter installed,
    // and a filter must not be destroyed while the toolkit lists it.
    static CNavigationKeys* keys = new CNavigationKeys;
    return *keys;
}

void CNavigationKeys::Install() {
    if (m_bInstalled) return;
    wxEvtHandler::AddFilter(this);
    m_bInstalled = true;
}

void CNavigationKeys::Uninstall() {
    if (!m_bInstalled) return;
    wxEvtHandler::RemoveFilter(this);
    m_bInstalled = false;
    m_down.clear();
}

bool CNavigationKeys::IsDown(nav::Key key) const { return m_down.count(nav::KeyCode(key)) != 0; }

bool CNavigationKeys::AnyDown() const { return !m_down.empty(); }

void CNavigationKeys::SetDown(int keyCode, bool down) {
    if (!IsNavigationKey(keyCode)) return;
    if (down) m_down.insert(keyCode);
    else m_down.erase(keyCode);
}

int CNavigationKeys::FilterEvent(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_KEY_UP) {
        const int code = static_cast<wxKeyEvent&>(event).GetKeyCode();
        // A release always counts, so a key pressed before the focus moved into a field is
        // not left held.
        if (type == wxEVT_KEY_UP) SetDown(code, false);
        else if (!AimsAtTextField(event)) SetDown(code, true);
    } else if (type == wxEVT_ACTIVATE_APP && !static_cast<wxActivateEvent&>(event).GetActive()) {
        m_down.clear();
    } else if (type == wxEVT_SET_FOCUS && AimsAtTextField(event)) {
        m_down.clear();
    }
    return Event_Skip;
}
