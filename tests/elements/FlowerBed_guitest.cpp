// Flower beds in the running program: a project with a grid bed and a bed of single plants is
// saved and opened; both show on the plan and, by their ground and plants, in 3D; Del takes
// them away and undo brings both back with their own plants. The planting window plants a
// bed (species, spacing, the ground picture of each season), refuses a bad spacing and drops
// a new bed on Cancel; the method and rotation dialogs give what they were asked for. The
// picture of the main window with the beds and the planting window is kept in the build tree
// as flower-bed.png.
#include "app/CMainFrame.h"
#include "app/CVerdelApp.h"
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "planview/CBedPlantingDlg.h"
#include "planview/CBedRotateDlg.h"
#include "planview/CPlantingMethodDlg.h"
#include "planview/CVerdelView.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/CTextureImage.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace {

using testing_support::Pump;

constexpr int kFoxglove = 500;
constexpr int kMarigold = 460;
constexpr int kThyme = 590;

const CPointFArray kGridOutline = {{-6, 2}, {2, 2}, {2, 9}, {-6, 9}};
const CPointFArray kSingleOutline = {{4, 1}, {10, 3}, {7, 10}};

class FlowerBeds : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        if (frame) frame->SetSize(0, 0, 1280, 900);
    }

    static PlantRecord Species(int id) {
        PlantRecord record;
        EXPECT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(id), record)) << id;
        return record;
    }
    CFlowerBed* NewBed(const CPointFArray& outline, int method) {
        auto* bed = new CFlowerBed(outline);
        bed->SetType(kTypeFlowerBed);
        bed->m_nPlantingMethod = method;
        bed->m_nPlanted = 1;
        bed->SetDocument(doc);
        doc->m_elements.AddTail(bed);
        return bed;
    }

    // A grid bed of foxgloves on gravel and a bed of single marigolds and thyme, saved and
    // opened again as a user opens the project.
    void OpenProjectWithBeds() {
        CFlowerBed* grid = NewBed(kGridOutline, CFlowerBed::kGridPlanting);
        grid->m_fSpacing = 1.0f;
        grid->m_fGridAngle = 0.0f;
        grid->m_strGroundTexture = "zwir01.jpg";
        ASSERT_TRUE(grid->PlantGrid(Species(kFoxglove)));
        CFlowerBed* single = NewBed(kSingleOutline, CFlowerBed::kSinglePlanting);
        single->AddPlantAt(Species(kMarigold), 6, 3);
        single->AddPlantAt(Species(kThyme), 7, 6);
        single->AddPlantAt(Species(kMarigold), 7, 8);
        gridPlants = grid->m_plants.GetCount();
        const wxString file = wxString::FromUTF8((dir / "grządki.vdl").string());
        ASSERT_TRUE(doc->OnSaveDocument(file));
        ASSERT_TRUE(doc->OnOpenDocument(file));
        for (int i = 0; i < 500 && (view->IsSetupPending() || doc->m_bObjectsPending); ++i) Pump(10);
        ASSERT_FALSE(doc->m_bObjectsPending);
        ASSERT_EQ(doc->m_elements.GetCount(), 2);
        beds[0] = dynamic_cast<CFlowerBed*>(doc->m_elements.GetAt(0));
        beds[1] = dynamic_cast<CFlowerBed*>(doc->m_elements.GetAt(1));
        ASSERT_TRUE(beds[0] && beds[1]);
        Pump(50);
    }

    C3DHostDlg& Host() { return view->Get3DProjectWindows().Host(); }
    bool WaitFor3D() {
        for (int i = 0; i < 300 && !(Host().Get3DWindow() && Host().Get3DWindow()->IsRunning()); ++i) Pump(10);
        return Host().Get3DWindow() && Host().Get3DWindow()->IsRunning();
    }
    // A few pixels of the terrain texture, where the bed's outline lies in it.
    static std::vector<std::uint32_t> GroundUnder(const CFlowerBed& bed) {
        std::vector<std::uint32_t> pixels;
        CTextureImage* image = g_pTerrainMesh ? g_pTerrainMesh->GetInnerImage() : nullptr;
        const IntPolygon& polygon = bed.GetTexturePolygon();
        if (!image || !image->HasPixels() || polygon.empty()) return pixels;
        wxPoint centre;
        for (const wxPoint& p : polygon) centre += p;
        centre.x /= static_cast<int>(polygon.size());
        centre.y /= static_cast<int>(polygon.size());
        for (int d = -2; d <= 2; ++d)
            pixels.push_back(image->Pixels()[static_cast<size_t>(centre.y + d) * image->Width() + centre.x + d]);
        return pixels;
    }
    static size_t SceneFrames() { return g_pSceneFrame ? g_pSceneFrame->GetChildren().size() : 0; }
    wxImage Paint() {
        view->Refresh();
        view->Update();
        Pump(60);
        return view->GetComposedPlan().ConvertToImage();
    }
    // Greenish pixels of the composed plan inside a rectangle of plot-centred metres.
    int GreenPixels(const wxImage& plan, float x0, float z0, float x1, float z1) const {
        const wxPoint a = view->MetresToClient(doc->m_fPlotWidth / 2 + x0, doc->m_fPlotLength / 2 + z1);
        const wxPoint b = view->MetresToClient(doc->m_fPlotWidth / 2 + x1, doc->m_fPlotLength / 2 + z0);
        int n = 0;
        for (int y = std::max(a.y, 0); y < std::min(b.y, plan.GetHeight()); ++y)
            for (int x = std::max(a.x, 0); x < std::min(b.x, plan.GetWidth()); ++x)
                n += plan.GetGreen(x, y) > plan.GetRed(x, y) + 60 && plan.GetGreen(x, y) > plan.GetBlue(x, y) + 60;
        return n;
    }
    void Press(wxWindow* control, wxEventType type) {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        event.SetInt(1);
        control->GetEventHandler()->ProcessEvent(event);
        Pump(20);
    }
    static int FindItem(wxChoice* combo, const wxString& text) { return combo->FindString(text, true); }

    testing_support::TempDir dir;
    CFlowerBed* beds[2] = {nullptr, nullptr};
    int gridPlants = 0;
};

TEST_F(FlowerBeds, AnOpenedProjectShowsBothBedsOnThePlanAndIn3DAndKeepsThemThroughDeleteAndUndo) {
    ui::MessageCapture messages;
    OpenProjectWithBeds();
    if (HasFatalFailure()) return;
    CFlowerBed* grid = beds[0];
    CFlowerBed* single = beds[1];
    EXPECT_EQ(grid->m_nPlantingMethod, CFlowerBed::kGridPlanting);
    EXPECT_EQ(grid->m_plants.GetCount(), gridPlants);
    EXPECT_GT(gridPlants, 30);
    EXPECT_EQ(grid->m_strGroundTexture, "zwir01.jpg");
    ASSERT_EQ(single->m_plants.GetCount(), 3);
    EXPECT_EQ(static_cast<CPlanObject*>(single->m_plants.GetAt(1))->m_nSpeciesId, kThyme);
    EXPECT_TRUE(messages.Calls().empty());

    // On the plan: each bed's green hatch inside its outline, nothing of it beside.
    const wxImage plan = Paint();
    EXPECT_GT(GreenPixels(plan, -5, 3, 1, 8), 200);
    EXPECT_GT(GreenPixels(plan, 6, 3, 8, 6), 30);
    EXPECT_LT(GreenPixels(plan, -12, -12, -8, -8), 5);

    // In 3D: the beds' plants stand in the scene, not pickable, and their ground is in the
    // terrain texture.
    ASSERT_TRUE(WaitFor3D());
    auto* plant = static_cast<CPlanObject*>(grid->m_plants.GetAt(0));
    ASSERT_TRUE(plant->m_pFrame && g_pSceneFrame);
    EXPECT_EQ(plant->m_pFrame->GetParent().get(), g_pSceneFrame);
    EXPECT_FALSE(plant->m_bPickable);
    ASSERT_NE(grid->GetTexturePolygon().size(), 0u);
    const std::vector<std::uint32_t> gravel = GroundUnder(*grid), sand = GroundUnder(*single);
    ASSERT_FALSE(gravel.empty());
    const size_t frames = SceneFrames();
    CameraPreset& camera = *g_cameraSet.GetCurrent();
    const float eye[3] = {0.0f, 6.0f, -8.0f}, look[3] = {0.0f, -0.45f, 1.0f};
    std::copy(eye, eye + 3, camera.position);
    std::copy(look, look + 3, camera.direction);
    Host().RefreshScene();
    Host().Render();

    // The main window with the beds, and the planting window opened on a plant of the grid bed
    // (as a double click there opens it): its species is the window's.
    const rm::Vector first = plant->GetPosition();
    grid->m_referencePoint = CPointF(first.x, first.z);
    view->ShowBedPlanting(*grid);
    EXPECT_EQ(view->GetBedPlantingDlg().LatinCombo()->GetStringSelection(), "Digitalis purpurea");
    EXPECT_TRUE(plant->IsSelected());
    const wxRect r = frame->GetScreenRect();
    // Below the beds, clear of the 3D view.
    view->GetBedPlantingDlg().Move(r.x + 90, r.y + 455);
    Pump(300);
    EXPECT_TRUE(testing_support::SaveScreenPicture(std::filesystem::path(HORTIVO_BINARY_DIR) / "flower-bed.png", r.x,
                                                   r.y, r.width, r.height));
    view->GetBedPlantingDlg().OnCancel();
    EXPECT_FALSE(view->IsBedPlantingShown());
    EXPECT_EQ(grid->m_plants.GetCount(), gridPlants) << "Cancel changes nothing";

    // Del takes both beds with their ground and plants away.
    grid->Select(true);
    single->Select(true);
    view->OnObjectDeleteSelected();
    EXPECT_FALSE(grid->m_bActive);
    EXPECT_EQ(grid->m_plants.GetCount(), 0);
    EXPECT_EQ(single->m_plants.GetCount(), 0);
    EXPECT_EQ(SceneFrames(), frames - static_cast<size_t>(gridPlants) - 3);
    // The terrain texture shows the plot's grass where the beds were (an inactive bed keeps
    // its texture polygon).
    EXPECT_NE(GroundUnder(*grid), gravel);
    EXPECT_NE(GroundUnder(*single), sand);

    // Undo: the grid is planted again, the single plants come back as they were.
    EXPECT_EQ(doc->m_undo.Undo(), kUndoDelete);
    EXPECT_TRUE(grid->m_bActive);
    EXPECT_EQ(grid->m_plants.GetCount(), gridPlants);
    ASSERT_EQ(single->m_plants.GetCount(), 3);
    EXPECT_EQ(static_cast<CPlanObject*>(single->m_plants.GetAt(1))->m_nSpeciesId, kThyme);
    const rm::Vector back = static_cast<CPlanObject*>(single->m_plants.GetAt(2))->GetPosition();
    EXPECT_NEAR(back.x, 7.0f, 1e-3f);
    EXPECT_NEAR(back.z, 8.0f, 1e-3f);
    EXPECT_EQ(SceneFrames(), frames);
    EXPECT_EQ(GroundUnder(*grid), gravel);
    EXPECT_EQ(GroundUnder(*single), sand);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(FlowerBeds, ThePlantingWindowPlantsABedWithSpeciesSpacingAndSeasonPictures) {
    ui::MessageCapture messages;
    CFlowerBed* bed = NewBed(kGridOutline, CFlowerBed::kGridPlanting);
    bed->m_nPlanted = 0;
    bed->m_fSpacing = 2.0f;
    bed->m_fGridAngle = 0.0f;
    view->ShowBedPlanting(*bed);
    Pump(100);
    CBedPlantingDlg& window = view->GetBedPlantingDlg();
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(window.m_nBedId, bed->GetId());

    // No tree among the species; both lists hold the same species in the same order.
    wxChoice* latin = window.LatinCombo();
    wxChoice* polish = window.PolishCombo();
    EXPECT_GT(latin->GetCount(), 20u);
    EXPECT_EQ(latin->GetCount(), polish->GetCount());
    EXPECT_EQ(FindItem(latin, "Acer platanoides"), wxNOT_FOUND);
    EXPECT_EQ(FindItem(latin, "Pinus mugo"), wxNOT_FOUND);
    EXPECT_NE(FindItem(latin, "Digitalis purpurea"), wxNOT_FOUND);
    EXPECT_TRUE(window.SpacingEdit()->IsEnabled());

    // A species by its Polish name: the Latin list follows, its spacing is proposed.
    const PlantRecord foxglove = Species(kFoxglove);
    polish->SetSelection(FindItem(polish, foxglove.m_strPolishName));
    Press(polish, wxEVT_CHOICE);
    EXPECT_EQ(latin->GetStringSelection(), "Digitalis purpurea");
    EXPECT_EQ(window.m_record.m_nId, kFoxglove);
    EXPECT_TRUE(window.PlantPicture().IsLoaded());
    EXPECT_NE(window.SpacingEdit()->GetValue(), "2");

    // Winter: the list edits the winter picture; the other seasons get gravel.
    window.WinterRadio()->SetValue(true);
    Press(window.WinterRadio(), wxEVT_RADIOBUTTON);
    EXPECT_EQ(window.TextureList()->GetStringSelection(), "snieg.jpg");
    window.OtherSeasonsRadio()->SetValue(true);
    Press(window.OtherSeasonsRadio(), wxEVT_RADIOBUTTON);
    EXPECT_EQ(window.TextureList()->GetStringSelection(), "piasek01.jpg");
    window.TextureList()->SetStringSelection("zwir01.jpg");
    Press(window.TextureList(), wxEVT_LISTBOX);
    EXPECT_TRUE(window.TexturePicture().IsLoaded());

    // A spacing below 0.1 m is refused and the window stays open.
    window.SpacingEdit()->ChangeValue("0.05");
    window.OnOK();
    EXPECT_EQ(messages.Calls().size(), 1u);
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(bed->m_plants.GetCount(), 0);

    window.SpacingEdit()->ChangeValue("1");
    window.AngleEdit()->ChangeValue("0");
    Press(window.OkButton(), wxEVT_BUTTON);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(window.m_nBedId, -1);
    EXPECT_EQ(bed->m_nPlanted, 1);
    EXPECT_FLOAT_EQ(bed->m_fSpacing, 1.0f);
    EXPECT_EQ(bed->m_strGroundTexture, "zwir01.jpg");
    EXPECT_EQ(bed->m_strWinterTexture, "snieg.jpg");
    EXPECT_EQ(bed->GetSpeciesId(), kFoxglove);
    // 8 x 7 m at 1 m: 56 grid points inside.
    EXPECT_EQ(bed->m_plants.GetCount(), 56);
    EXPECT_TRUE(doc->IsModified());

    // A second use keeps the last spacing while the species stays.
    view->ShowBedPlanting(*bed);
    Pump(50);
    EXPECT_EQ(window.SpacingEdit()->GetValue(), "1");
    window.OnCancel();

    // "Bez roślin" leaves the bed without plants.
    view->ShowBedPlanting(*bed);
    Pump(50);
    window.NoPlantsCheck()->SetValue(true);
    Press(window.NoPlantsCheck(), wxEVT_CHECKBOX);
    EXPECT_FALSE(window.LatinCombo()->IsEnabled());
    EXPECT_TRUE(window.OkButton()->IsEnabled());
    window.OnOK();
    EXPECT_EQ(bed->m_nPlanted, 0);
    EXPECT_EQ(bed->m_plants.GetCount(), 0);

    // A bed of single plants: no spacing or angle to give.
    CFlowerBed* single = NewBed(kSingleOutline, CFlowerBed::kSinglePlanting);
    view->ShowBedPlanting(*single);
    Pump(50);
    EXPECT_FALSE(window.SpacingEdit()->IsEnabled());
    EXPECT_FALSE(window.AngleEdit()->IsEnabled());
    // A project reset hides the window and forgets the bed.
    view->ResetForNewDocument();
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(window.m_nBedId, -1);
}

TEST_F(FlowerBeds, ANewBedIsDroppedByItsIdOnCancel) {
    // As the bed tool leaves it: the bed appended, the tool still on, the window showing it as
    // a new bed.
    CFlowerBed* bed = NewBed(kGridOutline, CFlowerBed::kGridPlanting);
    const int id = bed->GetId();
    view->m_nTool = 1;
    CBedPlantingDlg& window = view->GetBedPlantingDlg();
    window.m_nBedId = id;
    window.m_bNewBed = true;
    window.m_nPlantingMethod = CFlowerBed::kGridPlanting;
    window.FillPlantCombos();
    window.Show();
    // Something else joins the garden meanwhile: the bed is no longer the last element.
    doc->m_elements.AddTail(new CFlowerBed(kSingleOutline));
    window.OnCancel();
    EXPECT_EQ(doc->m_elements.FindById(id), nullptr);
    EXPECT_EQ(doc->m_elements.GetCount(), 1);
    EXPECT_EQ(view->m_nTool, 0);
    EXPECT_FALSE(window.IsShown());

    // OK plants it as one undo step that undoing removes.
    CFlowerBed* planted = NewBed(kGridOutline, CFlowerBed::kGridPlanting);
    view->m_nTool = 1;
    window.m_nBedId = planted->GetId();
    window.m_bNewBed = true;
    window.m_record.m_nId = kFoxglove;
    window.FillPlantCombos();
    window.SpacingEdit()->ChangeValue("2");
    window.OnOK();
    EXPECT_GT(planted->m_plants.GetCount(), 0);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoCreate);
    const int plantedId = planted->GetId();
    EXPECT_EQ(doc->m_undo.Undo(), kUndoCreate);
    EXPECT_EQ(doc->m_elements.FindById(plantedId), nullptr);
}

TEST_F(FlowerBeds, AnEmptyPictureFolderLeavesTheNamesAndDisablesTheList) {
    const wxString textures = g_strTexturesFolder;
    testing_support::TempDir empty;
    std::filesystem::create_directories(empty / "terrain");
    g_strTexturesFolder = wxString::FromUTF8(empty.Path().string());
    {
        CBedPlantingDlg window(frame);
        window.m_strGroundTexture = "kora.jpg";
        window.FillPlantCombos();
        window.WinterRadio()->SetValue(true);
        window.OnSeasonChanged();
        EXPECT_FALSE(window.TextureList()->IsEnabled());
        EXPECT_EQ(window.m_strGroundTexture, "kora.jpg");
        EXPECT_EQ(window.m_strWinterTexture, "snieg.jpg");
        EXPECT_FALSE(window.TexturePicture().IsLoaded());
    }
    g_strTexturesFolder = textures;
}

TEST_F(FlowerBeds, TheMethodAndRotationDialogsGiveWhatTheyWereAskedFor) {
    ui::MessageCapture messages;
    {
        CPlantingMethodDlg method(frame);
        method.m_nChoice = 1;  // the last bed was of single plants
        method.TransferDataToWindow();
        EXPECT_TRUE(method.AnySpeciesButton()->GetValue());
        method.OneSpeciesButton()->SetValue(true);
        ASSERT_TRUE(method.TransferDataFromWindow());
        EXPECT_EQ(CPlantingMethodDlg::MethodOf(method.m_nChoice), CFlowerBed::kGridPlanting);
        EXPECT_EQ(CPlantingMethodDlg::MethodOf(1), CFlowerBed::kSinglePlanting);
    }

    CFlowerBed* bed = NewBed(kSingleOutline, CFlowerBed::kGridPlanting);
    const CPointFArray corners = bed->GetOutline();
    CBedRotateDlg rotate(frame);
    rotate.TransferDataToWindow();
    EXPECT_EQ(rotate.AngleEdit()->GetValue(), "0");
    rotate.Show();
    Pump(50);
    // 200 is out of range: refused, and the dialog stays.
    rotate.AngleEdit()->ChangeValue("200");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    rotate.GetEventHandler()->ProcessEvent(ok);
    EXPECT_TRUE(rotate.IsShown());
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].text, wxString::FromUTF8("Wprowadź liczbę z zakresu od -180 do 180."));
    rotate.AngleEdit()->ChangeValue("45");
    rotate.GetEventHandler()->ProcessEvent(ok);
    EXPECT_FALSE(rotate.IsShown());
    EXPECT_EQ(rotate.m_dAngle, 45.0);

    // As the context menu turns a bed by the angle, and undoing it.
    doc->m_undo.BeginRecord(kUndoBedRotation);
    doc->m_undo.SaveObject(bed);
    bed->m_dLastRotation = -rotate.m_dAngle;
    bed->Rotate(-rotate.m_dAngle);
    EXPECT_NE(bed->GetOutline(), corners);
    EXPECT_EQ(doc->m_undo.Undo(), kUndoBedRotation);
    EXPECT_EQ(bed->GetOutline(), corners);
}

}  // namespace
