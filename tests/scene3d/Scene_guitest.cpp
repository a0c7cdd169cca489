// The scene the 3D window builds, and what its mouse does: lights, camera planes, the scene
// pointers, picking on the terrain and on an element, the undo step a drag leaves, and the
// right button's release.
#include "Host3DFixture.h"

#include "document/CUndoRecord.h"
#include "document/ScenePointers.h"
#include "../support/FakeElement.h"
#include "../support/TestSupport.h"

#include <wx/tglbtn.h>

#include <cmath>

namespace {

using host_testing::Host3D;
using host_testing::WaitFor;

class Scene3D : public Host3D {
protected:
    C3DWindow* View() const { return host->Get3DWindow(); }

    // A kind-1 element standing 2 m wide in front of camera 1 (plot centre, 1 m up), with its
    // id on its frame as elements keep it.
    testing_support::FakeElement* AddElement() {
        auto* element = new testing_support::FakeElement(kKindObject, kTypeModel);
        doc->m_elements.AddTail(element);
        const rm::FramePtr& scene = View()->Manager().GetScene();
        rm::FramePtr frame = rm::Frame::Create(scene);
        frame->SetAppData(static_cast<std::uint32_t>(element->GetId()));
        frame->SetPosition(scene, 0.0f, 5.0f, 0.0f);
        auto builder = std::make_shared<rm::MeshBuilder>();
        const rm::Vector corners[4] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        const unsigned faces[] = {4, 0, 1, 2, 3, 0};
        builder->AddFaces(4, corners, 0, nullptr, faces);
        builder->SetColorRGB(0.9f, 0.1f, 0.1f);
        frame->AddVisual(builder);
        m_elementFrame = frame;
        return element;
    }
    wxPoint ScreenOf(const rm::Vector& world) const {
        const rm::Vector4 s = View()->Manager().GetViewport()->Transform(world);
        return wxPoint(int(s.x / s.w), int(s.y / s.w));
    }
    void Mouse(wxEventType type, const wxPoint& at, bool left, bool right, bool ctrl = false) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_leftDown = left;
        event.m_rightDown = right;
        event.m_controlDown = ctrl;
        event.SetEventObject(View());
        View()->GetEventHandler()->ProcessEvent(event);
    }
    void LeftClick(const wxPoint& at, int dragX = 0) {
        Mouse(wxEVT_LEFT_DOWN, at, true, false);
        if (dragX) Mouse(wxEVT_MOTION, at + wxPoint(dragX, 0), true, false);
        Mouse(wxEVT_LEFT_UP, at + wxPoint(dragX, 0), false, false);
    }

    rm::FramePtr m_elementFrame;
};

TEST_F(Scene3D, BuildsLightsCameraAndPublishesTheScene) {
    ASSERT_TRUE(Running());
    const rm::FramePtr& scene = View()->Manager().GetScene();
    EXPECT_EQ(g_pSceneFrame, scene.get());
    EXPECT_EQ(g_pCameraFrame, View()->Manager().GetCamera().get());
    EXPECT_EQ(g_pViewport, View()->Manager().GetViewport().get());
    EXPECT_EQ(g_pDevice, View()->Manager().GetDevice().get());
    EXPECT_EQ(g_pD3DRM, View()->Manager().GetD3DRM());

    ASSERT_FALSE(scene->GetLights().empty());
    const rm::LightPtr& ambient = scene->GetLights().front();
    EXPECT_EQ(ambient->GetType(), rm::LIGHT_AMBIENT);
    EXPECT_FLOAT_EQ(ambient->GetColorF().g, 0.8f);
    bool sunFound = false;
    for (const rm::FramePtr& child : scene->GetChildren()) {
        for (const rm::LightPtr& light : child->GetLights()) {
            if (light->GetType() != rm::LIGHT_DIRECTIONAL) continue;
            sunFound = true;
            EXPECT_FLOAT_EQ(light->GetColorF().r, 0.3f);
            rm::Vector dir, up;
            child->GetOrientation(nullptr, dir, up);
            const rm::Vector expected = rm::Normalized({0.5f, -1.0f, 1.0f});
            EXPECT_NEAR(dir.x, expected.x, 1e-5f);
            EXPECT_NEAR(dir.y, expected.y, 1e-5f);
            EXPECT_NEAR(dir.z, expected.z, 1e-5f);
        }
    }
    EXPECT_TRUE(sunFound);
    EXPECT_FLOAT_EQ(View()->Manager().GetViewport()->GetBack(), 1500.0f);
    EXPECT_FLOAT_EQ(View()->Manager().GetViewport()->GetField(), 1.0f);
    EXPECT_EQ(View()->Manager().GetDevice()->GetRenderMode(),
              rm::RENDERMODE_BLENDEDTRANSPARENCY | rm::RENDERMODE_SORTEDTRANSPARENCY |
                  rm::RENDERMODE_DISABLESORTEDALPHAZWRITE);
    EXPECT_EQ(View()->Manager().GetDevice()->GetTextureQuality(), rm::TEXTURE_LINEAR);
    // The eye stands where camera 1 puts it, above the terrain.
    const rm::Vector eye = View()->Manager().GetCamera()->GetPosition(scene);
    EXPECT_FLOAT_EQ(eye.y, 10.0f);

    // The reset destroys the window: the undo steps go first, then every element, and the
    // pointers are cleared.
    testing_support::ElementLog log;
    auto* deleted = new testing_support::FakeElement(kKindObject, kTypePlant, 0, 0, &log);
    doc->m_elements.AddTail(deleted);
    doc->m_undo.BeginRecord(kUndoDelete);
    doc->m_undo.SaveObject(deleted);
    deleted->SoftDelete();
    host->DestroyWindow();
    EXPECT_TRUE(doc->m_undo.IsEmpty());
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(g_pSceneFrame, nullptr);
    EXPECT_EQ(g_pCameraFrame, nullptr);
    EXPECT_EQ(g_pViewport, nullptr);
    EXPECT_EQ(g_pDevice, nullptr);
    EXPECT_EQ(g_pD3DRM, nullptr);
    EXPECT_EQ(doc->m_elements.GetCount(), 0);
    EXPECT_NE(g_pTerrainMesh, nullptr);  // the terrain and sky objects stay for the next scene
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(Scene3D, AClickOnTheGroundDeselectsAndLeavesTheNewestUndoStepAlone) {
    ASSERT_TRUE(Running());
    testing_support::FakeElement* element = AddElement();
    element->Select(true);
    doc->m_undo.BeginRecord(4);
    doc->m_undo.SaveObject(element);
    const int steps = doc->m_undo.GetCount();

    const wxSize size = View()->GetClientSize();
    const wxPoint ground(size.x / 2, size.y - 10);
    ASSERT_TRUE(View()->PickAt(ground));
    EXPECT_EQ(View()->GetPickedId(), 0);
    LeftClick(ground, 15);
    EXPECT_FALSE(element->IsSelected());
    EXPECT_EQ(doc->m_undo.GetCount(), steps);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, 4);
    EXPECT_FALSE(View()->IsElementDragActive());
    EXPECT_FALSE(View()->HasCapture());
}

TEST_F(Scene3D, DraggingAnElementLeavesAMoveOrATurnStep) {
    ASSERT_TRUE(Running());
    testing_support::FakeElement* element = AddElement();
    const rm::FramePtr& scene = View()->Manager().GetScene();
    const wxPoint at = ScreenOf({0.0f, 5.0f, 0.0f});
    ASSERT_TRUE(View()->PickAt(at));
    EXPECT_EQ(View()->GetPickedId(), element->GetId());

    // Rotate mode: the step this press opened becomes kind 2 and the element turns.
    host->SetMoveMode(1, true);
    LeftClick(at, -20);
    EXPECT_TRUE(element->IsSelected());
    ASSERT_EQ(doc->m_undo.GetCount(), 1);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, 2);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_items.size(), 1u);
    rm::Vector dir, up;
    m_elementFrame->GetOrientation(scene, dir, up);
    EXPECT_NEAR(std::atan2(dir.x, dir.z), 20 * 0.007f, 1e-4f);

    // Move mode: kind 1, and the element moves right as the camera sees it (x in the world
    // here, the camera looking along +z).
    host->SetMoveMode(0, true);
    const rm::Vector before = m_elementFrame->GetPosition(scene);
    LeftClick(at, 10);
    ASSERT_EQ(doc->m_undo.GetCount(), 2);
    EXPECT_EQ(doc->m_undo.GetNewest()->m_nKind, 1);
    const rm::Vector after = m_elementFrame->GetPosition(scene);
    EXPECT_NEAR(after.x - before.x, 10 * 0.07f, 1e-3f);
    EXPECT_FALSE(View()->HasCapture());

    // A locked element is not picked up: no step, no selection.
    element->Select(false);
    element->SetLocked(true);
    LeftClick(at, 10);
    EXPECT_EQ(doc->m_undo.GetCount(), 2);
    EXPECT_FALSE(element->IsSelected());
}

TEST_F(Scene3D, RightDragTurnsTheCameraAndOnlyItsOwnReleaseCounts) {
    ASSERT_TRUE(Running());
    const wxPoint mid(View()->GetClientSize().x / 2, View()->GetClientSize().y / 2);
    const CameraPreset start = *g_cameraSet.GetCurrent();

    // A right press while the left drag runs is not taken, and its release ends nothing.
    Mouse(wxEVT_LEFT_DOWN, mid + wxPoint(0, 100), true, false);
    ASSERT_TRUE(View()->IsElementDragActive());
    Mouse(wxEVT_RIGHT_DOWN, mid, true, true);
    Mouse(wxEVT_RIGHT_UP, mid, true, false);
    EXPECT_TRUE(View()->HasCapture());
    Mouse(wxEVT_LEFT_UP, mid + wxPoint(0, 100), false, false);
    EXPECT_FALSE(View()->HasCapture());

    // Camera mode 0: dragging 20 pixels left turns by 0.2 rad.
    Mouse(wxEVT_RIGHT_DOWN, mid, false, true);
    EXPECT_TRUE(View()->HasCapture());
    Mouse(wxEVT_MOTION, mid + wxPoint(-20, 0), false, true, true);  // with Ctrl: nothing
    EXPECT_FLOAT_EQ(g_cameraSet.GetCurrent()->direction[0], start.direction[0]);
    Mouse(wxEVT_MOTION, mid + wxPoint(-20, 0), false, true);
    const float heading = std::atan2(g_cameraSet.GetCurrent()->direction[2], g_cameraSet.GetCurrent()->direction[0]);
    EXPECT_NEAR(heading, std::atan2(start.direction[2], start.direction[0]) + 0.2f, 1e-4f);
    Mouse(wxEVT_RIGHT_UP, mid + wxPoint(-20, 0), false, false);
    EXPECT_FALSE(View()->HasCapture());
}

TEST_F(Scene3D, AProjectsCameraPresetsComeBackWhenItsSceneIsBuilt) {
    ASSERT_TRUE(Running());
    // Camera 4 steered somewhere of its own, then the project saved.
    Click(panel->CameraButton(3), wxEVT_TOGGLEBUTTON);
    CameraPreset& steered = *g_cameraSet.GetCurrent();
    nav::StepWithKeys(steered, nav::ReadKeys([](nav::Key k) { return k == nav::Key::Left || k == nav::Key::PageUp; }),
                      View()->Ground(), false);
    const CameraPreset saved = steered;
    testing_support::TempDir dir;
    const wxString path = wxString::FromUTF8((dir / "kamery.vdl").string());
    ASSERT_TRUE(doc->OnSaveDocument(path));

    // Another camera and the defaults, then the file opened: the presets wait for the scene.
    g_cameraSet.SetDefaults();
    host->DestroyWindow();
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_EQ(g_cameraSet.GetCurrentIndex(), 0);
    EXPECT_TRUE(doc->m_bObjectsPending);

    host->Create(frame, C3DHostDlg::PlaceAtLowerRight(*toolView));
    WaitFor([&] { return Running(); });
    ASSERT_TRUE(Running());
    EXPECT_FALSE(doc->m_bObjectsPending);
    EXPECT_EQ(g_cameraSet.GetCurrentIndex(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(g_cameraSet.GetCurrent()->position[k], saved.position[k], 1e-5f);
        EXPECT_NEAR(g_cameraSet.GetCurrent()->direction[k], saved.direction[k], 1e-5f);
    }
    const rm::Vector eye = View()->Manager().GetCamera()->GetPosition(View()->Manager().GetScene());
    EXPECT_NEAR(eye.x, saved.position[0], 1e-4f);
    EXPECT_NEAR(eye.z, saved.position[2], 1e-4f);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(Scene3D, FlyToModeApproachesTheClickedElementAndDeleteGoesToThePlan) {
    ASSERT_TRUE(Running());
    testing_support::FakeElement* element = AddElement();
    const wxPoint at = ScreenOf({0.0f, 5.0f, 0.0f});
    host->SetMoveMode(3, true);
    const rm::Vector start = nav::Position(*g_cameraSet.GetCurrent());
    LeftClick(at);
    EXPECT_TRUE(element->IsSelected());
    // The element is 2 m across and 10 m away: the eye stops within 4 m of it.
    const rm::Vector eye = nav::Position(*g_cameraSet.GetCurrent());
    const float before = rm::Length(rm::Vector(0, 5, 0) - start);
    const float after = rm::Length(rm::Vector(0, 5, 0) - eye);
    EXPECT_LT(after, before);
    EXPECT_LT(after, 4.0f + 0.6f);
    EXPECT_NEAR(rm::Length(nav::Direction(*g_cameraSet.GetCurrent())), 1.0f, 1e-5f);

    int deletes = 0;
    plan->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++deletes; }, C3DWindow::kDeleteCommand);
    wxKeyEvent del(wxEVT_KEY_DOWN);
    del.m_keyCode = WXK_DELETE;
    del.SetEventObject(View());
    View()->GetEventHandler()->ProcessEvent(del);
    EXPECT_EQ(deletes, 1);
}

}  // namespace

