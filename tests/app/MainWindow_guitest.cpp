/*
 * Runs the application's real start-up for each test and checks the resulting main frame from
 * outside: its menus and bars, pane geometry, command routing and keyboard handling. The fixture
 * starts the application, fetches the frame from it and lets pending events run before the test
 * body begins. Tests that measure panes first call Resize, because the expected positions are
 * derived from the client size. Tests that follow a command bind their own handlers on the plan
 * view and count what arrives there.
 */
#include "app/CMainFrame.h"
#include "app/CRulerSplitterWnd.h"
#include "app/CRulerView.h"
#include "app/CToolView.h"
#include "app/CVerdelApp.h"
#include "planview/CVerdelView.h"
#include "platform/registry/Registry.h"
#include "resources/CommandIds.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <thread>

namespace {

using testing_support::Pump;

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before CallOnInit, so that start-up begins with an empty list and not with what
        // an earlier run left behind.
        registry::WriteRecentFiles({}, 4);
        // CallOnInit runs the application's start-up without entering its main loop, which is why
        // the tests have to pump events themselves. A failed ASSERT here skips the test body, but
        // TearDown still runs, hence its null check on the frame.
        ASSERT_TRUE(wxTheApp->CallOnInit());
        frame = wxGetApp().GetMainFrame();
        ASSERT_NE(frame, nullptr);
        Pump(100);
    }
    void TearDown() override {
        // The true argument forces the close, so a close handler cannot veto it. wxWidgets deletes
        // top-level windows later, during idle processing, so the Pump that follows is needed
        // before the next test starts another frame.
        if (frame) frame->Close(true);
        Pump(50);
    }
    // Gives the frame a definite size, as a window manager would when maximising.
    void Resize(int w, int h) {
        frame->SetSize(0, 0, w, h);
        // Lets the size events arrive first, so that ApplyLayout works from the new client size.
        Pump(100);
        frame->ApplyLayout();
    }
    CMainFrame* frame = nullptr;
};

TEST_F(MainWindow, HasTheMenusToolbarAndStatusBarOfTheProgram) {
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("Ogród1 - Hortivo - wersja 3.0"));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->HasFlag(wxMAXIMIZE) || frame->IsMaximized());

    wxMenuBar* mb = frame->GetMenuBar();
    ASSERT_NE(mb, nullptr);
    const char* menus[] = {"&Plik", "&Edycja", "&Widok", "&Tryb", "&Opcje", "P&omoc"};
    ASSERT_EQ(mb->GetMenuCount(), 6u);
    // The position matters here as well as the text: other tests fetch the second menu as
    // GetMenu(1).
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(mb->GetMenuLabel(i), wxString::FromUTF8(menus[i]));
    const std::pair<int, const char*> items[] = {
        {57600, "&Nowy\tCtrl+N"}, {57601, "&Otwórz...\tCtrl+O"}, {57603, "&Zapisz\tCtrl+S"},
        {57604, "Zapisz j&ako..."}, {32789, "&Importuj..."}, {32802, "&Drukuj...\tCtrl+P"},
        {32803, "&Podgląd wydruku"}, {57606, "&Ustawienia wydruku"}, {57616, "Ostatnio otworzone"},
        {57665, "Za&kończ"}, {57643, "&Cofnij\tCtrl+Z"}, {57635, "&Usuń\tDel"}, {32808, "Grupuj"},
        {32809, "Rozgrupuj"}, {32806, "Utwórz obraz &bmp"}, {32776, "Po&większ"}, {32777, "Po&mniejsz"},
        {32771, "Pokaż &całość"}, {32804, "&Etykiety"}, {59392, "&Pasek narzędzi"}, {59393, "Pasek &stanu"},
        {32798, "Okno 3&D"}, {32796, "&Wspomaganie sprzętowe"}, {32797, "&Filtrowanie tekstur"},
        {32772, "Edytor &wysokości"}, {32773, "Tryb &projektu"}, {32779, "Pełny ekran 3&D"},
        {32790, "&Obracanie w poziomie"}, {32792, "&Przesuwanie w poziomie"}, {32793, "O&bracanie w pionie"},
        {32794, "P&rzesuwanie w pionie"}, {32799, "Ś&cieżki"}, {57664, "&Info..."}, {32788, "&Pomoc"},
        {32815, "Krok po kroku"},
    };
    for (const auto& [id, label] : items) {
        // FindItem searches submenus too, so the table fixes each id and its full label with
        // mnemonic and shortcut, but not the menu that holds it.
        wxMenuItem* item = mb->FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8(label)) << id;
    }

    wxToolBar* tb = frame->GetToolBar();
    ASSERT_NE(tb, nullptr);
    EXPECT_TRUE(tb->HasFlag(wxTB_LEFT));
    // A -1 marks a separator. GetToolsCount counts separators as well, so the nine entries stand
    // for seven tools and two separators.
    const int tools[] = {57600, 57601, 57603, -1, 32802, -1, 32788, 32812, 32815};
    ASSERT_EQ(tb->GetToolsCount(), std::size(tools));
    for (size_t i = 0; i < std::size(tools); ++i) {
        const wxToolBarToolBase* t = tb->GetToolByPos(static_cast<int>(i));
        if (tools[i] < 0) EXPECT_TRUE(t->IsSeparator()) << i;
        else EXPECT_EQ(t->GetId(), tools[i]) << i;
    }
    EXPECT_EQ(tb->GetToolShortHelp(57600), wxString::FromUTF8("Nowy"));
    EXPECT_EQ(tb->GetToolLongHelp(32815), wxString::FromUTF8("Krok po kroku"));

    wxStatusBar* sb = frame->GetStatusBar();
    ASSERT_NE(sb, nullptr);
    ASSERT_EQ(sb->GetFieldsCount(), 3);
    // A negative width makes a field share the space left over by the fixed ones; the other two
    // fields have widths in pixels.
    EXPECT_EQ(sb->GetStatusWidth(0), -1);
    EXPECT_GE(sb->GetStatusWidth(1), 100);
    EXPECT_GE(sb->GetStatusWidth(2), 60);
}

TEST_F(MainWindow, CommandsWithoutHandlersAreGreyAndTheOwnOnesAreNot) {
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuBar* mb = frame->GetMenuBar();
    // Menu items are normally refreshed when their menu opens. No menu opens here, so each one is
    // told to send its update events through the frame.
    for (size_t i = 0; i < mb->GetMenuCount(); ++i) mb->GetMenu(i)->UpdateUI(frame);
    for (int id : {57600, 57664, 32788, 32815, 32779, 59392, 59393, 57665, 32799, 32796, 32772, 32773, 32802, 32803, 57606})
        EXPECT_TRUE(mb->IsEnabled(id)) << id;
    // wxWidgets leaves an item as it is when nothing answers its update event, so the grey state
    // has to come from the program's own handling.
    for (int id : {57643, 57635, 32808}) EXPECT_FALSE(mb->IsEnabled(id)) << id;
    EXPECT_TRUE(mb->IsChecked(59392));
    EXPECT_TRUE(mb->IsChecked(59393));

    // The undo stack's word shows at once; the next update asks the stack itself, which is
    // empty here.
    frame->EnableUndoMenu(true);
    EXPECT_TRUE(mb->IsEnabled(ids::ID_EDIT_UNDO));
    mb->GetMenu(1)->UpdateUI(frame);
    EXPECT_FALSE(mb->IsEnabled(ids::ID_EDIT_UNDO));
}

TEST_F(MainWindow, PanesFollowTheLayoutRule) {
    Resize(1400, 900);
    CRulerSplitterWnd* outer = frame->GetOuterSplitter();
    CRulerSplitterWnd* inner = frame->GetInnerSplitter();
    CToolView* tool = frame->GetToolView();
    CVerdelView* plan = frame->GetPlanView();
    CRulerView* top = frame->GetRuler(1);
    CRulerView* left = frame->GetRuler(0);
    ASSERT_TRUE(tool && plan && top && left);
    EXPECT_EQ(top->GetOrientation(), 1);
    EXPECT_EQ(left->GetOrientation(), 0);
    // The same width that the FrameRules table lists for 1.5.
    EXPECT_EQ(frame->GetToolPaneWidth(), 190);

    const int width = outer->GetClientSize().x;
    // The tool pane sits at the right edge and the inner splitter gets the rest minus the gap.
    // With a client width of 1400, the tool pane starts at 1210 and the inner splitter is 1210 -
    // kGap wide.
    EXPECT_EQ(tool->GetSize().x, 190);
    EXPECT_EQ(tool->GetPosition().x, width - 190);
    EXPECT_EQ(inner->GetSize().x, width - 190 - CRulerSplitterWnd::kGap);
    EXPECT_EQ(top->GetSize().y, 16);
    EXPECT_EQ(left->GetSize().x, 16);
    // Each ruler is 16 thick and followed by a gap of 3, so the plan starts at (19, 19) and loses
    // 19 in both directions.
    EXPECT_EQ(plan->GetPosition(), wxPoint(16 + 3, 16 + 3));
    EXPECT_EQ(plan->GetSize().x, inner->GetClientSize().x - 19);
    EXPECT_EQ(plan->GetSize().y, inner->GetClientSize().y - 19);
}

TEST_F(MainWindow, FullScreen3DCoversTheInnerSplitterAndTogglesBack) {
    Resize(1400, 900);
    g_bStartingUp = false;
    CRulerSplitterWnd* inner = frame->GetInnerSplitter();
    // The pane where the two rulers meet. It is 16 by 16 in the normal layout and grows to the
    // whole client area in full screen, squeezing the plan to zero width.
    wxWindow* corner = inner->GetPane(0, 0);
    frame->ToggleFullScreen3D();
    EXPECT_TRUE(frame->IsFullScreen3D());
    EXPECT_EQ(corner->GetSize(), inner->GetClientSize());
    EXPECT_EQ(frame->GetPlanView()->GetSize().x, 0);
    frame->ToggleFullScreen3D();
    EXPECT_FALSE(frame->IsFullScreen3D());
    EXPECT_EQ(corner->GetSize(), wxSize(16, 16));
    EXPECT_EQ(frame->GetRuler(1)->GetSize().y, 16);
    EXPECT_EQ(frame->GetRuler(0)->GetSize().x, 16);
}

TEST_F(MainWindow, PlanViewSeesCommandsFirstWhereverTheFocusIs) {
    CVerdelView* plan = frame->GetPlanView();
    int seen = 0;
    // Handlers bound later are tried first, and this one does not call Skip, so it ends the search
    // and the count is exactly one per delivered command.
    plan->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++seen; }, ids::ID_EDIT_GROUP);
    // Answers the update event on the plan alone, so an enabled item at the end shows that update
    // events reach the plan as commands do.
    plan->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, ids::ID_EDIT_GROUP);
    frame->GetToolView()->SetFocus();
    wxCommandEvent command(wxEVT_MENU, ids::ID_EDIT_GROUP);
    command.SetEventObject(frame);
    // Handled synchronously, so the counter can be read straight away.
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(seen, 1);
    wxMenu* edit = frame->GetMenuBar()->GetMenu(1);
    edit->UpdateUI(frame);
    EXPECT_TRUE(edit->IsEnabled(ids::ID_EDIT_GROUP));
}

}  // namespace

namespace {

TEST_F(MainWindow, DelInAToolPaneFieldEditsTheFieldAndDeletesNoElement) {
    CVerdelView* plan = frame->GetPlanView();
    int deletes = 0;
    plan->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++deletes; }, ids::ID_EDIT_CLEAR);
    // Del is also the shortcut of a menu command. Enabling that command keeps the shortcut live;
    // with a greyed command, a count of zero would prove nothing.
    plan->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, ids::ID_EDIT_CLEAR);
    // The tool view owns the field and deletes it along with itself.
    auto* field = new wxTextCtrl(frame->GetToolView(), wxID_ANY, "12.5", wxPoint(5, 5), wxSize(120, -1));
    frame->Raise();
    Pump(100);
    field->SetFocus();
    // With the caret in front of the "1", one Delete turns "12.5" into "2.5".
    field->SetInsertionPoint(0);
    wxUIActionSimulator sim;
    // Without a window manager the keyboard follows the pointer.
    sim.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(10, 5));
    Pump(100);
    sim.Char(WXK_DELETE);
    Pump(200);
    EXPECT_EQ(field->GetValue(), "2.5");
    EXPECT_EQ(deletes, 0);
}

}  // namespace
