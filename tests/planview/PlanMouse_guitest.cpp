// The mouse on the plan of the running program: a project with plants is saved and opened,
// a real click selects a plant (its circle turns to the selection colours), Ctrl keeps it,
// a group rectangle selects several, Del removes them and undo brings them back. A label
// over a plant takes the press first. The picture is kept in the build tree as selection.png.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CLabelTextDlg.h"
#include "planview/CVerdelView.h"
#include "planview/PlanSelection.h"
#include "../support/MenuChooser.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <cmath>
#include <functional>

#include <map>
#include <vector>

namespace {

using testing_support::Pump;

// Answers the label dialog with a text.
class LabelAnswer : public wxExpectModalBase<CLabelTextDlg, LabelAnswer> {
public:
    explicit LabelAnswer(wxString text) : m_text(std::move(text)) {}

protected:
    int OnInvoked(CLabelTextDlg* dialog) const override {
        dialog->SetText(m_text);
        return wxID_OK;
    }

private:
    wxString m_text;
};

class PlanMouse : public testing_support::RunningPlan {
protected:
    void AddPlant(int species, float x, float z) {
        PlantRecord record;
        ASSERT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(species), record)) << species;
        doc->m_elements.AddTail(testing_support::NewPlant(record, x, z, 100));
    }

    // The project saved with its plants and opened again, as a user opens it.
    void OpenProjectWithPlants() {
        AddPlant(10, -6, 4);
        AddPlant(170, 2, 3);
        AddPlant(360, 6, -5);
        ASSERT_TRUE(doc->OnSaveDocument(wxString::FromUTF8((dir / "ogród.vdl").string())));
        ASSERT_TRUE(doc->OnOpenDocument(wxString::FromUTF8((dir / "ogród.vdl").string())));
        for (int i = 0; i < 500 && (view->IsSetupPending() || doc->m_bObjectsPending); ++i) Pump(10);
        ASSERT_FALSE(doc->m_bObjectsPending);
        ASSERT_EQ(doc->m_elements.GetCount(), 3);
        Pump(50);
        for (int i = 0; i < 3; ++i) plants.push_back(dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i)));
    }

    CPlanObject* Plant(int i) const { return plants[static_cast<size_t>(i)]; }
    wxPoint ClientOf(const CPlanObject* plant) const {
        const rm::Vector p = plant->GetPosition();
        return view->MetresToClient(doc->m_fPlotWidth / 2 + p.x, doc->m_fPlotLength / 2 + p.z);
    }
    // A real click of the left button at a client point of the plan.
    void Click(wxPoint client, int modifiers = wxMOD_NONE) {
        wxUIActionSimulator sim;
        sim.MouseMove(view->ClientToScreen(client));
        Pump(30);
        if (modifiers != wxMOD_NONE) sim.KeyDown(WXK_CONTROL);
        Pump(20);
        sim.MouseClick();
        Pump(60);
        if (modifiers != wxMOD_NONE) sim.KeyUp(WXK_CONTROL);
        Pump(30);
    }
    wxImage Paint() {
        view->Refresh();
        view->Update();
        Pump(60);
        return view->GetComposedPlan().ConvertToImage();
    }
    // The colour on the left edge of a plant's circle.
    static bool Blue(const wxImage& image, const CPlanObject* plant, wxPoint scroll) {
        const int x = plant->m_rcPixel.left - scroll.x, y = (plant->m_rcPixel.top + plant->m_rcPixel.bottom) / 2 - scroll.y;
        return image.GetBlue(x, y) > image.GetRed(x, y) + 50;
    }

    testing_support::TempDir dir;
    std::vector<CPlanObject*> plants;
};

TEST_F(PlanMouse, ClickRectangleDeleteAndUndoOnAnOpenedProject) {
    OpenProjectWithPlants();
    if (HasFatalFailure()) return;
    const wxPoint scroll = view->GetViewStart();

    // A click on a plant selects it, and only it; its circle shows the selection colours.
    Click(ClientOf(Plant(1)));
    EXPECT_TRUE(Plant(1)->IsSelected());
    EXPECT_FALSE(Plant(0)->IsSelected());
    EXPECT_TRUE(Plant(1)->HasSelectionBox());
    EXPECT_FALSE(view->m_bLeftButtonHeld);
    EXPECT_FALSE(view->HasCapture());
    wxImage plan = Paint();
    EXPECT_TRUE(Blue(plan, Plant(1), scroll));
    EXPECT_FALSE(Blue(plan, Plant(0), scroll));

    // Ctrl keeps it when a second plant is clicked; a click on the empty plan clears both.
    Click(ClientOf(Plant(0)), wxMOD_CONTROL);
    EXPECT_TRUE(Plant(0)->IsSelected());
    EXPECT_TRUE(Plant(1)->IsSelected());
    Click(view->MetresToClient(doc->m_fPlotWidth / 2, doc->m_fPlotLength / 2 + 15));
    EXPECT_EQ(doc->m_elements.CountSelected(), 0);

    // The group rectangle, dragged up and to the left, takes the two plants inside it and
    // hands back the select tool.
    view->StartGroupSelectionTool();
    const wxPoint from = view->MetresToClient(doc->m_fPlotWidth / 2 + 4, doc->m_fPlotLength / 2 - 1);
    const wxPoint to = view->MetresToClient(doc->m_fPlotWidth / 2 - 8, doc->m_fPlotLength / 2 + 6);
    view->OnLButtonDown(plansel::kLeftButton, from.x, from.y);
    view->OnMouseMove(plansel::kLeftButton, to.x, to.y);
    ASSERT_FALSE(view->GetOverlay().IsEmpty());
    EXPECT_EQ(view->GetOverlay().GetShapes().front().rect, plansel::NormalisedRect(from, to));
    view->OnLButtonUp(0, to.x, to.y);
    EXPECT_EQ(view->m_nTool, 0);
    EXPECT_TRUE(Plant(0)->IsSelected());
    EXPECT_TRUE(Plant(1)->IsSelected());
    EXPECT_FALSE(Plant(2)->IsSelected());
    plan = Paint();
    EXPECT_TRUE(Blue(plan, Plant(0), scroll));
    EXPECT_TRUE(Blue(plan, Plant(1), scroll));
    EXPECT_FALSE(Blue(plan, Plant(2), scroll));
    // Kept in the build tree; doc/screenshots holds a copy.
    EXPECT_TRUE(plan.SaveFile(HORTIVO_BINARY_DIR "/selection.png", wxBITMAP_TYPE_PNG));

    // Del on the plan removes both as one step: no longer drawn or hit.
    const int steps = doc->m_undo.GetCount();
    view->SetFocus();
    Pump(30);
    wxUIActionSimulator().Char(WXK_DELETE);
    Pump(60);
    EXPECT_FALSE(Plant(0)->m_bActive);
    EXPECT_FALSE(Plant(1)->m_bActive);
    EXPECT_TRUE(Plant(2)->m_bActive);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(doc->m_elements.HitTest(2, 3), nullptr);
    plan = Paint();
    EXPECT_FALSE(Blue(plan, Plant(1), scroll));
    // The 3D view no longer shows them: their frames, kept for undo, wait far off the plot.
    for (int i : {0, 1}) {
        ASSERT_TRUE(Plant(i)->m_pFrame);
        EXPECT_GT(std::fabs(Plant(i)->m_pFrame->GetPosition(nullptr).x), 1000.0f) << i;
    }
    EXPECT_LT(std::fabs(Plant(2)->m_pFrame->GetPosition(nullptr).x), 30.0f);

    // Undo brings them back where they were.
    EXPECT_EQ(doc->m_undo.Undo(), kUndoDelete);
    EXPECT_TRUE(Plant(0)->m_bActive);
    EXPECT_TRUE(Plant(1)->m_bActive);
    EXPECT_NEAR(Plant(1)->GetPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Plant(1)->GetPosition().z, 3.0f, 1e-4f);
    EXPECT_EQ(doc->m_elements.HitTest(2, 3), Plant(1));
}

TEST_F(PlanMouse, ALabelTakesThePressBeforeThePlantUnderIt) {
    OpenProjectWithPlants();
    if (HasFatalFailure()) return;
    doc->AddLabel("Klon", -6.2f, 4.2f);
    CPlanLabel* label = doc->m_labels.GetAt(0);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->HitTest(-6.0f, 4.0f));
    const int steps = doc->m_undo.GetCount();
    const wxPoint at = ClientOf(Plant(0));
    view->OnLButtonDown(0, at.x, at.y);
    EXPECT_EQ(view->m_nDragState, kDragLabel);
    EXPECT_EQ(view->m_edit.draggedLabelId, label->GetId());
    EXPECT_FALSE(Plant(0)->IsSelected());
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoLabelMoved);
    view->OnLButtonUp(0, at.x, at.y);
    EXPECT_EQ(view->m_nDragState, kDragNone);

    // A double click edits its text; an empty text leaves it as it was.
    view->OnLButtonDown(0, at.x, at.y);
    wxTEST_DIALOG(view->OnLButtonDblClk(0, at.x, at.y), LabelAnswer(wxString()));
    EXPECT_EQ(label->m_strText, "Klon");
    EXPECT_FALSE(view->m_bLeftButtonHeld);  // the release after the dialog does nothing
    view->OnLButtonUp(0, at.x, at.y);
    wxTEST_DIALOG(view->OnLButtonDblClk(0, at.x, at.y), LabelAnswer(wxString::FromUTF8("Klon polny")));
    EXPECT_EQ(label->m_strText, wxString::FromUTF8("Klon polny"));
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoLabelRetitled);

    // With the labels hidden the plant is picked, and starts its drag at once.
    view->ShowLabels(false);
    view->OnLButtonDown(0, at.x, at.y);
    EXPECT_TRUE(Plant(0)->IsSelected());
    EXPECT_EQ(view->m_nDragState, kDragObject);
    EXPECT_EQ(view->m_edit.draggedObjectId, Plant(0)->GetId());
    view->OnLButtonUp(0, at.x, at.y);
    // The height editor leaves the Del key alone.
    view->m_nMode = 0;
    view->OnKeyDown(WXK_DELETE);
    EXPECT_TRUE(Plant(0)->m_bActive);
    view->m_nMode = 1;
    view->ShowLabels(true);
}

}  // namespace

namespace {

TEST_F(PlanMouse, TheLocalFrameIsMovedByItsOriginAndTurnedByItsAxisTips) {
    CCoordinatesBar* bar = view->GetCoordinatesBar();
    ASSERT_NE(bar, nullptr);
    CCoordFrame& frameAids = view->m_planAids.m_localFrame;
    frameAids.SetOrigin(10, 10);
    Paint();  // the axes are drawn, and their tips known, once the frame left its default
    const wxPoint origin = view->MetresToClient(10, 10);
    view->OnLButtonDown(plansel::kLeftButton, origin.x, origin.y);
    EXPECT_TRUE(view->m_edit.frameOriginDrag);
    EXPECT_EQ(bar->GetField(kFieldGlobalX), "10.00");
    const wxPoint to = view->MetresToClient(20, 15);
    view->OnMouseMove(plansel::kLeftButton, to.x, to.y);
    view->OnLButtonUp(0, to.x, to.y);
    float x = 0, y = 0;
    view->ClientToMetres(to.x, to.y, x, y);
    EXPECT_FLOAT_EQ(frameAids.m_origin.x, x);
    EXPECT_FLOAT_EQ(frameAids.m_origin.y, y);
    // A move without the button leaves the origin where it was let go.
    view->OnMouseMove(0, origin.x, origin.y);
    EXPECT_FLOAT_EQ(frameAids.m_origin.x, x);

    // The Y tip dragged straight to the right of the origin gives -90, straight below 180.
    Paint();
    const wxPoint yTip = frameAids.m_yTip - view->GetViewStart();
    view->OnLButtonDown(plansel::kLeftButton, yTip.x, yTip.y);
    EXPECT_TRUE(view->m_edit.axisTipDrag);
    EXPECT_FALSE(view->m_edit.frameOriginDrag);
    const wxPoint o = view->MetresToClient(frameAids.m_origin.x, frameAids.m_origin.y);
    view->OnMouseMove(plansel::kLeftButton, o.x + 60, o.y);
    EXPECT_EQ(frameAids.m_nAngle, -90);
    EXPECT_EQ(bar->GetField(kFieldAngle), "-90");
    view->OnMouseMove(plansel::kLeftButton, o.x, o.y + 60);
    EXPECT_EQ(frameAids.m_nAngle, 180);
    view->OnLButtonUp(0, o.x, o.y + 60);
    EXPECT_FALSE(view->m_edit.axisTipDrag);

    // While the dimension tool is on, the press on the origin is the tool's.
    view->m_planAids.m_nLineTool = kDimensionLine;
    view->OnLButtonDown(plansel::kLeftButton, o.x, o.y);
    EXPECT_FALSE(view->m_edit.frameOriginDrag);
    EXPECT_EQ(view->m_planAids.GetDimensionLines().size(), 1u);
    view->OnLButtonUp(0, o.x, o.y);
    // The right press takes the unfinished line back and switches the tool off.
    view->OnRButtonDown(0, o.x, o.y);
    EXPECT_TRUE(view->m_planAids.GetDimensionLines().empty());
    EXPECT_EQ(view->m_planAids.m_nLineTool, kNoLineTool);
    {
        testing_support::MenuChooser close;  // the release opens the context menu
        view->OnRButtonUp(0, o.x, o.y);
    }

    // Back at its default the frame shows no axes: where a tip was is no handle any more.
    Paint();
    const wxPoint oldTip = frameAids.m_xTip - view->GetViewStart();
    frameAids.SetOrigin(0, 0);
    frameAids.SetAngle(0);
    Paint();
    view->OnLButtonDown(plansel::kLeftButton, oldTip.x, oldTip.y);
    EXPECT_FALSE(view->m_edit.axisTipDrag);
    view->OnLButtonUp(0, oldTip.x, oldTip.y);
}

// A guide or dimension line drawn with the mouse is part of the project: each point added
// marks it modified, so closing asks to save it.
TEST_F(PlanMouse, ALineDrawnWithTheMouseMarksTheProjectModified) {
    float row = 5.0f;  // each line away from the points of the ones before
    for (int tool : {kDimensionLine, kFreeGuideLine, kHorizontalGuideLine, kVerticalGuideLine}) {
        SCOPED_TRACE(tool);
        row += 7.0f;
        for (const wxPoint at : {view->MetresToClient(4 + row, row), view->MetresToClient(14 + row, row + 3)}) {
            view->m_planAids.m_nLineTool = tool;
            doc->SetModifiedFlag(false);
            view->OnLButtonDown(plansel::kLeftButton, at.x, at.y);
            view->OnLButtonUp(0, at.x, at.y);
            EXPECT_TRUE(doc->IsModified());
        }
        EXPECT_EQ(view->m_planAids.m_nLineTool, kNoLineTool);
    }
    EXPECT_EQ(view->m_planAids.GetDimensionLines().size(), 1u);
    // A press of the select tool adds nothing and changes nothing.
    doc->SetModifiedFlag(false);
    const wxPoint empty = view->MetresToClient(30, 30);
    view->OnLButtonDown(plansel::kLeftButton, empty.x, empty.y);
    view->OnLButtonUp(0, empty.x, empty.y);
    EXPECT_FALSE(doc->IsModified());
}

}  // namespace
