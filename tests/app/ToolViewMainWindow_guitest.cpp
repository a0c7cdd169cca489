// The whole program after a new project's set-up: the plan, the tool pane with its three
// panels and the floating 3D view at the pane's lower right; the plan reset takes the
// project's windows away. Keeps the picture as doc/screenshots/main-window.png.
#include "app/CMainFrame.h"
#include "app/CToolView.h"
#include "app/CVerdelApp.h"
#include "app/Folders.h"
#include "controls/CIconButton.h"
#include "planview/CVerdelView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/C3DHostWindow.h"
#include "scene3d/C3DProjectWindows.h"
#include "scene3d/C3DWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

void Pump(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxYield();
        wxTheApp->ProcessIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(ToolViewMainWindow, ANewProjectShowsThePanelsAndTheFloating3DViewAtThePanesLowerRight) {
    registry::WriteRecentFiles({}, 4);
    ui::MessageCapture messages;
    ASSERT_TRUE(wxTheApp->CallOnInit());
    // The sample data, whatever the start-up found.
    const std::filesystem::path data = HORTIVO_SAMPLE_DATA;
    g_strAppFolder = wxString::FromUTF8(data.string());
    g_strTexturesFolder = wxString::FromUTF8((data / "Tekstury").string());
    CMainFrame* frame = wxGetApp().GetMainFrame();
    ASSERT_NE(frame, nullptr);
    frame->SetSize(0, 0, 1280, 900);
    Pump(100);
    frame->ApplyLayout();
    CVerdelView* view = frame->GetPlanView();
    ASSERT_NE(view, nullptr);
    view->Refresh();
    for (int i = 0; i < 400 && view->IsSetupPending(); ++i) Pump(5);
    ASSERT_FALSE(view->IsSetupPending());

    C3DHostDlg& host = view->Get3DProjectWindows().Host();
    for (int i = 0; i < 300 && !(host.Get3DWindow() && host.Get3DWindow()->IsRunning()); ++i) Pump(10);
    ASSERT_TRUE(host.Get3DWindow() && host.Get3DWindow()->IsRunning());
    CToolView* pane = frame->GetToolView();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pane->GetHeader(i)->IsShown());
        EXPECT_TRUE(pane->IsExpanded(i));
    }
    ASSERT_NE(pane->GetPanel(0), nullptr);
    EXPECT_EQ(pane->GetPanel(0), view->Get3DProjectWindows().Panel());
    const wxRect paneRect = pane->GetScreenRect();
    for (int i = 0; i < 50 && host.GetWindow()->GetScreenRect().GetBottomRight() != paneRect.GetBottomRight(); ++i)
        Pump(10);
    EXPECT_EQ(host.GetWindow()->GetScreenRect().GetBottomRight(), paneRect.GetBottomRight());
    EXPECT_EQ(host.GetWindow()->GetSize(), wxSize(C3DHostDlg::kWidth, C3DHostDlg::kHeight));

    host.Render();
    Pump(200);
    const auto folder = std::filesystem::path(HORTIVO_BINARY_DIR).parent_path() / "doc" / "screenshots";
    std::filesystem::create_directories(folder);
    const wxRect r = frame->GetScreenRect();
    const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " " + (folder / "main-window.png").string();
    wxExecute(wxString::FromUTF8(command), wxEXEC_SYNC);

    // The plan reset takes the panels and the host's window away; the next paint's set-up
    // makes them again, all open.
    pane->OnPanelHeader(0);
    view->ResetForNewDocument();
    EXPECT_EQ(pane->GetPanel(0), nullptr);
    EXPECT_TRUE(host.IsCreationPending());
    for (int i = 0; i < 400 && view->IsSetupPending(); ++i) Pump(5);
    for (int i = 0; i < 300 && !(host.Get3DWindow() && host.Get3DWindow()->IsRunning()); ++i) Pump(10);
    EXPECT_TRUE(host.Get3DWindow() && host.Get3DWindow()->IsRunning());
    EXPECT_NE(pane->GetPanel(0), nullptr);
    EXPECT_TRUE(pane->IsExpanded(0));
    frame->Close(true);
    Pump(50);
}

}  // namespace
