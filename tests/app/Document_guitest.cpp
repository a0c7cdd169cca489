// The main window with the project document: save prompts, dropped files, the hardware
// switch's take-back, and the hand-over from a second start of the real program.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "platform/instance/Instance.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::Pump;

class WithDocument : public testing_support::RunningPlan {
protected:
    // The application outlives each test, while the readers and writers set here may capture a
    // test's locals by reference, so both are cleared before the base class closes down.
    void TearDown() override {
        wxGetApp().SetProjectReader(nullptr);
        wxGetApp().SetProjectWriter(nullptr);
        RunningPlan::TearDown();
    }
    // Dispatches the menu event directly, so its handlers have finished when this returns and the
    // next line can check the result. Work they merely post still needs a Pump.
    void Command(int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(frame);
        frame->ProcessWindowEvent(e);
    }
};

TEST_F(WithDocument, ClosingAModifiedProjectAsksToSaveAndCancelKeepsTheWindow) {
    doc->SetModifiedFlag(true);
    {
        ui::MessageCapture capture(wxCANCEL);
        // Passing false lets the window refuse; the Cancel answer makes it do so, and Close
        // reports that as false.
        EXPECT_FALSE(frame->Close(false));
        ASSERT_EQ(capture.Calls().size(), 1u);
        EXPECT_EQ(capture.Calls()[0].text, wxString::FromUTF8("Czy zapisać zmiany w Ogród1?"));
    }
    EXPECT_TRUE(frame->IsShown());

    // Yes saves through the writer under the project's path, then the window closes.
    const testing_support::TempDir dir;
    const wxString path = wxString::FromUTF8((dir / "ogród.vdl").string());
    doc->SetPathName(path);
    wxString written;
    wxGetApp().SetProjectWriter([&](CVerdelDoc&, const wxString& p) {
        written = p;
        return true;
    });
    ui::MessageCapture capture(wxYES);
    EXPECT_TRUE(frame->Close(false));
    EXPECT_EQ(written, path);
    EXPECT_FALSE(doc->IsModified());
    // The window has agreed to close, so the fixture must not use this pointer again.
    frame = nullptr;
}

TEST_F(WithDocument, DroppedProjectOpensAndJoinsTheRecentFiles) {
    const testing_support::TempDir dir;
    const wxString path = wxString::FromUTF8(dir.Write("mój ogród.vdl", "x").string());
    wxString read;
    // The reader accepts whatever it is given, so the file's content \"x\" is never parsed; only
    // the path matters here.
    wxGetApp().SetProjectReader([&](CVerdelDoc&, const wxString& p) {
        read = p;
        return true;
    });
    // The event owns the list it is given.
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, new wxString[1]{path});
    frame->ProcessWindowEvent(drop);
    EXPECT_EQ(read, path);
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("mój ogród.vdl - Hortivo - wersja 3.0"));
    ASSERT_GE(wxGetApp().GetRecentFiles().GetCount(), 1);
    EXPECT_EQ(wxGetApp().GetRecentFiles().GetFile(0), path);
    wxMenuItem* first = frame->GetMenuBar()->FindItem(ids::ID_FILE_MRU_FILE1);
    ASSERT_NE(first, nullptr);
    // Only the end is compared, because a recent-file label carries its number ahead of the name.
    EXPECT_TRUE(first->GetItemLabel().EndsWith(wxString::FromUTF8("mój ogród.vdl")));
}

TEST_F(WithDocument, ProjectThatCannotBeReadLeavesTheProjectAsItWas) {
    wxGetApp().SetProjectReader([](CVerdelDoc&, const wxString&) { return false; });
    // Taken before the drop, so the check compares against the project that was open, not a fixed
    // title.
    const wxString before = doc->GetTitle();
    wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, new wxString[1]{"/nonexistent/x.vdl"});
    frame->ProcessWindowEvent(drop);
    EXPECT_EQ(doc->GetTitle(), before);
    EXPECT_TRUE(doc->GetPathName().empty());
}

TEST_F(WithDocument, CancelledNewTakesBackOnlyTheHardwareSwitchThatPostedIt) {
    int takenBack = 0;
    doc->SetModifiedFlag(true);
    ui::MessageCapture capture(wxCANCEL);
    // The New is posted, not run at once, and Pump delivers it. Its save prompt is cancelled,
    // which is what calls the take-back.
    frame->PostNewForHardwareSwitch([&] { ++takenBack; });
    Pump(50);
    EXPECT_EQ(takenBack, 1);
    EXPECT_TRUE(doc->IsModified());

    // A later New of the user's own, cancelled as well, changes nothing.
    Command(ids::ID_FILE_NEW);
    // Still 1: the first cancelled New used up its take-back, so this one has none left to call.
    EXPECT_EQ(takenBack, 1);
    EXPECT_EQ(capture.Calls().size(), 2u);

    // A switch whose New went ahead is not taken back by a later cancelled New.
    capture.SetAnswer(wxNO);
    // Answering No drops the changes and lets the New go ahead, so this take-back must be
    // discarded without being called.
    frame->PostNewForHardwareSwitch([&] { ++takenBack; });
    Pump(50);
    EXPECT_FALSE(doc->IsModified());
    // The new project is unmodified; it is marked changed so that the next New asks and can be
    // cancelled.
    doc->SetModifiedFlag(true);
    capture.SetAnswer(wxCANCEL);
    Command(ids::ID_FILE_NEW);
    EXPECT_EQ(takenBack, 1);
}

TEST_F(WithDocument, HandOverWaitsWhileADialogIsOpen) {
    // Starts from an empty name, so whatever appears later came from this hand-over.
    wxGetApp().SetImportFile(wxString());
    // A paint of the plan takes a handed-over import file away once the library has had it:
    // hidden, the plan leaves it for this test to see.
    frame->GetPlanView()->Hide();
    {
        ui::ModalScope dialog;
        ASSERT_TRUE(instance::SendHandOver(CVerdelApp::kInstanceName, "a.wrl", 200));
        // Long enough for the message to arrive, so an empty name shows that it was held back and
        // not just late. Once the scope ends, the same message must get through without being sent
        // again.
        Pump(300);
        EXPECT_TRUE(wxGetApp().GetImportFile().empty());
    }
    Pump(300);
    EXPECT_EQ(wxGetApp().GetImportFile(), "a.wrl");
    frame->GetPlanView()->Show();
}

// Starts the real program as a second instance and waits for it to end.
int RunSecondStart(const std::vector<std::string>& args, int& elapsedMs) {
    const std::string program = std::string(HORTIVO_BINARY_DIR) + "/hortivo";
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The vector holds bare pointers into program and args, which both live until execv
        // replaces the process. The closing null marks the end of the list.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    // Polls up to 1000 times with 10 ms between, about ten seconds, so a start that hangs cannot
    // block the whole run.
    for (int i = 0; i < 1000; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    elapsedMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    // Zero means the child is still running and must be killed and collected. If the loop has
    // already collected it, this call fails with -1 and the branch is skipped.
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? 0 : -1;
}

TEST_F(WithDocument, SecondStartHandsOverAndEnds) {
    // Minimised first, so the later checks can tell that the hand-over brought the window back.
    frame->Iconize(true);
    Pump(50);
    wxString opened;
    // The callback writes to a local of this test, which is why an empty one replaces it at the
    // end.
    frame->GetPlanView()->SetObjectLibrary([&](bool imported, const wxString& name) {
        if (imported) opened = name;
    });
    int elapsed = 0;
    ASSERT_EQ(RunSecondStart({"-import:/tmp/dom.wrl"}, elapsed), 0);
    // The second process has ended by now, but its message is handled only when this one runs its
    // event loop.
    Pump(400);
    // The open project takes the import into the object library.
    EXPECT_EQ(opened, "/tmp/dom.wrl");
    EXPECT_FALSE(frame->IsIconized());
    EXPECT_TRUE(frame->IsShown());

    // The empty hand-over starts a new project, with its save prompt.
    doc->SetModifiedFlag(true);
    // No lets the new project replace the modified one; the single captured call below is its save
    // prompt.
    ui::MessageCapture capture(wxNO);
    ASSERT_EQ(RunSecondStart({}, elapsed), 0);
    Pump(400);
    EXPECT_TRUE(wxGetApp().GetImportFile().empty());
    EXPECT_EQ(capture.Calls().size(), 1u);
    EXPECT_FALSE(doc->IsModified());
    frame->GetPlanView()->SetObjectLibrary({});
}

}  // namespace

namespace {

// Starts the program as if `file` were named on its command line.
bool StartWithFile(const std::string& file) {
    static char program[] = "hortivo";
    // The argument array wants writable characters, so the name is copied into a string that lives
    // through the start.
    std::string arg = file;
    char* args[] = {program, arg.data(), nullptr};
    wxTheApp->argc = 2;
    wxTheApp->argv.Init(2, args);
    // Runs the application's start-up again inside this process, while the arguments still name
    // the file.
    const bool ok = wxTheApp->CallOnInit();
    // Puts back a bare command line, so a later start in the same process does not open this file
    // again.
    char* none[] = {program, nullptr};
    wxTheApp->argc = 1;
    wxTheApp->argv.Init(1, none);
    return ok;
}

TEST(CommandLine, ProjectOpensOrAFailedOneGivesWayToANewProject) {
    const testing_support::TempDir dir;
    const std::string good = dir.Write("dzialka.vdl", "x").string();
    // Set before the start because the file is opened during start-up. Only the good path
    // succeeds; any other shows the message and fails.
    wxGetApp().SetProjectReader([&](CVerdelDoc&, const wxString& path) {
        if (path.utf8_string() == good) return true;
        ui::ShowMessage(wxString::FromUTF8("Niewłaściwa wersja pliku."));
        return false;
    });

    ASSERT_TRUE(StartWithFile(good));
    CVerdelDoc* doc = wxGetApp().GetDocument();
    EXPECT_EQ(doc->GetPathName(), wxString::FromUTF8(good));
    EXPECT_EQ(wxGetApp().GetCommandLineFile(), wxString::FromUTF8(good));
    wxGetApp().GetMainFrame()->Close(true);
    // A closed top-level window is deleted in idle time; running it here clears the first window
    // away before the second start.
    wxTheApp->ProcessIdle();

    // The document is reused by the second start, so its path is emptied first to keep the first
    // file's path out of the later checks.
    doc->SetPathName(wxString());
    ui::MessageCapture capture;
    ASSERT_TRUE(StartWithFile((dir / "zly.vdl").string()));
    EXPECT_TRUE(capture.Saw(wxString::FromUTF8("Niewłaściwa wersja pliku.")));
    EXPECT_EQ(doc->GetTitle(), wxString::FromUTF8("Ogród1"));
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_TRUE(wxGetApp().GetCommandLineFile().empty());
    EXPECT_TRUE(wxGetApp().GetMainFrame()->IsShown());
    wxGetApp().SetProjectReader(nullptr);
    wxGetApp().GetMainFrame()->Close(true);
    wxTheApp->ProcessIdle();
}

}  // namespace
