// The program's command ids run up to 59393. wx checks menu item ids against 32767 for the
// sake of a toolkit with 16-bit ids; GTK keeps any int. While one of these scopes lives, that
// check (and only code run inside the scope) is quiet, so menus can carry the design's ids.
#pragma once

#include <wx/debug.h>

namespace ui {

class MenuIdScope {
public:
    MenuIdScope() : m_previous(wxSetAssertHandler(nullptr)) {}
    ~MenuIdScope() { wxSetAssertHandler(m_previous); }
    MenuIdScope(const MenuIdScope&) = delete;
    MenuIdScope& operator=(const MenuIdScope&) = delete;

private:
    wxAssertHandler_t m_previous;
};

}  // namespace ui
