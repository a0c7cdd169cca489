// Programs the main window starts: only from the application folder that the machine-wide
// settings name, never from the folder the program was started in.
#include "../support/TestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "platform/registry/IniFile.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "view3d/CHouseExportInfoDlg.h"
#include "view3d/CHouseProgramNoticeDlg.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/statbmp.h>
#include <wx/testing.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A program that leaves a mark when it runs.
void WriteMarkingProgram(const testing_support::TempDir& dir, const std::string& relative, const fs::path& mark) {
    const fs::path program = dir.Write(relative, "#!/bin/sh\ntouch '" + mark.string() + "'\n");
    // The file holds a shell script despite its .exe name, so it needs the execute permission to
    // be started.
    fs::permissions(program, fs::perms::owner_all);
}

// Polls up to 300 times with 10 ms pauses, about 3 seconds in all, and yields in between so the
// application can go on handling events. A true result returns early; a false one costs the whole
// wait.
bool AppearsSoon(const fs::path& file) {
    for (int i = 0; i < 300; ++i) {
        if (fs::exists(file)) return true;
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Loads the hive, changes one value and saves it, so the other entries stay. An empty value
// removes the entry, which means this helper cannot store an empty string. A failing ASSERT leaves
// only this function; the calling test carries on with the failure recorded.
void SetHive(registry::Hive hive, const wxString& key, const wxString& name, const wxString& value) {
    registry::IniFile ini;
    ASSERT_TRUE(ini.Load(registry::HiveFile(hive)));
    if (value.empty()) ini.Remove(key, name);
    else ASSERT_TRUE(ini.Set(key, name, value));
    ASSERT_TRUE(ini.Save(registry::HiveFile(hive)));
}

class Programs : public ::testing::Test {
protected:
    // Each case starts without the machine-wide app path the window tests normally have.
    void SetUp() override {
        SetHive(registry::Hive::LocalMachine, registry::keys::kMachinePath, registry::keys::kAppPath, "");
    }
    // Kept apart from SetUp because a test may have to write settings or change the working folder
    // before start-up, and because one test starts the application twice.
    void Start() {
        ASSERT_TRUE(wxTheApp->CallOnInit());
        frame = wxGetApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        // Both settings live in files that outlast the test, so they are removed whatever the test
        // wrote.
        SetHive(registry::Hive::LocalMachine, registry::keys::kMachinePath, registry::keys::kAppPath, "");
        SetHive(registry::Hive::ClassesRoot, registry::keys::kHouseDesignerDestDir, "", "");
        // Start-up can move the process into the configured folder, so the folder noted when the
        // fixture was constructed is put back.
        wxSetWorkingDirectory(m_cwd);
        if (frame) frame->Close(true);
        // Idle processing is what actually deletes the closed frame.
        wxTheApp->ProcessIdle();
    }
    void Command(int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(frame);
        frame->ProcessWindowEvent(e);
    }
    CMainFrame* frame = nullptr;
    wxString m_cwd = wxGetCwd();
};

TEST_F(Programs, TutorialStartsFromTheConfiguredAppFolderOnly) {
    const testing_support::TempDir app, cwd, marks;
    WriteMarkingProgram(app, "Tutorial/VerdelAs.exe", marks / "configured");
    WriteMarkingProgram(cwd, "Tutorial/VerdelAs.exe", marks / "from-cwd");

    // No machine-wide app path: the folder the program started in is not trusted.
    wxSetWorkingDirectory(wxString::FromUTF8(cwd.Path().string()));
    Start();
    // The current folder does become the application folder here, yet the tutorial command below
    // still refuses to start the copy lying in it.
    EXPECT_EQ(g_strAppFolder, wxString::FromUTF8(cwd.Path().string()));
    {
        // Refused, and the user is told why.
        ui::MessageCapture messages;
        Command(ids::ID_HELP_TUTORIAL);
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_TRUE(messages.Calls()[0].text.Contains("app path"));
    }
    // The first frame has to be gone before the second start, which puts a new frame in the
    // pointer.
    frame->Close(true);
    wxTheApp->ProcessIdle();

    SetHive(registry::Hive::LocalMachine, registry::keys::kMachinePath, registry::keys::kAppPath,
            wxString::FromUTF8(app.Path().string()));
    Start();
    EXPECT_EQ(wxGetCwd(), wxString::FromUTF8(app.Path().string()));
    Command(ids::ID_HELP_TUTORIAL);
    EXPECT_TRUE(AppearsSoon(marks / "configured"));
    // Checked last, so it covers both the refused command and the successful one.
    EXPECT_FALSE(fs::exists(marks / "from-cwd"));
}

TEST_F(Programs, HouseDesignerNeedsItsFolderAndStartsAfterTheNotice) {
    Start();
    // Without the designer's folder setting, the command shows the notice dialog. The expectation
    // fails if a different dialog appears or none does, and it answers the dialog with the given
    // id.
    wxTEST_DIALOG(Command(ids::ID_HOUSE_DESIGNER), wxExpectDismissableModal<CHouseProgramNoticeDlg>(wxID_CANCEL));

    const testing_support::TempDir designer, marks;
    WriteMarkingProgram(designer, "Program/Plavex40.exe", marks / "started");
    // Written while the frame is already running, so the command has to look the folder up when it
    // is used, not at start-up.
    SetHive(registry::Hive::ClassesRoot, registry::keys::kHouseDesignerDestDir, "",
            wxString::FromUTF8(designer.Path().string()));
    wxTEST_DIALOG(Command(ids::ID_HOUSE_DESIGNER), wxExpectDismissableModal<CHouseExportInfoDlg>(wxID_CANCEL));
    // Cancelling must start nothing. This waits the full 3 seconds, so that a late start would
    // still be noticed.
    EXPECT_FALSE(AppearsSoon(marks / "started"));
    wxTEST_DIALOG(Command(ids::ID_HOUSE_DESIGNER), wxExpectDismissableModal<CHouseExportInfoDlg>(wxID_OK));
    EXPECT_TRUE(AppearsSoon(marks / "started"));
}

// The distinct colours of a picture.
size_t ColourCount(const wxBitmap& bitmap) {
    // The caller must check IsOk first, since the conversion needs a valid bitmap. Each pixel is
    // packed into one number, so red 255, green 128, blue 0 becomes 0xFF8000 and equal colours
    // fall together in the set.
    const wxImage image = bitmap.ConvertToImage();
    std::set<unsigned long> colours;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            colours.insert((unsigned long)image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y));
    return colours.size();
}

TEST(HouseProgramNotices, ShowTheirPictures) {
    // Declared before the dialogs so that it is destroyed after them; a parent that went first
    // would try to delete children living on the stack.
    wxFrame parent(nullptr, wxID_ANY, "Hortivo");
    CHouseExportInfoDlg info(&parent);
    CHouseProgramNoticeDlg notice(&parent);
    const struct {
        wxDialog* dialog;
        const char* textBefore;  // the line the picture follows, or none
        wxSize size;
    } cases[] = {
        {&info, "z poziomego paska narzędzi.", wxSize(32, 32)},
        {&notice, nullptr, wxSize(120, 90)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->GetTitle().utf8_string());
        const wxWindowList& children = c.dialog->GetChildren();
        wxStaticBitmap* picture = nullptr;
        wxWindow* before = nullptr;
        // Children come in creation order, so when the loop stops, the last one passed is the
        // control just before the picture. It stays null if the picture comes first, and the
        // picture stays null if there is none.
        for (wxWindow* child : children) {
            if ((picture = dynamic_cast<wxStaticBitmap*>(child))) break;
            before = child;
        }
        ASSERT_NE(picture, nullptr);
        const wxBitmap bitmap = picture->GetBitmap();
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), c.size);
        EXPECT_GE(ColourCount(bitmap), 4u) << "a drawn picture, not a blank";
        if (c.textBefore) {
            ASSERT_NE(before, nullptr);
            EXPECT_EQ(before->GetLabel(), wxString::FromUTF8(c.textBefore));
        }
    }
}

}  // namespace
