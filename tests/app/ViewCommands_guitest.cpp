// The plan view's menu commands in the running program: the 3D configuration switches and
// what the profile keeps of them, the navigation modes, the labels, every kind of undo from
// the Edit menu, import and the picture of the 3D view, the background picture, and the
// camera fly-through.
#include "catalogue/CPlantCatalog.h"
#include "catalogue/PlantRecord.h"
#include "controls/CFlatIconButton.h"
#include "controls/CPercentProgressCtrl.h"
#include "document/BackgroundFolder.h"
#include "document/CPlanLabel.h"
#include "document/CUndoRecord.h"
#include "document/LoadProgress.h"
#include "document/PlanDrawingRules.h"
#include "document/ScenePointers.h"
#include "elements/CFlowerBed.h"
#include "elements/CPlanObject.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"
#include "platform/text/Text.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "resources/Folders.h"
#include "scene3d/CModelLoader.h"
#include "scene3d/CSkyDome.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/CTextureImage.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DControlPanel.h"
#include "view3d/C3DProjectWindows.h"
#include "view3d/C3DWindow.h"
#include "view3d/SeasonPreview.h"
#include "../support/FrameCommands.h"
#include "../support/RunningPlan.h"
#include "../support/TestSupport.h"
#include "../support/VrmlFixture.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/tglbtn.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/weakref.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::Pump;
using testing_support::PumpUntil;

// Sends menu commands to the running main frame and checks their effect on the document, the 3D
// windows, the profile and the menu's own state. The fixture waits until both the plan's set-up
// and the 3D window are ready, since the tests use the 3D objects at once. ProjectState() and
// Terrain() take snapshots that the undo test compares before an edit, after it and after its
// undo. Several tests change global switches or the textures folder, which live longer than a test
// and so are put back. File dialogs and message boxes are answered by the test, never by a user.
constexpr int kNavigation[4] = {ids::ID_OPTIONS_ROTATE_H, ids::ID_OPTIONS_MOVE_H, ids::ID_OPTIONS_ROTATE_V,
                                ids::ID_OPTIONS_MOVE_V};

class ViewCommands : public testing_support::RunningPlan {
protected:
    void SetUp() override {
        RunningPlan::SetUp();
        // A failed ASSERT in the base SetUp() returns from that function alone, so it has to be
        // asked for here before frame and view are used.
        if (HasFatalFailure()) return;
        frame->SetSize(0, 0, 1280, 900);
        // The 3D window does not exist until the set-up has made it, so the pointer is tested
        // before IsRunning() is called.
        ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && Window3D() && Window3D()->IsRunning(); }));
        Pump(50);
    }
    void TearDown() override {
        // The folder is a global that UseOwnTexturesFolder() may have redirected into this test's
        // temporary folder.
        g_strTexturesFolder = m_texturesFolder;
        RunningPlan::TearDown();
    }

    bool Command(int id) { return testing_support::SendCommand(*frame, id); }
    wxMenuBar* UpdatedMenus() { return testing_support::UpdatedMenus(*frame); }
    C3DHostDlg& Host() const { return view->Get3DProjectWindows().Host(); }
    // Looked up on every call and not stored, because a new project replaces the 3D window and a
    // kept pointer would dangle.
    C3DWindow* Window3D() const { return Host().Get3DWindow(); }
    C3DControlPanel* Panel() const { return view->Get3DProjectWindows().Panel(); }

    CPlanObject* AddPlant(int species, float x, float z) {
        PlantRecord record;
        EXPECT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(species), record)) << species;
        CPlanObject* plant = Window3D()->AddPlant(record, x, z);
        // Drops any step that placing the plant recorded, so that a test's own edits are counted
        // from zero.
        doc->m_undo.RemoveAll();
        return plant;
    }

    // What the project is: its file as a save would write it, and where each element stands in
    // the 3D scene.
    std::vector<std::string> ProjectState() {
        doc->m_lines.clear();
        doc->BuildSaveLines();
        std::vector<std::string> lines;
        // The swap takes the lines out and leaves the document's buffer empty, as the clear()
        // above did before building.
        lines.swap(doc->m_lines);
        for (int i = 0; i < doc->m_elements.GetCount(); ++i) {
            auto* object = dynamic_cast<CPlanObject*>(doc->m_elements.GetAt(i));
            if (!object || !object->m_pFrame) continue;
            const rm::Vector p = object->m_pFrame->GetPosition(nullptr);
            // Three decimals absorb the rounding left by moving an object away and back. The index
            // is part of the line, so a plant restored at another place in the list shows up as a
            // difference.
            lines.push_back(text::Format("3D %d %.3f %.3f %.3f", i, p.x, p.y, p.z));
        }
        // The ground picture the 3D terrain shows, flower beds painted in.
        if (const CTextureImage* ground = g_pTerrainMesh ? g_pTerrainMesh->GetInnerImage() : nullptr) {
            // Folds the pixels, in order, into one 64-bit value by xor and multiply, so a
            // repainted ground shows as a single changed line. The multiplication is meant to
            // wrap, which unsigned arithmetic allows. A picture without pixels gives the start
            // value.
            std::uint64_t hash = 1469598103934665603ull;
            const size_t count = ground->HasPixels() ? size_t(ground->Width()) * size_t(ground->Height()) : 0;
            for (size_t i = 0; i < count; ++i) hash = (hash ^ ground->Pixels()[i]) * 1099511628211ull;
            lines.push_back(text::Format("ground %016llx", static_cast<unsigned long long>(hash)));
        }
        return lines;
    }
    // The terrain as the plan and the 3D view show it: the contour dots and the 3D ground at
    // the plot's centre.
    std::pair<size_t, float> Terrain() const {
        float y = 0.0f;
        // The second argument is the variable that is returned, so the ground's height at x = 0, z
        // = 0 comes back through it.
        Window3D()->Ground()(0.0f, y, 0.0f);
        return {doc->m_contourPoints.size(), y};
    }
    // What the height editor does after changing the points: heights, dots and 3D again.
    void RebuildTerrain() {
        // The contour dots and the 3D ground are derived from the height points. Both are what
        // Terrain() reads, so the terrain cases run this after their edit and before the
        // comparison.
        doc->ComputeHeightField();
        doc->ApplyHeightAreas();
        doc->BuildContourPoints();
        Host().RefreshScene();
    }
    HeightPoint CentreNode(float height) const {
        HeightPoint p;
        // Whole-number halves give the same node for the same grid on every call. CentreNode(0)
        // therefore names the very point that CentreNode(150) was used to add.
        p.nodeX = doc->m_nGridNodesX / 2;
        p.nodeY = doc->m_nGridNodesY / 2;
        p.height = height;
        p.slope = 6;
        return p;
    }
    // A textures folder of its own, showing the sample pictures, so the background pictures
    // copied into it stay out of the sample data.
    fs::path UseOwnTexturesFolder() {
        const fs::path own = dir / "Tekstury";
        // The pictures are linked and not copied. The "eigene" folder is left out, because a link
        // to it would send the background pictures straight into the sample data.
        fs::create_directories(own);
        for (const fs::directory_entry& entry : fs::directory_iterator(m_texturesFolder.utf8_string()))
            if (entry.path().filename() != "eigene") fs::create_symlink(entry.path(), own / entry.path().filename());
        g_strTexturesFolder = wxString::FromUTF8(own.string());
        return own;
    }
    // A picture of a plot: green with a brown path across it.
    fs::path WritePicture(const char* name, int w, int h) {
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), 60, 150, 70);
        // The path is a fifth of the height, centred: for a height of 20 it starts at 10 - 2 = 8
        // and is 4 rows high, for 200 it starts at 80 and is 40 high.
        image.SetRGB(wxRect(0, h / 2 - h / 10, w, h / 5), 150, 110, 60);
        const fs::path path = dir / name;
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path.string()), wxBITMAP_TYPE_BMP));
        return path;
    }
    fs::path WriteModel() {
        testing_support::VrmlBox box;
        return dir.Write("skrzynka.wrl", testing_support::VrmlFile({testing_support::VrmlBoxShape(box)}));
    }

    testing_support::TempDir dir;
    // Initialised when the fixture is constructed, before SetUp() and before a test can redirect
    // the global, so it holds the folder to go back to.
    wxString m_texturesFolder = g_strTexturesFolder;
};

// --- the 3D configuration ---------------------------------------------------------------------

TEST_F(ViewCommands, TextureFilteringIsWrittenReadBackAndShownByTheDevice) {
    using registry::keys::kDisplaySection;
    // The loop expects the first command to switch filtering off and the second to switch it on
    // again, which holds only from this starting state. It also leaves the switch as it was found.
    ASSERT_TRUE(g_bLinearFiltering);
    EXPECT_TRUE(UpdatedMenus()->IsChecked(ids::ID_VIEW_TEXTURE_FILTERING));
    const rm::DevicePtr& device = Window3D()->Manager().GetDevice();
    for (bool on : {false, true}) {
        EXPECT_TRUE(Command(ids::ID_VIEW_TEXTURE_FILTERING));
        EXPECT_EQ(g_bLinearFiltering, on);
        // The default is neither 0 nor 1, so an entry that was never written fails for both
        // values.
        EXPECT_EQ(registry::GetProfileInt(kDisplaySection, "LinearFiltering", 666), on ? 1 : 0);
        EXPECT_EQ(device->GetTextureQuality(), on ? rm::TEXTURE_LINEAR : rm::TEXTURE_NEAREST);
        EXPECT_EQ(UpdatedMenus()->IsChecked(ids::ID_VIEW_TEXTURE_FILTERING), on);
        // What the next project set-up reads.
        g_bLinearFiltering = !on;
        // The global was just set to the wrong value on purpose: unless the load overwrites it
        // from the profile, the next check fails.
        LoadDisplaySettings();
        EXPECT_EQ(g_bLinearFiltering, on);
    }
}

TEST_F(ViewCommands, HardwareSwitchStartsANewProjectOrIsTakenBackWithItsSavePrompt) {
    using registry::keys::kDisplaySection;
    ASSERT_TRUE(g_bHardwareAcceleration);
    EXPECT_TRUE(UpdatedMenus()->IsChecked(ids::ID_VIEW_HARDWARE));

    // Cancelled at the save prompt: the switch and the profile are as before.
    doc->SetModifiedFlag(true);
    {
        // Every message box inside this block is answered with Cancel, and the block's end takes
        // that answer away again.
        ui::MessageCapture capture(wxCANCEL);
        EXPECT_TRUE(Command(ids::ID_VIEW_HARDWARE));
        // The switch flips at once, but the save prompt comes later, from the event loop. That is
        // why the value is checked once before the Pump and again after the prompt has been
        // cancelled.
        EXPECT_FALSE(g_bHardwareAcceleration);
        Pump(100);
        EXPECT_EQ(capture.Calls().size(), 1u);
    }
    EXPECT_TRUE(g_bHardwareAcceleration);
    EXPECT_EQ(registry::GetProfileInt(kDisplaySection, "EnableHardware", 666), 1);
    EXPECT_TRUE(UpdatedMenus()->IsChecked(ids::ID_VIEW_HARDWARE));

    // Otherwise a new project is made, whose set-up reads the switch back from the profile.
    doc->SetModifiedFlag(false);
    // The weak reference turns null when the window is destroyed. Without waiting for that, the
    // next wait could be satisfied by the old window, which is still running.
    const wxWeakRef<C3DWindow> old = Window3D();
    EXPECT_TRUE(Command(ids::ID_VIEW_HARDWARE));
    EXPECT_TRUE(PumpUntil([&] { return !old; }, 4000));
    ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && Window3D() && Window3D()->IsRunning(); }));
    EXPECT_FALSE(g_bHardwareAcceleration);
    EXPECT_EQ(registry::GetProfileInt(kDisplaySection, "EnableHardware", 666), 0);
    EXPECT_FALSE(UpdatedMenus()->IsChecked(ids::ID_VIEW_HARDWARE));
    // Later tests expect acceleration to be on, so both the profile entry and the global read from
    // it are put back.
    registry::WriteProfileInt(kDisplaySection, "EnableHardware", 1);
    LoadDisplaySettings();
}

// --- navigation, labels, update rules ---------------------------------------------------------

TEST_F(ViewCommands, NavigationModesGoThroughThePanelAndExactlyOneIsChecked) {
    ASSERT_NE(Panel(), nullptr);
    // Collects the index of every checked item, so comparing with a one-element list proves both
    // that the right mode is checked and that no other is.
    const auto checked = [&] {
        std::vector<int> modes;
        wxMenuBar* mb = UpdatedMenus();
        for (int m = 0; m < 4; ++m)
            if (mb->IsChecked(kNavigation[m])) modes.push_back(m);
        return modes;
    };
    // The order ends with mode 0, which is the mode the refused command below has to leave
    // checked.
    for (int mode : {2, 1, 3, 0}) {
        EXPECT_TRUE(Command(kNavigation[mode]));
        EXPECT_EQ(view->Get3DProjectWindows().PanelState().nCameraMode, mode);
        EXPECT_EQ(Host().ViewState().nCameraMode, mode);
        EXPECT_TRUE(Panel()->CameraModeButton(mode)->GetValue());
        EXPECT_EQ(checked(), std::vector<int>{mode});
    }
    // At eye level the camera cannot move up and down: the panel refuses, the menu follows.
    Panel()->EyeLevelCheck()->SetValue(true);
    // SetValue() on a check box sends no event, so its handler has to be called by hand.
    Panel()->OnEyeLevel();
    EXPECT_TRUE(Command(kNavigation[3]));
    EXPECT_EQ(checked(), std::vector<int>{0});
    Panel()->EyeLevelCheck()->SetValue(false);
    Panel()->OnEyeLevel();

    // The start-up flag is set by hand to see the navigation items greyed, and must be cleared
    // again because it is global.
    g_bStartingUp = true;
    for (int id : kNavigation) EXPECT_FALSE(UpdatedMenus()->IsEnabled(id)) << id;
    g_bStartingUp = false;
}

TEST_F(ViewCommands, LabelsDeleteAndSaveFollowTheirUpdateRules) {
    wxMenuBar* mb = UpdatedMenus();
    EXPECT_TRUE(mb->IsChecked(ids::ID_VIEW_LABELS));
    EXPECT_TRUE(Command(ids::ID_VIEW_LABELS));
    EXPECT_FALSE(view->AreLabelsShown());
    EXPECT_FALSE(UpdatedMenus()->IsChecked(ids::ID_VIEW_LABELS));
    EXPECT_TRUE(Command(ids::ID_VIEW_LABELS));
    EXPECT_TRUE(UpdatedMenus()->IsChecked(ids::ID_VIEW_LABELS));

    CPlanObject* plant = AddPlant(10, 3, 4);
    ASSERT_NE(plant, nullptr);
    // The plant exists but is not selected yet: deleting depends on a selection, not on there
    // being elements.
    EXPECT_FALSE(UpdatedMenus()->IsEnabled(ids::ID_EDIT_CLEAR));
    plant->Select(true);
    EXPECT_TRUE(UpdatedMenus()->IsEnabled(ids::ID_EDIT_CLEAR));

    // Save and Save As stand in every state, full-screen 3D too; the 3D window item does not.
    for (bool fullScreen : {false, true}) {
        if (fullScreen) frame->ToggleFullScreen3D();
        // The update rules run anew in each round, after the switch to full screen, as states read
        // earlier would be out of date.
        mb = UpdatedMenus();
        EXPECT_TRUE(mb->IsEnabled(ids::ID_FILE_SAVE));
        EXPECT_TRUE(mb->IsEnabled(ids::ID_FILE_SAVE_AS));
        EXPECT_EQ(mb->IsEnabled(ids::ID_VIEW_3D_WINDOW), !fullScreen);
    }
    frame->ToggleFullScreen3D();
    EXPECT_FALSE(frame->IsFullScreen3D());
}

// --- undo of every kind -------------------------------------------------------------------------

TEST_F(ViewCommands, EveryKindOfEditIsUndoneFromTheEditMenu) {
    // Catches any message box an edit might raise, so that it cannot stop the run; the list must
    // still be empty at the end.
    ui::MessageCapture messages;
    const fs::path textures = UseOwnTexturesFolder();
    const fs::path picture = WritePicture("plan.bmp", 40, 20);
    const fs::path model = WriteModel();
    CPlanObject* plant = AddPlant(170, -4, 2);
    ASSERT_NE(plant, nullptr);
    CPlanLabel* label = nullptr;
    // Adds a fresh label for each case that needs one and fetches it as the last in the list. Its
    // undo step is dropped because preparation is not part of what the case undoes. The ASSERT
    // leaves only this lambda, so the loop below checks for fatal failures after preparing.
    const auto keptLabel = [&] {
        doc->AddLabel("altana", 2, 2);
        doc->m_undo.RemoveAll();
        label = doc->m_labels.GetCount() ? doc->m_labels.GetAt(doc->m_labels.GetCount() - 1) : nullptr;
        ASSERT_NE(label, nullptr);
    };
    const auto keptHill = [&] {
        doc->AddHeightPoint(CentreNode(150).nodeX, CentreNode(150).nodeY, 150, 6, 0, 0);
        RebuildTerrain();
        doc->m_undo.RemoveAll();
    };
    CFlowerBed* bed = nullptr;
    // One bed serves both bed cases. The second case uses the same pointer after the first was
    // undone, and the early return keeps a second bed from being added.
    const auto keptBed = [&] {
        if (bed) return;
        bed = new CFlowerBed(CPointFArray{{8, 8}, {16, 8}, {16, 14}, {8, 14}});
        bed->SetType(kTypeFlowerBed);
        bed->m_strGroundTexture = "zwir01.jpg";
        bed->SetDocument(doc);
        // Put into the list directly, past the document's undo, so there is no step to drop here.
        // The terrain texture is rebuilt afterwards so that the bed is already painted when the
        // first snapshot is taken.
        doc->m_elements.AddTail(bed);
        doc->RebuildTerrainTexture();
    };
    const auto keptBackground = [&] {
        ASSERT_TRUE(view->SetBackgroundImage(wxString::FromUTF8(picture.string())));
        // Setting a picture records a step of its own, which would otherwise stand below the
        // removal that is being tested.
        doc->m_undo.RemoveAll();
    };

    struct Case {
        const char* name;
        int kind;
        bool terrain;
        std::function<void()> prepare;  // not undone
        std::function<void()> edit;
    };
    const std::vector<Case> cases = {
        {"move", kUndoMove, false, {}, [&] {
             // A record is opened and the object saved into it before the change, because the
             // record has to hold the old state. The other cases that write their own record keep
             // the same order.
             doc->m_undo.BeginRecord(kUndoMove);
             doc->m_undo.SaveObject(plant);
             plant->SetPosition(5.5f, -7.0f);
         }},
        {"rotate", kUndoRotate, false, {}, [&] {
             doc->m_undo.BeginRecord(kUndoRotate);
             doc->m_undo.SaveObject(plant);
             plant->SetOrientation(rm::Vector{1.0f, 0.0f, 1.0f});
         }},
        {"Edit > Usuń", kUndoDelete, false, [&] { plant->Select(true); },
         [&] { EXPECT_TRUE(Command(ids::ID_EDIT_CLEAR)); }},
        {"bed rotated", kUndoBedRotation, false, keptBed, [&] {
             doc->m_undo.BeginRecord(kUndoBedRotation);
             doc->m_undo.SaveObject(bed);
             bed->Rotate(30.0);
             doc->RebuildTerrainTexture();
         }},
        {"Edit > Usuń of a bed", kUndoDelete, false, [&] { bed->Select(true); },
         [&] { EXPECT_TRUE(Command(ids::ID_EDIT_CLEAR)); }},
        {"File > Importuj", kUndoCreate, false, {}, [&] {
             // wxTEST_DIALOG runs the command and answers the modal file dialog with the given
             // path, so nothing waits for a user.
             wxTEST_DIALOG(EXPECT_TRUE(Command(ids::ID_FILE_IMPORT)),
                           wxExpectModal<wxFileDialog>(wxString::FromUTF8(model.string())));
         }},
        {"height line", kUndoHeightPointsAdded, true, {}, [&] {
             HeightPoint end = CentreNode(200);
             // The line runs from the centre to a node 4 further along x, at the same height of
             // 200 at both ends.
             end.nodeX += 4;
             doc->AddRidgeLine(CentreNode(200), end);
             RebuildTerrain();
         }},
        {"height point removed", kUndoHeightPointsReplaced, true, keptHill, [&] {
             // The point is found by its node alone, so the height given to CentreNode() does not
             // matter here.
             doc->RemoveHeightPoint(CentreNode(0).nodeX, CentreNode(0).nodeY);
             RebuildTerrain();
         }},
        {"growth", kUndoProperties, false, {}, [&] {
             doc->m_undo.BeginRecord(kUndoProperties);
             doc->m_undo.SaveObject(plant);
             plant->SetGrowth(40);
         }},
        {"ground textures", kUndoTerrainTextures, false, {}, [&] {
             CTerrainTextures& terrain = *g_pTerrainMesh;
             doc->m_undo.BeginRecord(kUndoTerrainTextures);
             doc->m_undo.SaveTextures(terrain.InnerName(), terrain.OuterName());
             // Inner and outer pictures change places, which needs no further texture name. The
             // rebuild that follows paints the new inner picture, the one ProjectState() hashes.
             terrain.SetTextures(terrain.OuterName(), terrain.InnerName());
             doc->RebuildTerrainTexture();
         }},
        {"sky picture", kUndoSkyPicture, false, {}, [&] {
             doc->m_undo.BeginRecord(kUndoSkyPicture);
             doc->m_undo.SaveSkyTexture(doc->m_nSkyId);
             // Picks 41 when the sky is 40 and 40 otherwise, so the new picture always differs
             // from the present one.
             g_pSkyDome->SetTextures(doc->m_nSkyId == 40 ? 41 : 40, 0);
         }},
        {"label added", kUndoLabelAdded, false, {}, [&] { doc->AddLabel("staw", -3, 1); }},
        {"label deleted", kUndoLabelDeleted, false, keptLabel, [&] { doc->DeleteLabel(label); }},
        {"label moved", kUndoLabelMoved, false, keptLabel, [&] { doc->MoveLabel(label, 7, -6); }},
        {"label retitled", kUndoLabelRetitled, false, keptLabel, [&] { doc->RetitleLabel(label, "pergola"); }},
        {"month", kUndoMonth, false, {}, [&] {
             doc->m_undo.BeginRecord(kUndoMonth);
             doc->m_undo.SaveMonth(doc->m_nMonth);
             // Shows month 2 when it is month 1 and month 1 otherwise, so the edit is never
             // without effect.
             season::ShowMonth(*doc, doc->m_nMonth == 1 ? 2 : 1, &Host());
         }},
        {"View > Obraz tła", kUndoBackground, false, {}, [&] {
             wxTEST_DIALOG(EXPECT_TRUE(Command(ids::ID_BACKGROUND_CHOOSE)),
                           wxExpectModal<wxFileDialog>(wxString::FromUTF8(picture.string())));
         }},
        {"View > Usuń obraz tła", kUndoBackground, false, keptBackground,
         [&] { EXPECT_TRUE(Command(ids::ID_BACKGROUND_REMOVE)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases without preparation hold an empty function, and calling that would throw.
        if (c.prepare) c.prepare();
        if (HasFatalFailure()) return;
        // Taken after the preparation, so that an undo is expected to return to the prepared
        // project and not to the one before it.
        const std::vector<std::string> before = ProjectState();
        const auto terrainBefore = Terrain();
        const int steps = doc->m_undo.GetCount();
        c.edit();
        // Exactly one step per edit: with two, a single undo would leave half of the edit
        // standing. This must stop the test, since the next line reads the newest record through a
        // pointer.
        ASSERT_EQ(doc->m_undo.GetCount(), steps + 1);
        ASSERT_EQ(doc->m_undo.GetNewest()->m_nKind, c.kind);
        if (c.terrain) {
            EXPECT_NE(Terrain(), terrainBefore);
        }
        // An edit that changed nothing would pass the undo check below without proving anything.
        EXPECT_NE(ProjectState(), before);
        EXPECT_TRUE(UpdatedMenus()->IsEnabled(ids::ID_EDIT_UNDO));

        // Cleared so that a set flag after the undo can only come from the undo itself.
        doc->SetModifiedFlag(false);
        EXPECT_TRUE(Command(ids::ID_EDIT_UNDO));
        EXPECT_EQ(ProjectState(), before);
        EXPECT_EQ(Terrain(), terrainBefore);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->m_undo.GetCount(), steps);
        // The cases that delete select their element first, and an undo may bring it back
        // selected. A plant still selected would be deleted along with the bed in the later case.
        // The same pointers are used throughout, so an undone deletion has to bring back the same
        // object.
        plant->Select(false);
        if (bed) bed->Select(false);
    }
    EXPECT_FALSE(UpdatedMenus()->IsEnabled(ids::ID_EDIT_UNDO));
    // The undo of a background picture takes back the document's entry, not the copied file, which
    // a later step may still name.
    EXPECT_TRUE(fs::exists(textures / "eigene" / "plan.bmp"));
    // The message text is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(messages.Calls().empty()) << messages.Calls().front().text;
}

// --- import, the picture of the 3D view, the background picture ------------------------------

TEST_F(ViewCommands, ImportShowsItsProgressBarInTheStatusBarOrAtTheScreenCorner) {
    const fs::path model = WriteModel();
    // Where the bar stands while the model is read.
    std::vector<wxWindow*> barParents;
    // The loader is wrapped to look at the progress bar in the middle of a load, when the command
    // itself has not returned yet. The real loader still does the work.
    CPlanObject::SetModelLoader([&](CPlanObject& element, const wxString& folder, const wxString& file) {
        barParents.push_back(g_pLoadProgress ? g_pLoadProgress->GetParent() : nullptr);
        return CModelLoader::Load(element, folder, file);
    });
    const auto import = [&] {
        wxTEST_DIALOG(EXPECT_TRUE(Command(ids::ID_FILE_IMPORT)),
                      wxExpectModal<wxFileDialog>(wxString::FromUTF8(model.string())));
    };
    wxStatusBar* bar = frame->GetStatusBar();
    const size_t children = bar->GetChildren().size();
    import();
    // Without a visible status bar the progress bar needs another parent, which the second import
    // records.
    frame->GetStatusBar()->Hide();
    import();
    frame->GetStatusBar()->Show();
    // The lambda refers to a local vector and the loader setting outlives this test, so it is put
    // back before the first ASSERT that could leave early.
    CPlanObject::SetModelLoader(&CModelLoader::Load);
    ASSERT_EQ(barParents.size(), 2u);
    EXPECT_EQ(barParents[0], bar);
    ASSERT_NE(barParents[1], nullptr);
    EXPECT_TRUE(barParents[1]->IsTopLevel());
    EXPECT_EQ(barParents[1]->GetScreenPosition(), wxPoint(0, 0));
    // Gone once the model is in.
    EXPECT_EQ(g_pLoadProgress, nullptr);
    // Gives windows that are only scheduled for deletion time to go before the children are
    // counted again.
    Pump(50);
    EXPECT_EQ(bar->GetChildren().size(), children);
    EXPECT_EQ(doc->m_elements.GetCount(), 2);
    // Two imports left two elements and two steps. One undo takes away the second import alone, so
    // one element and one creation step remain.
    doc->m_undo.Undo();
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, kUndoCreate);
    EXPECT_EQ(doc->m_elements.GetCount(), 1);

    // A file that is no model: a message, no element, no step.
    const fs::path broken = dir.Write("zepsuty.wrl", "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet {");
    ui::MessageCapture capture;
    wxTEST_DIALOG(Command(ids::ID_FILE_IMPORT), wxExpectModal<wxFileDialog>(wxString::FromUTF8(broken.string())));
    EXPECT_TRUE(capture.Saw(wxString::FromUTF8("Nie można wczytać modelu.")));
    EXPECT_EQ(doc->m_elements.GetCount(), 1);
    // The one step is the first import's; the failed import must not add an empty one.
    EXPECT_EQ(doc->m_undo.GetCount(), 1);
}

TEST_F(ViewCommands, PictureOfThe3DViewIsA24BitBmpOrAMessage) {
    const fs::path target = dir / "okno.bmp";
    wxTEST_DIALOG(EXPECT_TRUE(Command(ids::ID_EDIT_BITMAP)), wxExpectModal<wxFileDialog>(wxString::FromUTF8(target.string())));
    const std::string bytes = testing_support::ReadAll(target);
    // A BMP file starts with a 14-byte file header and a 40-byte info header, so anything beyond
    // 54 bytes is picture data. The bits per pixel stand at offset 28.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    EXPECT_EQ(view->m_strPictureFolder, wxString::FromUTF8(dir.Path().string()));

    // A folder in the way of the file: nothing is written, the message says so.
    fs::create_directories(dir / "zajete.bmp");
    ui::MessageCapture capture;
    wxTEST_DIALOG(Command(ids::ID_EDIT_BITMAP), wxExpectModal<wxFileDialog>(wxString::FromUTF8((dir / "zajete.bmp").string())));
    EXPECT_TRUE(capture.Saw(wxString::FromUTF8("nie zapisano bitmapy")));
    EXPECT_TRUE(fs::is_directory(dir / "zajete.bmp"));
}

TEST_F(ViewCommands, BackgroundPictureIsChosenAtScaleOneKeptWithTheProjectAndRemoved) {
    const fs::path textures = UseOwnTexturesFolder();
    const fs::path picture = WritePicture("działka.bmp", 400, 200);
    ui::MessageCapture messages;
    EXPECT_FALSE(UpdatedMenus()->IsEnabled(ids::ID_BACKGROUND_REMOVE));
    // Starts from a scale other than 1, so that the 1 found after choosing must have been set by
    // the command.
    doc->m_fBackgroundScale = 0.0f;

    wxTEST_DIALOG(EXPECT_TRUE(Command(ids::ID_BACKGROUND_CHOOSE)),
                  wxExpectModal<wxFileDialog>(wxString::FromUTF8(picture.string())));
    ASSERT_TRUE(messages.Calls().empty()) << messages.Calls().front().text;
    EXPECT_TRUE(view->HasBackgroundPicture());
    EXPECT_EQ(doc->m_strBackgroundFile, wxString::FromUTF8("działka.bmp"));
    EXPECT_FLOAT_EQ(doc->m_fBackgroundScale, 1.0f);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(UpdatedMenus()->IsEnabled(ids::ID_BACKGROUND_REMOVE));
    // Kept where the project file finds it.
    EXPECT_EQ(testing_support::ReadAll(textures / "eigene" / "działka.bmp"), testing_support::ReadAll(picture));

    // Drawn at scale 1: fitted into the plot, centred.
    view->Refresh();
    // Refresh() only marks the window for painting, while Update() paints it now. The scaled size
    // and the composed plan read below should come from that paint.
    view->Update();
    Pump(50);
    // Worked out from the document's present pixel size, so the expectation holds at whatever zoom
    // the set-up chose.
    const wxSize fitted = plan::BackgroundFitSize(wxSize(400, 200), doc->m_nPlotWidthPx, doc->m_nPlotLengthPx, 1.0f);
    EXPECT_EQ(view->GetScaledBackgroundSize(), fitted);
    // Kept in the build tree; doc/screenshots holds a copy.
    EXPECT_TRUE(view->GetComposedPlan().ConvertToImage().SaveFile(HORTIVO_BINARY_DIR "/background.png", wxBITMAP_TYPE_PNG));

    // Another picture of the same name from elsewhere does not replace the kept one.
    fs::create_directories(dir / "inne");
    // Differs from the first picture in size and content, so overwriting the kept file would show
    // in the byte comparison below.
    wxImage other(10, 10);
    ASSERT_TRUE(other.SaveFile(wxString::FromUTF8((dir / "inne" / "działka.bmp").string()), wxBITMAP_TYPE_BMP));
    ASSERT_TRUE(view->SetBackgroundImage(wxString::FromUTF8((dir / "inne" / "działka.bmp").string())));
    EXPECT_EQ(doc->m_strBackgroundFile, wxString::FromUTF8("działka-2.bmp"));
    EXPECT_EQ(testing_support::ReadAll(textures / "eigene" / "działka.bmp"), testing_support::ReadAll(picture));
    ASSERT_TRUE(Command(ids::ID_EDIT_UNDO));
    EXPECT_EQ(doc->m_strBackgroundFile, wxString::FromUTF8("działka.bmp"));

    // Saved and opened again, the project shows its picture.
    const wxString project = wxString::FromUTF8((dir / "tło.vdl").string());
    ASSERT_TRUE(doc->OnSaveDocument(project));
    ASSERT_TRUE(doc->OnOpenDocument(project));
    // Opening finishes in the background, and the plan's set-up and the loading of the objects end
    // separately, so both are waited for.
    ASSERT_TRUE(PumpUntil([&] { return !view->IsSetupPending() && !doc->m_bObjectsPending; }));
    EXPECT_TRUE(view->HasBackgroundPicture());
    EXPECT_FLOAT_EQ(doc->m_fBackgroundScale, 1.0f);

    // Removed: no name, scale 0, no pictures.
    EXPECT_TRUE(Command(ids::ID_BACKGROUND_REMOVE));
    EXPECT_FALSE(view->HasBackgroundPicture());
    EXPECT_TRUE(doc->m_strBackgroundFile.empty());
    EXPECT_FLOAT_EQ(doc->m_fBackgroundScale, 0.0f);
    EXPECT_FALSE(UpdatedMenus()->IsEnabled(ids::ID_BACKGROUND_REMOVE));

    // A file that is no picture changes nothing.
    for (const ui::MessageBoxCall& call : messages.Calls()) ADD_FAILURE() << call.text;
    const fs::path text = dir.Write("notatka.bmp", "to nie jest obraz");
    EXPECT_FALSE(view->SetBackgroundImage(wxString::FromUTF8(text.string())));
    EXPECT_TRUE(messages.Saw(wxString::FromUTF8("Wystąpił błąd podczas ładowania pliku graficznego.")));
    EXPECT_TRUE(doc->m_strBackgroundFile.empty());
    // The file must be recognised as no picture without leaving a copy of it behind in the
    // textures folder.
    EXPECT_FALSE(fs::exists(textures / "eigene" / "notatka.bmp"));
}

// --- the reset before a new project ----------------------------------------------------------

TEST_F(ViewCommands, ResetEmptiesUndoDropsThePanelsAndPicturesAndThenWaitsForTheSetUp) {
    UseOwnTexturesFolder();
    ASSERT_TRUE(view->SetBackgroundImage(wxString::FromUTF8(WritePicture("plan.bmp", 20, 20).string())));
    // The background's step is there to be emptied; without it the check after the reset would
    // hold on an undo list that was empty anyway.
    ASSERT_EQ(doc->m_undo.GetCount(), 1);
    view->ResetForNewDocument();
    EXPECT_TRUE(view->IsSetupPending());
    EXPECT_FALSE(g_bStartingUp);
    EXPECT_TRUE(doc->m_undo.IsEmpty());
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Host().GetWindow(), nullptr);
    EXPECT_FALSE(view->HasBackgroundPicture());
    EXPECT_FALSE(view->WantsProjectWindows());

    // While the set-up is pending a second reset does nothing.
    doc->AddLabel("furtka", 0, 0);
    view->ResetForNewDocument();
    EXPECT_EQ(doc->m_undo.GetCount(), 1);
    doc->m_undo.RemoveAll();
}

// --- the camera fly-through ----------------------------------------------------------------------

TEST_F(ViewCommands, FlyThroughOpensFromItsCommandAndThe3DPanelsButton) {
    CCameraPathDlg& flight = view->Get3DProjectWindows().CameraPath();
    ASSERT_FALSE(flight.IsCreated());
    EXPECT_TRUE(Command(ids::ID_CAMERA_PATH));
    EXPECT_TRUE(flight.IsCreated());
    // Open already: the same window.
    EXPECT_TRUE(Command(ids::ID_CAMERA_PATH));
    EXPECT_TRUE(flight.IsCreated());
    // Closed again so that the window found at the end can only have been opened by the button.
    flight.DestroyWindow();
    ASSERT_FALSE(flight.IsCreated());

    // The user's way to it: the 3D panel's button.
    ASSERT_NE(Panel(), nullptr);
    CFlatIconButton* button = Panel()->FlatButton(C3DControlPanel::kCameraPath);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetToolTipText(), wxString::FromUTF8("Przelot kamery"));
    wxCommandEvent click(wxEVT_BUTTON, C3DControlPanel::kCameraPath);
    click.SetEventObject(button);
    // A command event travels up from the button to its parents, so the panel's own handler is
    // tested without moving the pointer.
    button->ProcessWindowEvent(click);
    EXPECT_TRUE(flight.IsCreated());
}

}  // namespace
