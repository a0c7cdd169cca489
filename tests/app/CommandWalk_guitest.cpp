// A walk over every menu item and toolbar button of the running program's main window, as it
// stands when the walk runs (items added later are walked too): in a state where every rule
// allows it (a project with a selected plant, an undo step and a background picture), each
// item is enabled, and then something handles its command. Only the commands whose parts are
// still to come are grey; they are named here, and they too must be handled once enabled.
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "elements/CPlanObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "../support/FrameCommands.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/toolbar.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::Pump;

// Commands whose parts are not in the program yet: printing, the two modes of the plan, and
// grouping. Grey until then.
const std::set<int> kLeftToComingParts = {
    ids::ID_FILE_PRINT,    ids::ID_FILE_PRINT_PREVIEW, ids::ID_FILE_PAGE_SETUP,
    ids::ID_MODE_HEIGHT_EDITOR, ids::ID_MODE_DESIGN,  ids::ID_EDIT_GROUP, ids::ID_EDIT_UNGROUP,
};

// Every dialog the walk opens is closed at once, as if cancelled.
class CancelEveryDialog : public wxModalDialogHook {
protected:
    int Enter(wxDialog*) override { return wxID_CANCEL; }
    void Exit(wxDialog*) override {}
};

class CommandWalk : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        // One recent project, so the recent-file item has something to open.
        registry::WriteRecentFiles({wxString::FromUTF8((dir / "ostatni.vdl").string())}, 4);
        RunningPlan::SetUp();
        if (HasFatalFailure()) return;
        frame->SetSize(0, 0, 1280, 900);
        for (int i = 0; i < 800 && !(view->Get3DWindow() && view->Get3DWindow()->IsRunning()); ++i) Pump(10);
        ASSERT_TRUE(view->Get3DWindow());
        m_textures = g_strTexturesFolder;
        g_strTexturesFolder = wxString::FromUTF8((dir / "Tekstury").string());
        wxImage picture(16, 16);
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8((dir / "tlo.bmp").string()), wxBITMAP_TYPE_BMP));
    }
    void TearDown() override {
        g_strTexturesFolder = m_textures;
        registry::WriteRecentFiles({}, 4);
        RunningPlan::TearDown();
    }

    // The state in which every item's rule lets it be used; a walk step may have changed it.
    void EveryRuleAllows() {
        if (frame->IsFullScreen3D()) frame->ToggleFullScreen3D();
        if (!frame->GetToolBar()->IsShown()) frame->GetToolBar()->Show();
        if (!frame->GetStatusBar()->IsShown()) frame->GetStatusBar()->Show();
        frame->SendSizeEvent();
        if (!m_plant || !m_plant->m_bActive) {
            PlantRecord record;
            ASSERT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(10), record));
            m_plant = view->Get3DWindow()->AddPlant(record, 2, 3);
            ASSERT_NE(m_plant, nullptr);
        }
        m_plant->Select(true);
        if (doc->m_undo.IsEmpty()) doc->AddLabel("ścieżka", 1, 1);
        if (!view->HasBackgroundPicture()) ASSERT_TRUE(view->SetBackgroundImage(wxString::FromUTF8((dir / "tlo.bmp").string())));
        // Whatever asks to save first is answered Cancel: nothing is closed or replaced.
        doc->SetModifiedFlag(true);
        Pump(20);
    }

    // Every command the menus and the toolbar carry, with where it was found.
    std::map<int, wxString> Items() const {
        std::map<int, wxString> items;
        std::function<void(wxMenu*, const wxString&)> walk = [&](wxMenu* menu, const wxString& path) {
            for (wxMenuItem* item : menu->GetMenuItems()) {
                if (item->IsSeparator()) continue;
                const wxString here = path + " > " + item->GetItemLabelText();
                if (item->IsSubMenu()) walk(item->GetSubMenu(), here);
                else items.emplace(item->GetId(), here);
            }
        };
        wxMenuBar* mb = frame->GetMenuBar();
        for (size_t i = 0; i < mb->GetMenuCount(); ++i) walk(mb->GetMenu(i), mb->GetMenuLabelText(i));
        wxToolBar* tb = frame->GetToolBar();
        for (size_t i = 0; i < tb->GetToolsCount(); ++i) {
            const wxToolBarToolBase* tool = tb->GetToolByPos(static_cast<int>(i));
            if (!tool->IsSeparator()) items.emplace(tool->GetId(), "toolbar > " + tool->GetShortHelp());
        }
        return items;
    }
    bool Enabled(int id) {
        frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxMenuBar* mb = testing_support::UpdatedMenus(*frame);
        if (mb->FindItem(id)) return mb->IsEnabled(id);
        return frame->GetToolBar()->GetToolEnabled(id);
    }

    testing_support::TempDir dir;
    CPlanObject* m_plant = nullptr;
    wxString m_textures;
};

TEST_F(CommandWalk, EveryMenuItemAndToolbarButtonIsHandledOrGreyForAComingPart) {
    CancelEveryDialog cancel;
    cancel.Register();
    ui::MessageCapture messages(wxCANCEL);
    const std::map<int, wxString> items = Items();
    ASSERT_GT(items.size(), 30u);
    std::set<int> grey;
    for (const auto& [id, where] : items) {
        SCOPED_TRACE(where.utf8_string());
        EveryRuleAllows();
        if (HasFatalFailure()) break;
        if (!Enabled(id)) {
            grey.insert(id);
            EXPECT_TRUE(kLeftToComingParts.count(id)) << "grey with nothing to wait for: " << id;
            continue;
        }
        EXPECT_TRUE(testing_support::SendCommand(*frame, id)) << "nothing handles " << id;
        // What the command posted (a new project after the hardware switch) runs here too.
        Pump(30);
        ASSERT_TRUE(wxGetApp().GetMainFrame()) << "the walk closed the window at " << id;
    }
    cancel.Unregister();
    // The commands left to other parts are in the menus, so they are really walked.
    for (int id : kLeftToComingParts) EXPECT_TRUE(items.count(id)) << id;
    std::string greyList;
    for (int id : grey) greyList += std::to_string(id) + " ";
    std::printf("grey, waiting for their parts: %s\n", greyList.c_str());
}

}  // namespace
