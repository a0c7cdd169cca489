#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"

#include <gtest/gtest.h>
#include <wx/app.h>

namespace {

TEST(MainWindow, StartsTitledAndCloses) {
    ASSERT_TRUE(wxTheApp->CallOnInit());
    CMainFrame* frame = wxGetApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("Hortivo - wersja 3.0"));
    EXPECT_TRUE(frame->IsShown());
    frame->Close(true);
    wxTheApp->ProcessIdle();
}

}  // namespace
