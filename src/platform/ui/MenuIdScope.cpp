#include "platform/ui/MenuIdScope.h"

#include <wx/string.h>

namespace ui {

namespace {

// The handler the outermost scope found; assertions other than the id check go on to it.
wxAssertHandler_t g_forward = nullptr;

void IgnoreMenuIdCheck(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg) {
    // The toolkit's own words for the id range check of a menu item.
    if (msg == wxASCII_STR("invalid itemid value")) return;
    if (g_forward) g_forward(file, line, func, cond, msg);
}

}  // namespace

MenuIdScope::MenuIdScope() {
    const wxAssertHandler_t current = wxSetAssertHandler(&IgnoreMenuIdCheck);
    // Asserts off (no handler) stay off; a scope inside another leaves the outer one's forward.
    if (current == &IgnoreMenuIdCheck) return;
    if (!current) {
        wxSetAssertHandler(nullptr);
        return;
    }
    m_bInstalled = true;
    m_previous = current;
    g_forward = current;
}

MenuIdScope::~MenuIdScope() {
    if (!m_bInstalled) return;
    wxSetAssertHandler(m_previous);
    g_forward = nullptr;
}

}  // namespace ui
