// Which navigation keys are held, for the idle tick's camera steps. Fed by an event filter
// from the program's own key events, so keys count only while a window of the program has
// focus; keys typed into a text field belong to the field and are never counted, and losing
// the focus to another program lets go of every key.
#pragma once

#include "scene3d/CameraNavigation.h"

#include <wx/eventfilter.h>

#include <set>

class CNavigationKeys : public wxEventFilter {
public:
    static CNavigationKeys& Instance();

    // Starts and stops listening to the program's events (the filter outlives no toolkit).
    void Install();
    void Uninstall();

    bool IsDown(nav::Key key) const;
    bool AnyDown() const;
    // Tests and the event filter set keys by their wx key codes.
    void SetDown(int keyCode, bool down);
    void ReleaseAll() { m_down.clear(); }

    int FilterEvent(wxEvent& event) override;

private:
    CNavigationKeys() = default;
    std::set<int> m_down;
    bool m_bInstalled = false;
};
