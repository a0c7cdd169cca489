// A walk over every menu item and toolbar button of the running program's main window, as it
// stands when the walk runs (items added later are walked too): in a state where every rule
// allows it (a project with two selected plants, an undo step and a background picture), each
// item is enabled, and then something handles its command. Only the commands whose own rule
// greys them in that state may be grey; they are named here.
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

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::Pump;

// Commands that their own rule greys in the walk's state: the mode the plan is already in, and
// ungrouping while nothing selected is grouped (grouping itself is walked before it and may
// leave a group).
const std::set<int> kGreyByTheirRule = {ids::ID_MODE_DESIGN, ids::ID_EDIT_UNGROUP};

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
        // Two selected plants, so that grouping has something to group.
        for (size_t i = 0; i < m_plants.size(); ++i) {
            if (!m_plants[i] || !m_plants[i]->m_bActive) {
                PlantRecord record;
                ASSERT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(10), record));
                m_plants[i] = view->Get3DWindow()->AddPlant(record, 2 + 3.0f * i, 3);
                ASSERT_NE(m_plants[i], nullptr);
            }
            m_plants[i]->Select(true);
        }
        if (doc->m_undo.IsEmpty()) doc->AddLabel("ścieżka", 1, 1);
        if (!view->HasBackgroundPicture()) {
            ASSERT_TRUE(view->SetBackgroundImage(wxString::FromUTF8((dir / "tlo.bmp").string())));
        }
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
                if (item->IsSubMenu()) {
                    walk(item->GetSubMenu(), here);
                } else {
                    items.emplace(item->GetId(), here);
                }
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
    std::array<CPlanObject*, 2> m_plants{};
    wxString m_textures;
};

TEST_F(CommandWalk, EveryMenuItemAndToolbarButtonIsHandled) {
    CancelEveryDialog cancel;
    cancel.Register();
    ui::MessageCapture messages(wxCANCEL);
    const std::map<int, wxString> items = Items();
    ASSERT_GT(items.size(), 30u);
    for (const auto& [id, where] : items) {
        SCOPED_TRACE(where.utf8_string());
        EveryRuleAllows();
        if (HasFatalFailure()) break;
        if (!Enabled(id)) {
            EXPECT_TRUE(kGreyByTheirRule.count(id)) << "grey where its rule allows it: " << id;
            continue;
        }
        EXPECT_TRUE(testing_support::SendCommand(*frame, id)) << "nothing handles " << id;
        // What the command posted (a new project after the hardware switch) runs here too.
        Pump(30);
        ASSERT_TRUE(wxGetApp().GetMainFrame()) << "the walk closed the window at " << id;
    }
    cancel.Unregister();
    // The commands greyed by their rule are in the menus, so they are really walked.
    for (int id : kGreyByTheirRule) EXPECT_TRUE(items.count(id)) << id;
}

}  // namespace
