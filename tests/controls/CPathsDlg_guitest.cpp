/*
 * Runs the paths dialog without a user. SetFolders fills the global folders, then wxTEST_DIALOG
 * opens the dialog and hands it to an expectation class, which checks and edits the controls and
 * returns the button to simulate. The tests afterwards compare the globals with what was written,
 * either to a fake profile held in memory or to the registry profile.
 */
#include "controls/CPathsDlg.h"

#include "app/CVerdelApp.h"
#include "platform/registry/Registry.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace {


// Stands in for the stored settings. An empty showOutro means that nothing is stored, and written
// stays empty until the dialog writes, which lets a test tell "not written" from "written with
// empty values".
class FakeProfile : public IPathsProfile {
public:
    std::optional<int> showOutro;
    std::optional<PathsValues> written;
    std::optional<int> ReadShowOutro() override { return showOutro; }
    bool Write(const PathsValues& values) override {
        written = values;
        return true;
    }
};

wxString Text(wxWindow* dialog, int id) { return wxStaticCast(dialog->FindWindow(id), wxTextCtrl)->GetValue(); }

// The folders are globals that a confirmed dialog changes, so each test sets them again first.
void SetFolders() {
    // Naming the program's application object links it in, so the toolkit starts with it.
    ASSERT_EQ(wxTheApp, &wxGetApp());
    g_strAppFolder = "/opt/hortivo";
    g_strPreviewsFolder = "/opt/hortivo/Obrazki";
    g_strTexturesFolder = "/opt/hortivo/Tekstury";
    g_strObjectsFolder = "/opt/hortivo/Obiekty";
    g_strImportFolder = "/home/u/import";
}

// Checks what the dialog shows, types a new objects folder and presses OK.
class EditObjectsFolder : public wxExpectModalBase<CPathsDlg, EditObjectsFolder> {

protected:
    // Called in place of the modal loop, with the dialog already created; the returned id becomes
    // the result of ShowModal.
    int OnInvoked(CPathsDlg* dialog) const override {
        EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("Scieżki"));
        EXPECT_EQ(Text(dialog, ids::IDC_PATH_APP), "/opt/hortivo");
        EXPECT_EQ(Text(dialog, ids::IDC_PATH_PREVIEWS), "/opt/hortivo/Obrazki");
        EXPECT_EQ(Text(dialog, ids::IDC_PATH_TEXTURES), "/opt/hortivo/Tekstury");
        EXPECT_EQ(Text(dialog, ids::IDC_PATH_IMPORT), "/home/u/import");
        auto* outro = wxStaticCast(dialog->FindWindow(ids::IDC_SHOW_OUTRO), wxCheckBox);
        // With no stored value the box is ticked, and it cannot be changed by the user.
        EXPECT_TRUE(outro->GetValue());
        EXPECT_FALSE(outro->IsEnabled());
        wxStaticCast(dialog->FindWindow(ids::IDC_PATH_OBJECTS), wxTextCtrl)->SetValue("/data/obj");
        return wxID_OK;
    }
};

TEST(PathsDialog, OpensWithTheFoldersAndWritesThem) {
    SetFolders();
    FakeProfile profile;  // no "ShowOutro": counts as 1
    // Starts as the opposite of the expected result, so a dialog that did not run would be
    // noticed.
    bool ok = false;
    wxTEST_DIALOG(ok = CPathsDlg::Run(nullptr, profile), EditObjectsFolder());
    EXPECT_TRUE(ok);
    // OK changes the global folder as well as the profile.
    EXPECT_EQ(g_strObjectsFolder, "/data/obj");
    ASSERT_TRUE(profile.written);
    EXPECT_EQ(profile.written->appPath, "/opt/hortivo");
    EXPECT_EQ(profile.written->objects, "/data/obj");
    EXPECT_EQ(profile.written->import, "/home/u/import");
    // The missing setting is written back as 1, the value it counted as.
    EXPECT_EQ(profile.written->showOutro, 1);
}

class EditObjectsFolderKeepingOutro : public wxExpectModalBase<CPathsDlg, EditObjectsFolderKeepingOutro> {
protected:
    int OnInvoked(CPathsDlg* dialog) const override {
        // The stored 0 must show as an unticked box.
        EXPECT_FALSE(wxStaticCast(dialog->FindWindow(ids::IDC_SHOW_OUTRO), wxCheckBox)->GetValue());
        wxStaticCast(dialog->FindWindow(ids::IDC_PATH_OBJECTS), wxTextCtrl)->SetValue("/data/obj");
        return wxID_OK;
    }
};

// Typed text is replaced by the stored value once another row's "..." browser closes.
class TypeThenBrowse : public wxExpectModalBase<CPathsDlg, TypeThenBrowse> {

protected:
    int OnInvoked(CPathsDlg* dialog) const override {
        wxStaticCast(dialog->FindWindow(ids::IDC_PATH_APP), wxTextCtrl)->SetValue("/typed");
        wxCommandEvent click(wxEVT_BUTTON, ids::IDC_BROWSE_PREVIEWS);
        // The event is handled before this call returns, and its handler opens the folder browser
        // as a nested modal dialog. That one is answered by the second expectation in the test.
        dialog->ProcessWindowEvent(click);
        EXPECT_EQ(Text(dialog, ids::IDC_PATH_APP), "/opt/hortivo");
        return wxID_CANCEL;
    }
};

TEST(PathsDialog, BrowsingShowsStoredValuesAgainAndCancelWritesNothing) {
    SetFolders();
    FakeProfile profile;
    profile.showOutro = 0;
    bool ok = true;
    // Expectations are used up in the order in which dialogs open: first the paths dialog, then
    // the browser opened from inside it. Both are cancelled.
    wxTEST_DIALOG(ok = CPathsDlg::Run(nullptr, profile), TypeThenBrowse(),
                  wxExpectDismissableModal<wxDialog>(wxID_CANCEL).Describe("folder browser"));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(profile.written);
    EXPECT_EQ(g_strAppFolder, "/opt/hortivo");
}

// Without a profile of its own the dialog writes the registry's per-user profile.
TEST(PathsDialog, WritesThePerUserProfile) {
    SetFolders();
    // Stored before the dialog runs, because the dialog reads it to set the box.
    registry::WriteProfileInt("Settings", "ShowOutro", 0);
    bool ok = false;
    wxTEST_DIALOG(ok = CPathsDlg::Run(nullptr), EditObjectsFolderKeepingOutro());
    EXPECT_TRUE(ok);
    EXPECT_EQ(registry::GetProfileString("path", "objects"), "/data/obj");
    EXPECT_EQ(registry::GetProfileString("path", "app path"), "/opt/hortivo");
    EXPECT_EQ(registry::GetProfileString("path", "previews"), "/opt/hortivo/Obrazki");
    EXPECT_EQ(registry::GetProfileString("path", "textures"), "/opt/hortivo/Tekstury");
    EXPECT_EQ(registry::GetProfileString("path", "import"), "/home/u/import");
    // The default 666 differs from the expected 0, so a missing entry cannot pass for a stored
    // one.
    EXPECT_EQ(registry::GetProfileInt("Settings", "ShowOutro", 666), 0);
}

}  // namespace
