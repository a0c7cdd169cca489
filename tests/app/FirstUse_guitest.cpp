// What a new user meets first, in the running program: the real main frame, its commands and
// dialogs, an opened project, the 3D window and its panel.
#include "app/CMainFrame.h"
#include "app/CRulerView.h"
#include "app/CVerdelApp.h"
#include "controls/CFlatIconButton.h"
#include "controls/CPathsDlg.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "planview/CPlotSizeDlg.h"
#include "planview/CVerdelView.h"
#include "platform/registry/IniFile.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DControlPanel.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/C3DHostWindow.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "view3d/CHouseProgramNoticeDlg.h"
#include "view3d/CTerrainTextureDlg.h"
#include "../support/FrameCommands.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using testing_support::Pump;
using testing_support::PumpUntil;


// Returns the bytes of a sample project, so tests can write their own copy into a temporary folder
// and leave the sample untouched.
std::string Fixture(const char* name) {
    return testing_support::ReadAll(fs::path(HORTIVO_TEST_DATA) / "document" / name);
}

// The picture a GL device last drew, as mean brightness and per-pixel access.
struct Frame3D {
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    // The pixel count must match the size, because the other methods index px by row and column
    // without checking.
    bool Ok() const { return w > 0 && px.size() == size_t(w) * size_t(h); }
    // The mean of red + green + blue per pixel, so it runs from 0 to 765 and not to 255: a white
    // area gives 765. Rows y0 up to but not including y1 are counted, and an empty range gives 0.
    int Brightness(int y0, int y1) const {
        long sum = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x, ++n) {
                const std::uint32_t c = px[size_t(y) * size_t(w) + size_t(x)];
                sum += ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
            }
        return n ? int(sum / n) : 0;
    }
    // The share, in percent, of pixels between rows y0 and y1 whose green stands out.
    int GreenShare(int y0, int y1) const {
        long green = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x, ++n) {
                const std::uint32_t c = px[size_t(y) * size_t(w) + size_t(x)];
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                // Green must lead both other channels by more than 16: (100, 120, 100) counts,
                // (100, 110, 100) does not. This keeps near-grey pixels out.
                green += g > r + 16 && g > b + 16;
            }
        return n ? int(green * 100 / n) : 0;
    }
    // Counts unequal pixels in rows y0 to y1 - 1. Both frames must have the same size, since other
    // is read with this frame's width.
    int Differences(const Frame3D& other, int y0, int y1) const {
        int n = 0;
        for (size_t i = size_t(y0) * size_t(w); i < size_t(y1) * size_t(w); ++i) n += px[i] != other.px[i];
        return n;
    }
};

// Runs the whole application in the test process: Start brings up the main window and waits for
// its 3D scene, and the helpers then send commands and clicks or read back pictures. Tests that
// change the start-up conditions close the window and call Start again.
class FirstUse : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        // With the flag cleared, closing has no changes to ask about. The frame comes from the
        // application and not from the member, because a test may have closed it already.
        if (doc) doc->SetModifiedFlag(false);
        if (CMainFrame* f = wxGetApp().GetMainFrame()) f->Close(true);
        Pump(50);
    }
    void Start() {
        ASSERT_TRUE(wxTheApp->CallOnInit());
        frame = wxGetApp().GetMainFrame();
        doc = wxGetApp().GetDocument();
        ASSERT_TRUE(frame && doc);
        frame->SetSize(0, 0, 1280, 900);
        view = frame->GetPlanView();
        // The 3D window appears in the course of set-up, so it is looked up afresh at each poll
        // and tested before use. Without this wait a test could meet a half-built scene.
        ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && Window3D() && Window3D()->IsRunning(); }));
        Pump(50);
    }
    void Command(int id) { testing_support::SendCommand(*frame, id); }
    wxMenuBar* UpdatedMenus() { return testing_support::UpdatedMenus(*frame); }
    // These look the windows up at every call instead of keeping pointers, so a test that starts
    // or opens another project still reaches the current ones.
    C3DHostDlg& Host() const { return view->Get3DProjectWindows().Host(); }
    C3DWindow* Window3D() const { return Host().Get3DWindow(); }
    C3DControlPanel* Panel() const { return view->Get3DProjectWindows().Panel(); }
    Frame3D Draw3D() {
        C3DWindow* window = Window3D();
        // A missing window or a failed render gives an empty frame, for which Ok is false.
        if (!window || window->Render(0.0f) != D3DRM_OK) return {};
        const rm::DevicePtr& device = window->Manager().GetDevice();
        Frame3D f{device->ReadPixels(), device->GetWidth(), device->GetHeight()};
        // A size that does not fit the pixels is zeroed, so the loops over the frame run over
        // nothing instead of reading past the end.
        if (!f.Ok()) f.w = f.h = 0;
        return f;
    }
    // Sends the button event straight to the control's handler, without pointer or focus. The
    // handler has finished on return, including a modal dialog it opened.
    void Click(wxWindow* control) {
        wxCommandEvent event(wxEVT_BUTTON, control->GetId());
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }
    // Opens `path` as the user does through File > Open's reader and waits for its 3D scene.
    void Open(const wxString& path) {
        ASSERT_TRUE(wxGetApp().OpenDocumentFile(path));
        // Opening returns before the scene is complete: both the view's set-up and the document's
        // pending objects have to be finished.
        ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && !doc->m_bObjectsPending; }));
        Pump(100);
    }

    CMainFrame* frame = nullptr;
    CVerdelDoc* doc = nullptr;
    CVerdelView* view = nullptr;
    testing_support::TempDir dir;
};

// --- the plot-size dialog ------------------------------------------------------------------

TEST_F(FirstUse, PlotSizeIsTypedFreelyAndCheckedOnlyWhenConfirmed) {
    CPlotSizeDlg dialog(frame);
    dialog.SetPlotSize(50, 50);
    dialog.TransferDataToWindow();
    dialog.Show();
    Pump(200);
    wxTextCtrl* width = dialog.WidthEdit();
    EXPECT_EQ(width->GetValue(), "50");

    // Real keys into the emptied field: the first digit is below the minimum and still taken.
    wxUIActionSimulator sim;
    // Simulated keys go to whatever holds the keyboard, so the pointer and the focus are both
    // brought to the field first.
    sim.MouseMove(width->GetScreenRect().GetPosition() + wxPoint(8, 6));
    Pump(100);
    width->SetFocus();
    // Selecting the old 50 makes the typed digits replace it instead of joining it.
    width->SelectAll();
    Pump(50);
    sim.Text("15");
    Pump(200);
    EXPECT_EQ(width->GetValue(), "15");

    struct Case {
        const char* width;
        const char* length;
        bool accepted;
    };
    // The limits 10 and 1000 themselves are accepted, and a decimal comma is read. Empty text, 5,
    // 1000.5 and the trailing letter in 12x are refused.
    const Case cases[] = {{"15", "20,5", true}, {"", "50", false}, {"5", "50", false}, {"1000", "10", true},
                          {"1000.5", "10", false}, {"12x", "50", false}};
    for (const Case& c : cases) {
        // ChangeValue sets the text without sending a change event, so only the confirmation below
        // can raise a message.
        width->ChangeValue(c.width);
        dialog.LengthEdit()->ChangeValue(c.length);
        // A new capture for each case, so the count covers that case's messages alone.
        ui::MessageCapture messages;
        EXPECT_EQ(dialog.TransferDataFromWindow(), c.accepted) << c.width << " x " << c.length;
        if (c.accepted) {
            EXPECT_TRUE(messages.Calls().empty());
        } else {
            ASSERT_EQ(messages.Calls().size(), 1u) << c.width;
            EXPECT_EQ(messages.Calls()[0].text, wxString::FromUTF8("Wprowadź liczbę z zakresu od 10 do 1000."));
        }
    }
    // The last case left a width that cannot be read, so valid texts are entered again before the
    // numbers are checked. 20.5 has an exact float value, so plain equality works.
    width->ChangeValue("15");
    dialog.LengthEdit()->ChangeValue("20,5");
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.GetPlotWidth(), 15.0f);
    EXPECT_EQ(dialog.GetPlotLength(), 20.5f);
    dialog.Hide();
}

TEST_F(FirstUse, LoadProjectButtonOfTheNewProjectShowsTheOpenDialog) {
    // The expectations are met in order: the plot-size dialog ends with the Cancel id, which here
    // leads on to the file dialog, and that is cancelled too. A missing dialog or one of another
    // type fails the test.
    wxTEST_DIALOG(
        {
            Command(ids::ID_FILE_NEW);
            Pump(300);
            PumpUntil([&] { return !view->IsSetupPending(); });
            Pump(300);
        },
        wxExpectDismissableModal<CPlotSizeDlg>(wxID_CANCEL), wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    EXPECT_EQ(doc->m_fPlotWidth, 50.0f);
}

// --- an opened project ---------------------------------------------------------------------

TEST_F(FirstUse, AnOpenedProjectShowsItsWholePlanAtOnce) {
    // A project of the program's own making, with a label in it.
    doc->AddLabel("Altana", 0.0f, 0.0f);
    const wxString path = wxString::FromUTF8((dir / "ogrod.vdl").string());
    ASSERT_TRUE(wxGetApp().DoSave(path));
    // A new project replaces the saved one, so the plan examined below must come from the file.
    Command(ids::ID_FILE_NEW);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && Window3D(); }));

    Open(path);
    // Forces the outstanding repaint, so the composed bitmap shows the opened project.
    view->Update();
    Pump(100);
    const wxImage plan = view->GetComposedPlan().ConvertToImage();
    ASSERT_TRUE(plan.IsOk());
    // The plot's border and metre lines are on the plan, at the show-all zoom, untouched by
    // any command.
    EXPECT_EQ(doc->m_fZoom, view->GetGeometry().showAllZoom);
    // The plot's origin in window pixels. Its left edge rises from here, since client y grows
    // downwards, and takes m_nPlotLengthPx rows.
    const wxPoint corner = view->MetresToClient(0.0f, 0.0f);
    int grey = 0;
    // Five pixels are left out at each end to keep clear of the corners.
    for (int y = corner.y - doc->m_nPlotLengthPx + 5; y < corner.y - 5; ++y) {
        const int x = corner.x;
        // The bounds are tested before GetRed, as part of the edge may lie outside the image. A
        // red value under 230 counts as drawn on the light ground.
        if (x >= 0 && x < plan.GetWidth() && y >= 0 && y < plan.GetHeight() && plan.GetRed(x, y) < 230) ++grey;
    }
    EXPECT_GT(grey, doc->m_nPlotLengthPx / 2) << "the plot's left edge is drawn";
}

TEST_F(FirstUse, OlderProjectsStartFromTheDefaultsNotFromTheProjectBefore) {
    ui::MessageCapture messages;  // the fixture's pictures are not in the sample data
    // This project moves the settings away from their defaults. The ASSERTs confirm that, since
    // otherwise a value carried over to the next project would go unnoticed.
    Open(wxString::FromUTF8(dir.Write("nowy.vdl", Fixture("full_v3.vdl")).string()));
    ASSERT_FALSE(view->m_planAids.GetGuideLines().empty());
    ASSERT_FALSE(view->m_planAids.GetDimensionLines().empty());
    ASSERT_TRUE(g_pTerrainMesh && g_pTerrainMesh->m_bWinter);
    ASSERT_EQ(g_bDayMode, 0);

    for (const char* older : {"v2.vdl", "v1.vdl"}) {
        Open(wxString::FromUTF8(dir.Write(older, Fixture(older)).string()));
        EXPECT_TRUE(view->m_planAids.GetGuideLines().empty()) << older;
        EXPECT_TRUE(view->m_planAids.GetDimensionLines().empty()) << older;
        ASSERT_NE(g_pTerrainMesh, nullptr);
        EXPECT_FALSE(g_pTerrainMesh->m_bWinter) << older;
        EXPECT_EQ(g_pTerrainMesh->InnerName(), "trawa01.jpg") << older;
        EXPECT_EQ(g_bDayMode, kDefaultDayMode) << older;
        EXPECT_EQ(g_nLightLevel, kDefaultLightLevel) << older;
        EXPECT_TRUE(doc->m_strBackgroundFile.empty()) << older;
        // Loaded again after each older file, so v1 also follows a project with everything set.
        // The last round leaves it open for the month check below.
        Open(wxString::FromUTF8(dir.Write("nowy.vdl", Fixture("full_v3.vdl")).string()));
    }
    EXPECT_EQ(doc->m_nMonth, 5);
    Open(wxString::FromUTF8(dir.Write("v1.vdl", Fixture("v1.vdl")).string()));
    // The older file must bring the new-project month and not keep the 5 of the project before it.
    EXPECT_EQ(doc->m_nMonth, CVerdelDoc::kNewProjectMonth);
}

// --- the display settings and the plants from every side ------------------------------------

TEST_F(FirstUse, DisplaySettingsAreReadAtSetUpAndFacesShowFromBothSides) {
    using registry::keys::kDisplaySection;
    // With the stored values gone, set-up has to fall back on its defaults.
    for (const char* name : {"EnableHardware", "TwoSidedFaces", "LinearFiltering", "SortedTransparency"})
        registry::DeleteValue(registry::Hive::CurrentUser, kDisplaySection, name);
    // Set to the opposite of the expected default, so true can only come from the set-up that New
    // starts.
    g_bTwoSidedFaces = false;
    Command(ids::ID_FILE_NEW);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && Window3D() && Window3D()->IsRunning(); }));
    EXPECT_TRUE(g_bTwoSidedFaces);
    // This global does not mirror the stored value: a stored 1 gives 3 here, and a stored 0 gives
    // 1 further down.
    EXPECT_EQ(g_bSortedTransparency, 3);
    // 666 is returned only if the value is absent, so a match proves that set-up wrote the default
    // into the profile.
    EXPECT_EQ(registry::GetProfileInt(kDisplaySection, "TwoSidedFaces", 666), 1);
    EXPECT_EQ(registry::GetProfileInt(kDisplaySection, "SortedTransparency", 666), 1);
    EXPECT_EQ(Window3D()->Manager().GetDevice()->GetCullMode(), rm::CullMode::None);

    // Switched off in the profile, the next project culls the back faces again.
    registry::WriteProfileInt(kDisplaySection, "TwoSidedFaces", 0);
    registry::WriteProfileInt(kDisplaySection, "SortedTransparency", 0);
    Command(ids::ID_FILE_NEW);
    ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && Window3D() && Window3D()->IsRunning(); }));
    EXPECT_FALSE(g_bTwoSidedFaces);
    EXPECT_EQ(g_bSortedTransparency, 1);
    EXPECT_NE(Window3D()->Manager().GetDevice()->GetCullMode(), rm::CullMode::None);
    // Switches both settings on again, because the profile outlives this test's window.
    registry::WriteProfileInt(kDisplaySection, "TwoSidedFaces", 1);
    registry::WriteProfileInt(kDisplaySection, "SortedTransparency", 1);
}

// --- dialogs reached from the menus ---------------------------------------------------------

TEST_F(FirstUse, PathsDialogOpensFromTheOptionsMenu) {
    EXPECT_TRUE(UpdatedMenus()->IsEnabled(ids::ID_OPTIONS_PATHS));
    wxTEST_DIALOG(Command(ids::ID_OPTIONS_PATHS), wxExpectDismissableModal<CPathsDlg>(wxID_CANCEL));
}

// --- undo ------------------------------------------------------------------------------------

TEST_F(FirstUse, UndoFollowsTheStackAndCtrlZUndoesAGroundTextureChange) {
    EXPECT_FALSE(UpdatedMenus()->IsEnabled(ids::ID_EDIT_UNDO));
    ASSERT_NE(Panel(), nullptr);
    // Confirming the dialog with OK records one undo step, which the key press below then takes
    // back.
    wxTEST_DIALOG(Click(Panel()->FlatButton(C3DControlPanel::kGroundTextures)),
                  wxExpectDismissableModal<CTerrainTextureDlg>(wxID_OK));
    ASSERT_EQ(doc->m_undo.GetCount(), 1);
    EXPECT_TRUE(UpdatedMenus()->IsEnabled(ids::ID_EDIT_UNDO));

    // The real key, with the pointer (and so the keyboard) over the plan.
    wxUIActionSimulator sim;
    sim.MouseMove(view->GetScreenRect().GetPosition() + wxPoint(200, 200));
    Pump(150);
    view->SetFocus();
    Pump(50);
    // The key travels through the display system like a user's, so its effect is polled for and
    // not checked at once.
    sim.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return doc->m_undo.IsEmpty(); }, 2000));
    EXPECT_FALSE(UpdatedMenus()->IsEnabled(ids::ID_EDIT_UNDO));
}

// --- Polish texts ----------------------------------------------------------------------------

TEST_F(FirstUse, StockTextsArePolishAndNumbersStayInTheCLocale) {
    EXPECT_EQ(wxGetStockLabel(wxID_YES, wxSTOCK_NOFLAGS), "Tak");
    EXPECT_EQ(wxGetStockLabel(wxID_NO, wxSTOCK_NOFLAGS), "Nie");
    // Translation is shown by the text differing from its English source, which leaves the exact
    // wording to the toolkit's own catalogue.
    EXPECT_NE(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Cancel");
    EXPECT_NE(wxGetTranslation("Please choose an existing file."), "Please choose an existing file.");
    // GTK's own file chooser and buttons.
    EXPECT_STRNE(dgettext("gtk30", "_Cancel"), "_Cancel");
    EXPECT_STRNE(dgettext("gtk30", "_Open"), "_Open");
    // Polish numbers use a decimal comma. Only the messages may follow the language: with
    // LC_NUMERIC switched as well, 1.5 would print as 1,50 and formatted numbers would change.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(wxString::Format("%.2f", 1.5), "1.50");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// --- status panes and rulers -----------------------------------------------------------------

TEST_F(FirstUse, StatusPanesHoldTheirLongestTextsAndRulerNumbersHaveTheirHeight) {
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_EQ(bar->GetFieldsCount(), 3);
    for (const auto& [pane, widest] : {std::pair{1, "1000.00m , 1000.00m"}, std::pair{2, "1000000.00m²"}}) {
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(pane, field));
        // The pane must be wider than its longest text in the bar's own font, or the end would be
        // cut off.
        EXPECT_GT(field.width, bar->GetTextExtent(wxString::FromUTF8(widest)).x) << pane;
    }

    for (int which : {0, 1}) {
        CRulerView* ruler = frame->GetRuler(which);
        wxBitmap bitmap(64, 64);
        // Start values beyond both ends of the bitmap. If no ink is found, the height works out as
        // -1 - 64 + 1 = -64 and the lower limit fails.
        int inkTop = 64, inkBottom = -1;
        {
            // The context goes out of scope before the bitmap is converted, which releases it for
            // reading.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(ruler->GetRulerFont(dc));
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText("8", 10, 10);
        }
        const wxImage digit = bitmap.ConvertToImage();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (digit.GetRed(x, y) < 128) {
                    // Pixels darker than 128 widen the range of inked rows; the paler smoothed
                    // edges do not count.
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
        // A digit stands about two thirds of the character height: readable, not five pixels.
        const int height = which == 1 ? CRulerView::kHorizontalHeight : CRulerView::kVerticalHeight;
        // Integer limits on the inked rows: a character height of 20 would allow 12 to 20 of them.
        EXPECT_GE(inkBottom - inkTop + 1, height * 6 / 10) << which;
        EXPECT_LE(inkBottom - inkTop + 1, height) << which;
    }
}

// --- help and the programs it starts -----------------------------------------------------------

TEST_F(FirstUse, HelpAndTutorialSayWhatIsMissing) {
    struct Case {
        int command;
        const char* names;
    };
    for (const Case c : {Case{ids::ID_HELP, "pomoc.chm"}, Case{ids::ID_HELP_TUTORIAL, "VerdelAs.exe"}}) {
        // One capture per command, so each must produce exactly one message, naming both the file
        // and the folder where it was expected.
        ui::MessageCapture messages;
        Command(c.command);
        ASSERT_EQ(messages.Calls().size(), 1u) << c.names;
        EXPECT_TRUE(messages.Calls()[0].text.Contains(c.names)) << messages.Calls()[0].text;
        EXPECT_TRUE(messages.Calls()[0].text.Contains(g_strAppFolder)) << messages.Calls()[0].text;
    }
}

TEST_F(FirstUse, HouseProgramNoticeHasAButtonAndEscapeClosesIt) {
    CHouseProgramNoticeDlg notice(frame);
    // The cast gives null both when no child has the OK id and when that child is not a button.
    wxButton* ok = dynamic_cast<wxButton*>(notice.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    // Escape, as the dialog's key handling receives it, ends the modal loop.
    notice.CallAfter([&] {
        // Queued before ShowModal, which blocks, and so delivered once the modal loop is running.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&notice);
        notice.GetEventHandler()->ProcessEvent(escape);
    });
    // Escape ends this dialog with the OK id, not with Cancel.
    EXPECT_EQ(notice.ShowModal(), wxID_OK);
}

// --- a moved settings folder -----------------------------------------------------------------

TEST_F(FirstUse, AMovedSettingsFolderWithoutTheMachineFileReadsTheOneBesideTheProgram) {
    // The fixture has already started the program with the usual folders, so that window goes
    // first and Start can read the changed ones.
    frame->Close(true);
    Pump(50);
    const wxString dataFolder = g_strAppFolder;
    const char* saved = std::getenv("HORTIVO_CONFIG_DIR");
    // Copied into a string, because the setenv call below may invalidate the pointer that getenv
    // returned.
    const std::string config = saved ? saved : "";
    const testing_support::TempDir moved, beside;
    // The machine file exists only beside the program; the moved settings folder stays empty,
    // which forces the fallback.
    fs::copy_file(fs::path(config) / registry::kMachineFileName, beside / registry::kMachineFileName);
    registry::SetExecutableFolder(beside.Path());
    ::setenv("HORTIVO_CONFIG_DIR", moved.Path().c_str(), 1);
    Start();
    EXPECT_EQ(g_strAppFolder, dataFolder);
    // The two hives part here: machine settings are read from beside the program, while the user's
    // profile belongs to the moved folder.
    EXPECT_EQ(registry::FileToRead(registry::Hive::LocalMachine), beside / registry::kMachineFileName);
    EXPECT_EQ(registry::HiveFile(registry::Hive::CurrentUser).parent_path(), moved.Path()) << "the profile moved";

    // A data folder that is not there is named, with the settings file that named it.
    const wxString message = MissingDataMessage(g_strAppFolder + "/defTer.jpg");
    EXPECT_TRUE(message.Contains(g_strAppFolder));
    EXPECT_TRUE(message.Contains(wxString::FromUTF8((beside / registry::kMachineFileName).string())));
    EXPECT_TRUE(message.Contains("app path"));

    frame->Close(true);
    Pump(50);
    // Start set this pointer to a window that is now closed. TearDown asks the application for its
    // frame and so does not depend on it.
    frame = nullptr;
    ::setenv("HORTIVO_CONFIG_DIR", config.c_str(), 1);
    // Both temporary folders vanish at the end of the test, so neither the variable nor the
    // program folder may go on pointing at them.
    registry::SetExecutableFolder({});
}

// --- the 3D window ---------------------------------------------------------------------------

TEST_F(FirstUse, A3DWindowClosedByItsCloseBoxComesBackThroughTheViewMenu) {
    ASSERT_TRUE(Host().IsVisible());
    EXPECT_TRUE(UpdatedMenus()->IsChecked(ids::ID_VIEW_3D_WINDOW));
    Host().GetWindow()->Close();  // as the window manager's close button asks
    Pump(100);
    EXPECT_FALSE(Host().IsVisible());
    // Closing only unticks the item. It has to stay enabled, as it is the way back to the window.
    wxMenuBar* mb = UpdatedMenus();
    EXPECT_TRUE(mb->IsEnabled(ids::ID_VIEW_3D_WINDOW));
    EXPECT_FALSE(mb->IsChecked(ids::ID_VIEW_3D_WINDOW));
    Command(ids::ID_VIEW_3D_WINDOW);
    Pump(100);
    EXPECT_TRUE(Host().IsVisible());
    EXPECT_TRUE(Window3D() && Window3D()->IsRunning());
    EXPECT_TRUE(UpdatedMenus()->IsChecked(ids::ID_VIEW_3D_WINDOW));

    // In full screen the item is greyed. The second toggle returns to the normal layout before the
    // window is closed.
    frame->ToggleFullScreen3D();
    EXPECT_FALSE(UpdatedMenus()->IsEnabled(ids::ID_VIEW_3D_WINDOW));
    frame->ToggleFullScreen3D();
}

// --- where the file dialogs start --------------------------------------------------------------

class StartsIn : public wxExpectModalBase<wxFileDialog, StartsIn> {
public:
    explicit StartsIn(wxString folder) : m_folder(std::move(folder)) {}

protected:
    // Called in place of showing the dialog, so the folder is checked without anything appearing,
    // and the returned Cancel ends the command with no file touched.
    int OnInvoked(wxFileDialog* dialog) const override {
        EXPECT_EQ(dialog->GetDirectory(), m_folder);
        return wxID_CANCEL;
    }

private:
    wxString m_folder;
};

TEST_F(FirstUse, FileDialogsStartInTheProjectsFolderElseTheDocumentsFolder) {
    const wxString documents = wxString::FromUTF8(std::getenv("HORTIVO_DOCUMENTS_DIR"));
    // If both were the same folder, a dialog starting in the working directory would pass
    // unnoticed.
    ASSERT_NE(documents, wxGetCwd());
    wxTEST_DIALOG(Command(ids::ID_FILE_OPEN), StartsIn(documents));
    wxTEST_DIALOG(Command(ids::ID_FILE_SAVE_AS), StartsIn(documents));

    const fs::path folder = dir / "projekty";
    fs::create_directories(folder);
    // Saving gives the document a path, and both dialogs have to follow that path's folder from
    // then on.
    ASSERT_TRUE(wxGetApp().DoSave(wxString::FromUTF8((folder / "dzialka.vdl").string())));
    wxTEST_DIALOG(Command(ids::ID_FILE_OPEN), StartsIn(wxString::FromUTF8(folder.string())));
    wxTEST_DIALOG(Command(ids::ID_FILE_SAVE_AS), StartsIn(wxString::FromUTF8(folder.string())));
}

// --- idle work -------------------------------------------------------------------------------

TEST_F(FirstUse, TheDriftingSkyRunsOnAFrameTimerAndStillnessAsksForNothing) {
    // Sends one idle event and reports whether a handler asked for another. A yes while nothing
    // changes would keep the processor busy without end.
    auto idleAsksForMore = [] {
        wxIdleEvent idle;
        wxTheApp->ProcessEvent(idle);
        return idle.MoreRequested();
    };
    Pump(100);
    EXPECT_FALSE(view->IsFrameTimerRunning());
    EXPECT_FALSE(idleAsksForMore());

    // The button is a toggle: this click starts the drift, and the same click at the end stops it
    // together with the timer.
    Click(Panel()->FlatButton(C3DControlPanel::kSkyDrift));
    ASSERT_TRUE(Host().IsSkyMoving());
    Pump(100);
    EXPECT_TRUE(view->IsFrameTimerRunning());
    EXPECT_FALSE(idleAsksForMore()) << "the timer, not endless idle time, brings the next frame";
    const Frame3D first = Draw3D();
    Pump(300);
    const Frame3D later = Draw3D();
    ASSERT_TRUE(first.Ok() && later.Ok());
    // Only the top third is compared, so that the difference comes from the sky and not from the
    // ground.
    EXPECT_GT(later.Differences(first, 0, first.h / 3), 0) << "the clouds moved";

    Click(Panel()->FlatButton(C3DControlPanel::kSkyDrift));
    Pump(100);
    EXPECT_FALSE(view->IsFrameTimerRunning());
}

// --- the 3D panel's wireframe and night ------------------------------------------------------------

TEST_F(FirstUse, WireframeChangesThePictureAndNightDarkensTheSky) {
    // What the screen shows of the 3D window, not only what the device drew.
    const auto screen = [&](const char* name) {
        // Gives the window time to paint, as the picture is taken from the screen and would
        // otherwise show the previous state.
        Pump(300);
        const wxRect r = Window3D()->GetScreenRect();
        const fs::path file = dir / name;
        EXPECT_TRUE(testing_support::SaveScreenPicture(file, r.x, r.y, r.width, r.height));
        return wxImage(wxString::FromUTF8(file.string()));
    };
    // Counts pixels in the lower half whose red or green differs; blue is not compared. Both
    // pictures must have the same size.
    const auto changed = [](const wxImage& a, const wxImage& b) {
        int n = 0;
        for (int y = a.GetHeight() / 2; y < a.GetHeight(); ++y)
            for (int x = 0; x < a.GetWidth(); ++x) n += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y);
        return n;
    };
    const wxImage shownTextured = screen("textured.png");
    const Frame3D textured = Draw3D();
    ASSERT_TRUE(textured.Ok());
    const int h = textured.h;
    Click(Panel()->FlatButton(C3DControlPanel::kTerrainDisplay));
    ASSERT_FALSE(g_bTexturedTerrain);
    const wxImage shownWire = screen("wire.png");
    ASSERT_TRUE(shownTextured.IsOk() && shownWire.IsOk());
    // An eighth of the whole picture is a quarter of the lower half that was compared.
    EXPECT_GT(changed(shownTextured, shownWire), shownTextured.GetWidth() * shownTextured.GetHeight() / 8);
    const Frame3D wire = Draw3D();
    EXPECT_GT(wire.Differences(textured, h / 2, h), textured.w * h / 8) << "the ground is lines now";
    // The bottom quarter shows the ground: more than 80 percent green as grass, less than 30 as
    // wireframe.
    EXPECT_GT(textured.GreenShare(h * 3 / 4, h), 80) << "grass";
    EXPECT_LT(wire.GreenShare(h * 3 / 4, h), 30) << "lines over the bare ground, not grass";
    Click(Panel()->FlatButton(C3DControlPanel::kTerrainDisplay));
    // Textured again, the ground may differ from the first picture in under one percent of the
    // lower half: at 640 x 400 that is fewer than 1280 of 128000 pixels.
    EXPECT_LT(Draw3D().Differences(textured, h / 2, h), textured.w * h / 200);

    Click(Panel()->FlatButton(C3DControlPanel::kDayNight));  // night at the slider's 40
    ASSERT_TRUE(g_bDayNightOn);
    const Frame3D night = Draw3D();
    // The top quarter has to lose over a quarter of its brightness: a daytime mean of 400 requires
    // less than 300 at night.
    EXPECT_LT(night.Brightness(0, h / 4), textured.Brightness(0, h / 4) * 3 / 4) << "the sky darkens";
    Click(Panel()->FlatButton(C3DControlPanel::kDayNight));
    // Back to daylight (the clouds drift a step with every frame drawn).
    EXPECT_GT(Draw3D().Brightness(0, h / 4), textured.Brightness(0, h / 4) * 9 / 10);
}

}  // namespace
