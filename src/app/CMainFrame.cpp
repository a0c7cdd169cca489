/*
 * Builds the main window, lays out its panes and routes its commands. Menu and update events are
 * offered to the plan view first, then to the frame's handlers, and a catch-all greys what none of
 * them answers. A New from the menu, the hardware switch or another start's hand-over travels as
 * the same ID_FILE_NEW command. Full-screen 3D is a flag that the layout, the move handler and the
 * menu updates all read. The pane getters answer null until CreateClientPanes has finished, so
 * code that can run earlier must check them.
 */
#include "app/CMainFrame.h"

#include "app/CRulerCornerView.h"
#include "app/CRulerSplitterWnd.h"
#include "app/CRulerView.h"
#include "app/CToolView.h"
#include "app/CVerdelApp.h"
#include "app/FrameRules.h"
#include "planview/CVerdelView.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MenuIdScope.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Icons.h"
#include "resources/Strings.h"
#include "view3d/CHouseExportInfoDlg.h"
#include "view3d/CHouseProgramNoticeDlg.h"

#include <wx/accel.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <set>

namespace {

const wxString kAppTitle = wxString::FromUTF8("Hortivo - wersja 3.0");

// Milliseconds between looks at the hand-over socket; short enough to feel immediate, long
// enough not to cost anything while idle.
constexpr int kHandOverPollMs = 100;
// What a status pane needs beside its text: GTK's frame and the label's margins.
constexpr int kStatusPanePadding = 16;

// Commands whose handlers exist in the frame or the application. Every other command of the
// menus waits for the part that handles it and is grey until then.
const std::set<int>& HandledCommands() {
    // A command needs an entry here or an update handler of its own, otherwise the catch-all in
    // BindCommands keeps it grey. ID_EDIT_UNDO is absent because it has such a handler.
    static const std::set<int> handled = {
        ids::ID_FILE_NEW,       ids::ID_FILE_OPEN,         ids::ID_FILE_SAVE,         ids::ID_FILE_SAVE_AS,
        ids::ID_FILE_MRU_FILE1, ids::ID_FILE_MRU_FILE2,    ids::ID_FILE_MRU_FILE3,    ids::ID_FILE_MRU_FILE4,
        ids::ID_APP_EXIT,       ids::ID_APP_ABOUT,         ids::ID_HELP,              ids::ID_HELP_TUTORIAL,
        ids::ID_HOUSE_DESIGNER, ids::ID_MODE_FULLSCREEN_3D, ids::ID_VIEW_TOOLBAR,     ids::ID_VIEW_STATUS_BAR,
        ids::ID_VIEW_ZOOM_IN,   ids::ID_VIEW_ZOOM_OUT,     ids::ID_VIEW_SHOW_ALL,
    };
    return handled;
}

struct MenuEntry {
    int id;             // 0: separator
    const char* text;   // UTF-8
};

// The caller owns the returned menu until it is appended to a menu bar. Entries carry no check
// state, so check items are appended separately.
wxMenu* BuildMenu(std::initializer_list<MenuEntry> entries) {
    auto* menu = new wxMenu;
    for (const MenuEntry& e : entries) {
        if (e.id == 0) menu->AppendSeparator();
        else menu->Append(e.id, wxString::FromUTF8(e.text), res::StatusPrompt(e.id));
    }
    return menu;
}

}  // namespace

int CMainFrame::StatusPaneWidth(wxStatusBar& bar, int pane) {
    // The widest text each pane is given: the mouse position on the largest plot, and that
    // plot's area. Measured in the bar's font, with room for the pane's border and padding.
    static const char* const kWidest[] = {"", "1000.00m , 1000.00m", "1000000.00m²"};
    static const int kDesignWidth[] = {0, 100, 60};
    const int text = bar.GetTextExtent(wxString::FromUTF8(kWidest[pane])).x;
    // The padding follows the screen scale, the design width does not. At scale 1, a text of 130
    // pixels in pane 1 gives max(100, 130 + 16) = 146, while one of 40 pixels in pane 2 gives
    // max(60, 56) = 60.
    return std::max(kDesignWidth[pane], text + bar.FromDIP(kStatusPanePadding));
}

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, kAppTitle, wxDefaultPosition, wxSize(1024, 768),
              wxDEFAULT_FRAME_STYLE | wxMAXIMIZE),
      m_handOverTimer(this) {
    wxIcon icon;
    icon.CopyFromBitmap(res::LoadIcon(res::IDR_MAINFRAME, 32, 32));
    SetIcon(icon);
    CreateMenus();
    CreateBars();
    CreateClientPanes();
    BindCommands();
    DragAcceptFiles(true);
    // OnSize was bound too late for size events sent during construction, so the first layout is
    // made by hand.
    ApplyLayout();
}

// Covers a frame that is destroyed without passing through OnClose.
CMainFrame::~CMainFrame() { m_handOverTimer.Stop(); }

void CMainFrame::CreateMenus() {
    ui::MenuIdScope largeIds;
    auto* menuBar = new wxMenuBar;
    // The ID_FILE_MRU_FILE1 entry marks the place where UpdateMenu puts the recent files. Without
    // it that call finds no position and leaves the menu as it is.
    wxMenu* file = BuildMenu({{ids::ID_FILE_NEW, "&Nowy\tCtrl+N"},
                              {ids::ID_FILE_OPEN, "&Otwórz...\tCtrl+O"},
                              {ids::ID_FILE_SAVE, "&Zapisz\tCtrl+S"},
                              {ids::ID_FILE_SAVE_AS, "Zapisz j&ako..."},
                              {0, nullptr},
                              {ids::ID_FILE_IMPORT, "&Importuj..."},
                              {0, nullptr},
                              {ids::ID_FILE_PRINT, "&Drukuj...\tCtrl+P"},
                              {ids::ID_FILE_PRINT_PREVIEW, "&Podgląd wydruku"},
                              {ids::ID_FILE_PAGE_SETUP, "&Ustawienia wydruku"},
                              {0, nullptr},
                              {ids::ID_FILE_MRU_FILE1, "Ostatnio otworzone"},
                              {0, nullptr},
                              {ids::ID_APP_EXIT, "Za&kończ"}});
    menuBar->Append(file, wxString::FromUTF8("&Plik"));
    // Edit must stay the second menu of the bar: EnableUndoMenu reaches it as GetMenu(1).
    menuBar->Append(BuildMenu({{ids::ID_EDIT_UNDO, "&Cofnij\tCtrl+Z"},
                               {0, nullptr},
                               {ids::ID_EDIT_CLEAR, "&Usuń\tDel"},
                               {ids::ID_EDIT_GROUP, "Grupuj"},
                               {ids::ID_EDIT_UNGROUP, "Rozgrupuj"},
                               {0, nullptr},
                               {ids::ID_EDIT_BITMAP, "Utwórz obraz &bmp"}}),
                    wxString::FromUTF8("&Edycja"));
    wxMenu* view = BuildMenu({{ids::ID_VIEW_ZOOM_IN, "Po&większ"},
                              {ids::ID_VIEW_ZOOM_OUT, "Po&mniejsz"},
                              {ids::ID_VIEW_SHOW_ALL, "Pokaż &całość"}});
    view->AppendCheckItem(ids::ID_VIEW_LABELS, wxString::FromUTF8("&Etykiety"));
    view->Append(ids::ID_BACKGROUND_CHOOSE, wxString::FromUTF8("Obraz &tła..."));
    view->Append(ids::ID_BACKGROUND_REMOVE, wxString::FromUTF8("&Usuń obraz tła"));
    view->AppendSeparator();
    view->AppendCheckItem(ids::ID_VIEW_TOOLBAR, wxString::FromUTF8("&Pasek narzędzi"));
    view->AppendCheckItem(ids::ID_VIEW_STATUS_BAR, wxString::FromUTF8("Pasek &stanu"));
    view->AppendCheckItem(ids::ID_VIEW_3D_WINDOW, wxString::FromUTF8("Okno 3&D"));
    view->AppendSeparator();
    auto* config3d = new wxMenu;
    config3d->AppendCheckItem(ids::ID_VIEW_HARDWARE, wxString::FromUTF8("&Wspomaganie sprzętowe"));
    config3d->AppendCheckItem(ids::ID_VIEW_TEXTURE_FILTERING, wxString::FromUTF8("&Filtrowanie tekstur"));
    view->AppendSubMenu(config3d, wxString::FromUTF8("Konfiguracja 3D"));
    menuBar->Append(view, wxString::FromUTF8("&Widok"));
    wxMenu* mode = new wxMenu;
    mode->AppendCheckItem(ids::ID_MODE_HEIGHT_EDITOR, wxString::FromUTF8("Edytor &wysokości"));
    mode->AppendCheckItem(ids::ID_MODE_DESIGN, wxString::FromUTF8("Tryb &projektu"));
    mode->AppendCheckItem(ids::ID_MODE_FULLSCREEN_3D, wxString::FromUTF8("Pełny ekran 3&D"));
    menuBar->Append(mode, wxString::FromUTF8("&Tryb"));
    wxMenu* options = new wxMenu;
    options->AppendCheckItem(ids::ID_OPTIONS_ROTATE_H, wxString::FromUTF8("&Obracanie w poziomie"));
    options->AppendCheckItem(ids::ID_OPTIONS_MOVE_H, wxString::FromUTF8("&Przesuwanie w poziomie"));
    options->AppendCheckItem(ids::ID_OPTIONS_ROTATE_V, wxString::FromUTF8("O&bracanie w pionie"));
    options->AppendCheckItem(ids::ID_OPTIONS_MOVE_V, wxString::FromUTF8("P&rzesuwanie w pionie"));
    options->AppendSeparator();
    options->Append(ids::ID_OPTIONS_PATHS, wxString::FromUTF8("Ś&cieżki"));
    menuBar->Append(options, wxString::FromUTF8("&Opcje"));
    menuBar->Append(BuildMenu({{ids::ID_APP_ABOUT, "&Info..."},
                               {ids::ID_HELP, "&Pomoc"},
                               {ids::ID_HELP_TUTORIAL, "Krok po kroku"}}),
                    wxString::FromUTF8("P&omoc"));
    SetMenuBar(menuBar);
    wxGetApp().GetRecentFiles().UpdateMenu(file);

    // Keys that the menu labels do not carry.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'P', ids::ID_FILE_PRINT_DIRECT},
        {wxACCEL_ALT, WXK_BACK, ids::ID_EDIT_UNDO},
        {wxACCEL_SHIFT, WXK_DELETE, ids::ID_EDIT_CLEAR},
        {wxACCEL_CTRL, 'X', ids::ID_EDIT_CLEAR},
        {wxACCEL_CTRL, 'C', ids::ID_EDIT_COPY},
        {wxACCEL_CTRL, WXK_INSERT, ids::ID_EDIT_COPY},
        {wxACCEL_CTRL, 'V', ids::ID_EDIT_PASTE},
        {wxACCEL_SHIFT, WXK_INSERT, ids::ID_EDIT_PASTE},
        {wxACCEL_NORMAL, WXK_F1, ids::ID_HELP},
        {wxACCEL_NORMAL, WXK_F6, ids::ID_NEXT_PANE},
        {wxACCEL_SHIFT, WXK_F6, ids::ID_PREV_PANE},
    };
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
}

void CMainFrame::CreateBars() {
    wxToolBar* tb = CreateToolBar(wxTB_LEFT | wxTB_FLAT | wxTB_NODIVIDER);
    const int size = FromDIP(24);
    tb->SetToolBitmapSize(wxSize(size, size));
    // The id alone selects label, image, tooltip and status prompt, so a new button needs a
    // resource entry for each of them under its command id.
    auto tool = [&](int id) {
        tb->AddTool(id, res::ToolTip(id), res::ToolbarImage(id, size), res::ToolTip(id), wxITEM_NORMAL);
        tb->SetToolLongHelp(id, res::StatusPrompt(id));
    };
    tool(ids::ID_FILE_NEW);
    tool(ids::ID_FILE_OPEN);
    tool(ids::ID_FILE_SAVE);
    tb->AddSeparator();
    tool(ids::ID_FILE_PRINT);
    tb->AddSeparator();
    tool(ids::ID_HELP);
    tool(ids::ID_HOUSE_DESIGNER);
    tool(ids::ID_HELP_TUTORIAL);
    // Must follow the last AddTool, since the toolbar lays out its tools here.
    tb->Realize();

    wxStatusBar* sb = CreateStatusBar(3, wxSTB_DEFAULT_STYLE);
    // The bar must exist before this point because the widths are measured in its font. The -1
    // lets pane 0 take whatever the two fixed panes leave.
    const int widths[] = {-1, StatusPaneWidth(*sb, 1), StatusPaneWidth(*sb, 2)};
    sb->SetStatusWidths(3, widths);
    // Sends menu and tool prompts to pane 0, so they do not overwrite the mouse position and the
    // plot area.
    SetStatusBarPane(0);
    SetStatusText(res::LoadString(57345), 0);
}

void CMainFrame::CreateClientPanes() {
    // The outer grid has one row: the inner grid at the left and the tool pane at the right. The
    // inner grid holds the corner and horizontal ruler above the vertical ruler and plan. Each
    // pane is created as a child of its splitter, which positions it in its own client
    // coordinates.
    m_wndOuterSplitter = new CRulerSplitterWnd(this, 1, 2);
    m_wndInnerSplitter = new CRulerSplitterWnd(m_wndOuterSplitter, 2, 2, wxID_ANY, wxBORDER_THEME);
    m_wndOuterSplitter->SetPane(0, 0, m_wndInnerSplitter);
    m_wndOuterSplitter->SetPane(0, 1, new CToolView(m_wndOuterSplitter));
    m_wndInnerSplitter->SetPane(0, 0, new CRulerCornerView(m_wndInnerSplitter));
    auto* horizontal = new CRulerView(m_wndInnerSplitter, wxGetApp().GetDocument());
    auto* vertical = new CRulerView(m_wndInnerSplitter, wxGetApp().GetDocument());
    m_wndInnerSplitter->SetPane(0, 1, horizontal);
    m_wndInnerSplitter->SetPane(1, 0, vertical);
    m_wndInnerSplitter->SetPane(1, 1, new CVerdelView(m_wndInnerSplitter, wxGetApp().GetDocument()));
    // The first column and row are the ruler strips, 16 pixels each. The second ones need no
    // values because the last track takes the rest.
    m_wndInnerSplitter->SetColumnInfo(0, 16, 16);
    m_wndInnerSplitter->SetRowInfo(0, 16, 16);
    // The numbers match GetRuler, where 1 also means the horizontal ruler.
    horizontal->SetOrientation(1);
    vertical->SetOrientation(0);
    // Set last, so the getters never hand out a half-filled grid. Even while the CVerdelView
    // constructor runs, GetRuler and GetToolView still answer null.
    m_bSplittersCreated = true;
}

void CMainFrame::BindCommands() {
    // Bound first, so it is asked last: greys what nobody handles yet.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) {
        // Skipping passes a listed id on to later handlers, such as the application's. Ids outside
        // the bound range never get here and are not greyed.
        if (HandledCommands().count(e.GetId())) e.Skip();
        else e.Enable(false);
    }, 32768, 59999);

    // Commands that are not bound here, such as ID_FILE_OPEN, travel on to the application object.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileNew(); }, ids::ID_FILE_NEW);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFullScreen3D(); }, ids::ID_MODE_FULLSCREEN_3D);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnHelp(); }, ids::ID_HELP);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnLaunchHouseDesigner(); }, ids::ID_HOUSE_DESIGNER);
    // Close only asks: it leads to OnClose, where a cancelled save prompt keeps the window open.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, ids::ID_APP_EXIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (wxToolBar* tb = GetToolBar()) {
            tb->Show(!tb->IsShown());
            // Hiding or showing a bar changes the client area but not the frame's size, so the
            // size event is sent by hand to have the panes laid out again.
            SendSizeEvent();
        }
    }, ids::ID_VIEW_TOOLBAR);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (wxStatusBar* sb = GetStatusBar()) {
            sb->Show(!sb->IsShown());
            SendSizeEvent();
        }
    }, ids::ID_VIEW_STATUS_BAR);

    // Answers without skipping, so the catch-all bound above does not see this id and cannot grey
    // it.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_bUndoEnabled); }, ids::ID_EDIT_UNDO);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateFullScreen3D, this, ids::ID_MODE_FULLSCREEN_3D);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateZoomCommands, this, ids::ID_VIEW_SHOW_ALL);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateZoomCommands, this, ids::ID_VIEW_ZOOM_IN);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateZoomCommands, this, ids::ID_VIEW_ZOOM_OUT);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateToolBarMenu, this, ids::ID_VIEW_TOOLBAR);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateViewStatusBar, this, ids::ID_VIEW_STATUS_BAR);

    Bind(wxEVT_SIZE, &CMainFrame::OnSize, this);
    Bind(wxEVT_MOVE, &CMainFrame::OnMove, this);
    Bind(wxEVT_DROP_FILES, &CMainFrame::OnDropFiles, this);
    Bind(wxEVT_TIMER, &CMainFrame::OnHandOverTimer, this, m_handOverTimer.GetId());
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    // An open menu runs a loop of its own, like a dialog.
    Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& e) {
        // Only the first open menu creates the scope. Opening a menu and then its submenu counts
        // 1, 2; closing them counts 1, 0, and the scope ends at 0. While it lives, hand-overs
        // wait.
        if (m_nMenusOpen++ == 0) m_menuOpen = std::make_unique<ui::ModalScope>();
        e.Skip();
    });
    Bind(wxEVT_MENU_CLOSE, [this](wxMenuEvent& e) {
        // A close event without a counted open must not take the count below zero. At -1 the next
        // open would not see 0, and its menu would run without a scope.
        if (m_nMenusOpen > 0 && --m_nMenusOpen == 0) m_menuOpen.reset();
        e.Skip();
    });
}

CToolView* CMainFrame::GetToolView() const {
    if (!m_bSplittersCreated) return nullptr;
    // The casts in these getters rely on the cells that CreateClientPanes filled; moving a pane to
    // another cell means changing its getter too.
    return static_cast<CToolView*>(m_wndOuterSplitter->GetPane(0, 1));
}

CVerdelView* CMainFrame::GetPlanView() const {
    if (!m_bSplittersCreated) return nullptr;
    return static_cast<CVerdelView*>(m_wndInnerSplitter->GetPane(1, 1));
}

CRulerView* CMainFrame::GetRuler(int which) const {
    if (!m_bSplittersCreated) return nullptr;
    return static_cast<CRulerView*>(which == 1 ? m_wndInnerSplitter->GetPane(0, 1) : m_wndInnerSplitter->GetPane(1, 0));
}

void CMainFrame::EnableUndoMenu(bool enable) {
    // Kept, not only set on the item: the item's update would otherwise undo it.
    m_bUndoEnabled = enable;
    // Shows the new state at once instead of at the next update event.
    if (wxMenuBar* mb = GetMenuBar()) mb->GetMenu(1)->Enable(ids::ID_EDIT_UNDO, enable);
}

void CMainFrame::UpdateTitle(const wxString& documentTitle) {
    SetTitle(documentTitle.empty() ? kAppTitle : documentTitle + " - " + kAppTitle);
}

bool CMainFrame::TryBefore(wxEvent& event) {
    // The plan view's commands work wherever the focus is (tool pane, rulers): it sees every
    // command first. Its own events already passed through it and are not offered twice.
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MENU || type == wxEVT_UPDATE_UI) {
        CVerdelView* view = GetPlanView();
        // ProcessEventLocally keeps the event from climbing to the view's parents. With plain
        // ProcessEvent, an unanswered command would come back up to this frame and enter TryBefore
        // again without end. When the view answers, the frame's handlers and the catch-all are
        // passed over, so the view's own commands need no entry in HandledCommands.
        if (view && event.GetEventObject() != view && view->GetEventHandler()->ProcessEventLocally(event)) return true;
    }
    return wxFrame::TryBefore(event);
}

void CMainFrame::ApplyLayout() {
    // Worked out before the check below, so GetToolPaneWidth is current even when there are no
    // splitters yet. At a screen scale of 2 the factor passed is 3.0.
    m_nToolPaneWidth = ToolPaneWidth(1.5f * static_cast<float>(GetDPIScaleFactor()));
    if (!m_bSplittersCreated) return;
    const wxSize client = GetClientSize();
    m_wndOuterSplitter->SetSize(client);
    // The tool pane is the last column and gets what the plan column leaves. If the plan column
    // would be narrower than 50 pixels, the splitter collapses it to 0.
    m_wndOuterSplitter->SetColumnInfo(0, PlanColumnWidth(m_wndOuterSplitter->GetClientSize().x, m_nToolPaneWidth), 50);
    m_wndOuterSplitter->RecalcLayout();
    if (m_bFullScreen3D) {
        // Read after the outer layout, which has just resized the inner splitter. Giving the first
        // column and row the whole area, say 800 by 600, leaves 0 for the others, so the corner
        // pane covers everything.
        const wxSize inner = m_wndInnerSplitter->GetClientSize();
        m_wndInnerSplitter->SetColumnInfo(0, inner.x, inner.x);
        m_wndInnerSplitter->SetRowInfo(0, inner.y, inner.y);
        m_wndInnerSplitter->RecalcLayout();
        // Comes after RecalcLayout because CornerScreenRect reads the corner pane's actual size.
        if (CVerdelView* view = GetPlanView()) view->Position3DWindow(CornerScreenRect());
    }
}

void CMainFrame::OnSize(wxSizeEvent& event) {
    // Skipping lets wxFrame do its own size handling as well.
    event.Skip();
    ApplyLayout();
}

void CMainFrame::OnMove(wxMoveEvent& event) {
    event.Skip();
    // The 3D window is placed in screen coordinates, so it has to follow when the frame moves
    // without changing size.
    if (m_bFullScreen3D) {
        if (CVerdelView* view = GetPlanView()) view->Position3DWindow(CornerScreenRect());
    }
}

// Needs the panes to exist; the callers make sure of that through the plan view or the full-screen
// flag.
wxRect CMainFrame::CornerScreenRect() const {
    wxWindow* corner = m_wndInnerSplitter->GetPane(0, 0);
    return wxRect(corner->ClientToScreen(wxPoint(0, 0)), corner->GetClientSize());
}

void CMainFrame::OnFullScreen3D() {
    CVerdelView* view = GetPlanView();
    if (!view) return;
    m_bFullScreen3D = !m_bFullScreen3D;
    // The corner pane is enlarged first and the view told afterwards, because the rectangle handed
    // to it is measured from the finished layout.
    if (m_bFullScreen3D) {
        const wxSize inner = m_wndInnerSplitter->GetClientSize();
        m_wndInnerSplitter->SetColumnInfo(0, inner.x, inner.x);
        m_wndInnerSplitter->SetRowInfo(0, inner.y, inner.y);
        m_wndInnerSplitter->RecalcLayout();
        view->ShowFullScreen3D(true, CornerScreenRect());
    } else {
        // Back to 16-pixel ruler strips. With a minimum of 0 a strip is narrowed when space runs
        // out, not collapsed.
        m_wndInnerSplitter->SetColumnInfo(0, 16, 0);
        m_wndInnerSplitter->SetRowInfo(0, 16, 0);
        m_wndInnerSplitter->RecalcLayout();
        view->ShowFullScreen3D(false);
    }
}

void CMainFrame::PostNewForHardwareSwitch(std::function<void()> takeBack) {
    m_hardwareTakeBack = std::move(takeBack);
    wxCommandEvent newCommand(wxEVT_MENU, ids::ID_FILE_NEW);
    // Posted, not sent: the caller finishes first and New runs later from the event loop.
    // wxPostEvent queues a copy, so the local event may go out of scope.
    wxPostEvent(this, newCommand);
}

void CMainFrame::OnFileNew() {
    CVerdelApp& app = wxGetApp();
    // Taken out of the member before the save prompt, so this New alone can run it and a later one
    // does not find it. The explicit nullptr is needed because a moved-from std::function has no
    // defined content.
    std::function<void()> takeBack = std::move(m_hardwareTakeBack);
    m_hardwareTakeBack = nullptr;
    // Cancelling leaves the document and the view untouched and only takes back the hardware
    // switch, if that is what asked for this New.
    if (!app.SaveModified()) {
        if (takeBack) takeBack();
        return;
    }
    CVerdelView* view = GetPlanView();
    if (view) {
        // OnFullScreen3D toggles, so it is called only when the mode is on. The view returns to
        // its normal layout before it is reset.
        if (m_bFullScreen3D) OnFullScreen3D();
        view->ResetForNewDocument();
    }
    app.NewDocument();
    // From here on the full-screen command is available; its update handler keeps it grey while
    // this flag is set.
    g_bStartingUp = false;
    if (view) {
        view->ResetLocalFrameOrigin();
        view->Refresh();
    }
    app.SetCommandLineFile(wxString());
}

void CMainFrame::OnHelp() {
    wxGetApp().RunAppFile("pomoc.chm", CVerdelApp::AppFile::Document, wxString::FromUTF8("plik pomocy „pomoc.chm”"));
}

void CMainFrame::OnLaunchHouseDesigner() {
    std::optional<wxString> folder =
        registry::ReadString(registry::Hive::ClassesRoot, registry::keys::kHouseDesignerDestDir, "");
    // The value was read into a 512-byte buffer; a longer one is not a folder we can trust.
    if (folder && (folder->empty() || folder->utf8_str().length() >= 512)) folder.reset();
    // A missing, empty or overlong registry value all end here, with the notice in place of a
    // start.
    if (!folder) {
        CHouseProgramNoticeDlg notice(this);
        notice.ShowModal();
        return;
    }
    CHouseExportInfoDlg info(this);
    if (info.ShowModal() != wxID_OK) return;
    wxString program = *folder;
    // Adds the separator only when it is missing, so "/a/b" and "/a/b/" give the same program
    // path.
    if (!program.EndsWith("/")) program += "/";
    program += "Program/Plavex40.exe";
    if (!shell::StartProgram(program)) {
        ui::ShowMessage(wxString::FromUTF8("Nie można uruchomić programu Plavex:\n") + program, res::LoadString(57344),
                        wxOK | wxICON_EXCLAMATION, this);
    }
}

bool CMainFrame::StartHandOverReceiver(const wxString& name) {
    // The timer starts only after Listen has succeeded; on false nothing is polled.
    if (!m_handOver.Listen(name)) return false;
    m_handOverTimer.Start(kHandOverPollMs);
    return true;
}

void CMainFrame::OnHandOverTimer(wxTimerEvent&) {
    // While a dialog or message box runs, the hand-over waits in the socket: its New would
    // otherwise stack a save prompt on top of it.
    if (ui::ModalDepth() > 0) return;
    // No value means that nothing has arrived. An empty string is a hand-over without an import
    // file and asks for a New, so the two must be kept apart.
    const std::optional<wxString> payload = m_handOver.Poll();
    // A New, or an import of a file that is there; a name of nothing would become the pending
    // import and make the next New skip its questions.
    if (payload && (payload->empty() || wxFileName::FileExists(*payload))) OnImportNotify(*payload);
}

void CMainFrame::OnImportNotify(const wxString& importFile) {
    if (IsIconized()) Iconize(false);
    Maximize(true);
    Raise();
    CVerdelApp& app = wxGetApp();
    // Stored before the command below is processed, so that New already finds the pending import.
    app.SetImportFile(importFile);
    CVerdelView* view = GetPlanView();
    // The else branch uses the view unchecked, so DecideHandOver has to answer NewProject whenever
    // its first argument is true, which includes a null view.
    if (DecideHandOver(!view || view->IsSetupPending(), importFile) == HandOverAction::NewProject) {
        wxCommandEvent newCommand(wxEVT_MENU, ids::ID_FILE_NEW);
        // Processed at once, unlike the posted New of the hardware switch, so the whole New
        // sequence is over when this returns.
        ProcessWindowEvent(newCommand);
    } else {
        view->OpenObjectLibrary(true, importFile);
    }
}

void CMainFrame::OnDropFiles(wxDropFilesEvent& event) {
    if (event.GetNumberOfFiles() < 1) return;
    Raise();
    // Only the first of several dropped files is opened; a cancelled save prompt keeps the current
    // project.
    const wxString path = event.GetFiles()[0];
    CVerdelApp& app = wxGetApp();
    if (app.SaveModified()) app.OpenDocumentFile(path);
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    // A close that cannot be vetoed skips the prompt, since its answer could not stop the closing.
    if (event.CanVeto() && !wxGetApp().SaveModified()) {
        event.Veto();
        return;
    }
    // The timer stops before the receiver closes, so no tick polls a closed receiver. The final
    // Skip lets the default handler destroy the window.
    m_handOverTimer.Stop();
    m_handOver.Close();
    event.Skip();
}

void CMainFrame::OnUpdateFullScreen3D(wxUpdateUIEvent& event) {
    event.Enable(!g_bStartingUp);
    event.Check(m_bFullScreen3D);
}

void CMainFrame::OnUpdateZoomCommands(wxUpdateUIEvent& event) {
    event.Enable(ZoomCommandsEnabled(g_bStartingUp, m_bFullScreen3D));
}

void CMainFrame::OnUpdateToolBarMenu(wxUpdateUIEvent& event) {
    event.Enable(!m_bFullScreen3D);
    // Without a toolbar the item is simply unchecked.
    event.Check(GetToolBar() && GetToolBar()->IsShown());
}

void CMainFrame::OnUpdateViewStatusBar(wxUpdateUIEvent& event) {
    event.Enable(!m_bFullScreen3D);
    event.Check(GetStatusBar() && GetStatusBar()->IsShown());
}
