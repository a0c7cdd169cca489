// The 3D host and its control panel in a stand-in main window: where the host floats, what
// the panel's buttons do to the scene, full screen and back, the host's window lifetime.
#include "../support/TestSupport.h"
#include "Host3DFixture.h"

#include "controls/CFlatIconButton.h"
#include "document/ScenePointers.h"
#include "scene3d/CTerrainMesh.h"
#include "view3d/C3DHostWindow.h"
#include "view3d/CFogDlg.h"
#include "view3d/CNavigationKeys.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

namespace {

using host_testing::Host3D;
using host_testing::Picture;
using host_testing::WaitFor;

// Checks placement, first creation and the two ways of closing. The position is waited for, since
// a window manager may move the window some time after it is shown.
TEST_F(Host3D, FloatsAtTheLowerRightOfTheToolPaneAndMakesTheViewAtItsFirstPaint) {
    ASSERT_TRUE(host->GetWindow());
    const wxRect pane = toolView->GetScreenRect();
    WaitFor([&] { return host->GetWindow()->GetScreenRect().GetBottomRight() == pane.GetBottomRight(); }, 100);
    const wxRect rect = host->GetWindow()->GetScreenRect();
    EXPECT_EQ(rect.GetSize(), wxSize(C3DHostDlg::kWidth, C3DHostDlg::kHeight));
    EXPECT_EQ(rect.GetRight(), pane.GetRight());
    EXPECT_EQ(rect.GetBottom(), pane.GetBottom());
    EXPECT_EQ(host->GetWindow()->GetTitle(), "3D");
    ASSERT_TRUE(Running());
    EXPECT_FALSE(host->IsCreationPending());
    EXPECT_EQ(host->Get3DWindow()->GetName(), "D3D");
    EXPECT_EQ(host->Get3DWindow()->GetSize(), host->GetWindow()->GetClientSize());
    // The close box only hides; a reset's DestroyWindow sets creation pending again.
    host->GetWindow()->Close();
    // A closed window still exists and is merely hidden. After DestroyWindow the pending flag is
    // set at once, while the window itself is gone only after the idle pass.
    EXPECT_TRUE(host->GetWindow());
    EXPECT_FALSE(host->IsVisible());
    host->DestroyWindow();
    EXPECT_TRUE(host->IsCreationPending());
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(host->GetWindow());
    EXPECT_TRUE(messages.Calls().empty());
}

// Types values into the angle field and confirms each with Enter; field, slider and the global
// field of view must then agree.
TEST_F(Host3D, ViewAngleFieldIsHeldBetweenOneAndHundredFifty) {
    ASSERT_TRUE(panel);
    // The starting 1 radian is 57.3 degrees and shows as 57. Showing it must not round the global:
    // 57 degrees would be 0.99484, not 1.
    EXPECT_EQ(panel->ViewAngleField()->GetValue(), "57");
    EXPECT_FLOAT_EQ(g_fFieldOfView, 1.0f);
    struct Case {
        const char* typed;
        const char* shown;
        int angle;
    } cases[] = {{"57", "57", 57}, {"200", "150", 150}, {"0", "1", 1}, {"abc", "1", 1}};
    // Text that is no number ends at the lower limit, just as 0 does. ChangeValue sends no event,
    // so the value is taken over by the Enter event alone.
    for (const Case& c : cases) {
        panel->ViewAngleField()->ChangeValue(c.typed);
        Click(panel->ViewAngleField(), wxEVT_TEXT_ENTER);
        EXPECT_EQ(panel->ViewAngleField()->GetValue(), c.shown) << c.typed;
        EXPECT_EQ(panel->ViewAngleSlider()->GetValue(), c.angle);
        // The factor is 3.1416 / 180, slightly more than pi / 180, and the expected values are
        // built with the same factor.
        EXPECT_FLOAT_EQ(g_fFieldOfView, c.angle * 0.017453333f) << c.typed;
    }
    EXPECT_NEAR(57 * C3DControlPanel::kRadiansPerDegree, 0.99484f, 1e-5f);
    // The last case left the angle at 1 degree, so the viewport must hold exactly one degree in
    // radians.
    EXPECT_FLOAT_EQ(host->Get3DWindow()->Manager().GetViewport()->GetField(), 0.017453333f);
}

// Mode 3 is chosen first, so that ticking the check box has to push the view out of it: the mode
// falls back to 0 and button 3 is disabled until the lock is lifted.
TEST_F(Host3D, EyeLevelLockKeepsTheFourthCameraModeAway) {
    ASSERT_TRUE(panel);
    Click(panel->CameraModeButton(3), wxEVT_TOGGLEBUTTON);
    EXPECT_EQ(host->ViewState().nCameraMode, 3);
    // SetValue sends no event, so the box is set first and the event sent after it.
    panel->EyeLevelCheck()->SetValue(true);
    Click(panel->EyeLevelCheck(), wxEVT_CHECKBOX);
    EXPECT_EQ(host->ViewState().nCameraMode, 0);
    EXPECT_TRUE(panel->CameraModeButton(0)->GetValue());
    EXPECT_FALSE(panel->CameraModeButton(3)->IsEnabled());
    EXPECT_EQ(host->ViewState().bEyeLevel, 1);
    panel->EyeLevelCheck()->SetValue(false);
    Click(panel->EyeLevelCheck(), wxEVT_CHECKBOX);
    EXPECT_TRUE(panel->CameraModeButton(3)->IsEnabled());
    EXPECT_EQ(host->ViewState().bEyeLevel, 0);
    // The object modes are a group of their own: choosing 2 must show button 2 pressed and button
    // 0 released.
    Click(panel->ObjectModeButton(2), wxEVT_TOGGLEBUTTON);
    EXPECT_EQ(host->ViewState().nObjectMode, 2);
    EXPECT_TRUE(panel->ObjectModeButton(2)->GetValue());
    EXPECT_FALSE(panel->ObjectModeButton(0)->GetValue());
}

// Each button flips a state and its own icon. The terrain button is clicked twice to show that the
// flip goes both ways.
TEST_F(Host3D, SkyDriftAndTerrainButtonsFlipTheirState) {
    ASSERT_TRUE(panel);
    EXPECT_FALSE(host->IsSkyMoving());
    Click(panel->FlatButton(C3DControlPanel::kSkyDrift), wxEVT_BUTTON);
    EXPECT_TRUE(host->IsSkyMoving());
    EXPECT_EQ(panel->SkyDriftIcon(), 224);
    Click(panel->FlatButton(C3DControlPanel::kTerrainDisplay), wxEVT_BUTTON);
    EXPECT_FALSE(g_bTexturedTerrain);
    EXPECT_EQ(panel->TerrainDisplayIcon(), 226);
    // The global is held as another type, so the mesh is cast down to ask its quality; the change
    // must reach the mesh and not just the flag.
    EXPECT_EQ(static_cast<CTerrainMesh*>(g_pTerrainMesh)->Quality(), 72u);
    Click(panel->FlatButton(C3DControlPanel::kTerrainDisplay), wxEVT_BUTTON);
    EXPECT_TRUE(g_bTexturedTerrain);
}

// Changes three options through the first panel, then builds a second one on the same panel state.
// Day/night and terrain must be taken from the current settings, while the sky icon starts at 223
// whatever the first panel did.
TEST_F(Host3D, ANewPanelShowsTheDisplayOptionsAsTheyStand) {
    ASSERT_TRUE(panel);
    // Day/night on and wireframe, then the next project's panel.
    Click(panel->FlatButton(C3DControlPanel::kDayNight), wxEVT_BUTTON);
    Click(panel->FlatButton(C3DControlPanel::kTerrainDisplay), wxEVT_BUTTON);
    Click(panel->FlatButton(C3DControlPanel::kSkyDrift), wxEVT_BUTTON);
    ASSERT_TRUE(g_bDayNightOn);
    auto* next = new C3DControlPanel(frame, panelState);
    EXPECT_TRUE(next->LightSlider()->IsEnabled());
    EXPECT_TRUE(next->LightLabel()->IsEnabled());
    EXPECT_EQ(next->TerrainDisplayIcon(), 226);
    EXPECT_EQ(next->FlatButton(C3DControlPanel::kDayNight)->GetToolTipText(), wxString::FromUTF8("Włącz Dzień/Noc"));
    // The sky is still again with every new panel.
    EXPECT_EQ(next->SkyDriftIcon(), 223);
    // The second panel is a child of the frame as well; it is removed here so that the test ends
    // with the fixture's panel alone.
    next->Destroy();
    g_bTexturedTerrain = true;
}

// Control indexes count from 0 while the texts count from 1, so button 0 is "Kamera 1". Texts with
// Polish letters go through FromUTF8, because a plain literal would be converted by the current
// locale.
TEST_F(Host3D, TooltipsAreTheStringTableTextsOfTheControls) {
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CameraButton(0)->GetToolTipText(), "Kamera 1");
    EXPECT_EQ(panel->CameraButton(4)->GetToolTipText(), "Kamera 5");
    EXPECT_EQ(panel->CameraModeButton(3)->GetToolTipText(), "Przesuwanie w pionie");
    EXPECT_EQ(panel->ObjectModeButton(3)->GetToolTipText(), wxString::FromUTF8("Przybliżanie obiektu"));
    EXPECT_EQ(panel->FlatButton(C3DControlPanel::kTerrainDisplay)->GetToolTipText(),
              wxString::FromUTF8("Tekstury podłoża/siatka"));
    // This is the text while day/night is off; switching it on changes the tooltip, as the day and
    // night test checks.
    EXPECT_EQ(panel->FlatButton(C3DControlPanel::kDayNight)->GetToolTipText(), wxString::FromUTF8("Dzień/Noc"));
    EXPECT_TRUE(panel->FogCheck()->GetToolTipText().empty());
}

// The dialog is never shown: its members and fields are exchanged by calling the two transfer
// methods directly.
TEST_F(Host3D, FogDialogTakesVisibilityFromFifteenToHundredFive) {
    CFogDlg dialog(frame);
    dialog.m_nGrey = 120;
    dialog.m_nVisibility = 40;
    dialog.TransferDataToWindow();
    EXPECT_EQ(dialog.VisibilityField()->GetValue(), "40");
    // Both limits belong to the range. 105 is tried last, so it is the value the member holds from
    // here on.
    for (const char* good : {"15", "105"}) {
        dialog.VisibilityField()->ChangeValue(good);
        EXPECT_TRUE(dialog.TransferDataFromWindow()) << good;
    }
    EXPECT_EQ(dialog.m_nVisibility, 105);
    EXPECT_TRUE(messages.Calls().empty());
    // One step outside either limit, and text that is no number. Each refusal puts up one message
    // and leaves the member alone, so three messages are counted and 105 still stands.
    for (const char* bad : {"14", "106", "x"}) {
        dialog.VisibilityField()->ChangeValue(bad);
        EXPECT_FALSE(dialog.TransferDataFromWindow()) << bad;
    }
    ASSERT_EQ(messages.Calls().size(), 3u);
    EXPECT_EQ(messages.Calls()[0].text, CFogDlg::RangeMessage(15, 105));
    EXPECT_EQ(dialog.m_nVisibility, 105);

    // The swatch is the grey, inset by a pixel.
    wxBitmap bitmap(20, 10, 24);
    {
        // The DC lives in its own block so that it lets go of the bitmap before the bitmap is
        // read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        CFogDlg::PaintSwatch(dc, wxSize(20, 10), 128);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetRed(5, 5), 128);
    EXPECT_EQ(image.GetBlue(16, 7), 128);
    // The black laid down first must survive at the corners, 0, 0 and 19, 9, which shows that the
    // swatch stops short of the edge.
    EXPECT_EQ(image.GetRed(0, 0), 0);
    EXPECT_EQ(image.GetRed(19, 9), 0);
}

// Holds the Up key for ten idle ticks and compares camera position and picture before and after.
// The tick is called by hand, so the distance does not depend on timing.
TEST_F(Host3D, KeysPressedInTheViewMoveTheCamera) {
    ASSERT_TRUE(Running());
    const Picture before = Draw();
    ASSERT_TRUE(before.Ok());
    const float z0 = g_cameraSet.GetCurrent()->position[2];

    // A real key press on the focused 3D view reaches the key table.
    host->GetWindow()->Raise();
    host->Get3DWindow()->SetFocus();
    WaitFor([&] { return host->Get3DWindow()->HasFocus(); }, 100);
    wxUIActionSimulator sim;
    // The simulated key goes through the desktop, and a machine without input injection may never
    // deliver it. The table is then set directly, so the movement is tested either way, and the
    // outcome is recorded as a property instead of failing.
    sim.KeyDown(WXK_UP);
    WaitFor([] { return CNavigationKeys::Instance().IsDown(nav::Key::Up); }, 100);
    const bool seen = CNavigationKeys::Instance().IsDown(nav::Key::Up);
    if (!seen) CNavigationKeys::Instance().SetDown(WXK_UP, true);  // no input injection here
    for (int i = 0; i < 10; ++i) host->OnIdleTick(false);
    sim.KeyUp(WXK_UP);
    WaitFor([] { return !CNavigationKeys::Instance().IsDown(nav::Key::Up); }, 100);
    // The key table is shared by the whole process. Should the key-up not arrive, Up would stay
    // held in later tests.
    CNavigationKeys::Instance().ReleaseAll();

    EXPECT_NEAR(g_cameraSet.GetCurrent()->position[2], z0 + 5.0f, 1e-3f);  // 10 ticks of 0.5 m
    const Picture after = Draw();
    // Five metres forward must change more than a tenth of the pixels, so a few stray ones do not
    // pass for movement.
    EXPECT_GT(after.DifferentPixels(before), after.w * after.h / 10);
    // Nothing held, nothing drawn, nothing moves.
    EXPECT_FALSE(host->IsNavigationKeyHeld());
    // With no key down, a further tick must leave the position exactly where it was.
    const float z1 = g_cameraSet.GetCurrent()->position[2];
    host->OnIdleTick(false);
    EXPECT_FLOAT_EQ(g_cameraSet.GetCurrent()->position[2], z1);
    RecordProperty("real_key_events", seen ? "yes" : "no");
}

// Sends the same kind of key event first to a text field, then to the 3D view. The second half
// shows that such an event does reach the key table, so the empty table after the first is not
// down to how the event was made.
TEST_F(Host3D, KeysTypedIntoATextFieldDoNotSteer) {
    ASSERT_TRUE(panel);
    // Starts from an empty table, since AnyDown would also report a key left over from elsewhere.
    CNavigationKeys::Instance().ReleaseAll();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_LEFT;
    key.SetEventObject(panel->ViewAngleField());
    panel->ViewAngleField()->GetEventHandler()->ProcessEvent(key);
    EXPECT_FALSE(CNavigationKeys::Instance().AnyDown());
    wxKeyEvent inView(wxEVT_KEY_DOWN);
    inView.m_keyCode = WXK_LEFT;
    inView.SetEventObject(host->Get3DWindow());
    host->Get3DWindow()->GetEventHandler()->ProcessEvent(inView);
    EXPECT_TRUE(CNavigationKeys::Instance().IsDown(nav::Key::Left));
    // Another program takes the focus: every key is let go.
    wxActivateEvent away(wxEVT_ACTIVATE_APP, false);
    wxTheApp->ProcessEvent(away);
    EXPECT_FALSE(CNavigationKeys::Instance().AnyDown());
}

// Selects each camera by its button and checks the index, the panel state, the buttons, the camera
// frame and the picture together.
TEST_F(Host3D, TheFiveCameraButtonsSelectTheirPresets) {
    ASSERT_TRUE(Running());
    const rm::FramePtr& camera = host->Get3DWindow()->Manager().GetCamera();
    const rm::FramePtr& scene = host->Get3DWindow()->Manager().GetScene();
    Picture last = Draw();
    // Each step picks another camera than the step before, as its picture has to differ from the
    // last one.
    for (int i : {1, 2, 3, 4, 0}) {
        Click(panel->CameraButton(i), wxEVT_TOGGLEBUTTON);
        EXPECT_EQ(g_cameraSet.GetCurrentIndex(), i);
        EXPECT_EQ(panelState.nCamera, i);
        // The buttons are separate toggles, and Click does not press them. The handler has to
        // press the chosen one and release the other four.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(panel->CameraButton(k)->GetValue(), k == i);
        const CameraPreset& preset = g_cameraSet.GetPreset(i);
        // The position is asked relative to the scene frame, the same coordinates the presets are
        // compared in.
        const rm::Vector pos = camera->GetPosition(scene);
        EXPECT_NEAR(pos.x, preset.position[0], 1e-4f);
        EXPECT_NEAR(pos.y, preset.position[1], 1e-4f);
        EXPECT_NEAR(pos.z, preset.position[2], 1e-4f);
        const Picture now = Draw();
        EXPECT_GT(now.DifferentPixels(last), 0) << i;
        last = now;
    }
}

// Compares the same view without fog, with it, and after switching it off again.
TEST_F(Host3D, FogDrawsTheDistanceInTheFogGrey) {
    ASSERT_TRUE(Running());
    // A dark grey and the shortest visibility give a strong effect. Both are set before the box is
    // ticked, so they are in place when its handler runs.
    g_nFogGrey = 45;
    g_nFogVisibility = 15;
    const Picture clear = Draw();
    ASSERT_TRUE(clear.Ok());
    panel->FogCheck()->SetValue(true);
    Click(panel->FogCheck(), wxEVT_CHECKBOX);
    const Picture foggy = Draw();
    ASSERT_TRUE(foggy.Ok());
    // The far half of the picture (horizon and sky) turns to the fog's grey.
    const int h = foggy.h;
    EXPECT_LT(foggy.DistanceFromGrey(0, h / 2, 45), clear.DistanceFromGrey(0, h / 2, 45) / 2);
    // The distance adds up three channels, so below 12 means less than about 4 per channel.
    EXPECT_LT(foggy.DistanceFromGrey(0, h / 4, 45), 12);
    EXPECT_LT(foggy.Brightness(0, h / 4), clear.Brightness(0, h / 4));
    const rm::FramePtr& scene = host->Get3DWindow()->Manager().GetScene();
    EXPECT_TRUE(scene->GetSceneFog().enabled);
    EXPECT_FLOAT_EQ(scene->GetSceneFog().end, 15.0f);

    panel->FogCheck()->SetValue(false);
    Click(panel->FogCheck(), wxEVT_CHECKBOX);
    EXPECT_FALSE(scene->GetSceneFog().enabled);
    // The lower half must come back almost as it was. The limit is 0.5 % of the whole picture,
    // which is 1 % of the half compared.
    EXPECT_LT(Draw().DifferentPixels(clear, clear.h / 2, clear.h), clear.w * clear.h / 200);
}

// Follows the first scene light and the brightness of the lowest quarter of the picture, where
// there is ground and no drifting sky, through day, dusk, a darker setting and day again.
TEST_F(Host3D, DayAndNightChangeTheLight) {
    ASSERT_TRUE(Running());
    const rm::FramePtr& scene = host->Get3DWindow()->Manager().GetScene();
    EXPECT_FALSE(panel->LightSlider()->IsEnabled());
    EXPECT_FLOAT_EQ(scene->GetLights().front()->GetColorF().r, 0.8f);
    const Picture day = Draw();

    Click(panel->FlatButton(C3DControlPanel::kDayNight), wxEVT_BUTTON);  // on: the slider's 40
    EXPECT_TRUE(g_bDayNightOn);
    EXPECT_TRUE(panel->LightSlider()->IsEnabled());
    // The slider's 40 is read as a percentage: the light falls from the daylight 0.8 to 0.4.
    EXPECT_FLOAT_EQ(scene->GetLights().front()->GetColorF().r, 0.4f);
    EXPECT_EQ(panel->FlatButton(C3DControlPanel::kDayNight)->GetToolTipText(), wxString::FromUTF8("Włącz Dzień/Noc"));
    const Picture dusk = Draw();
    const int h = day.h;
    // Brightness runs to 765, so 20 is a small but clear margin.
    EXPECT_LT(dusk.Brightness(h * 3 / 4, h), day.Brightness(h * 3 / 4, h) - 20);

    panel->LightSlider()->SetValue(10);
    // Setting the slider sends no event, so the scroll event that ends a drag is made by hand,
    // with the slider's id and position.
    wxScrollEvent released(wxEVT_SCROLL_CHANGED, C3DControlPanel::kLightSlider, 10);
    released.SetEventObject(panel->LightSlider());
    panel->LightSlider()->GetEventHandler()->ProcessEvent(released);
    EXPECT_EQ(g_nLightLevel, 10);
    EXPECT_LT(Draw().Brightness(h * 3 / 4, h), dusk.Brightness(h * 3 / 4, h));

    Click(panel->FlatButton(C3DControlPanel::kDayNight), wxEVT_BUTTON);  // off: daylight again
    EXPECT_FALSE(g_bDayNightOn);
    EXPECT_FALSE(panel->LightSlider()->IsEnabled());
    // Daylight must not depend on the slider, which still stands at 10.
    EXPECT_LT(Draw().DifferentPixels(day, day.h / 2, day.h), day.w * day.h / 200);
    g_nLightLevel = 40;
}

TEST_F(Host3D, FullScreenAndBack) {
    ASSERT_TRUE(Running());
    // Both rectangles are taken before the switch: one is the place to return to, the other the
    // area to cover.
    const wxRect floating = host->GetWindow()->GetScreenRect();
    const wxRect area = plan->GetScreenRect();
    host->SetFullScreen(true, area);
    // Resizing goes through the event loop, so the view's size is waited for; the checks after it
    // decide.
    WaitFor([&] { return host->Get3DWindow()->GetSize().x > area.width - 10; }, 100);
    EXPECT_TRUE(host->IsFullScreen());
    // Over the plan area, give or take the frame the toolkit may keep.
    const wxRect covered = host->GetWindow()->GetScreenRect();
    EXPECT_NEAR(covered.x, area.x, 2);
    EXPECT_NEAR(covered.y, area.y, 2);
    EXPECT_NEAR(covered.width, area.width, 4);
    EXPECT_NEAR(covered.height, area.height, 4);
    const wxSize view = host->Get3DWindow()->GetSize();
    EXPECT_EQ(view, host->GetWindow()->GetClientSize());
    // The device follows in its own steps.
    WaitFor([&] { return host->Get3DWindow()->Manager().GetDevice()->GetWidth() > area.width - 40; }, 100);
    // A picture has the device's size and not the window's, so its width shows that the device
    // itself has grown.
    EXPECT_GT(Draw().w, area.width - 40);

    host->SetFullScreen(false);
    WaitFor([&] { return host->Get3DWindow()->GetSize() == floating.GetSize(); }, 100);
    EXPECT_FALSE(host->IsFullScreen());
    EXPECT_EQ(host->GetWindow()->GetPosition(), floating.GetPosition());
    EXPECT_EQ(host->GetWindow()->GetSize(), floating.GetSize());
    // The caption has to be there again, along with the old position and size.
    EXPECT_TRUE(host->GetWindow()->HasFlag(wxCAPTION));
    EXPECT_TRUE(messages.Calls().empty());
}

// Saves the screen area of the frame for looking at. The test checks that the file could be
// written and compares no pixels.
TEST_F(Host3D, ScreenshotOfHostAndPanel) {
    ASSERT_TRUE(Running());
    frame->Raise();
    host->GetWindow()->Raise();
    // About 200 ms of event handling lets both windows come to the front and paint before the
    // screen is read.
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    host->Render();
    wxYield();
    const wxRect r = frame->GetScreenRect();
    EXPECT_TRUE(testing_support::SaveScreenPicture(std::filesystem::path(HORTIVO_BINARY_DIR) / "3d-host.png", r.x, r.y,
                                                   r.width, r.height));
}

}  // namespace
