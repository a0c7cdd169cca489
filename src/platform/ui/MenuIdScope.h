// The program's command ids run up to 59393. wx checks menu item ids against 32767 for the
// sake of a toolkit with 16-bit ids; GTK keeps any int. While one of these scopes lives, that
// one check is quiet, so menus can carry the design's ids; every other assertion of the
// toolkit still reaches the handler that was installed before.
#pragma once

#include <wx/debug.h>

namespace ui {

class MenuIdScope {
public:
    MenuIdScope();
    ~MenuIdScope();
    MenuIdScope(const MenuIdScope&) = delete;
    MenuIdScope& operator=(const MenuIdScope&) = delete;

private:
    bool m_bInstalled = false;
    wxAssertHandler_t m_previous = nullptr;
};

}  // namespace ui
