// The height editor in the running program: reached from the palette's mode switch, shaped with
// the plan's mouse messages and the two height dialogs, and its context menu. Each edit must
// leave the grid the terrain model computes from the points and areas, in the height picture
// and in the 3D terrain, and come off again with one Undo.
#include "app/CMainFrame.h"
#include "controls/CNumEdit.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/HeightAreaFill.h"
#include "document/HeightField.h"
#include "document/HeightLine.h"
#include "document/PlanDrawingRules.h"
#include "document/ScenePointers.h"
#include "planview/CHeightEditor.h"
#include "planview/CHeightLineDlg.h"
#include "planview/CHeightPointDlg.h"
#include "planview/CPopupMenuWnd.h"
#include "planview/CToolPalette.h"
#include "planview/CVerdelView.h"
#include "planview/PlanSelection.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/D3DResult.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "../scene3d/Host3DFixture.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/slider.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using testing_support::Pump;

// What a height point dialog showed when it opened.
struct PointShown {
    int height = 0;
    float slope = 0.0f;
    int angle = 0;
    bool plateau = false;
    bool heightEnabled = false;
};

// Answers the height point dialog: a height (unless a plateau corner takes the plateau's), the
// plateau box and an angle typed in, then OK as the button does it. A refused answer gives
// Cancel, as the user would after the message.
class PointAnswer : public wxExpectModalBase<CHeightPointDlg, PointAnswer> {
public:
    PointAnswer(std::optional<int> height, bool plateau, int angle = 0, PointShown* shown = nullptr)
        : m_height(height), m_plateau(plateau), m_angle(angle), m_shown(shown) {}

protected:
    int OnInvoked(CHeightPointDlg* dialog) const override {
        dialog->InitDialog();
        if (m_shown)
            *m_shown = {dialog->m_nHeight, dialog->m_fSlope, dialog->m_nAngle, dialog->PlateauCheck()->GetValue(),
                        dialog->HeightEdit()->IsEnabled()};
        if (m_height) dialog->HeightEdit()->ChangeValue(wxString::Format("%d", *m_height));
        dialog->PlateauCheck()->SetValue(m_plateau);
        if (m_angle) {
            dialog->AngleEdit()->ChangeValue(wxString::Format("%d", m_angle));
            dialog->OnKillFocusAngle();
        }
        return dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    }

private:
    std::optional<int> m_height;
    bool m_plateau;
    int m_angle;
    PointShown* m_shown;
};

class LineAnswer : public wxExpectModalBase<CHeightLineDlg, LineAnswer> {
public:
    LineAnswer(int start, int end, std::pair<int, int>* shown = nullptr) : m_start(start), m_end(end), m_shown(shown) {}

protected:
    int OnInvoked(CHeightLineDlg* dialog) const override {
        dialog->InitDialog();
        if (m_shown) *m_shown = {dialog->m_nStartHeight, dialog->m_nEndHeight};
        dialog->StartHeightEdit()->ChangeValue(wxString::Format("%d", m_start));
        dialog->EndHeightEdit()->ChangeValue(wxString::Format("%d", m_end));
        return dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    }

private:
    int m_start, m_end;
    std::pair<int, int>* m_shown;
};

// Counts the dialogs that open where none should, and cancels them.
class NoDialog : public wxModalDialogHook {
public:
    NoDialog() { Register(); }
    ~NoDialog() override { Unregister(); }
    int opened = 0;

protected:
    int Enter(wxDialog*) override {
        ++opened;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Chooses an item of the real context menu by its text, with the pointer, once the menu is up;
// keeps the texts it offered. Without such an item the menu is closed with Escape.
class MenuChoice : public wxTimer {
public:
    explicit MenuChoice(const char* text) : m_text(wxString::FromUTF8(text)) {}
    int Run(CPopupMenuWnd& menu, wxPoint screen) {
        m_menu = &menu;
        offered.clear();
        for (const PopupMenuItem& item : menu.GetItems())
            if (!item.IsSeparator()) offered.push_back(item.text);
        Start(20);
        const int command = menu.Track(screen.x, screen.y);
        Stop();
        return command;
    }
    bool Offered(const char* text) const {
        return std::find(offered.begin(), offered.end(), wxString::FromUTF8(text)) != offered.end();
    }
    std::vector<wxString> offered;

private:
    void Notify() override {
        wxWindow* window = m_menu->GetWindow();
        if (!window) return;
        const std::vector<PopupMenuItem>& items = m_menu->GetItems();
        for (const PopupMenuItem& item : items) {
            if (item.text != m_text) continue;
            const wxPoint at(30, item.top + item.height / 2);
            for (const wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) Mouse(window, type, at);
            return;
        }
        wxKeyEvent escape(wxEVT_KEY_DOWN);
        escape.SetEventObject(window);
        escape.m_keyCode = WXK_ESCAPE;
        window->GetEventHandler()->ProcessEvent(escape);
    }
    static void Mouse(wxWindow* window, wxEventType type, wxPoint client) {
        window->WarpPointer(client.x, client.y);
        wxMouseEvent event(type);
        event.SetEventObject(window);
        event.m_x = client.x;
        event.m_y = client.y;
        window->GetEventHandler()->ProcessEvent(event);
    }

    wxString m_text;
    CPopupMenuWnd* m_menu = nullptr;
};

// The terrain as the user sees it, kept to compare after an Undo.
struct Terrain {
    HeightGrid grid;
    std::vector<HeightPoint> points;
    std::vector<HeightArea> areas;
    std::vector<float> levels;
    bool operator==(const Terrain&) const = default;
};

class HeightEditor : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        if (HasFatalFailure()) return;
        palette = view->GetToolPalette();
        ASSERT_NE(palette, nullptr);
        C3DHostDlg& host = view->Get3DProjectWindows().Host();
        for (int i = 0; i < 300 && !(host.Get3DWindow() && host.Get3DWindow()->IsRunning()); ++i) Pump(10);
        ASSERT_TRUE(host.Get3DWindow() && host.Get3DWindow()->IsRunning());
        mesh = dynamic_cast<CTerrainMesh*>(g_pTerrainMesh);
        ASSERT_NE(mesh, nullptr);
        palette->Click(CToolPalette::kHeightEditor);
        ASSERT_EQ(view->m_nMode, 0);
    }

    // The client point of a grid node.
    wxPoint Node(int x, int y) const {
        return view->MetresToClient(static_cast<float>(x) * doc->m_fCellWidth, static_cast<float>(y) * doc->m_fCellLength);
    }
    // The plan's own mouse messages, as the window delivers them.
    void Mouse(wxEventType type, wxPoint p, bool left) {
        wxMouseEvent event(type);
        event.SetEventObject(view);
        event.m_x = p.x;
        event.m_y = p.y;
        event.m_leftDown = left;
        event.m_rightDown = type == wxEVT_RIGHT_DOWN;
        view->ProcessWindowEvent(event);
    }
    void Press(wxPoint p) {
        Mouse(wxEVT_MOTION, p, false);
        Mouse(wxEVT_LEFT_DOWN, p, true);
        Mouse(wxEVT_LEFT_UP, p, false);
    }
    void DoubleClick(wxPoint p) {
        Press(p);
        Mouse(wxEVT_LEFT_DCLICK, p, true);
        Mouse(wxEVT_LEFT_UP, p, false);
    }
    void RightClick(wxPoint p) {
        Mouse(wxEVT_RIGHT_DOWN, p, false);
        Mouse(wxEVT_RIGHT_UP, p, false);
    }
    void RightClickChoosing(wxPoint p, MenuChoice& choice) {
        view->GetHeightEditor().SetMenuRunner([&choice](CPopupMenuWnd& menu, wxPoint at) { return choice.Run(menu, at); });
        RightClick(p);
    }
    void Undo() {
        wxCommandEvent undo(wxEVT_MENU, ids::ID_EDIT_UNDO);
        frame->ProcessWindowEvent(undo);
    }

    Terrain Now() const { return {doc->m_ppHeightGrid, doc->m_heightPoints, doc->m_heightAreas, doc->m_areaLevels}; }
    int Steps() const { return doc->m_undo.GetCount(); }
    int NewestKind() const { return doc->m_undo.GetNewest() ? doc->m_undo.GetNewest()->m_nKind : -1; }

    // The grid the terrain model makes of the document's points and areas, computed apart:
    // the editor must have left exactly that.
    HeightGrid ModelGrid() const {
        HeightGrid grid = doc->m_ppHeightGrid;
        terrain::ComputeHeightField(grid, doc->m_heightPoints, doc->m_fCellWidth, doc->m_fCellLength);
        for (size_t i = 0; i < doc->m_heightAreas.size(); ++i)
            terrain::FillHeightArea(grid, doc->GetGridGeometry(), doc->GetPlanGeometry(), doc->m_heightAreas, i);
        return grid;
    }
    float Grid(int x, int y) const { return doc->m_ppHeightGrid[static_cast<size_t>(x)][static_cast<size_t>(y)]; }

    // Nodes whose 3D vertex does not stand at the grid's height (metres = centimetres / 100).
    int MeshMismatches() const {
        int wrong = 0;
        for (int i = 0; i < doc->m_nGridNodesX; ++i)
            for (int j = 0; j < doc->m_nGridNodesY; ++j) {
                const float y = mesh->GridMesh()->GetGroup(0)->vertices[static_cast<size_t>(mesh->NodeIndex(i, j))].position.y;
                if (std::fabs(y - Grid(i, j) * 0.01f) > 1e-4f) ++wrong;
            }
        return wrong;
    }
    // The shown terrain matches the model: the grid, the 3D vertices and, at `probe`, the
    // height picture's colour for the node's height.
    void ExpectShown(int probeX, int probeY, const char* what) {
        EXPECT_EQ(doc->m_ppHeightGrid, ModelGrid()) << what;
        EXPECT_EQ(MeshMismatches(), 0) << what;
        view->Refresh();
        view->Update();
        Pump(30);
        const wxImage plan = view->GetComposedPlan().ConvertToImage();
        plan::HeightColourRamp ramp;
        CVerdelView::BuildHeightColourRamp(ramp);
        plan::HeightRange range;
        for (const auto& column : doc->m_ppHeightGrid)
            for (float h : column) range.Add(h);
        const plan::Rgb want = ramp[static_cast<size_t>(plan::HeightColourIndex(Grid(probeX, probeY), range))];
        const wxPoint p = Node(probeX, probeY);
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                found |= plan.GetRed(p.x + dx, p.y + dy) == want.r && plan.GetGreen(p.x + dx, p.y + dy) == want.g &&
                         plan.GetBlue(p.x + dx, p.y + dy) == want.b;
        EXPECT_TRUE(found) << what << ": the height picture at node " << probeX << ", " << probeY;
    }

    CToolPalette* palette = nullptr;
    CTerrainMesh* mesh = nullptr;
};

TEST_F(HeightEditor, ThePalettesModeSwitchReachesTheEditorAndLeadsBack) {
    EXPECT_EQ(view->m_nTool, kHeightLineTool);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuBar* menus = frame->GetMenuBar();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(menus->IsChecked(ids::ID_MODE_HEIGHT_EDITOR));
    EXPECT_FALSE(menus->IsChecked(ids::ID_MODE_DESIGN));
    // The element tools are grey in the height editor.
    EXPECT_FALSE(palette->GetControl(CToolPalette::kRoad)->IsEnabled());

    // A hill made here shows in the design plan's contour dots once the design mode is back.
    const size_t flatDots = doc->m_contourPoints.size();
    wxTEST_DIALOG(DoubleClick(Node(64, 64)), PointAnswer(200, false));
    EXPECT_EQ(doc->m_contourPoints.size(), flatDots);
    palette->Click(CToolPalette::kDesignMode);
    EXPECT_EQ(view->m_nMode, 1);
    EXPECT_EQ(view->m_nTool, kSelectTool);
    EXPECT_GT(doc->m_contourPoints.size(), flatDots);
    EXPECT_TRUE(palette->GetControl(CToolPalette::kRoad)->IsEnabled());
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(menus->IsChecked(ids::ID_MODE_DESIGN));

    // The menu's command leads in again.
    wxCommandEvent command(wxEVT_MENU, ids::ID_MODE_HEIGHT_EDITOR);
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(view->m_nMode, 0);
}

TEST_F(HeightEditor, AHillASlopeALineAndAPlateauShapeTheTerrainAndUndoStepByStep) {
    std::vector<Terrain> before;
    const int steps = Steps();

    // A hill: a fresh node opens at its own height with the slope 20.
    before.push_back(Now());
    PointShown shown;
    wxTEST_DIALOG(DoubleClick(Node(30, 90)), PointAnswer(150, false, 0, &shown));
    EXPECT_EQ(shown.height, 0);
    EXPECT_EQ(shown.slope, 20.0f);
    EXPECT_EQ(shown.angle, 75);
    EXPECT_FALSE(shown.plateau);
    EXPECT_TRUE(shown.heightEnabled);
    ASSERT_EQ(doc->m_heightPoints.size(), 1u);
    EXPECT_EQ(doc->m_heightPoints[0].height, 150.0f);
    EXPECT_EQ(doc->m_heightPoints[0].slope, 20.0f);
    EXPECT_EQ(doc->m_heightPoints[0].shape, terrain::kShapeHill);
    EXPECT_EQ(NewestKind(), kUndoHeightPointsAdded);
    EXPECT_GT(Grid(30, 90), 400.0f);
    EXPECT_EQ(Grid(30, 50), 300.0f);
    EXPECT_TRUE(doc->IsModified());
    ExpectShown(33, 90, "the hill");

    // A gentler slope for the same point, typed as an angle: the point changes in place.
    before.push_back(Now());
    const float reachBefore = Grid(30, 72);
    wxTEST_DIALOG(DoubleClick(Node(30, 90)), PointAnswer(std::nullopt, false, 45, &shown));
    EXPECT_EQ(shown.height, 150);
    EXPECT_EQ(shown.slope, 20.0f);
    ASSERT_EQ(doc->m_heightPoints.size(), 1u);
    EXPECT_NEAR(doc->m_heightPoints[0].slope, 52.78f, 0.01f);
    EXPECT_EQ(NewestKind(), kUndoHeightPointsReplaced);
    EXPECT_GT(Grid(30, 72), reachBefore);
    ExpectShown(30, 72, "the slope");

    // A height line from 100 cm to 300 cm; the dialog offers the two nodes' present heights.
    before.push_back(Now());
    std::pair<int, int> lineShown;
    Press(Node(70, 20));
    Mouse(wxEVT_MOTION, Node(90, 40), false);
    EXPECT_FALSE(view->GetOverlay().IsEmpty());
    wxTEST_DIALOG(Press(Node(110, 20)), LineAnswer(100, 300, &lineShown));
    EXPECT_EQ(lineShown, std::make_pair(0, 0));
    EXPECT_TRUE(view->GetOverlay().IsEmpty());
    ASSERT_EQ(doc->m_heightPoints.size(), 1u + 41u);
    EXPECT_EQ(doc->m_heightPoints[1].role, terrain::kRoleLineStart);
    EXPECT_EQ(doc->m_heightPoints.back().role, terrain::kRoleLineEnd);
    EXPECT_EQ(doc->m_heightPoints.back().height, 300.0f);
    EXPECT_EQ(NewestKind(), kUndoHeightPointsAdded);
    EXPECT_GT(Grid(100, 20), Grid(80, 20));
    ExpectShown(90, 23, "the height line");

    // A plateau at 200 cm of three corners; the later corners show its height, not editable.
    before.push_back(Now());
    wxTEST_DIALOG(DoubleClick(Node(80, 80)), PointAnswer(200, true, 0, &shown));
    EXPECT_EQ(shown.slope, 20.0f) << "a fresh node starts at the slope 20, whatever the last node had";
    EXPECT_EQ(NewestKind(), kUndoHeightAreaDrawn);
    wxTEST_DIALOG(DoubleClick(Node(110, 80)), PointAnswer(std::nullopt, true, 0, &shown));
    EXPECT_EQ(shown.height, 200);
    EXPECT_TRUE(shown.plateau);
    EXPECT_FALSE(shown.heightEnabled);
    wxTEST_DIALOG(DoubleClick(Node(95, 110)), PointAnswer(std::nullopt, false));
    EXPECT_FALSE(doc->IsPlateauMode());
    ASSERT_EQ(doc->m_areaLevels, std::vector<float>{200.0f});
    EXPECT_EQ(doc->GetAreaPointCount(0), 3);
    EXPECT_EQ(doc->GetAreaPointCount(-1), 0);
    EXPECT_EQ(Grid(95, 90), 500.0f);
    ExpectShown(95, 90, "the plateau");
    EXPECT_EQ(Steps(), steps + 4);

    // Undo takes the four edits back one by one, the plateau whole.
    while (!before.empty()) {
        Undo();
        EXPECT_EQ(Now(), before.back()) << before.size();
        EXPECT_EQ(MeshMismatches(), 0) << before.size();
        before.pop_back();
    }
    EXPECT_EQ(Steps(), steps);
}

TEST_F(HeightEditor, AnAbortedTwoCornerPlateauGoesAndTheFinishedOnesStay) {
    testing_support::TempDir dir;
    wxTEST_DIALOG(DoubleClick(Node(20, 20)), PointAnswer(100, true));
    wxTEST_DIALOG(DoubleClick(Node(50, 20)), PointAnswer(std::nullopt, true));
    wxTEST_DIALOG(DoubleClick(Node(35, 50)), PointAnswer(std::nullopt, false));
    ASSERT_EQ(doc->m_areaLevels.size(), 1u);
    // Closed right after its second corner, or after a save emptied the history meanwhile.
    for (const bool saved : {false, true}) {
        const Terrain finished = Now();
        const int steps = Steps();
        wxTEST_DIALOG(DoubleClick(Node(80, 80)), PointAnswer(250, true));
        EXPECT_EQ(Steps(), steps + 1);
        if (saved) {
            ASSERT_TRUE(doc->OnSaveDocument(wxString::FromUTF8((dir / "garden.vdl").string())));
        }
        wxTEST_DIALOG(DoubleClick(Node(110, 80)), PointAnswer(std::nullopt, false));
        EXPECT_EQ(Now(), finished) << saved;
        EXPECT_EQ(MeshMismatches(), 0);
        EXPECT_FALSE(doc->IsPlateauMode());
        EXPECT_EQ(Steps(), saved ? 0 : steps) << "no step is left of the aborted plateau";
    }
}

TEST_F(HeightEditor, WhatIsRefusedOrWaitsChangesNothing) {
    ui::MessageCapture messages;
    const Terrain flat = Now();
    const int steps = Steps();

    // A height outside -300..700 cm is refused with the range message.
    wxTEST_DIALOG(DoubleClick(Node(40, 40)), PointAnswer(800, false));
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę całkowitą z zakresu od -300 do 700.")));
    wxTEST_DIALOG(DoubleClick(Node(40, 40)), PointAnswer(100, false, 95));
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę całkowitą z zakresu od 5 do 90.")));
    Press(Node(10, 10));
    wxTEST_DIALOG(Press(Node(30, 10)), LineAnswer(-400, 0));
    EXPECT_EQ(Now(), flat);
    EXPECT_EQ(Steps(), steps);

    // A height line ending on its first node asks nothing and opens no step.
    {
        NoDialog none;
        Press(Node(60, 60));
        Press(Node(60, 60));
        EXPECT_EQ(none.opened, 0);
    }
    EXPECT_EQ(Steps(), steps);

    // The right button drops a line's start without a menu.
    {
        MenuChoice choice("Powiększ");
        Press(Node(60, 60));
        RightClickChoosing(Node(70, 60), choice);
        EXPECT_TRUE(choice.offered.empty());
        NoDialog none;
        Press(Node(80, 60));
        EXPECT_EQ(none.opened, 0);
        EXPECT_EQ(view->m_nTool, kHeightLineTool);
        RightClick(Node(80, 60));
    }

    // While a plateau is drawn height-line presses wait.
    wxTEST_DIALOG(DoubleClick(Node(20, 100)), PointAnswer(50, true));
    {
        NoDialog none;
        Press(Node(40, 100));
        Press(Node(60, 100));
        EXPECT_EQ(none.opened, 0);
        EXPECT_TRUE(view->GetOverlay().IsEmpty());
    }
}

TEST_F(HeightEditor, TheContextMenuInsertsEditsAndRemovesPointsLinesAndPlateaus) {
    // An empty node offers insertion.
    MenuChoice insert("Wstaw punkt wysokościowy");
    wxTEST_DIALOG(RightClickChoosing(Node(30, 30), insert), PointAnswer(120, false));
    EXPECT_TRUE(insert.Offered("Edycja wysokości"));
    EXPECT_TRUE(insert.Offered("Przejście do projektowania"));
    ASSERT_EQ(doc->m_heightPoints.size(), 1u);
    EXPECT_GT(Grid(30, 30), 300.0f);

    MenuChoice edit("Edytuj punkt wysokościowy");
    wxTEST_DIALOG(RightClickChoosing(Node(30, 30), edit), PointAnswer(-80, false));
    EXPECT_TRUE(edit.Offered("Usuń punkt wysokościowy"));
    EXPECT_EQ(doc->m_heightPoints[0].height, -80.0f);
    EXPECT_LT(Grid(30, 30), 300.0f);

    Press(Node(60, 20));
    wxTEST_DIALOG(Press(Node(60, 50)), LineAnswer(300, 300));
    wxTEST_DIALOG(DoubleClick(Node(80, 80)), PointAnswer(150, true));
    wxTEST_DIALOG(DoubleClick(Node(110, 80)), PointAnswer(std::nullopt, true));
    wxTEST_DIALOG(DoubleClick(Node(95, 110)), PointAnswer(std::nullopt, false));
    const Terrain shaped = Now();

    // The line goes whole from its end node.
    MenuChoice removeLine("Usuń linię wysokościową");
    RightClickChoosing(Node(60, 50), removeLine);
    EXPECT_EQ(doc->m_heightPoints.size(), shaped.points.size() - 31);
    EXPECT_EQ(Grid(60, 35), 300.0f);
    EXPECT_EQ(NewestKind(), kUndoHeightPointsReplaced);

    // Removing at any corner of the plateau removes its whole outline and its level.
    MenuChoice removeArea("Usuń punkt wysokościowy");
    RightClickChoosing(Node(110, 80), removeArea);
    EXPECT_FALSE(removeArea.Offered("Edytuj punkt wysokościowy"));
    EXPECT_EQ(doc->m_heightPoints.size(), 1u);
    EXPECT_TRUE(doc->m_areaLevels.empty());
    EXPECT_EQ(Grid(95, 90), 300.0f);
    EXPECT_EQ(doc->m_ppHeightGrid, ModelGrid());
    EXPECT_EQ(MeshMismatches(), 0);

    MenuChoice removePoint("Usuń punkt wysokościowy");
    RightClickChoosing(Node(30, 30), removePoint);
    EXPECT_TRUE(doc->m_heightPoints.empty());

    // Back, step by step: the point, the plateau, the line.
    Undo();
    Undo();
    EXPECT_EQ(doc->m_areaLevels, std::vector<float>{150.0f});
    EXPECT_EQ(Grid(95, 90), 450.0f);
    Undo();
    EXPECT_EQ(doc->m_heightPoints.size(), shaped.points.size());
    EXPECT_EQ(doc->m_ppHeightGrid, ModelGrid());

    // The menu leads to the design mode.
    MenuChoice design("Przejście do projektowania");
    RightClickChoosing(Node(5, 5), design);
    EXPECT_EQ(view->m_nMode, 1);
}

}  // namespace

namespace {

// A terrain shaped with the mouse: two hills, a ridge and a plateau, in the height picture
// with a height line being drawn and in the 3D window. The main window is kept in the build
// tree as height-editor.png (doc/screenshots holds a copy).
TEST_F(HeightEditor, AGardenShapedInTheHeightEditor) {
    wxTEST_DIALOG(DoubleClick(Node(35, 85)), PointAnswer(350, false, 40));
    wxTEST_DIALOG(DoubleClick(Node(95, 30)), PointAnswer(-150, false, 30));
    Press(Node(15, 20));
    wxTEST_DIALOG(Press(Node(60, 40)), LineAnswer(50, 250));
    wxTEST_DIALOG(DoubleClick(Node(75, 75)), PointAnswer(200, true));
    wxTEST_DIALOG(DoubleClick(Node(115, 80)), PointAnswer(std::nullopt, true));
    wxTEST_DIALOG(DoubleClick(Node(110, 115)), PointAnswer(std::nullopt, true));
    wxTEST_DIALOG(DoubleClick(Node(80, 110)), PointAnswer(std::nullopt, false));
    EXPECT_EQ(doc->m_ppHeightGrid, ModelGrid());
    EXPECT_EQ(MeshMismatches(), 0);
    Press(Node(20, 60));
    Mouse(wxEVT_MOTION, Node(60, 70), false);

    // The 3D window looks across the plot from its near edge, low over the ground.
    CameraPreset& camera = *g_cameraSet.GetCurrent();
    const float eye[3] = {2.0f, 13.0f, -36.0f}, look[3] = {0.0f, -0.36f, 1.0f};
    std::copy(eye, eye + 3, camera.position);
    std::copy(look, look + 3, camera.direction);
    C3DWindow* window = view->Get3DProjectWindows().Host().Get3DWindow();
    window->RefreshScene();
    ASSERT_EQ(window->Render(0.0f), D3DRM_OK);
    const rm::DevicePtr& device = window->Manager().GetDevice();
    host_testing::Picture terrain{device->ReadPixels(), device->GetWidth(), device->GetHeight()};
    ASSERT_TRUE(terrain.Ok());

    frame->Raise();
    Pump(300);
    const wxRect shot = frame->GetScreenRect();
    const std::string file = HORTIVO_BINARY_DIR "/height-editor.png";
    ASSERT_TRUE(testing_support::SaveScreenPicture(file, shot.x, shot.y, shot.width, shot.height));
    // The 3D view at one and a half times its size in the lower right corner, where the
    // program floats it.
    wxImage picture(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk());
    const wxImage view3d = terrain.ToImage().Scale(terrain.w * 3 / 2, terrain.h * 3 / 2, wxIMAGE_QUALITY_BICUBIC);
    picture.Paste(view3d, picture.GetWidth() - view3d.GetWidth(), picture.GetHeight() - view3d.GetHeight() - 24);
    EXPECT_TRUE(picture.SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG));
}

}  // namespace

namespace {

// The height point dialog's slider, angle and height edit follow each other as the user
// works them.
TEST(HeightPointDialog, SliderAndAngleFollowEachOtherAndAPlateauCornerKeepsItsHeight) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Plan");
    {
        CHeightPointDlg dialog(frame);
        dialog.m_fSlope = 20.0f;
        dialog.m_nHeight = 120;
        dialog.m_nPlateau = 0;
        dialog.InitDialog();
        EXPECT_EQ(dialog.Slider()->GetValue(), 20);
        EXPECT_EQ(dialog.AngleEdit()->GetValue(), "75");
        EXPECT_TRUE(dialog.HeightEdit()->IsEnabled());

        // Dragging shows the angle; letting go makes the place the slope.
        dialog.OnSliderTrack(50);
        EXPECT_EQ(dialog.AngleEdit()->GetValue(), "47");
        EXPECT_EQ(dialog.m_fSlope, 20.0f);
        dialog.Slider()->SetValue(50);
        dialog.OnSliderReleased();
        EXPECT_EQ(dialog.m_fSlope, 50.0f);

        // An angle typed in moves the slider and keeps its exact slope through OK.
        dialog.AngleEdit()->ChangeValue("45");
        dialog.OnKillFocusAngle();
        EXPECT_EQ(dialog.Slider()->GetValue(), 52);
        ASSERT_TRUE(dialog.TransferDataFromWindow());
        EXPECT_NEAR(dialog.m_fSlope, 52.7777f, 1e-3);
        EXPECT_EQ(dialog.m_nHeight, 120);

        // A slider moved with the keys (no release) still gives the slope.
        dialog.Slider()->SetValue(80);
        ASSERT_TRUE(dialog.TransferDataFromWindow());
        EXPECT_EQ(dialog.m_fSlope, 80.0f);
        EXPECT_EQ(dialog.m_nAngle, 18);
    }
    {
        CHeightPointDlg corner(frame);
        corner.m_nHeight = 200;
        corner.m_nPlateau = 1;
        corner.InitDialog();
        EXPECT_FALSE(corner.HeightEdit()->IsEnabled());
        EXPECT_TRUE(corner.PlateauCheck()->GetValue());
    }
    frame->Destroy();
    Pump(20);
}

}  // namespace
