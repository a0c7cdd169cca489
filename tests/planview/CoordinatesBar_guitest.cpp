// The coordinates bar of the running program: it stands in the tool pane, shows a clicked
// element in both frames, moves the selection to typed coordinates as undoable steps, switches
// the grid, snaps, crosshair and line tools, and opens the grid settings dialog; the cursor's
// crosshair and snap marker follow the mouse on the plan. The main window with the bar and
// the marker is kept in the build tree as snapping.png (doc/screenshots holds a copy).
#include "app/CToolView.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CUndoRecord.h"
#include "elements/CPlanObject.h"
#include "elements/CRoad.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CGridSettingsDlg.h"
#include "planview/PlanSelection.h"
#include "platform/ui/MessageBox.h"
#include "resources/Strings.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/checkbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include <functional>

namespace {

using testing_support::Pump;
using Bar = CCoordinatesBar;

// Answers the grid settings dialog with whatever the test does to it.
class GridAnswer : public wxExpectModalBase<CGridSettingsDlg, GridAnswer> {
public:
    explicit GridAnswer(std::function<int(CGridSettingsDlg&)> answer) : m_answer(std::move(answer)) {}

protected:
    int OnInvoked(CGridSettingsDlg* dialog) const override { return m_answer(*dialog); }

private:
    std::function<int(CGridSettingsDlg&)> m_answer;
};

void SetText(CGridSettingsDlg& dialog, int id, const char* text) {
    dynamic_cast<wxTextCtrl*>(dialog.GetControl(id))->ChangeValue(wxString::FromUTF8(text));
}

class CoordinatesBarTest : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        if (HasFatalFailure()) return;
        bar = view->GetCoordinatesBar();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        g_bCollisionDetection = false;
        RunningPlan::TearDown();
    }

    CPlanObject* AddPlant(float x, float z, int species = 10) {
        PlantRecord record;
        EXPECT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(species), record)) << species;
        CPlanObject* plant = testing_support::NewPlant(record, x, z, 100);
        doc->m_elements.AddTail(plant);
        return plant;
    }
    // Plan metres of an element point kept plot-centred.
    CPointF Plan(float x, float z) const { return CPointF(doc->m_fPlotWidth / 2 + x, doc->m_fPlotLength / 2 + z); }
    CPointF PlanOf(const CPlanObject* plant) const {
        const rm::Vector p = plant->GetPosition();
        return Plan(p.x, p.z);
    }
    wxPoint ClientOf(const CPlanObject* plant) const {
        const CPointF p = PlanOf(plant);
        return view->MetresToClient(p.x, p.y);
    }
    void ClickPlan(wxPoint p, int flags = 0) {
        view->OnLButtonDown(plansel::kLeftButton | flags, p.x, p.y);
        view->OnLButtonUp(flags, p.x, p.y);
    }

    wxTextCtrl* Field(int id) const { return dynamic_cast<wxTextCtrl*>(bar->GetControl(id)); }
    // The user's typing: the field gets the focus, takes the text, and Return is pressed.
    void Type(int id, const char* text) {
        wxTextCtrl* edit = Field(id);
        wxFocusEvent focus(wxEVT_SET_FOCUS, id);
        focus.SetEventObject(edit);
        edit->ProcessWindowEvent(focus);
        edit->ChangeValue(wxString::FromUTF8(text));
    }
    void Enter(int id) {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, id);
        enter.SetEventObject(Field(id));
        Field(id)->ProcessWindowEvent(enter);
    }
    void TypePair(int xId, const char* x, int yId, const char* y) {
        Type(xId, x);
        Type(yId, y);
        Enter(yId);
    }
    wxBitmapToggleButton* Toggle(int id) const { return dynamic_cast<wxBitmapToggleButton*>(bar->GetControl(id)); }
    // A click on a check button: it flips, then tells the bar.
    void Press(int id) {
        wxBitmapToggleButton* b = Toggle(id);
        b->SetValue(!b->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, id);
        event.SetEventObject(b);
        event.SetInt(b->GetValue());
        b->ProcessWindowEvent(event);
    }

    CCoordinatesBar* bar = nullptr;
};

void ExpectAt(const CPointF& p, float x, float y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-3) << what;
    EXPECT_NEAR(p.y, y, 1e-3) << what;
}

TEST_F(CoordinatesBarTest, StandsInTheToolPaneAndShowsAClickedPlantInBothFrames) {
    CToolView* pane = frame->GetToolView();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetPanel(CToolView::kCoordinates), bar);
    EXPECT_TRUE(bar->IsShownOnScreen());
    EXPECT_GT(pane->GetPanelRect(CToolView::kCoordinates).GetHeight(), 100);

    CPlanObject* plant = AddPlant(2, 3);  // plan 27, 28
    CCoordFrame& local = view->m_planAids.m_localFrame;
    local.SetOrigin(20, 20);
    local.SetAngle(90);
    EXPECT_FALSE(bar->GetControl(Bar::kMoveToLocal)->IsEnabled());
    ClickPlan(ClientOf(plant));
    ASSERT_TRUE(plant->IsSelected());
    const CPointF at = PlanOf(plant);
    EXPECT_EQ(bar->GetField(Bar::kGlobalX), wxString::Format("%.2f", at.x));
    EXPECT_EQ(bar->GetField(Bar::kGlobalY), wxString::Format("%.2f", at.y));
    // (7, 8) from the origin, seen in a frame turned by 90 degrees: (8, -7).
    EXPECT_EQ(bar->GetField(Bar::kLocalX), wxString::Format("%.2f", at.y - 20));
    EXPECT_EQ(bar->GetField(Bar::kLocalY), wxString::Format("%.2f", -(at.x - 20)));
    // One object picked: the local origin can be put on it.
    ASSERT_TRUE(bar->GetControl(Bar::kMoveToLocal)->IsEnabled());
    bar->Click(Bar::kMoveToLocal);
    ExpectAt(local.m_origin, at.x, at.y, "origin on the plant");

    // The height editor greys the coordinate fields, design mode brings them back.
    view->m_nMode = 0;
    view->UpdatePaletteButtons();
    EXPECT_FALSE(Field(Bar::kGlobalX)->IsEnabled());
    view->m_nMode = 1;
    view->UpdatePaletteButtons();
    EXPECT_TRUE(Field(Bar::kLocalY)->IsEnabled());
}

TEST_F(CoordinatesBarTest, TypedGlobalCoordinatesMoveTheSelectionAsUndoSteps) {
    CPlanObject* a = AddPlant(-6, 4);
    CPlanObject* b = AddPlant(6, -5, 170);
    ClickPlan(ClientOf(a));
    ClickPlan(ClientOf(b), plansel::kControlKey);
    ASSERT_EQ(doc->m_elements.CountSelected(), 2);
    const int steps = doc->m_undo.GetCount();

    // A comma is a decimal point.
    TypePair(Bar::kGlobalX, "12,5", Bar::kGlobalY, "20");
    ExpectAt(PlanOf(a), 12.5f, 20, "first plant");
    ExpectAt(PlanOf(b), 12.5f, 20, "second plant");
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 2);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoMove);
    EXPECT_TRUE(doc->IsModified());
    // The local fields follow, from the local origin at the plot's corner.
    EXPECT_EQ(bar->GetField(Bar::kLocalX), "12.50");
    EXPECT_EQ(bar->GetField(Bar::kLocalY), "20.00");

    // The same values again move nothing.
    TypePair(Bar::kGlobalX, "12.5", Bar::kGlobalY, "20");
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 2);
    // Unreadable text: the range message, the field shows its value again, nothing moves.
    for (const char* bad : {"abc", "1,5x", ""}) {
        ui::MessageCapture messages;
        TypePair(Bar::kGlobalX, bad, Bar::kGlobalY, "3");
        EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę z zakresu od -10000 do 10000."))) << bad;
        EXPECT_EQ(bar->GetField(Bar::kGlobalX), "12.50") << bad;
        ExpectAt(PlanOf(a), 12.5f, 20, bad);
        EXPECT_EQ(doc->m_undo.GetCount(), steps + 2) << bad;
    }

    view->UndoLastOperation();
    view->UndoLastOperation();
    ExpectAt(PlanOf(a), 19, 29, "first plant back");
    ExpectAt(PlanOf(b), 31, 20, "second plant back");
}

TEST_F(CoordinatesBarTest, TypedLocalCoordinatesAndNothingSelected) {
    CPlanObject* plant = AddPlant(0, 0);
    CCoordFrame& local = view->m_planAids.m_localFrame;
    local.SetOrigin(10, 10);
    Type(Bar::kAngle, "90");
    Enter(Bar::kAngle);
    EXPECT_EQ(local.m_nAngle, 90);
    EXPECT_EQ(view->m_planAids.m_nGridAngle, 90);
    ClickPlan(ClientOf(plant));
    TypePair(Bar::kLocalX, "1", Bar::kLocalY, "0");
    ExpectAt(PlanOf(plant), 10, 11, "one metre along the turned X axis");
    EXPECT_EQ(bar->GetField(Bar::kGlobalX), "10.00");
    EXPECT_EQ(bar->GetField(Bar::kGlobalY), "11.00");

    // A typed angle below -180 still gives a grid angle in 0 .. 180; beyond -359 is refused.
    Type(Bar::kAngle, "-300");
    Enter(Bar::kAngle);
    EXPECT_EQ(view->m_planAids.m_nGridAngle, 60);
    {
        ui::MessageCapture messages;
        Type(Bar::kAngle, "400");
        Enter(Bar::kAngle);
        EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę całkowitą z zakresu od -359 do 359.")));
        EXPECT_EQ(local.m_nAngle, -300);
    }

    // Nothing selected: the typed values stay as the frame's vector and nothing moves.
    ClickPlan(view->MetresToClient(45, 45));
    ASSERT_EQ(doc->m_elements.CountSelected(), 0);
    const int steps = doc->m_undo.GetCount();
    TypePair(Bar::kGlobalX, "5", Bar::kGlobalY, "6");
    EXPECT_EQ(view->m_planAids.m_globalFrame.m_vector, CPointF(5, 6));
    EXPECT_EQ(doc->m_undo.GetCount(), steps);
    ExpectAt(PlanOf(plant), 10, 11, "stays");

    // A field losing the focus with a changed value applies it like Return.
    ClickPlan(ClientOf(plant));
    Type(Bar::kGlobalX, "7");
    wxFocusEvent lost(wxEVT_KILL_FOCUS, Bar::kGlobalX);
    lost.SetEventObject(Field(Bar::kGlobalX));
    Field(Bar::kGlobalX)->ProcessWindowEvent(lost);
    ExpectAt(PlanOf(plant), 7, 11, "moved on losing the focus");
}

TEST_F(CoordinatesBarTest, TypedCoordinatesMoveTheLastPickedRoadVertex) {
    auto* road = new CRoad({{-5, 0}, {0, 0}, {5, 0}}, 1.0f, "kostka01.jpg");
    road->SetType(kTypeRoad);
    ASSERT_TRUE(road->ComputeOutline());
    ASSERT_TRUE(road->Build3D(doc));
    doc->m_elements.AddTail(road);
    // A click on the road selects it; the next press on its last point picks that vertex.
    const wxPoint inside = view->MetresToClient(Plan(4, 0).x, Plan(4, 0).y);
    const wxPoint end = view->MetresToClient(Plan(5, 0).x, Plan(5, 0).y);
    ClickPlan(inside);
    ClickPlan(end);
    ASSERT_TRUE(road->IsSelected());
    ASSERT_EQ(road->GetSelectedVertex(), 2);
    const int steps = doc->m_undo.GetCount();

    TypePair(Bar::kGlobalX, "30", Bar::kGlobalY, "30");
    ExpectAt(road->GetPoints()[2], 5, 5, "the vertex at the typed point");
    ExpectAt(road->GetPoints()[1], 0, 0, "the others stay");
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoMove);
    EXPECT_FALSE(road->GetLeftEdge().empty());
    view->UndoLastOperation();
    ExpectAt(road->GetPoints()[2], 5, 0, "undone");

    // With collision detection a plant the moved road now covers is named once.
    AddPlant(0, 5);
    AddPlant(0, 5.2f);
    g_bCollisionDetection = true;
    ui::MessageCapture messages;
    ClickPlan(inside);
    ClickPlan(end);
    TypePair(Bar::kGlobalX, "25", Bar::kGlobalY, "35");
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(messages.Saw(res::LoadString(61446)));
}

TEST_F(CoordinatesBarTest, SwitchesTheGridSnapsCrosshairAndLineTools) {
    CPlanAids& aids = view->m_planAids;
    ASSERT_FALSE(aids.m_bGridShown);
    Press(Bar::kGrid);
    EXPECT_TRUE(aids.m_bGridShown);
    EXPECT_EQ(bar->GetControl(Bar::kGrid)->GetToolTipText(), wxString::FromUTF8("Wyłącz siatkę"));
    Press(Bar::kSnapToElements);
    Press(Bar::kSnapToGuideLines);
    EXPECT_TRUE(aids.m_bSnapToElements && aids.m_bSnapToGuideLines);
    Press(Bar::kGrid);
    EXPECT_FALSE(aids.m_bGridShown);
    EXPECT_EQ(bar->GetControl(Bar::kGrid)->GetToolTipText(), wxString::FromUTF8("Włącz siatkę"));
    EXPECT_TRUE(aids.m_bSnapToElements);
    // Switching the grid on leaves its own snap in force, and the buttons say so.
    Press(Bar::kGrid);
    EXPECT_FALSE(aids.m_bSnapToElements || aids.m_bSnapToGuideLines);
    EXPECT_FALSE(Toggle(Bar::kSnapToElements)->GetValue() || Toggle(Bar::kSnapToGuideLines)->GetValue());
    Press(Bar::kSnapToElements);
    Press(Bar::kSnapToElements);
    EXPECT_FALSE(aids.m_bSnapToElements);

    Press(Bar::kCrosshair);
    EXPECT_TRUE(aids.m_bCrosshair && Toggle(Bar::kCrosshair)->GetValue());
    bar->Click(Bar::kVerticalGuideLine);
    EXPECT_EQ(aids.m_nLineTool, kVerticalGuideLine);
    // While a line tool or another tool is on, the buttons change nothing and show the switches.
    Press(Bar::kSnapToElements);
    EXPECT_FALSE(aids.m_bSnapToElements);
    EXPECT_FALSE(Toggle(Bar::kSnapToElements)->GetValue());
    bar->Click(Bar::kDimensionLine);
    EXPECT_EQ(aids.m_nLineTool, kVerticalGuideLine);
    aids.m_nLineTool = kNoLineTool;
    view->m_nTool = kSprayTool;
    Press(Bar::kCrosshair);
    EXPECT_TRUE(aids.m_bCrosshair && Toggle(Bar::kCrosshair)->GetValue());
    view->m_nTool = kSelectTool;
    bar->Click(Bar::kDimensionLine);
    EXPECT_EQ(aids.m_nLineTool, kDimensionLine);
}

TEST_F(CoordinatesBarTest, GridDialogValidatesItsFieldsAndSetsTheGrid) {
    CPlanAids& aids = view->m_planAids;
    ASSERT_FALSE(aids.m_bGridShown);
    ui::MessageCapture messages;
    wxTEST_DIALOG(bar->Click(Bar::kGridSettings), GridAnswer([&](CGridSettingsDlg& dialog) {
        dialog.InitDialog();
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Ustawienia siatki"));
        // As the view holds it: a square 1 m grid, 50 cm radius; Y and the free edits grey.
        EXPECT_FALSE(dialog.GetControl(CGridSettingsDlg::kXSpacing)->IsEnabled());
        EXPECT_FALSE(dialog.GetControl(CGridSettingsDlg::kY025)->IsEnabled());
        EXPECT_FALSE(dialog.GetControl(CGridSettingsDlg::kRotation)->IsEnabled());
        dialog.Click(CGridSettingsDlg::kX0125);
        SetText(dialog, CGridSettingsDlg::kRadius, "10");
        EXPECT_FALSE(dialog.TransferDataFromWindow());
        EXPECT_TRUE(messages.Saw(wxString::FromUTF8(
            "Maksymalny promień przyciągania do siatki dla bieżących ustawień wynosi 6.25 cm")));
        SetText(dialog, CGridSettingsDlg::kRadius, "6");
        EXPECT_TRUE(dialog.TransferDataFromWindow());
        return wxID_OK;
    }));
    EXPECT_TRUE(aids.m_bGridShown);
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingX, 0.125f);
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingY, 0.125f);
    EXPECT_FLOAT_EQ(aids.m_fSnapTolerance, 0.06f);

    // A free spacing beyond half the plot is refused as typed and on OK; Cancel changes nothing.
    wxTEST_DIALOG(bar->Click(Bar::kGridSettings), GridAnswer([&](CGridSettingsDlg& dialog) {
        dialog.InitDialog();
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.GetControl(CGridSettingsDlg::kRadius))->GetValue(), "6");
        dialog.Click(CGridSettingsDlg::kXFree);
        EXPECT_TRUE(dialog.GetControl(CGridSettingsDlg::kXSpacing)->IsEnabled());
        SetText(dialog, CGridSettingsDlg::kXSpacing, "30");
        dialog.OnSpacingFocusLost(true);
        const wxString message = wxString::FromUTF8("Odległość między węzłami siatki musi\nmieścić się w przedziale 0.1 - 25.00");
        EXPECT_TRUE(messages.Saw(message));
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog.GetControl(CGridSettingsDlg::kXSpacing))->GetValue(), "0.125");
        SetText(dialog, CGridSettingsDlg::kXSpacing, "30");
        EXPECT_FALSE(dialog.TransferDataFromWindow());
        SetText(dialog, CGridSettingsDlg::kRadius, "abc");
        EXPECT_FALSE(dialog.TransferDataFromWindow());
        EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wprowadź liczbę z zakresu od 1 do 1000.")));
        return wxID_CANCEL;
    }));
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingX, 0.125f);

    // A rotation of -100 degrees: the local frame takes it, the grid turns by 80.
    aids.ShowGrid(false);
    wxTEST_DIALOG(bar->Click(Bar::kGridSettings), GridAnswer([&](CGridSettingsDlg& dialog) {
        dialog.InitDialog();
        auto* rotation = dynamic_cast<wxCheckBox*>(dialog.GetControl(CGridSettingsDlg::kRotationOn));
        rotation->SetValue(true);
        dialog.Click(CGridSettingsDlg::kRotationOn);
        EXPECT_TRUE(dialog.GetControl(CGridSettingsDlg::kRotation)->IsEnabled());
        SetText(dialog, CGridSettingsDlg::kRotation, "-100");
        auto* rectangular = dynamic_cast<wxCheckBox*>(dialog.GetControl(CGridSettingsDlg::kRectangular));
        rectangular->SetValue(true);
        dialog.Click(CGridSettingsDlg::kRectangular);
        EXPECT_TRUE(dialog.GetControl(CGridSettingsDlg::kY025)->IsEnabled());
        dialog.Click(CGridSettingsDlg::kY05);
        EXPECT_TRUE(dialog.TransferDataFromWindow());
        return wxID_OK;
    }));
    EXPECT_TRUE(aids.m_bGridShown);
    EXPECT_TRUE(aids.m_bGridRotation && aids.m_bRectangularGrid);
    EXPECT_EQ(aids.m_localFrame.m_nAngle, -100);
    EXPECT_EQ(aids.m_nGridAngle, 80);
    EXPECT_EQ(bar->GetField(Bar::kAngle), "-100");
    EXPECT_FLOAT_EQ(aids.m_fGridSpacingY, 0.5f);
    EXPECT_FLOAT_EQ(aids.m_gridArea.endX, aids.m_gridArea.originX + aids.m_gridArea.width);
}

TEST_F(CoordinatesBarTest, CrosshairAndSnapMarkerFollowTheCursor) {
    CPlanAids& aids = view->m_planAids;
    for (const CPointF& p : {CPointF(-8, 6), CPointF(4, -3), CPointF(10, 8), CPointF(-12, -9)}) AddPlant(p.x, p.y, 170);
    CPlanObject* maple = AddPlant(-3, 2);
    // Two guide lines, each of two clicks, crossing near plan 30, 20.
    bar->Click(Bar::kHorizontalGuideLine);
    ClickPlan(view->MetresToClient(5, 20));
    ClickPlan(view->MetresToClient(40, 20));
    bar->Click(Bar::kVerticalGuideLine);
    ClickPlan(view->MetresToClient(30, 5));
    ClickPlan(view->MetresToClient(30, 40));
    ASSERT_EQ(aids.GetGuideLines().size(), 2u);
    ASSERT_EQ(aids.GetGuideLineIntersections().size(), 1u);
    const CPointF cross = aids.GetGuideLineIntersections()[0];
    Press(Bar::kGrid);
    Press(Bar::kCrosshair);
    view->Refresh();
    Pump(100);

    const auto shapes = [&](CPlanOverlay::Kind kind) {
        int n = 0;
        for (const CPlanOverlay::Shape& s : view->GetCursorOverlay().GetShapes()) n += s.kind == kind;
        return n;
    };
    const auto marker = [&]() -> const CPlanOverlay::Shape* {
        for (const CPlanOverlay::Shape& s : view->GetCursorOverlay().GetShapes())
            if (s.kind == CPlanOverlay::Kind::Marker) return &s;
        return nullptr;
    };
    // Near a grid point: the crosshair and the square on the point.
    const wxPoint grid = view->MetresToClient(12, 36);
    view->OnMouseMove(0, grid.x + 2, grid.y - 1);
    EXPECT_EQ(shapes(CPlanOverlay::Kind::Line), 2);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->marker, CPlanOverlay::MarkerShape::Square);
    EXPECT_EQ(marker()->points.front(), grid);
    // Snapping to elements: the cross on the maple, no crosshair.
    Press(Bar::kSnapToElements);
    const wxPoint at = ClientOf(maple);
    view->OnMouseMove(0, at.x + 2, at.y + 2);
    EXPECT_EQ(shapes(CPlanOverlay::Kind::Line), 0);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->marker, CPlanOverlay::MarkerShape::Cross);
    Press(Bar::kSnapToElements);
    // Snapping to guide lines: the triangle on their crossing, with the crosshair.
    Press(Bar::kSnapToGuideLines);
    const wxPoint crossing = view->MetresToClient(cross.x, cross.y);
    view->OnMouseMove(0, crossing.x - 3, crossing.y + 2);
    EXPECT_EQ(shapes(CPlanOverlay::Kind::Line), 2);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->marker, CPlanOverlay::MarkerShape::Triangle);
    EXPECT_LE(std::abs(marker()->points.front().x - crossing.x) + std::abs(marker()->points.front().y - crossing.y), 2);

    // Along the horizontal guide line: the crosshair stands on its foot.
    const wxPoint onLine = view->MetresToClient(15, cross.y);
    view->OnMouseMove(0, onLine.x + 1, onLine.y + 2);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->marker, CPlanOverlay::MarkerShape::Triangle);
    EXPECT_LE(std::abs(marker()->points.front().x - onLine.x - 1) + std::abs(marker()->points.front().y - onLine.y), 2);

    // On the screen, the window as large as the screen so that the whole pane shows: the
    // marker's red edge where the overlay put it.
    frame->SetSize(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    Pump(300);
    view->OnMouseMove(0, onLine.x + 1, onLine.y + 2);
    frame->Raise();
    view->Update();
    Pump(300);
    const wxRect shot = frame->GetScreenRect();
    const std::filesystem::path file = HORTIVO_BINARY_DIR "/snapping.png";
    ASSERT_TRUE(testing_support::SaveScreenPicture(file, shot.x, shot.y, shot.width, shot.height));
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG));
    const wxPoint q = view->ClientToScreen(marker()->points.front()) - shot.GetPosition();
    // The triangle's base, 4 pixels below its centre.
    int red = 0;
    for (int dx = -4; dx <= 4; ++dx) {
        const int x = q.x + dx, y = q.y + 4;
        red += picture.GetRed(x, y) > 200 && picture.GetGreen(x, y) < 80 && picture.GetBlue(x, y) < 80;
    }
    EXPECT_GE(red, 5);
}

}  // namespace
