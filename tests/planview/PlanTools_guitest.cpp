// The plan's drawing and placement tools in the running program: started from the tool
// palette, driven with the plan's mouse messages, answered in their dialogs. Each tool's
// clicks leave the elements, the undo step and the modified flag a user relies on.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "elements/CPolylineElement.h"
#include "planview/CBedPlantingDlg.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CFenceDlg.h"
#include "planview/CLineLengthDlg.h"
#include "planview/CPlanOverlay.h"
#include "planview/CPlantingMethodDlg.h"
#include "planview/CPlantRowDlg.h"
#include "planview/CRoadDlg.h"
#include "planview/CToolPalette.h"
#include "planview/CVerdelView.h"
#include "planview/CWallDlg.h"
#include "planview/HardscapeTool.h"
#include "planview/PlanSelection.h"
#include "planview/SprayTool.h"
#include "platform/ui/MessageBox.h"
#include "view3d/CGrowthSimulationDlg.h"
#include "../support/DialogAnswer.h"
#include "../support/MenuChooser.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/testing.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using testing_support::Answer;
using testing_support::Pump;

// Chooses a species in the plant dialog (and, for a row, a count) and answers OK.
class PlantAnswer : public wxExpectModalBase<CPlantRowDlg, PlantAnswer> {
public:
    // A count of -1 leaves the dialog's count field as it is, while 0 is typed like any other
    // number. The title goes out through a pointer because OnInvoked is const and the answer
    // object is a temporary that is gone when the test compares the title.
    PlantAnswer(int species, int count = -1, wxString* title = nullptr)
        : m_species(species), m_count(count), m_title(title) {}

protected:
    int OnInvoked(CPlantRowDlg* dialog) const override {
        if (m_title) *m_title = dialog->GetTitle();
        // The dialog is told a position in the catalogue, not a species id, so the id is looked up
        // first. The selection handler is then called by hand, so the dialog reacts as it does to
        // a user's choice.
        dialog->SelectCataloguePosition(g_plantCatalog.FindIndex(m_species));
        dialog->OnSelchangePlantByFirstName();
        if (m_count >= 0) {
            // ChangeValue sends no text event and the field never has the focus here, so the
            // kill-focus handler is called directly to make the dialog take the number.
            dialog->CountEdit()->ChangeValue(wxString::Format("%d", m_count));
            dialog->OnKillfocusCount();
        }
        // The modal hook answers in place of showing the dialog, so wxWidgets runs no OK handling
        // of its own. Without this transfer the caller would read the values the dialog had before
        // the choice.
        dialog->TransferDataFromWindow();
        return wxID_OK;
    }

private:
    int m_species;
    int m_count;
    wxString* m_title;
};

// Answers the plant dialog with Cancel and touches none of its fields, for the check that a tool
// needing a species does not start without one.
class PlantCancel : public wxExpectModalBase<CPlantRowDlg, PlantCancel> {
protected:
    int OnInvoked(CPlantRowDlg*) const override { return wxID_CANCEL; }
};

// Gives the line-length dialog a real length in metres and answers OK. Zero is passed on too, so a
// test can check that such an answer leaves the scale alone.
class LengthAnswer : public wxExpectModalBase<CLineLengthDlg, LengthAnswer> {
public:
    explicit LengthAnswer(float metres) : m_metres(metres) {}

protected:
    int OnInvoked(CLineLengthDlg* dialog) const override {
        dialog->SetLength(m_metres);
        return wxID_OK;
    }

private:
    float m_metres;
};

// Shared driver for the tools. Coordinates given to At, and those coming back from PlanPlace and
// PlanPoints, are metres from the plot's corner, whereas elements store theirs from the plot's
// centre. The mouse helpers call the view's handlers directly, so the effect of a press is there
// when the helper returns.
class PlanTools : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so it is asked for
        // here before view is used.
        if (HasFatalFailure()) return;
        palette = view->GetToolPalette();
        ASSERT_NE(palette, nullptr);
        // The switch is a global that outlives the view, so it is reset before and after each
        // test. A test that turned it on and then failed half-way cannot change the next one.
        g_bCollisionDetection = false;
    }
    void TearDown() override {
        g_bCollisionDetection = false;
        RunningPlan::TearDown();
    }

    // A client point of plan metres (from the plot's corner).
    wxPoint At(float x, float y) const { return view->MetresToClient(x, y); }
    // The move comes first because the tools follow the mouse: the view sees it at the point
    // before the button goes down there. The release carries no button flag, as the left button is
    // up by then.
    void Press(wxPoint p) {
        view->OnMouseMove(0, p.x, p.y);
        view->OnLButtonDown(plansel::kLeftButton, p.x, p.y);
        view->OnLButtonUp(0, p.x, p.y);
    }
    // Follows the order of a real double click: down, up, double click, up. The tool therefore
    // gets the same point twice, and a drawn element has the right number of points only because a
    // repeated pixel counts once.
    void DoubleClick(wxPoint p) {
        Press(p);
        view->OnLButtonDblClk(plansel::kLeftButton, p.x, p.y);
        view->OnLButtonUp(0, p.x, p.y);
    }
    // With the select tool the release opens the context menu, which closes again.
    void RightClick(wxPoint p) {
        view->OnRButtonDown(plansel::kRightButton, p.x, p.y);
        // The chooser has to exist before the release, since an open popup menu holds up the call
        // until it is dismissed. It goes out of scope with this click and so answers no later
        // menu.
        testing_support::MenuChooser close;
        view->OnRButtonUp(0, p.x, p.y);
    }
    // Skips inactive plants, because an element that was deleted or undone can stay in the list
    // for undo. The list's order is kept, so plants just made stand at the end and a test can
    // index them from the earlier size.
    std::vector<CPlanObject*> Plants() const {
        std::vector<CPlanObject*> plants;
        for (int i = 0; i < doc->m_elements.GetCount(); ++i)
            if (auto* p = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i)); p && p->IsPlant() && p->m_bActive)
                plants.push_back(p);
        return plants;
    }
    // A plant's place in plan metres from the plot's corner.
    CPointF PlanPlace(const CPlanObject* plant) const {
        // Half the plot is added to each axis, and the plan's y is the world's z. On a plot of 50
        // by 50 metres a plant stored at (-10, -10) comes back as (15, 15).
        const rm::Vector p = plant->GetPosition();
        return CPointF(doc->m_fPlotWidth / 2 + p.x, doc->m_fPlotLength / 2 + p.z);
    }
    // A palette button with its element dialog (road, fence, wall, hedge) answered OK.
    void StartFromPalette(int button) {
        // A generic lambda, so one answer serves the three dialog classes. OK is returned only if
        // the dialog's values pass its transfer; otherwise Cancel, and the caller's check of the
        // running tool then fails.
        const auto ok = [](auto* dialog) { return dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL; };
        switch (button) {
            case CToolPalette::kRoad: wxTEST_DIALOG(palette->Click(button), Answer<CRoadDlg>(ok)); break;
            case CToolPalette::kFence: wxTEST_DIALOG(palette->Click(button), Answer<CFenceDlg>(ok)); break;
            case CToolPalette::kWall:
            case CToolPalette::kHedge: wxTEST_DIALOG(palette->Click(button), Answer<CWallDlg>(ok)); break;
            default: palette->Click(button); break;
        }
    }
    // The bed's last corner double clicked and its planting method chosen (0 one species on a
    // grid, 1 single plants).
    void FinishBed(wxPoint last, int choice) {
        // The method dialog opens inside the double click, so the expectation has to wrap that
        // call. Afterwards the bed is in the document and its planting window is open without
        // blocking. The caller must end it with the window's OnOK or OnCancel.
        wxTEST_DIALOG(DoubleClick(last), Answer<CPlantingMethodDlg>([choice](CPlantingMethodDlg* d) {
                          (choice == 0 ? d->OneSpeciesButton() : d->AnySpeciesButton())->SetValue(true);
                          d->TransferDataFromWindow();
                          return wxID_OK;
                      }));
    }
    // An element's points in plan metres from the plot's corner.
    std::vector<CPointF> PlanPoints(CPlanElement* element) const {
        // A bed keeps an outline and the line elements keep points, hence the two casts. An
        // element that is neither gives an empty list, which the callers catch by comparing sizes.
        CPointFArray points;
        if (auto* bed = dynamic_cast<CFlowerBed*>(element)) points = bed->GetOutline();
        else if (auto* line = dynamic_cast<CPolylineElement*>(element)) points = line->GetPoints();
        for (CPointF& p : points) p = CPointF(p.x + doc->m_fPlotWidth / 2, p.y + doc->m_fPlotLength / 2);
        return points;
    }
    // GetCount would include elements kept inactive for undo, so the effect of Undo can only be
    // seen by counting the active ones.
    int ActiveCount() const {
        int n = 0;
        for (int i = 0; i < doc->m_elements.GetCount(); ++i) n += doc->m_elements.GetAt(i)->m_bActive ? 1 : 0;
        return n;
    }
    // With no step at all this is -1 and NewestItems is 0. An empty step has 0 items as well, so
    // tests that need to know whether a step was made compare the number of steps too.
    int NewestKind() const { return doc->m_undo.GetNewest() ? doc->m_undo.GetNewest()->m_nKind : -1; }
    size_t NewestItems() const { return doc->m_undo.GetNewest() ? doc->m_undo.GetNewest()->m_items.size() : 0; }

    CToolPalette* palette = nullptr;
};

TEST_F(PlanTools, EachPlantToolMakesItsPlantsAsOneUndoStep) {
    const int species = 170;
    PlantRecord record;
    // Makes sure the catalogue holds the species, so that a wrong id stops the test here and not
    // as a puzzling result in the dialog.
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(species, record));
    struct Case {
        const char* name;
        int button;
        const char* title;
        int count;                   // typed in the dialog (rows only)
        std::vector<CPointF> clicks; // plan metres; a row's last is a double click
        size_t plants;
    };
    // The empty row stands last on purpose of order: it leaves a create step with no items, and an
    // empty step can be reused by the next edit, which would then not raise the step count a
    // following case checks.
    const Case cases[] = {
        {"single plant", CToolPalette::kSinglePlants, "Pojedyncza roślina", -1, {{10, 10}}, 1},
        {"row", CToolPalette::kPlantRow, "Rząd roślin", 10, {{5, 20}, {14, 20}}, 10},
        {"empty row", CToolPalette::kPlantRow, "Rząd roślin", 0, {{5, 30}, {14, 30}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Plants().size();
        const int steps = doc->m_undo.GetCount();
        // Cleared in each pass, so the flag read below can only have been set by this case.
        doc->SetModifiedFlag(false);
        wxString title;
        // The two kinds of tool ask at opposite ends. A row takes its points first and opens the
        // plant dialog from the closing double click; single plants ask for the species before the
        // first press. The expectation therefore wraps a different call in each branch.
        if (c.button == CToolPalette::kPlantRow) {
            palette->Click(c.button);
            Press(At(c.clicks[0].x, c.clicks[0].y));
            wxTEST_DIALOG(DoubleClick(At(c.clicks[1].x, c.clicks[1].y)), PlantAnswer(species, c.count, &title));
            EXPECT_EQ(view->m_nTool, 0) << "the row ends with its dialog";
        } else {
            wxTEST_DIALOG(palette->Click(c.button), PlantAnswer(species, -1, &title));
            for (const CPointF& p : c.clicks) Press(At(p.x, p.y));
            EXPECT_EQ(view->m_nTool, kSinglePlantTool) << "the tool stays";
        }
        EXPECT_EQ(title, wxString::FromUTF8(c.title));
        const std::vector<CPlanObject*> plants = Plants();
        ASSERT_EQ(plants.size(), before + c.plants);
        EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
        EXPECT_EQ(NewestKind(), kUndoCreate);
        EXPECT_EQ(NewestItems(), c.plants);
        EXPECT_EQ(doc->IsModified(), true);
        for (size_t i = before; i < plants.size(); ++i) EXPECT_EQ(plants[i]->m_nSpeciesId, species);
        // This ends the single-plant tool, which would otherwise still be running when the next
        // case starts. After a row no tool is left, and the click only opens and closes the
        // context menu.
        RightClick(At(1, 1));
        EXPECT_EQ(view->m_nTool, 0);
    }
}

TEST_F(PlanTools, ASinglePlantSetNearAGuideLineLandsOnItWithGuideSnapOn) {
    CCoordinatesBar* bar = view->GetCoordinatesBar();
    ASSERT_NE(bar, nullptr);
    bar->Click(CCoordinatesBar::kHorizontalGuideLine);
    Press(At(5, 20));
    Press(At(40, 20));
    // Two presses make one complete line, from (5, 20) to (40, 20). Were the line not there, the
    // snapping pass below would have nothing to land on.
    ASSERT_EQ(view->m_planAids.GetGuideLines().size(), 1u);
    wxTEST_DIALOG(palette->Click(CToolPalette::kSinglePlants), PlantAnswer(170));
    for (const bool snap : {false, true}) {
        SCOPED_TRACE(snap ? "snap on" : "snap off");
        view->m_planAids.m_bSnapToGuideLines = snap;
        // Both presses lie three pixels below the line. The second is five metres further along,
        // at 15 m, so the plant set without snapping is not under it.
        const wxPoint near = At(10 + (snap ? 5 : 0), 20) + wxPoint(0, 3);
        Press(near);
        const CPointF place = PlanPlace(Plants().back());
        // The plant's place is turned back into client pixels, so the distance is measured in the
        // unit in which the press was offset and the limits hold at any zoom. Of the three pixels
        // at least two must remain without snapping and at most one with it.
        const int offLine = std::abs(At(place.x, place.y).y - At(10, 20).y);
        if (snap) EXPECT_LE(offLine, 1) << "on the line, to the pixel";
        else EXPECT_GE(offLine, 2) << "where it was set, three pixels off the line";
    }
    RightClick(At(1, 1));
}

TEST_F(PlanTools, RowPlantsStandEqualStepsFromTheStartAndUndoTakesThemAway) {
    palette->Click(CToolPalette::kPlantRow);
    Press(At(5, 20));
    // Only a move, without a press: the row has one fixed point and the mouse gives the other end.
    view->OnMouseMove(0, At(14, 20).x, At(14, 20).y);
    // The rubber line from the start to the mouse.
    CPlanOverlay feedback;
    view->CurrentTool()->AddFeedback(feedback);
    ASSERT_EQ(feedback.GetShapes().size(), 1u);
    EXPECT_EQ(feedback.GetShapes()[0].points, (std::vector<wxPoint>{At(5, 20), At(14, 20)}));
    wxTEST_DIALOG(DoubleClick(At(14, 20)), PlantAnswer(170, 10));
    const std::vector<CPlanObject*> plants = Plants();
    ASSERT_EQ(plants.size(), 10u);
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;
    EXPECT_NEAR(PlanPlace(plants[0]).x, 5.0f, pixel);
    for (size_t i = 1; i < plants.size(); ++i) {
        // The step is the row's length divided by the number of plants: 9 m / 10 = 0.9 m, not 9 m
        // / 9. The plants stand at 5, 5.9, 6.8 and so on up to 13.1 m. Each of the two places may
        // be rounded to a pixel, hence twice the tolerance.
        EXPECT_NEAR(PlanPlace(plants[i]).x - PlanPlace(plants[i - 1]).x, 0.9f, 2 * pixel);
        EXPECT_NEAR(PlanPlace(plants[i]).y, 20.0f, pixel);
    }
    // The last plant one step short of the end.
    EXPECT_NEAR(PlanPlace(plants.back()).x, 13.1f, 2 * pixel);
    // A single Undo has to clear all ten plants, which shows that they share one step.
    doc->m_undo.Undo();
    EXPECT_TRUE(Plants().empty());
}

TEST_F(PlanTools, ZoomingBetweenTwoClicksKeepsTheFirstPoint) {
    palette->Click(CToolPalette::kPlantRow);
    Press(At(5, 20));
    // Zooming in and scrolling half-way: the row still starts where it was clicked.
    view->ZoomInAt(At(25, 25).x, At(25, 25).y);
    // After this both the scale and the scroll position differ from those of the first press. A
    // start remembered in client pixels would now mean another place in the garden; At works out
    // the second point afresh.
    view->Scroll(view->GetViewStart() + wxPoint(40, 30));
    Pump(30);
    wxTEST_DIALOG(DoubleClick(At(10, 20)), PlantAnswer(170, 5));
    const std::vector<CPlanObject*> plants = Plants();
    ASSERT_EQ(plants.size(), 5u);
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;
    EXPECT_NEAR(PlanPlace(plants[0]).x, 5.0f, 0.2f);
    EXPECT_NEAR(PlanPlace(plants[0]).y, 20.0f, 0.2f);
    // Five plants over the 5 m from x = 5 to x = 10 stand 1 m apart, so the last is at 9 m. The
    // tolerance is wide because the first click was rounded to a pixel of the coarser zoom.
    EXPECT_NEAR(PlanPlace(plants[4]).x, 9.0f, 0.2f + pixel);
}

TEST_F(PlanTools, SprayScattersAroundThePressAndKeepsInsideThePlot) {
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(170, record));
    wxTEST_DIALOG(palette->Click(CToolPalette::kSpray), PlantAnswer(170));
    ASSERT_EQ(view->m_nTool, kSprayTool);
    auto* spray = dynamic_cast<SprayTool*>(view->CurrentTool());
    ASSERT_NE(spray, nullptr);
    // The scatter grows with the chosen plant's width, so the expected places are worked out from
    // it and not written as fixed metres. A width of zero would put all tries on one spot and
    // prove nothing.
    const float w = spray->GetChoice().plant.m_fWidth;
    ASSERT_GT(w, 0.0f);
    // Numbers that put the five tries at the far corners of their square and at its middle.
    const int numbers[] = {0, 0, 999, 999, 0, 999, 999, 0, 500, 500};
    size_t next = 0;
    // Each try takes two numbers from 0 to 999, one for each axis. 0 gives an offset of -2 widths,
    // 500 gives none and 999 gives +1.996 widths, so ten numbers serve the five tries of a press.
    // The lambda refers to next, so setting that to 0 starts the sequence again.
    spray->SetRandom([&] { return numbers[next++ % std::size(numbers)]; });

    const int steps = doc->m_undo.GetCount();
    doc->SetModifiedFlag(false);
    Press(At(25, 25));
    std::vector<CPlanObject*> plants = Plants();
    ASSERT_EQ(plants.size(), 5u);
    for (const CPlanObject* p : plants) {
        EXPECT_LE(std::abs(PlanPlace(p).x - 25.0f), 2 * w + 0.01f);
        EXPECT_LE(std::abs(PlanPlace(p).y - 25.0f), 2 * w + 0.01f);
    }
    EXPECT_NEAR(PlanPlace(plants[0]).x, 25.0f - 2 * w, 0.05f);
    EXPECT_NEAR(PlanPlace(plants[1]).x, 25.0f + 1.996f * w, 0.05f);
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(NewestItems(), 5u);
    EXPECT_TRUE(doc->IsModified());

    // A drag adds one try per move to the same step.
    view->OnLButtonDown(plansel::kLeftButton, At(30, 30).x, At(30, 30).y);
    // The press itself has made plants already, so the count is taken after it to measure the two
    // moves alone. The new step holds both parts: 5 from the press and 2 from the drag.
    const size_t afterPress = Plants().size();
    view->OnMouseMove(plansel::kLeftButton, At(31, 30).x, At(31, 30).y);
    view->OnMouseMove(plansel::kLeftButton, At(32, 30).x, At(32, 30).y);
    view->OnLButtonUp(0, At(32, 30).x, At(32, 30).y);
    EXPECT_EQ(Plants().size(), afterPress + 2);
    EXPECT_EQ(NewestItems(), 5u + 2u);

    // At the plot's corner only the tries inside it are made; the press still has its step.
    next = 0;
    const size_t before = Plants().size();
    Press(At(0.0f, 0.0f));
    // Measured from the corner, the tries go to (-2w, -2w), (1.996w, 1.996w), (-2w, 1.996w),
    // (1.996w, -2w) and the pressed point. Three have a negative coordinate and fall outside the
    // plot, so two remain.
    EXPECT_EQ(Plants().size(), before + 2) << "the tries at the middle and the far corner";
    for (size_t i = before; i < Plants().size(); ++i) {
        EXPECT_GE(PlanPlace(Plants()[i]).x, 0.0f);
        EXPECT_GE(PlanPlace(Plants()[i]).y, 0.0f);
    }
    EXPECT_EQ(NewestKind(), kUndoCreate);
}

TEST_F(PlanTools, LineLengthScalesTheBackgroundPicture) {
    testing_support::TempDir dir;
    wxImage picture(100, 100);
    picture.SetRGB(wxRect(0, 0, 100, 100), 200, 220, 200);
    const auto file = dir / "plan.bmp";
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_BMP));
    ASSERT_TRUE(view->LoadBackgroundPicture(wxString::FromUTF8(file.string())));
    doc->m_strBackgroundFile = wxString::FromUTF8(file.filename().string());
    doc->m_fBackgroundScale = 1.0f;
    view->m_nBackgroundShown = 1;
    // The picture was put in place by setting fields directly, so the palette is told to look
    // again; the line-length button is usable only with a background.
    view->UpdatePaletteButtons();
    ASSERT_TRUE(palette->GetControl(CToolPalette::kLineLength)->IsEnabled());

    palette->Click(CToolPalette::kLineLength);
    ASSERT_EQ(view->m_nTool, kLineLengthTool);
    Press(At(10, 10));
    // A second press on the same pixel measures nothing and asks for nothing.
    Press(At(10, 10));
    EXPECT_EQ(view->m_nTool, kLineLengthTool);
    const int steps = doc->m_undo.GetCount();
    // The second point opens the dialog from a plain press, not a double click. The line is 2.5 m
    // long on the plan and is said to be 5 m in reality, so the scale becomes 1.0 * 5 / 2.5 = 2.0.
    // The tolerance covers the rounding of both ends to pixels.
    wxTEST_DIALOG(Press(At(12.5f, 10)), LengthAnswer(5.0f));
    EXPECT_EQ(view->m_nTool, 0);
    EXPECT_NEAR(doc->m_fBackgroundScale, 2.0f, 0.05f);
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(NewestKind(), kUndoBackground);
    EXPECT_TRUE(doc->IsModified());
    doc->m_undo.Undo();
    EXPECT_FLOAT_EQ(doc->m_fBackgroundScale, 1.0f);

    // A length of 0 changes nothing.
    palette->Click(CToolPalette::kLineLength);
    Press(At(10, 10));
    // The same line as before, so the unchanged scale can only come from the length of 0, which
    // the tool does not apply.
    wxTEST_DIALOG(Press(At(12.5f, 10)), LengthAnswer(0.0f));
    EXPECT_FLOAT_EQ(doc->m_fBackgroundScale, 1.0f);
}

TEST_F(PlanTools, ZoomToolZoomsAtEachPressUntilTheRightButton) {
    palette->Click(CToolPalette::kZoomIn);
    ASSERT_EQ(view->m_nTool, kZoomInTool);
    const float zoom = doc->m_fZoom;
    Press(At(25, 25));
    EXPECT_GT(doc->m_fZoom, zoom);
    const float once = doc->m_fZoom;
    // The tool is not chosen again, so the second rise in zoom shows that a press leaves it
    // running.
    Press(At(25, 25));
    EXPECT_GT(doc->m_fZoom, once);
    RightClick(At(25, 25));
    EXPECT_EQ(view->m_nTool, 0);
}

TEST_F(PlanTools, GroupRectangleSelectsWhatItHolds) {
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(170, record));
    // Plot-centred places: on the plan the two plants stand at (15, 15) and (35, 35), so the
    // rectangle from (5, 5) to (20, 20) holds only the first.
    doc->m_elements.AddTail(testing_support::NewPlant(record, -10, -10, 100));
    doc->m_elements.AddTail(testing_support::NewPlant(record, 10, 10, 100));
    palette->Click(CToolPalette::kGroupSelection);
    ASSERT_EQ(view->m_nTool, kGroupRectangleTool);
    view->OnLButtonDown(plansel::kLeftButton, At(5, 5).x, At(5, 5).y);
    view->OnMouseMove(plansel::kLeftButton, At(20, 20).x, At(20, 20).y);
    // The rubber band is asked for while the button is still down, since the release selects the
    // elements and ends the tool.
    CPlanOverlay feedback;
    view->CurrentTool()->AddFeedback(feedback);
    ASSERT_EQ(feedback.GetShapes().size(), 1u);
    EXPECT_EQ(feedback.GetShapes()[0].rect, plansel::NormalisedRect(At(5, 5), At(20, 20)));
    view->OnLButtonUp(0, At(20, 20).x, At(20, 20).y);
    EXPECT_EQ(view->m_nTool, 0);
    const std::vector<CPlanObject*> plants = Plants();
    ASSERT_EQ(plants.size(), 2u);
    EXPECT_TRUE(plants[0]->IsSelected());
    EXPECT_FALSE(plants[1]->IsSelected());
}

TEST_F(PlanTools, PaletteButtonsSelectTheirToolAndGreyInTheHeightEditor) {
    struct Case {
        int button;
        int tool;
    };
    const Case tools[] = {{CToolPalette::kPlantRow, kPlantRowTool},
                          {CToolPalette::kGroupSelection, kGroupRectangleTool},
                          {CToolPalette::kZoomIn, kZoomInTool}};
    for (const Case& c : tools) {
        palette->Click(c.button);
        EXPECT_EQ(view->m_nTool, c.tool) << c.button;
        // Ends the tool before the next button, so each case starts from the select tool.
        RightClick(At(1, 1));
    }
    // The plant dialog's Cancel starts no tool.
    wxTEST_DIALOG(palette->Click(CToolPalette::kSpray), PlantCancel());
    EXPECT_EQ(view->m_nTool, 0);

    // Switches.
    auto* collision = dynamic_cast<wxCheckBox*>(palette->GetControl(CToolPalette::kCollisionDetection));
    ASSERT_NE(collision, nullptr);
    // SetValue changes the box without sending an event. Click then runs the button's command,
    // which takes the new state from the box; the order matters.
    collision->SetValue(true);
    palette->Click(CToolPalette::kCollisionDetection);
    EXPECT_TRUE(g_bCollisionDetection);
    // This button has no state to set first: each click turns the elements' visibility over, so
    // two clicks restore it.
    palette->Click(CToolPalette::kHideElements);
    EXPECT_FALSE(view->m_bElementsShown);
    palette->Click(CToolPalette::kHideElements);
    EXPECT_TRUE(view->m_bElementsShown);
    auto* contours = dynamic_cast<wxCheckBox*>(palette->GetControl(CToolPalette::kContourLines));
    contours->SetValue(false);
    palette->Click(CToolPalette::kContourLines);
    EXPECT_FALSE(view->m_bContourLinesShown);

    // The seasonal-pictures filter: the tooltip names the list in force.
    palette->Click(CToolPalette::kSeasonalFilter);
    EXPECT_TRUE(view->m_bSeasonalPicturesOnly);
    EXPECT_EQ(palette->GetControl(CToolPalette::kSeasonalFilter)->GetToolTipText(),
              wxString::FromUTF8("Tekstury do pór roku"));
    palette->Click(CToolPalette::kSeasonalFilter);
    EXPECT_FALSE(view->m_bSeasonalPicturesOnly);
    EXPECT_EQ(palette->GetControl(CToolPalette::kSeasonalFilter)->GetToolTipText(),
              wxString::FromUTF8("Wszystkie tekstury"));

    // In the height editor the element tools and the line-length tool are grey.
    view->m_nMode = 0;
    // Writing the mode directly does not refresh the palette, so the buttons are updated by hand,
    // here and again when design mode is restored.
    view->UpdatePaletteButtons();
    for (int id : {CToolPalette::kPlantRow, CToolPalette::kSpray, CToolPalette::kRoad, CToolPalette::kLineLength,
                   CToolPalette::kObjectLibrary})
        EXPECT_FALSE(palette->GetControl(id)->IsEnabled()) << id;
    for (int id : {CToolPalette::kZoomIn, CToolPalette::kDesignMode, CToolPalette::kSeason})
        EXPECT_TRUE(palette->GetControl(id)->IsEnabled()) << id;
    // A tool start outside design mode does nothing.
    view->StartPlantRowTool();
    EXPECT_EQ(view->m_nTool, 0);
    view->m_nMode = 1;
    view->UpdatePaletteButtons();

    // The controls the panel keeps hidden stay so; the native-plants switch stays grey.
    for (int id : {CToolPalette::kNewProject, CToolPalette::kOpenProject, CToolPalette::kSaveProject,
                   CToolPalette::kHiddenButton, CToolPalette::kNativePlants}) {
        ASSERT_NE(palette->GetControl(id), nullptr) << id;
        EXPECT_FALSE(palette->GetControl(id)->IsShown()) << id;
    }
    EXPECT_FALSE(palette->GetControl(CToolPalette::kNativePlants)->IsEnabled());
}

}  // namespace


namespace {

// One tool with the element it has to produce. Kind and type are separate because a hedge is of
// the wall kind and differs from a wall only in its type.
struct DrawingCase {
    const char* name;
    int button;
    int tool;
    int kind;
    int type;
    std::vector<CPointF> clicks;  // plan metres; the last is the double click
};

// Shared by the tests for finishing and for breaking off. The second presses the first two points
// of each entry, so an entry needs at least two, and all points have to lie inside the plot or
// clamping would move them.
const DrawingCase kDrawingTools[] = {
    {"flower bed", CToolPalette::kFlowerBed, kFlowerBedTool, kKindFlowerBed, kTypeFlowerBed, {{10, 10}, {20, 10}, {20, 18}, {10, 18}}},
    {"road", CToolPalette::kRoad, kRoadTool, kKindRoad, kTypeRoad, {{5, 25}, {25, 25}, {30, 40}}},
    {"fence", CToolPalette::kFence, kFenceTool, kKindFence, kTypeFence, {{2, 2}, {48, 2}}},
    {"wall", CToolPalette::kWall, kWallTool, kKindWall, kTypeWall, {{2, 48}, {48, 48}, {48, 30}}},
    {"hedge", CToolPalette::kHedge, kHedgeTool, kKindWall, kTypeHedge, {{35, 5}, {45, 15}}},
};

TEST_F(PlanTools, EachDrawingToolMakesItsElementAsOneUndoStep) {
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;
    for (const DrawingCase& c : kDrawingTools) {
        SCOPED_TRACE(c.name);
        const int count = doc->m_elements.GetCount();
        const int steps = doc->m_undo.GetCount();
        doc->SetModifiedFlag(false);
        StartFromPalette(c.button);
        ASSERT_EQ(view->m_nTool, c.tool);
        // The last point is left out: it is first approached with a plain move to see the rubber
        // line, and then given by the double click that ends the drawing.
        for (size_t i = 0; i + 1 < c.clicks.size(); ++i) Press(At(c.clicks[i].x, c.clicks[i].y));
        const wxPoint last = At(c.clicks.back().x, c.clicks.back().y);
        view->OnMouseMove(0, last.x, last.y);
        EXPECT_FALSE(view->GetOverlay().IsEmpty()) << "the rubber follows the mouse";
        if (c.tool == kFlowerBedTool) {
            // A bed ends differently from the line elements. Its double click asks for the method
            // and opens the planting window, and the create step follows only with that window's
            // OK.
            FinishBed(last, 0);
            // The planting window makes the step; until its OK the tool stays.
            EXPECT_TRUE(view->IsBedPlantingShown());
            EXPECT_EQ(view->m_nTool, kFlowerBedTool);
            EXPECT_EQ(doc->m_undo.GetCount(), steps);
            view->GetBedPlantingDlg().OnOK();
            EXPECT_FALSE(view->IsBedPlantingShown());
        } else {
            DoubleClick(last);
            // The finished element now belongs to the document, so the global pointer to the one
            // being drawn must be empty, or the next tool start would find it there.
            EXPECT_EQ(g_pElementUnderConstruction, nullptr);
            EXPECT_TRUE(view->m_constructionPoints.empty());
        }
        EXPECT_EQ(view->m_nTool, 0);
        ASSERT_EQ(doc->m_elements.GetCount(), count + 1);
        // New elements are added at the end, so the old count is the index of the new one. The
        // ASSERT before it guards this access.
        CPlanElement* made = doc->m_elements.GetAt(count);
        EXPECT_EQ(made->m_nKind, c.kind);
        EXPECT_EQ(made->m_nType, c.type);
        const std::vector<CPointF> points = PlanPoints(made);
        // The closing double click delivers its point twice, so equal sizes also show that the
        // repeated pixel was dropped.
        ASSERT_EQ(points.size(), c.clicks.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.clicks[i].x, pixel);
            EXPECT_NEAR(points[i].y, c.clicks[i].y, pixel);
        }
        EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
        EXPECT_EQ(NewestKind(), kUndoCreate);
        EXPECT_EQ(NewestItems(), 1u);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(view->GetOverlay().IsEmpty());
    }
    // Undo takes them away again, newest first.
    const int active = ActiveCount();
    // One Undo for each tool is enough only if each made exactly one step; a further step would
    // leave an element active.
    for (size_t i = 0; i < std::size(kDrawingTools); ++i) doc->m_undo.Undo();
    EXPECT_EQ(ActiveCount(), active - static_cast<int>(std::size(kDrawingTools)));
}

TEST_F(PlanTools, TheRightButtonEndsEachDrawingToolAndDropsWhatItDrew) {
    for (const DrawingCase& c : kDrawingTools) {
        SCOPED_TRACE(c.name);
        const int count = doc->m_elements.GetCount();
        const int steps = doc->m_undo.GetCount();
        StartFromPalette(c.button);
        Press(At(c.clicks[0].x, c.clicks[0].y));
        Press(At(c.clicks[1].x, c.clicks[1].y));
        // Confirms that there is something to drop: two points are waiting when the right button
        // is pressed.
        EXPECT_EQ(view->m_constructionPoints.size(), 2u);
        RightClick(At(c.clicks[1].x, c.clicks[1].y));
        EXPECT_EQ(view->m_nTool, 0);
        EXPECT_TRUE(view->m_constructionPoints.empty());
        EXPECT_EQ(g_pElementUnderConstruction, nullptr) << "the element went with its tool";
        EXPECT_EQ(doc->m_elements.GetCount(), count);
        EXPECT_EQ(doc->m_undo.GetCount(), steps);
        EXPECT_TRUE(view->GetOverlay().IsEmpty());
    }
    // A new element from the palette replaces the one a tool was drawing.
    StartFromPalette(CToolPalette::kRoad);
    Press(At(5, 5));
    StartFromPalette(CToolPalette::kWall);
    // The element exists as soon as its dialog is answered, before any press. So the wall must
    // already be there, without the point that was given to the road.
    ASSERT_NE(g_pElementUnderConstruction, nullptr);
    EXPECT_EQ(g_pElementUnderConstruction->m_nType, kTypeWall);
    EXPECT_TRUE(view->m_constructionPoints.empty());
    // Another tool ends the wall tool, and its element goes.
    palette->Click(CToolPalette::kPlantRow);
    EXPECT_EQ(g_pElementUnderConstruction, nullptr);
    RightClick(At(1, 1));
    // Cancel in the element dialog starts nothing.
    wxTEST_DIALOG(palette->Click(CToolPalette::kRoad), Answer<CRoadDlg>([](CRoadDlg*) { return wxID_CANCEL; }));
    EXPECT_EQ(view->m_nTool, 0);
    EXPECT_EQ(g_pElementUnderConstruction, nullptr);
}

TEST_F(PlanTools, PointsAreClampedIntoThePlotAndTheSamePixelCountsOnce) {
    StartFromPalette(CToolPalette::kRoad);
    const wxPoint outside = At(-3, 10);
    Press(outside);
    Press(outside);
    Press(At(20, 10));
    Press(At(20, 10));
    // Four presses on two pixels give two points. The first pair lies 3 m left of the plot and is
    // moved to its edge before it is compared, so both land on the same pixel.
    ASSERT_EQ(view->m_constructionPoints.size(), 2u);
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;
    EXPECT_GT(view->m_constructionPoints[0].x, 0.0f);
    EXPECT_LT(view->m_constructionPoints[0].x, 2.5f * pixel) << "one pixel inside the plot";
    // The double click falls on the last point and adds nothing, yet it still ends the road with
    // the two points it has.
    DoubleClick(At(20, 10));
    EXPECT_EQ(PlanPoints(doc->m_elements.GetAt(doc->m_elements.GetCount() - 1)).size(), 2u);
}

TEST_F(PlanTools, ADoubleClickOnTheFirstPointMakesNothing) {
    for (int button : {CToolPalette::kRoad, CToolPalette::kFence, CToolPalette::kWall, CToolPalette::kHedge}) {
        SCOPED_TRACE(button);
        const int count = doc->m_elements.GetCount();
        StartFromPalette(button);
        // The point arrives twice but counts once, and one point makes no line. The tool has to
        // end all the same and give up the element it began when its dialog was answered.
        DoubleClick(At(10, 10));
        EXPECT_EQ(view->m_nTool, 0);
        EXPECT_EQ(doc->m_elements.GetCount(), count);
        EXPECT_EQ(g_pElementUnderConstruction, nullptr);
        EXPECT_TRUE(view->GetOverlay().IsEmpty());
    }
}

TEST_F(PlanTools, ARoadOverPlantsTellsTheCollisionOnceWithDetectionOn) {
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(170, record));
    // Two plants under the road's line (plot-centred metres), one beside it.
    doc->m_elements.AddTail(testing_support::NewPlant(record, -10, 0, 100));
    // With the plot's centre at (25, 25), the first two plants stand at (15, 25) and (25, 25), on
    // the line drawn below from (5, 25) to (35, 25). The third is 15 m away from it.
    doc->m_elements.AddTail(testing_support::NewPlant(record, 0, 0, 100));
    doc->m_elements.AddTail(testing_support::NewPlant(record, 0, 15, 100));
    struct Case {
        const char* name;
        int button;
        bool detection;
        size_t messages;
    };
    // The road is drawn over two plants but may report only once. The wall follows the same line
    // with detection on and reports nothing, so the message belongs to the road and not to the
    // switch alone.
    const Case cases[] = {
        {"road, detection on", CToolPalette::kRoad, true, 1},
        {"road, detection off", CToolPalette::kRoad, false, 0},
        {"wall, detection on", CToolPalette::kWall, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* check = dynamic_cast<wxCheckBox*>(palette->GetControl(CToolPalette::kCollisionDetection));
        ASSERT_NE(check, nullptr);
        check->SetValue(c.detection);
        palette->Click(CToolPalette::kCollisionDetection);
        ASSERT_EQ(g_bCollisionDetection, c.detection);
        const int count = doc->m_elements.GetCount();
        // Has to be in place before the drawing starts, or a message would open for real and wait
        // for a user. A new capture in each pass starts with no calls.
        ui::MessageCapture messages;
        StartFromPalette(c.button);
        Press(At(5, 25));
        DoubleClick(At(35, 25));
        ASSERT_EQ(messages.Calls().size(), c.messages);
        if (c.messages) {
            EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Niewłaściwe umiejscowienie rośliny.")));
        }
        EXPECT_EQ(doc->m_elements.GetCount(), count + 1) << "the element stays";
        // A message box that opens in the middle of a mouse press could leave the view holding the
        // mouse, so the capture is checked after each case.
        EXPECT_FALSE(view->HasCapture());
    }
}

TEST_F(PlanTools, ABedIsMadeOnlyFromThreeCornersAndAnAnsweredMethod) {
    const int count = doc->m_elements.GetCount();
    // Two corners: no bed and no question.
    palette->Click(CToolPalette::kFlowerBed);
    Press(At(10, 10));
    {
        // A hook without expectations reports any modal dialog as a failure, which is how the test
        // shows that no question was asked. The block ends its life before the next expectation
        // sets up a hook of its own.
        wxTestingModalHook none;
        DoubleClick(At(20, 10));
        none.CheckUnmetExpectations();
    }
    EXPECT_EQ(view->m_nTool, 0);
    EXPECT_TRUE(view->m_constructionPoints.empty());
    // The method cancelled.
    palette->Click(CToolPalette::kFlowerBed);
    Press(At(10, 10));
    Press(At(20, 10));
    wxTEST_DIALOG(DoubleClick(At(15, 20)), Answer<CPlantingMethodDlg>([](CPlantingMethodDlg*) { return wxID_CANCEL; }));
    EXPECT_EQ(view->m_nTool, 0);
    EXPECT_TRUE(view->m_constructionPoints.empty());
    EXPECT_FALSE(view->IsBedPlantingShown());
    EXPECT_EQ(doc->m_elements.GetCount(), count);
    // The planting window's Cancel takes the new bed away.
    palette->Click(CToolPalette::kFlowerBed);
    Press(At(10, 10));
    Press(At(20, 10));
    FinishBed(At(15, 20), 0);
    // The new bed is in the document while its window is still open, although no create step
    // exists yet. That is why Cancel has to remove it.
    ASSERT_EQ(doc->m_elements.GetCount(), count + 1);
    view->GetBedPlantingDlg().OnCancel();
    // The full count is compared, not the active one: the bed leaves the list altogether and is
    // not kept inactive for undo.
    EXPECT_EQ(doc->m_elements.GetCount(), count);
    EXPECT_EQ(view->m_nTool, 0);

    // The right button while the window waits ends the tool; the window still answers for the
    // new bed: Cancel takes it away, OK makes it with its own create step.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        palette->Click(CToolPalette::kFlowerBed);
        Press(At(10, 10));
        Press(At(20, 10));
        FinishBed(At(15, 20), 0);
        ASSERT_EQ(doc->m_elements.GetCount(), count + 1);
        RightClick(At(40, 40));
        // Read after the right click, so the step and the modified flag checked below come from
        // the window's answer alone.
        const int steps = doc->m_undo.GetCount();
        doc->SetModifiedFlag(false);
        if (ok) {
            view->GetBedPlantingDlg().OnOK();
        } else {
            view->GetBedPlantingDlg().OnCancel();
        }
        EXPECT_EQ(doc->m_elements.GetCount(), count + (ok ? 1 : 0));
        EXPECT_EQ(doc->m_undo.GetCount(), steps + (ok ? 1 : 0));
        if (ok) {
            EXPECT_EQ(NewestKind(), kUndoCreate);
        }
        EXPECT_EQ(doc->IsModified(), ok);
    }
}

TEST_F(PlanTools, ABedOfSinglePlantsTakesAPlantAtEachPressIntoItsOwnBed) {
    palette->Click(CToolPalette::kFlowerBed);
    // Three presses and the closing double click give a square from (10, 10) to (30, 30); the
    // presses further down are inside or outside of it.
    for (const CPointF& p : {CPointF(10, 10), CPointF(30, 10), CPointF(30, 30)}) Press(At(p.x, p.y));
    FinishBed(At(10, 30), 1);
    ASSERT_TRUE(view->IsBedPlantingShown());
    EXPECT_EQ(view->m_nBedDrawingMethod, CFlowerBed::kSinglePlanting);
    // The bed is the last element only at this moment, so the pointer is taken before another
    // plant joins the list.
    auto* bed = dynamic_cast<CFlowerBed*>(doc->m_elements.GetAt(doc->m_elements.GetCount() - 1));
    ASSERT_NE(bed, nullptr);
    CBedPlantingDlg& window = view->GetBedPlantingDlg();
    EXPECT_EQ(window.m_nBedId, bed->GetId());
    EXPECT_EQ(bed->m_nPlantingMethod, CFlowerBed::kSinglePlanting);
    ASSERT_NE(window.m_record.m_nId, 0) << "the window offers a species";
    // Something else joins the garden after the bed meanwhile: the presses still find it.
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(170, record));
    // In plan metres this plant stands at (45, 45), outside the bed. It takes over the last place
    // in the list, so a tool that looked for its bed there and not by the window's bed id would
    // find the wrong element.
    doc->m_elements.AddTail(testing_support::NewPlant(record, 20, 20, 100));
    const size_t corners = view->m_constructionPoints.size();
    Press(At(20, 20));
    Press(At(25, 15));
    Press(At(40, 40));  // outside the bed: nothing
    // The plants go into the bed's own list and not the document's. The presses at (20, 20) and
    // (25, 15) lie inside the square, the one at (40, 40) does not.
    EXPECT_EQ(bed->m_plants.GetCount(), 2);
    // Still 1 with two plants in the bed: this field is a mark that planting has taken place and
    // not a count.
    EXPECT_EQ(bed->m_nPlanted, 1);
    EXPECT_EQ(view->m_constructionPoints.size(), corners) << "no new outline meanwhile";
    const int steps = doc->m_undo.GetCount();
    window.OnOK();
    EXPECT_EQ(view->m_nTool, 0);
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(NewestKind(), kUndoCreate);
    EXPECT_EQ(bed->m_plants.GetCount(), 2);
    // The drawing method goes back to the grid when the window closes, so the next bed does not
    // begin with single planting.
    EXPECT_EQ(view->m_nBedDrawingMethod, CFlowerBed::kGridPlanting);
}

TEST_F(PlanTools, ZoomingBetweenTwoRoadClicksKeepsTheFirstPoint) {
    StartFromPalette(CToolPalette::kRoad);
    Press(At(5, 20));
    view->ZoomInAt(At(25, 25).x, At(25, 25).y);
    view->Scroll(view->GetViewStart() + wxPoint(40, 30));
    Pump(30);
    Press(At(15, 20));
    // The rubber starts at the first point as the new zoom shows it.
    view->OnMouseMove(0, At(15, 30).x, At(15, 30).y);
    // This refers to the overlay's own list, so it is read before the double click, which ends the
    // tool and clears the overlay.
    const std::vector<CPlanOverlay::Shape>& shapes = view->GetOverlay().GetShapes();
    ASSERT_FALSE(shapes.empty());
    // A square reaching one metre to each side of the first point at the present zoom, enough for
    // the rounding of the first click at the coarser one.
    const wxRect first = wxRect(At(5, 20), wxSize(1, 1)).Inflate(doc->m_fPixelsPerMetre);
    EXPECT_TRUE(first.Contains(shapes.front().points.front()));
    DoubleClick(At(15, 30));
    const std::vector<CPointF> points = PlanPoints(doc->m_elements.GetAt(doc->m_elements.GetCount() - 1));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].x, 5.0f, 0.2f);
    EXPECT_NEAR(points[0].y, 20.0f, 0.2f);
}

TEST_F(PlanTools, GrowthButtonGrowsThePlantsAndCancelTakesItBack) {
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(170, record));
    CPlanObject* young = testing_support::NewPlant(record, -10, -10, 20);
    CPlanObject* other = testing_support::NewPlant(record, 10, 10, 20);
    CPlanObject* locked = testing_support::NewPlant(record, 0, 10, 20);
    locked->SetLocked(true);
    for (CPlanObject* p : {young, other, locked}) doc->m_elements.AddTail(p);
    // All three plants come from the same record with the same arguments, so one height serves as
    // the starting value for each.
    const float height = young->GetSize().y;
    // Builds an answer that moves the slider and then leaves by the given button. SetValue sends
    // no event, so the handler is called by hand; without it the plants would keep their size.
    const auto stage = [](int percent, int button) {
        return Answer<CGrowthSimulationDlg>([percent, button](CGrowthSimulationDlg* d) {
            d->Slider()->SetValue(percent);
            d->OnSliderChanged();
            return button;
        });
    };
    const int steps = doc->m_undo.GetCount();
    doc->SetModifiedFlag(false);
    // With nothing selected the growth goes to all plants except the locked one, which is also
    // absent from the undo step: 2 items for 3 plants.
    wxTEST_DIALOG(palette->Click(CToolPalette::kGrowth), stage(100, wxID_OK));
    EXPECT_GT(young->GetSize().y, height);
    EXPECT_GT(other->GetSize().y, height);
    EXPECT_FLOAT_EQ(locked->GetSize().y, height);
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 1);
    EXPECT_EQ(NewestKind(), kUndoProperties);
    EXPECT_EQ(NewestItems(), 2u);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_elements.CountSelected(), 0);
    const float grown = young->GetSize().y;
    // With one plant selected only that one grows, through every stage.
    young->Select(true);
    // Two stages within one dialog. The last one decides, so the plant ends smaller than it was at
    // 100, and the whole visit still counts as one step.
    wxTEST_DIALOG(palette->Click(CToolPalette::kGrowth), Answer<CGrowthSimulationDlg>([](CGrowthSimulationDlg* d) {
                      for (int percent : {60, 1}) {
                          d->Slider()->SetValue(percent);
                          d->OnSliderChanged();
                      }
                      return wxID_OK;
                  }));
    EXPECT_LT(young->GetSize().y, grown);
    EXPECT_FLOAT_EQ(other->GetSize().y, grown);
    EXPECT_FALSE(young->IsSelected());
    // Cancel puts every plant back.
    const float shrunk = young->GetSize().y;
    wxTEST_DIALOG(palette->Click(CToolPalette::kGrowth), stage(50, wxID_CANCEL));
    EXPECT_FLOAT_EQ(young->GetSize().y, shrunk);
    EXPECT_FLOAT_EQ(other->GetSize().y, grown);
    // Two steps for the two visits ended with OK; the cancelled one adds none.
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 2);
}

}  // namespace

namespace {

// Real input: the palette's buttons clicked with the mouse, then clicks on the plan draw a road
// (a double click ends it) and set a plant.
TEST_F(PlanTools, RealClicksOnThePaletteAndThePlanDrawARoadAndSetAPlant) {
    // Simulated input goes to whatever window lies at that place on the screen, so the frame has
    // to be in front before the first click.
    frame->Raise();
    Pump(100);
    wxUIActionSimulator sim;
    const auto moveTo = [&](wxWindow* window, wxPoint client) {
        sim.MouseMove(window->ClientToScreen(client));
        // The move has to be delivered before the button goes down, or the click could be handled
        // with the mouse still at its old place. The same holds for the pause after each click.
        Pump(40);
    };
    const auto clickAt = [&](wxWindow* window, wxPoint client) {
        moveTo(window, client);
        sim.MouseClick();
        Pump(120);
    };
    const auto middle = [](wxWindow* window) { return wxPoint(window->GetSize().x / 2, window->GetSize().y / 2); };
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;

    wxWindow* roadButton = palette->GetControl(CToolPalette::kRoad);
    ASSERT_TRUE(roadButton && roadButton->IsShownOnScreen());
    // The dialog opens while clickAt lets the events run, so the expectation has to surround the
    // whole click and not only the simulator's call.
    wxTEST_DIALOG(clickAt(roadButton, middle(roadButton)),
                  Answer<CRoadDlg>([](CRoadDlg* d) { return d->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL; }));
    ASSERT_EQ(view->m_nTool, kRoadTool);
    const int count = doc->m_elements.GetCount();
    clickAt(view, At(10, 40));
    clickAt(view, At(25, 40));
    // The last corner is only approached, because the double click itself supplies its point. The
    // road then has three points from two clicks and one double click.
    moveTo(view, At(25, 20));
    sim.MouseDblClick();
    Pump(200);
    EXPECT_EQ(view->m_nTool, 0);
    ASSERT_EQ(doc->m_elements.GetCount(), count + 1);
    CPlanElement* road = doc->m_elements.GetAt(count);
    EXPECT_EQ(road->m_nKind, kKindRoad);
    const std::vector<CPointF> points = PlanPoints(road);
    ASSERT_EQ(points.size(), 3u);
    // Twice a pixel here, as the way through screen coordinates and back can round once more than
    // the direct calls do.
    EXPECT_NEAR(points[0].x, 10.0f, 2 * pixel);
    EXPECT_NEAR(points[2].y, 20.0f, 2 * pixel);
    EXPECT_EQ(NewestKind(), kUndoCreate);

    wxWindow* plantButton = palette->GetControl(CToolPalette::kSinglePlants);
    ASSERT_TRUE(plantButton && plantButton->IsShownOnScreen());
    wxTEST_DIALOG(clickAt(plantButton, middle(plantButton)), PlantAnswer(170));
    ASSERT_EQ(view->m_nTool, kSinglePlantTool);
    clickAt(view, At(20, 30));
    const std::vector<CPlanObject*> plants = Plants();
    ASSERT_EQ(plants.size(), 1u);
    EXPECT_NEAR(PlanPlace(plants[0]).x, 20.0f, 2 * pixel);
    EXPECT_NEAR(PlanPlace(plants[0]).y, 30.0f, 2 * pixel);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(view->HasCapture());
}

}  // namespace

namespace {

// A garden made with every drawing and placement tool the palette reaches: a fence round the
// plot, a path, a wall and a hedge, a bed on a grid and a bed of single plants, rows, sprays,
// single plants and the landscape object, each leaving its elements on the plan and in the
// project. The main window with the palette is kept in the build tree as plan-tools.png
// (doc/screenshots holds a copy).
TEST_F(PlanTools, AGardenMadeWithEveryTool) {
    const int steps = doc->m_undo.GetCount();
    const auto draw = [&](int button, std::vector<CPointF> points) {
        StartFromPalette(button);
        for (size_t i = 0; i + 1 < points.size(); ++i) Press(At(points[i].x, points[i].y));
        DoubleClick(At(points.back().x, points.back().y));
    };
    // The two fences leave the side at y = 49 open between x = 20 and x = 30; the path begins in
    // that gap at x = 25.
    draw(CToolPalette::kFence, {{1, 1}, {49, 1}, {49, 49}, {30, 49}});
    draw(CToolPalette::kFence, {{20, 49}, {1, 49}, {1, 1}});
    draw(CToolPalette::kRoad, {{25, 49.5f}, {25, 40}, {21, 33}, {21, 24}, {26, 19}});
    draw(CToolPalette::kWall, {{3, 3.5f}, {22, 3.5f}});
    draw(CToolPalette::kHedge, {{29, 3.5f}, {47, 3.5f}, {47, 19}});

    const auto bed = [&](std::vector<CPointF> corners, int method, std::vector<CPointF> plants) {
        palette->Click(CToolPalette::kFlowerBed);
        for (size_t i = 0; i + 1 < corners.size(); ++i) Press(At(corners[i].x, corners[i].y));
        FinishBed(At(corners.back().x, corners.back().y), method);
        // The plants are pressed between the method's answer and the window's OK, since only while
        // the window is open do presses go into the bed. A bed on a grid passes no points here.
        for (const CPointF& p : plants) Press(At(p.x, p.y));
        view->GetBedPlantingDlg().OnOK();
    };
    bed({{29, 23}, {41, 21}, {45, 31}, {33, 35}}, 0, {});
    bed({{4, 27}, {15, 27}, {15, 38}, {4, 38}}, 1, {{7, 30}, {12, 31}, {9, 35}});

    struct Row {
        int species, count;
        CPointF from, to;
    };
    const Row rows[] = {{170, 12, {5, 8}, {44, 8}}, {200, 10, {5, 13}, {17, 22}}};
    for (const Row& r : rows) {
        palette->Click(CToolPalette::kPlantRow);
        Press(At(r.from.x, r.from.y));
        wxTEST_DIALOG(DoubleClick(At(r.to.x, r.to.y)), PlantAnswer(r.species, r.count));
    }
    wxTEST_DIALOG(palette->Click(CToolPalette::kSinglePlants), PlantAnswer(10));
    for (const CPointF& p : {CPointF(33, 42), CPointF(39, 44), CPointF(44, 40)}) Press(At(p.x, p.y));
    // Plant and spray tools stay active after each press, so each is ended here before the next
    // one is started.
    RightClick(At(1, 1));
    wxTEST_DIALOG(palette->Click(CToolPalette::kSpray), PlantAnswer(190));
    for (const CPointF& p : {CPointF(32, 13), CPointF(38, 15)}) Press(At(p.x, p.y));
    RightClick(At(1, 1));
    view->StartLandscapeTool();
    Press(At(10, 45));
    RightClick(At(1, 1));

    std::map<int, int> kinds;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) ++kinds[doc->m_elements.GetAt(i)->m_nType];
    EXPECT_EQ(kinds[kTypeFence], 2);
    EXPECT_EQ(kinds[kTypeRoad], 1);
    EXPECT_EQ(kinds[kTypeWall], 1);
    EXPECT_EQ(kinds[kTypeHedge], 1);
    EXPECT_EQ(kinds[kTypeFlowerBed], 2);
    EXPECT_EQ(kinds[kTypeLandscape], 1);
    // Rows and single plants are counted exactly, 12 + 10 + 3. The sprays scatter at random and
    // their number is not fixed, so one plant from them is enough.
    EXPECT_GE(kinds[kTypePlant], 12 + 10 + 3 + 1);
    // One step for each finished action: 5 lines, 2 beds, 2 rows, 3 single plants, 2 sprays and
    // the landscape object, 15 in all. The plants pressed into the second bed add no steps of
    // their own.
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 5 + 2 + 2 + 3 + 2 + 1);
    EXPECT_TRUE(doc->IsModified());

    frame->Raise();
    view->Refresh();
    // The picture is taken from the screen and not from the window's own drawing, so the raise and
    // the repaint need time to show first.
    Pump(300);
    const wxRect shot = frame->GetScreenRect();
    EXPECT_TRUE(testing_support::SaveScreenPicture(HORTIVO_BINARY_DIR "/plan-tools.png", shot.x, shot.y, shot.width,
                                                   shot.height));
}

}  // namespace
