// Menus with the program's large command ids: only the toolkit's id range check is quiet
// while the scope lives; every other assertion still reaches the handler.
#include "platform/ui/MenuIdScope.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <vector>

namespace {

std::vector<wxString> g_asserts;

void RecordAssert(const wxString&, int, const wxString&, const wxString&, const wxString& msg) {
    g_asserts.push_back(msg);
}

TEST(MenuIdScope, QuietensTheIdCheckAndNothingElse) {
    const wxAssertHandler_t before = wxSetAssertHandler(&RecordAssert);
    g_asserts.clear();
    {
        wxMenu outside;
        outside.Append(59392, "Poza");
    }
    // The check exists: without the scope it speaks.
    ASSERT_EQ(g_asserts.size(), 1u);
    g_asserts.clear();
    {
        ui::MenuIdScope largeIds;
        wxMenu menu;
        menu.Append(59393, "Okno");
        {
            ui::MenuIdScope inner;
            menu.Append(59394, "Wewnatrz");
            wxFAIL_MSG("inner");
        }
        menu.Append(59395, "Znowu");
        wxFAIL_MSG("other");
    }
    EXPECT_EQ(g_asserts, (std::vector<wxString>{"inner", "other"}));
    // The handler from before the scope is back.
    EXPECT_EQ(wxSetAssertHandler(before), &RecordAssert);
}

}  // namespace
