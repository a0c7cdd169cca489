// The program's main window with a project's 3D windows: the tool pane shows the three panels
// under their headers and the 3D view floats at the pane's lower right. Keeps the picture in the
// build tree (main-window.png).
#include "app/CMainFrame.h"
#include "app/CToolView.h"
#include "app/CVerdelApp.h"
#include "controls/CIconButton.h"
#include "planview/CVerdelView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "view3d/C3DHostWindow.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using testing_support::Pump;

TEST(ToolViewMainWindow, ShowsThePanelsAndTheFloating3DViewAtThePanesLowerRight) {
    registry::WriteRecentFiles({}, 4);
    ui::MessageCapture messages;
    // The start-up's new project makes the 3D windows with the sample data's terrain.
    ASSERT_TRUE(wxTheApp->CallOnInit());
    CMainFrame* frame = wxGetApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);
    frame->SetSize(0, 0, 1280, 900);
    Pump(150);
    frame->ApplyLayout();
    Pump(50);
    CToolView* pane = frame->GetToolView();
    ASSERT_NE(pane, nullptr);
    CVerdelView* view = frame->GetPlanView();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 300 && view->IsSetupPending(); ++i) Pump(10);
    ASSERT_FALSE(view->IsSetupPending());

    C3DProjectWindows& windows = view->Get3DProjectWindows();
    C3DHostDlg& host = windows.Host();
    for (int i = 0; i < 300 && !(host.Get3DWindow() && host.Get3DWindow()->IsRunning()); ++i) Pump(10);
    EXPECT_TRUE(messages.Calls().empty());

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pane->GetHeader(i)->IsShown());
    ASSERT_NE(pane->GetPanel(0), nullptr);
    EXPECT_EQ(pane->GetPanel(0), windows.Panel());
    EXPECT_EQ(pane->GetPanel(0)->GetParent(), pane);
    ASSERT_TRUE(host.GetWindow());
    const wxRect paneRect = pane->GetScreenRect();
    for (int i = 0; i < 50 && host.GetWindow()->GetScreenRect().GetBottomRight() != paneRect.GetBottomRight(); ++i)
        Pump(10);
    EXPECT_EQ(host.GetWindow()->GetScreenRect().GetBottomRight(), paneRect.GetBottomRight());
    EXPECT_EQ(host.GetWindow()->GetSize(), wxSize(C3DHostDlg::kWidth, C3DHostDlg::kHeight));
    ASSERT_TRUE(host.Get3DWindow() && host.Get3DWindow()->IsRunning());

    host.Render();
    Pump(200);
    const wxRect r = frame->GetScreenRect();
    testing_support::SaveScreenPicture(std::filesystem::path(HORTIVO_BINARY_DIR) / "main-window.png", r.x, r.y,
                                       r.width, r.height);

    // The reset: the panels and the host go, the pane keeps its headers for the next set-up.
    view->ResetForNewDocument();
    EXPECT_EQ(pane->GetPanel(0), nullptr);
    EXPECT_TRUE(host.IsCreationPending());
    Pump(50);
    frame->Close(true);
    Pump(50);
}

}  // namespace
