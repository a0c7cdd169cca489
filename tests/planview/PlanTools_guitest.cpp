// The plan's drawing and placement tools in the running program: started from the tool
// palette, driven with the plan's mouse messages, answered in their dialogs. Each tool's
// clicks leave the elements, the undo step and the modified flag a user relies on.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "elements/CPlanObject.h"
#include "planview/CLineLengthDlg.h"
#include "planview/CPlanOverlay.h"
#include "planview/CPlantRowDlg.h"
#include "planview/CToolPalette.h"
#include "planview/CVerdelView.h"
#include "planview/PlanSelection.h"
#include "planview/SprayTool.h"
#include "platform/ui/MessageBox.h"
#include "../support/NewPlant.h"
#include "../support/RunningPlan.h"
#include "../support/MenuChooser.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/testing.h>

#include <cmath>
#include <vector>

namespace {

using testing_support::Pump;

// Chooses a species in the plant dialog (and, for a row, a count) and answers OK.
class PlantAnswer : public wxExpectModalBase<CPlantRowDlg, PlantAnswer> {
public:
    PlantAnswer(int species, int count = -1, wxString* title = nullptr)
        : m_species(species), m_count(count), m_title(title) {}

protected:
    int OnInvoked(CPlantRowDlg* dialog) const override {
        if (m_title) *m_title = dialog->GetTitle();
        dialog->SelectCataloguePosition(g_plantCatalog.FindIndex(m_species));
        dialog->OnSelchangePlantByFirstName();
        if (m_count >= 0) {
            dialog->CountEdit()->ChangeValue(wxString::Format("%d", m_count));
            dialog->OnKillfocusCount();
        }
        dialog->TransferDataFromWindow();
        return wxID_OK;
    }

private:
    int m_species;
    int m_count;
    wxString* m_title;
};

class PlantCancel : public wxExpectModalBase<CPlantRowDlg, PlantCancel> {
protected:
    int OnInvoked(CPlantRowDlg*) const override { return wxID_CANCEL; }
};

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

class PlanTools : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        if (HasFatalFailure()) return;
        palette = view->GetToolPalette();
        ASSERT_NE(palette, nullptr);
        g_bCollisionDetection = false;
    }
    void TearDown() override {
        g_bCollisionDetection = false;
        RunningPlan::TearDown();
    }

    // A client point of plan metres (from the plot's corner).
    wxPoint At(float x, float y) const { return view->MetresToClient(x, y); }
    void Press(wxPoint p) {
        view->OnMouseMove(0, p.x, p.y);
        view->OnLButtonDown(plansel::kLeftButton, p.x, p.y);
        view->OnLButtonUp(0, p.x, p.y);
    }
    void DoubleClick(wxPoint p) {
        Press(p);
        view->OnLButtonDblClk(plansel::kLeftButton, p.x, p.y);
        view->OnLButtonUp(0, p.x, p.y);
    }
    // With the select tool the release opens the context menu, which closes again.
    void RightClick(wxPoint p) {
        view->OnRButtonDown(plansel::kRightButton, p.x, p.y);
        testing_support::MenuChooser close;
        view->OnRButtonUp(0, p.x, p.y);
    }
    std::vector<CPlanObject*> Plants() const {
        std::vector<CPlanObject*> plants;
        for (int i = 0; i < doc->m_elements.GetCount(); ++i)
            if (auto* p = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i)); p && p->IsPlant() && p->m_bActive)
                plants.push_back(p);
        return plants;
    }
    // A plant's place in plan metres from the plot's corner.
    CPointF PlanPlace(const CPlanObject* plant) const {
        const rm::Vector p = plant->GetPosition();
        return CPointF(doc->m_fPlotWidth / 2 + p.x, doc->m_fPlotLength / 2 + p.z);
    }
    int NewestKind() const { return doc->m_undo.GetNewest() ? doc->m_undo.GetNewest()->m_nKind : -1; }
    size_t NewestItems() const { return doc->m_undo.GetNewest() ? doc->m_undo.GetNewest()->m_items.size() : 0; }

    CToolPalette* palette = nullptr;
};

TEST_F(PlanTools, EachPlantToolMakesItsPlantsAsOneUndoStep) {
    const int species = 170;
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(species, record));
    struct Case {
        const char* name;
        int button;
        const char* title;
        int count;                   // typed in the dialog (rows only)
        std::vector<CPointF> clicks; // plan metres; a row's last is a double click
        size_t plants;
    };
    const Case cases[] = {
        {"single plant", CToolPalette::kSinglePlants, "Pojedyncza roślina", -1, {{10, 10}}, 1},
        {"row", CToolPalette::kPlantRow, "Rząd roślin", 10, {{5, 20}, {14, 20}}, 10},
        {"empty row", CToolPalette::kPlantRow, "Rząd roślin", 0, {{5, 30}, {14, 30}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Plants().size();
        const int steps = doc->m_undo.GetCount();
        doc->SetModifiedFlag(false);
        wxString title;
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
        RightClick(At(1, 1));
        EXPECT_EQ(view->m_nTool, 0);
    }
}

TEST_F(PlanTools, RowPlantsStandEqualStepsFromTheStartAndUndoTakesThemAway) {
    palette->Click(CToolPalette::kPlantRow);
    Press(At(5, 20));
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
        EXPECT_NEAR(PlanPlace(plants[i]).x - PlanPlace(plants[i - 1]).x, 0.9f, 2 * pixel);
        EXPECT_NEAR(PlanPlace(plants[i]).y, 20.0f, pixel);
    }
    // The last plant one step short of the end.
    EXPECT_NEAR(PlanPlace(plants.back()).x, 13.1f, 2 * pixel);
    doc->m_undo.Undo();
    EXPECT_TRUE(Plants().empty());
}

TEST_F(PlanTools, ZoomingBetweenTwoClicksKeepsTheFirstPoint) {
    palette->Click(CToolPalette::kPlantRow);
    Press(At(5, 20));
    // Zooming in and scrolling half-way: the row still starts where it was clicked.
    view->ZoomInAt(At(25, 25).x, At(25, 25).y);
    view->Scroll(view->GetViewStart() + wxPoint(40, 30));
    Pump(30);
    wxTEST_DIALOG(DoubleClick(At(10, 20)), PlantAnswer(170, 5));
    const std::vector<CPlanObject*> plants = Plants();
    ASSERT_EQ(plants.size(), 5u);
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;
    EXPECT_NEAR(PlanPlace(plants[0]).x, 5.0f, 0.2f);
    EXPECT_NEAR(PlanPlace(plants[0]).y, 20.0f, 0.2f);
    EXPECT_NEAR(PlanPlace(plants[4]).x, 9.0f, 0.2f + pixel);
}

TEST_F(PlanTools, SprayScattersAroundThePressAndKeepsInsideThePlot) {
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(170, record));
    wxTEST_DIALOG(palette->Click(CToolPalette::kSpray), PlantAnswer(170));
    ASSERT_EQ(view->m_nTool, kSprayTool);
    auto* spray = dynamic_cast<SprayTool*>(view->CurrentTool());
    ASSERT_NE(spray, nullptr);
    const float w = spray->GetChoice().plant.m_fWidth;
    ASSERT_GT(w, 0.0f);
    // Numbers that put the five tries at the far corners of their square and at its middle.
    const int numbers[] = {0, 0, 999, 999, 0, 999, 999, 0, 500, 500};
    size_t next = 0;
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
    view->UpdatePaletteButtons();
    ASSERT_TRUE(palette->GetControl(CToolPalette::kLineLength)->IsEnabled());

    palette->Click(CToolPalette::kLineLength);
    ASSERT_EQ(view->m_nTool, kLineLengthTool);
    Press(At(10, 10));
    // A second press on the same pixel measures nothing and asks for nothing.
    Press(At(10, 10));
    EXPECT_EQ(view->m_nTool, kLineLengthTool);
    const int steps = doc->m_undo.GetCount();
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
    Press(At(25, 25));
    EXPECT_GT(doc->m_fZoom, once);
    RightClick(At(25, 25));
    EXPECT_EQ(view->m_nTool, 0);
}

TEST_F(PlanTools, GroupRectangleSelectsWhatItHolds) {
    PlantRecord record;
    ASSERT_TRUE(g_plantCatalog.ReadRecordById(170, record));
    doc->m_elements.AddTail(testing_support::NewPlant(record, -10, -10, 100));
    doc->m_elements.AddTail(testing_support::NewPlant(record, 10, 10, 100));
    palette->Click(CToolPalette::kGroupSelection);
    ASSERT_EQ(view->m_nTool, kGroupRectangleTool);
    view->OnLButtonDown(plansel::kLeftButton, At(5, 5).x, At(5, 5).y);
    view->OnMouseMove(plansel::kLeftButton, At(20, 20).x, At(20, 20).y);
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
        RightClick(At(1, 1));
    }
    // The plant dialog's Cancel starts no tool.
    wxTEST_DIALOG(palette->Click(CToolPalette::kSpray), PlantCancel());
    EXPECT_EQ(view->m_nTool, 0);

    // Switches.
    auto* collision = dynamic_cast<wxCheckBox*>(palette->GetControl(CToolPalette::kCollisionDetection));
    ASSERT_NE(collision, nullptr);
    collision->SetValue(true);
    palette->Click(CToolPalette::kCollisionDetection);
    EXPECT_TRUE(g_bCollisionDetection);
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
}

}  // namespace

namespace {

// Real input: the palette's button clicked with the mouse, the plant chosen, then a click on
// the plan sets the plant there.
TEST_F(PlanTools, RealClicksOnThePaletteAndThePlanSetAPlant) {
    frame->Raise();
    Pump(100);
    wxWindow* button = palette->GetControl(CToolPalette::kSinglePlants);
    ASSERT_TRUE(button && button->IsShownOnScreen());
    wxUIActionSimulator sim;
    const auto clickAt = [&](wxWindow* window, wxPoint client) {
        sim.MouseMove(window->ClientToScreen(client));
        Pump(40);
        sim.MouseClick();
        Pump(120);
    };
    wxTEST_DIALOG(clickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2)), PlantAnswer(170));
    ASSERT_EQ(view->m_nTool, kSinglePlantTool);
    const wxPoint spot = At(20, 30);
    clickAt(view, spot);
    const std::vector<CPlanObject*> plants = Plants();
    ASSERT_EQ(plants.size(), 1u);
    const float pixel = 1.0f / doc->m_fPixelsPerMetre;
    EXPECT_NEAR(PlanPlace(plants[0]).x, 20.0f, 2 * pixel);
    EXPECT_NEAR(PlanPlace(plants[0]).y, 30.0f, 2 * pixel);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(view->HasCapture());
}

}  // namespace

namespace {

// A small garden made with the tools the palette reaches: rows, sprays, single plants and the
// landscape object, each leaving its elements on the plan and in the project. The main window
// with the palette is kept in the build tree as plan-tools.png (doc/screenshots holds a copy).
TEST_F(PlanTools, AGardenMadeWithThePlantAndLandscapeTools) {
    const int steps = doc->m_undo.GetCount();
    struct Row {
        int species, count;
        CPointF from, to;
    };
    const Row rows[] = {{170, 12, {6, 6}, {42, 6}}, {200, 15, {44, 10}, {44, 44}}, {180, 8, {10, 12}, {40, 12}}};
    for (const Row& r : rows) {
        palette->Click(CToolPalette::kPlantRow);
        Press(At(r.from.x, r.from.y));
        wxTEST_DIALOG(DoubleClick(At(r.to.x, r.to.y)), PlantAnswer(r.species, r.count));
    }
    wxTEST_DIALOG(palette->Click(CToolPalette::kSinglePlants), PlantAnswer(10));
    for (const CPointF& p : {CPointF(20, 22), CPointF(30, 28), CPointF(25, 34)}) Press(At(p.x, p.y));
    RightClick(At(1, 1));
    wxTEST_DIALOG(palette->Click(CToolPalette::kSpray), PlantAnswer(190));
    for (const CPointF& p : {CPointF(12, 28), CPointF(14, 32), CPointF(38, 20)}) Press(At(p.x, p.y));
    RightClick(At(1, 1));
    view->StartLandscapeTool();
    Press(At(25, 47));
    RightClick(At(1, 1));

    int plants = 0, landscapes = 0;
    for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
        const auto* e = dynamic_cast<const CPlanObject*>(doc->m_elements.GetAt(i));
        if (e && e->IsPlant()) ++plants;
        if (e && e->m_nType == kTypeLandscape) ++landscapes;
    }
    EXPECT_GE(plants, 12 + 15 + 8 + 3 + 1);
    EXPECT_EQ(landscapes, 1);
    EXPECT_EQ(doc->m_undo.GetCount(), steps + 3 + 3 + 3 + 1);
    EXPECT_TRUE(doc->IsModified());

    frame->Raise();
    view->Refresh();
    Pump(300);
    const wxRect shot = frame->GetScreenRect();
    EXPECT_TRUE(testing_support::SaveScreenPicture(HORTIVO_BINARY_DIR "/plan-tools.png", shot.x, shot.y, shot.width,
                                                   shot.height));
}

}  // namespace
