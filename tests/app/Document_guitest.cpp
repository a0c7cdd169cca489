// The main window with the project document: save prompts, dropped files, the hardware
// switch's take-back, and the hand-over from a second start of the real program.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "document/CPlanLabel.h"
#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "platform/fs/Paths.h"
#include "platform/instance/Instance.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::Pump;

class WithDocument : public testing_support::RunningPlan {
protected:
    void TearDown() override {
        wxGetApp().UseProjectFiles();
        RunningPlan::TearDown();
    }
    void Command(int id) {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(frame);
        frame->ProcessWindowEvent(e);
    }
    // The project read, set up and its blocks read by its new 3D view.
    void WaitForProject() {
        for (int i = 0; i < 500 && (frame->GetPlanView()->IsSetupPending() || doc->m_bObjectsPending); ++i) Pump(10);
        Pump(50);
        ASSERT_FALSE(doc->m_bObjectsPending);
    }
    std::vector<wxString> Labels() const {
        std::vector<wxString> texts;
        for (int i = 0; i < doc->m_labels.GetCount(); ++i) texts.push_back(doc->m_labels.GetAt(i)->m_strText);
        return texts;
    }
    bool InRecentFiles(const wxString& path) const {
        for (int i = 0; i < wxGetApp().GetRecentFiles().GetCount(); ++i)
            if (wxGetApp().GetRecentFiles().GetFile(i) == path) return true;
        return false;
    }
};

// File > Save As, Save and Open through the program's own commands, reader and writer: the
// project goes to the file the user names and comes back from it, and each file joins the
// recent files. A project read from a damaged file asks for a new name at Save, and a recent
// file that can no longer be read leaves the list.
TEST_F(WithDocument, SaveAsSaveAndOpenGoThroughTheProjectFile) {
    const testing_support::TempDir dir;
    const auto name = [&dir](const char* file) { return wxString::FromUTF8((dir / file).string()); };
    const wxString path = name("mój ogród.vdl");
    ui::MessageCapture messages(wxNO);

    doc->AddLabel("Staw", 1, 1);
    wxTEST_DIALOG(Command(ids::ID_FILE_SAVE_AS), wxExpectModal<wxFileDialog>(path));
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->GetTitle(), wxString::FromUTF8("mój ogród.vdl"));
    EXPECT_FALSE(doc->IsModified());
    ASSERT_GE(wxGetApp().GetRecentFiles().GetCount(), 1);
    EXPECT_EQ(wxGetApp().GetRecentFiles().GetFile(0), path);
    EXPECT_NE(testing_support::ReadAll(fsys::Path(path.utf8_string())).find("\r\nStaw\r\n"), std::string::npos);

    // Save writes the project's own file without asking for a name.
    doc->AddLabel("Altana", 2, 2);
    wxTEST_DIALOG(Command(ids::ID_FILE_SAVE), wxExpectModal<wxFileDialog>(name("nie.vdl")).Optional());
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_FALSE(doc->IsModified());
    const std::string saved = testing_support::ReadAll(fsys::Path(path.utf8_string()));
    EXPECT_NE(saved.find("\r\nAltana\r\n"), std::string::npos);

    // A new project, then the file opened again.
    Command(ids::ID_FILE_NEW);
    WaitForProject();
    EXPECT_TRUE(Labels().empty());
    wxTEST_DIALOG(Command(ids::ID_FILE_OPEN), wxExpectModal<wxFileDialog>(path));
    WaitForProject();
    EXPECT_EQ(Labels(), (std::vector<wxString>{"Staw", "Altana"}));
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(wxGetApp().GetRecentFiles().GetFile(0), path);
    EXPECT_TRUE(messages.Calls().empty());

    // A damaged file (cut off inside its camera block) is read as far as it goes and said so;
    // Save then asks for a name and leaves the damaged file as it was.
    const std::string cut = saved.substr(0, saved.size() - 60);
    const fsys::Path damaged = dir.Write("uszkodzony.vdl", cut);
    wxTEST_DIALOG(Command(ids::ID_FILE_OPEN), wxExpectModal<wxFileDialog>(wxString::FromUTF8(damaged.string())));
    WaitForProject();
    Pump(50);
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(Labels(), (std::vector<wxString>{"Staw", "Altana"}));
    const wxString mended = name("naprawiony.vdl");
    wxTEST_DIALOG(Command(ids::ID_FILE_SAVE), wxExpectModal<wxFileDialog>(mended));
    EXPECT_EQ(doc->GetPathName(), mended);
    EXPECT_EQ(testing_support::ReadAll(damaged), cut);
    EXPECT_EQ(testing_support::ReadAll(fsys::Path(mended.utf8_string())).substr(0, 40), saved.substr(0, 40));
    EXPECT_EQ(wxGetApp().GetRecentFiles().GetFile(0), mended);
    // From then on Save keeps to the new file.
    doc->AddLabel(wxString::FromUTF8("Ławka"), 3, 3);
    wxTEST_DIALOG(Command(ids::ID_FILE_SAVE), wxExpectModal<wxFileDialog>(name("nie.vdl")).Optional());
    EXPECT_EQ(doc->GetPathName(), mended);

    // A recent file gone from the disk: opening it says so and it leaves the list.
    std::filesystem::remove(fsys::Path(mended.utf8_string()));
    const size_t told = messages.Calls().size();
    Command(ids::ID_FILE_MRU_FILE1);
    EXPECT_EQ(messages.Calls().size(), told + 1);
    EXPECT_FALSE(InRecentFiles(mended));
    EXPECT_TRUE(InRecentFiles(path));
}

TEST_F(WithDocument, ClosingAModifiedProjectAsksToSaveAndCancelKeepsTheWindow) {
    doc->SetModifiedFlag(true);
    {
        ui::MessageCapture capture(wxCANCEL);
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
    frame = nullptr;
}

TEST_F(WithDocument, DroppedProjectOpensAndJoinsTheRecentFiles) {
    const testing_support::TempDir dir;
    const wxString path = wxString::FromUTF8(dir.Write("mój ogród.vdl", "x").string());
    wxString read;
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
    EXPECT_TRUE(first->GetItemLabel().EndsWith(wxString::FromUTF8("mój ogród.vdl")));
}

TEST_F(WithDocument, ProjectThatCannotBeReadLeavesTheProjectAsItWas) {
    wxGetApp().SetProjectReader([](CVerdelDoc&, const wxString&) { return false; });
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
    frame->PostNewForHardwareSwitch([&] { ++takenBack; });
    Pump(50);
    EXPECT_EQ(takenBack, 1);
    EXPECT_TRUE(doc->IsModified());

    // A later New of the user's own, cancelled as well, changes nothing.
    Command(ids::ID_FILE_NEW);
    EXPECT_EQ(takenBack, 1);
    EXPECT_EQ(capture.Calls().size(), 2u);

    // A switch whose New went ahead is not taken back by a later cancelled New.
    capture.SetAnswer(wxNO);
    frame->PostNewForHardwareSwitch([&] { ++takenBack; });
    Pump(50);
    EXPECT_FALSE(doc->IsModified());
    doc->SetModifiedFlag(true);
    capture.SetAnswer(wxCANCEL);
    Command(ids::ID_FILE_NEW);
    EXPECT_EQ(takenBack, 1);
}

TEST_F(WithDocument, HandOverWaitsWhileADialogIsOpen) {
    wxGetApp().SetImportFile(wxString());
    // A paint of the plan takes a handed-over import file away once the library has had it:
    // hidden, the plan leaves it for this test to see.
    frame->GetPlanView()->Hide();
    testing_support::TempDir dir;
    const wxString model = wxString::FromUTF8(dir.Write("a.wrl", "#VRML V2.0 utf8\n").string());
    {
        ui::ModalScope dialog;
        ASSERT_TRUE(instance::SendHandOver(CVerdelApp::kInstanceName, model, 200));
        Pump(300);
        EXPECT_TRUE(wxGetApp().GetImportFile().empty());
    }
    Pump(300);
    EXPECT_EQ(wxGetApp().GetImportFile(), model);
    frame->GetPlanView()->Show();
}

// A hand-over naming a file that is not there, or anything that is no message of ours,
// leaves the project and the pending import as they are: no New, no import.
TEST_F(WithDocument, HandOverOfNothingThereIsDropped) {
    wxGetApp().SetImportFile(wxString());
    frame->GetPlanView()->Hide();
    doc->SetModifiedFlag(true);
    ui::MessageCapture capture(wxCANCEL);
    ASSERT_TRUE(instance::SendHandOver(CVerdelApp::kInstanceName, "/nie/ma/takiego.wrl", 200));
    for (const std::string& bytes : {std::string(), std::string("\x01\x02garbage", 9), std::string("/tmp")}) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, instance::SocketPath(CVerdelApp::kInstanceName).c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        if (!bytes.empty()) ::send(fd, bytes.data(), bytes.size(), 0);
        ::close(fd);
    }
    Pump(500);
    EXPECT_TRUE(wxGetApp().GetImportFile().empty());
    EXPECT_TRUE(capture.Calls().empty()) << "a New would have asked to save";
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false);
    frame->GetPlanView()->Show();
}

// Starts the real program as a second instance: its exit status, -1 when it did not end by
// itself or ended by a signal.
int RunSecondStart(const std::vector<std::string>& args) {
    const std::string program = std::string(HORTIVO_BINARY_DIR) + "/hortivo";
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    for (int i = 0; i < 1000; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// The top-level windows of the X server, bottom to top, as their titles name them. Without a
// window manager each frame is one of them.
class XScreen {
public:
    XScreen() : m_display(XOpenDisplay(nullptr)) {}
    ~XScreen() {
        if (m_display) XCloseDisplay(m_display);
    }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool Ok() const { return m_display != nullptr; }
    // The place in the stacking order of the window whose title contains `title`; -1 if none.
    int StackPlace(const std::string& title, Window* window = nullptr) const {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) return -1;
        int place = -1;
        for (unsigned i = 0; i < count; ++i) {
            char* name = nullptr;
            if (XFetchName(m_display, children[i], &name) && name) {
                if (std::string(name).find(title) != std::string::npos) {
                    place = static_cast<int>(i);
                    if (window) *window = children[i];
                }
                XFree(name);
            }
        }
        if (children) XFree(children);
        return place;
    }
    // What a window manager does to iconify a window.
    void Unmap(Window window) {
        XUnmapWindow(m_display, window);
        XFlush(m_display);
    }
    bool IsMapped(Window window) const {
        XWindowAttributes attributes;
        return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
    }

private:
    Display* m_display;
};

TEST_F(WithDocument, SecondStartHandsOverAndEnds) {
    // The program's window iconified, and another window over it.
    XScreen screen;
    ASSERT_TRUE(screen.Ok());
    const std::string title = "- Hortivo - wersja 3.0";
    auto* cover = new wxFrame(nullptr, wxID_ANY, "przykrywa", frame->GetPosition(), frame->GetSize());
    cover->Show();
    Pump(100);
    Window window = 0;
    ASSERT_GE(screen.StackPlace(title, &window), 0);
    ASSERT_LT(screen.StackPlace(title), screen.StackPlace("przykrywa"));
    screen.Unmap(window);
    for (int i = 0; i < 100 && !frame->IsIconized(); ++i) Pump(10);
    ASSERT_TRUE(frame->IsIconized());

    wxString opened;
    frame->GetPlanView()->SetObjectLibrary([&](bool imported, const wxString& name) {
        if (imported) opened = name;
    });
    testing_support::TempDir dir;
    const std::string model = dir.Write("dom.wrl", "#VRML V2.0 utf8\n").string();
    // Handed over, the second start ends with success.
    ASSERT_EQ(RunSecondStart({"-import:" + model}), 0);
    Pump(400);
    // The open project takes the import into the object library, its window restored and
    // raised over the other.
    EXPECT_EQ(opened, wxString::FromUTF8(model));
    EXPECT_FALSE(frame->IsIconized());
    EXPECT_TRUE(screen.IsMapped(window));
    EXPECT_GT(screen.StackPlace(title), screen.StackPlace("przykrywa"));
    cover->Destroy();

    // The empty hand-over starts a new project, with its save prompt.
    doc->SetModifiedFlag(true);
    ui::MessageCapture capture(wxNO);
    ASSERT_EQ(RunSecondStart({}), 0);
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
    std::string arg = file;
    char* args[] = {program, arg.data(), nullptr};
    wxTheApp->argc = 2;
    wxTheApp->argv.Init(2, args);
    const bool ok = wxTheApp->CallOnInit();
    char* none[] = {program, nullptr};
    wxTheApp->argc = 1;
    wxTheApp->argv.Init(1, none);
    return ok;
}

TEST(CommandLine, ProjectOpensOrAFailedOneGivesWayToANewProject) {
    const testing_support::TempDir dir;
    const std::string good = dir.Write("dzialka.vdl", "x").string();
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
    wxTheApp->ProcessIdle();

    doc->SetPathName(wxString());
    ui::MessageCapture capture;
    ASSERT_TRUE(StartWithFile((dir / "zly.vdl").string()));
    EXPECT_TRUE(capture.Saw(wxString::FromUTF8("Niewłaściwa wersja pliku.")));
    EXPECT_EQ(doc->GetTitle(), wxString::FromUTF8("Ogród1"));
    EXPECT_TRUE(doc->GetPathName().empty());
    EXPECT_TRUE(wxGetApp().GetCommandLineFile().empty());
    EXPECT_TRUE(wxGetApp().GetMainFrame()->IsShown());
    wxGetApp().UseProjectFiles();
    wxGetApp().GetMainFrame()->Close(true);
    wxTheApp->ProcessIdle();
}

}  // namespace
