/*
 * Draws a project's scene and turns mouse, key and idle input into camera steps or changes to plan
 * elements. BuildScene makes lights, sky, terrain and elements and publishes the scene objects
 * through globals; Cleanup takes all that back. Camera input changes the current camera in
 * m_cameras, ApplyCamera copies it to the camera frame, and a render shows it. A left press picks
 * a visual, whose id leads to the plan element; moving the mouse then changes the scene frames of
 * the selected elements, and the release finishes the undo step.
 */
#include "view3d/C3DWindow.h"

#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "elements/CPlanElement.h"
#include "elements/CPlanObject.h"
#include "scene3d/CSkyDome.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/CNavigationKeys.h"

#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr rm::Quality kTexturedQuality = 137;
constexpr rm::Quality kWireframeQuality = 72;

// "Exactly" these buttons and modifiers: no other button, no other key flag.
bool OnlyRight(const wxMouseEvent& e) {
    return e.RightIsDown() && !e.LeftIsDown() && !e.MiddleIsDown() && !e.ControlDown() && !e.ShiftDown();
}
bool OnlyLeft(const wxMouseEvent& e) {
    return e.LeftIsDown() && !e.RightIsDown() && !e.MiddleIsDown() && !e.ControlDown() && !e.ShiftDown();
}
bool OnlyLeftAndControl(const wxMouseEvent& e) {
    return e.LeftIsDown() && !e.RightIsDown() && !e.MiddleIsDown() && e.ControlDown() && !e.ShiftDown();
}

// Looks only at the direct children of parent and compares pointers, so a visual deeper down is
// not found. The result is null for a null visual or when no child holds it.
rm::FramePtr ChildHolding(const rm::Frame& parent, const rm::VisualPtr& visual) {
    if (!visual) return nullptr;
    for (const rm::FramePtr& child : parent.GetChildren()) {
        const auto& visuals = child->GetVisuals();
        if (std::find(visuals.begin(), visuals.end(), visual) != visuals.end()) return child;
    }
    return nullptr;
}

}  // namespace

C3DWindow::C3DWindow(wxWindow* parent, CTerrainMesh& terrain, CSkyDome& sky, CCameraSet& cameras,
                     C3DViewState& state)
    : CD3DRMWindow(parent, wxID_ANY, wxDefaultPosition, parent ? parent->GetClientSize() : wxDefaultSize),
      m_terrain(terrain), m_cameras(cameras), m_sky(sky), m_state(state) {
    SetName("D3D");
    Bind(wxEVT_LEFT_DOWN, &C3DWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &C3DWindow::OnLeftUp, this);
    Bind(wxEVT_RIGHT_DOWN, &C3DWindow::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &C3DWindow::OnRightUp, this);
    Bind(wxEVT_MOTION, &C3DWindow::OnMouseMove, this);
    Bind(wxEVT_KEY_DOWN, &C3DWindow::OnKeyDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &C3DWindow::OnCaptureLost, this);
}

C3DWindow::~C3DWindow() {
    // The toolkit does not allow a window to be deleted while it holds the mouse.
    if (HasCapture()) ReleaseMouse();
}

// The callback refers to this window and looks the height up when called, so it follows terrain
// changes but must not be kept beyond the window's life.
nav::GroundHeight C3DWindow::Ground() const {
    return [this](float x, float& y, float z) { return m_terrain.GetHeightAt(x, y, z); };
}

// The picked visual and frame are shared pointers that would keep parts of an old scene alive, so
// this runs both when a scene is built and when it is taken down.
void C3DWindow::ClearPickState() {
    m_pPickedVisual.reset();
    m_pPickedFrame.reset();
    m_nPickedId = 0;
    m_pPressRecord = nullptr;
}

void C3DWindow::ApplyTextureQuality() {
    const rm::DevicePtr& device = Manager().GetDevice();
    if (!device) return;
    const rm::TextureQuality quality = g_bLinearFiltering ? rm::TEXTURE_LINEAR : rm::TEXTURE_NEAREST;
    Manager().m_textureQuality = quality;
    device->SetTextureQuality(quality);
}

// These settings belong to the device and are lost with it, so they are applied for each new scene
// and again after a resize.
void C3DWindow::ApplyDeviceSettings() {
    const rm::DevicePtr& device = Manager().GetDevice();
    if (!device) return;
    ApplyTextureQuality();
    if (g_bTwoSidedFaces) device->SetCullMode(rm::CullMode::None);
    device->SetRenderMode(m_nRenderMode | rm::RENDERMODE_DISABLESORTEDALPHAZWRITE);
}

// Copies one way, from the camera preset to the frame. Code that moves the camera has to change
// the preset; a change to the frame alone is overwritten by the next call.
void C3DWindow::ApplyCamera() {
    const rm::FramePtr& camera = Manager().GetCamera();
    if (!camera) return;
    nav::ApplyCamera(*m_cameras.GetCurrent(), *camera, Manager().GetScene());
}

bool C3DWindow::BuildScene(rm::Root* root, const rm::DevicePtr& device, const rm::ViewportPtr& viewport,
                           const rm::FramePtr& scene, const rm::FramePtr& camera) {
    wxBusyCursor wait;
    scene->SetSceneBackgroundRGB(0.4f, 0.5f, 0.6f);
    // The globals are plain pointers that own nothing; Cleanup empties them.
    g_pD3DRM = root;
    g_pSceneFrame = scene.get();
    g_pCameraFrame = camera.get();
    g_pViewport = viewport.get();
    g_pDevice = device.get();
    ClearPickState();
    ApplyDeviceSettings();

    if (m_pDoc) {
        m_fPlotWidth = m_pDoc->m_fPlotWidth;
        m_fPlotLength = m_pDoc->m_fPlotLength;
    }

    // The ambient light is the scene frame's first light: day/night and the light slider
    // recolour it. A new scene follows the day/night toggle the panel shows.
    const float ambient = g_bDayNightOn ? g_nLightLevel * 0.01f : kAmbient;
    // With day/night on, a light level of 40 gives 0.4 for red, green and blue.
    scene->AddLight(root->CreateLightRGB(rm::LIGHT_AMBIENT, ambient, ambient, ambient));
    // A directional light shines along its frame's forward axis, so the sun has a frame of its
    // own, turned to look down at a slant. That also keeps it out of the scene frame's light list.
    rm::FramePtr sun = root->CreateFrame(scene);
    sun->SetOrientation(scene, 0.5f, -1.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    sun->AddLight(root->CreateLightRGB(rm::LIGHT_DIRECTIONAL, kDirectional, kDirectional, kDirectional));

    ApplyCamera();
    viewport->SetField(1.0f);
    viewport->SetBack(kBackPlane);

    m_sky.Create(root, scene, 800.0f, m_pDoc);
    // The sky mesh exists only after Create; called earlier, this would do nothing.
    ShadeSky(ambient);
    if (m_pDoc) {
        m_terrain.Create(root, scene, m_pDoc->m_nGridNodesX, m_pDoc->m_nGridNodesY, m_fPlotWidth, m_fPlotLength,
                         m_pDoc);
        m_terrain.LoadInnerTexture(true);
        m_terrain.BuildBorder();
        // A new scene follows the terrain display the panel shows.
        m_terrain.SetQuality(g_bTexturedTerrain ? kTexturedQuality : kWireframeQuality);
        // The sky has a ground mesh of its own, which takes the terrain's outer texture, so the
        // terrain has to be set up first.
        m_sky.SetGroundTexture(m_terrain.OuterName());
        // An opened project's camera presets and element blocks wait for the scene; reading
        // them paints the ground texture with its beds, so it is painted once either way.
        if (m_pDoc->m_bObjectsPending) {
            m_pDoc->ReadObjects();
            // The plan draws nothing of a project whose elements are still pending: now that
            // they are read, it shows the whole project.
            if (m_pHost) m_pHost->InvalidatePlan();
        } else {
            m_pDoc->RebuildTerrainTexture();
        }
    }
    // Comes last: it fits the camera to the finished terrain, brings the elements up to date and
    // draws the first frame.
    RefreshScene();
    return true;
}

void C3DWindow::Cleanup() {
    // Undo steps name the elements they would bring back: they go first, as at every reset.
    if (m_pDoc) {
        m_pDoc->m_undo.RemoveAll();
        m_pDoc->m_elements.RemoveAll();
    }
    CPlanObject::DeleteGroundCoverPrototype();
    m_terrain.ReleaseAll();
    m_sky.ReleaseAll();
    ClearPickState();
    // The globals stay set until the elements, terrain and sky are released, so code that runs
    // during those releases still finds them.
    g_pD3DRM = nullptr;
    g_pSceneFrame = nullptr;
    g_pCameraFrame = nullptr;
    g_pViewport = nullptr;
    g_pDevice = nullptr;
}

// Viewport and device are read again, as a resize can replace them, and the device settings with
// them. Scene and camera frames stay the same.
void C3DWindow::AfterResize() {
    g_pViewport = Manager().GetViewport().get();
    g_pDevice = Manager().GetDevice().get();
    ApplyDeviceSettings();
}

// The order matters: the eye height is taken from the terrain, so heights come first; the camera
// frame is set from the corrected preset; the elements follow, and the frame is drawn when all
// agree.
void C3DWindow::RefreshScene() {
    if (!Manager().GetScene()) return;
    m_terrain.UpdateHeights();
    nav::ApplyEyeHeight(*m_cameras.GetCurrent(), Ground(), m_state.bEyeLevel != 0);
    ApplyCamera();
    if (m_pDoc) m_pDoc->m_elements.Update3DAll();
    Render0();
}

void C3DWindow::SelectCamera(int index) {
    m_cameras.SetCurrentIndex(index);
    RefreshScene();
}

void C3DWindow::OnIdleTick(bool animate) {
    const CNavigationKeys& keys = CNavigationKeys::Instance();
    // With no key held and nothing animated, an idle tick draws nothing. A held key always draws,
    // but passes 1 only when animate is set, so moving about does not set a still scene in motion.
    const nav::KeyStep step = nav::ReadKeys([&](nav::Key key) { return keys.IsDown(key); });
    if (!step.any) {
        if (animate) Render(1.0f);
        return;
    }
    nav::StepWithKeys(*m_cameras.GetCurrent(), step, Ground(), m_state.bEyeLevel != 0);
    ApplyCamera();
    Render(animate ? 1.0f : 0.0f);
}

bool C3DWindow::PickAt(const wxPoint& point) {
    const rm::ViewportPtr& viewport = Manager().GetViewport();
    const rm::FramePtr& scene = Manager().GetScene();
    if (!viewport || !scene) return false;
    // Mouse positions are in logical units and the viewport works in pixels: at a scale of 2, a
    // click at 100,50 is looked up at 200,100.
    const double scale = GetContentScaleFactor();
    const rm::Vector eye = nav::Position(*m_cameras.GetCurrent());
    const rm::Vector world = viewport->InverseTransform(
        {static_cast<float>(point.x * scale), static_cast<float>(point.y * scale), 0.0f, 1.0f});
    // The ray starts at the camera and runs through the clicked point, carried back from the
    // screen into the world. The first hit is used as the nearest one, and the last frame in its
    // list is the one that holds the visual.
    const rm::PickArray picks = scene->RayPick(nullptr, rm::Ray{world - eye, eye});
    if (picks.empty() || picks.front().frames.empty()) return false;
    const rm::PickDesc& nearest = picks.front();
    m_pPickedVisual = nearest.visual;
    m_pPickedFrame = nearest.frames.back();
    m_nPickedId = static_cast<int>(nearest.visual ? nearest.visual->GetAppData() : 0);
    // The id may sit on the visual or on its frame; the visual's comes first, and 0 means it has
    // none.
    if (m_nPickedId == 0) m_nPickedId = static_cast<int>(m_pPickedFrame->GetAppData());
    m_lastLeft = point;
    return true;
}

// Capturing the mouse keeps a drag going outside the window. The flag makes a repeated call
// harmless and pairs this with LetGoMouse.
void C3DWindow::HoldMouse() {
    if (m_bMouseHeld) return;
    m_bMouseHeld = true;
    SetCursor(wxCursor(wxCURSOR_BLANK));
    if (!HasCapture()) CaptureMouse();
}

void C3DWindow::LetGoMouse() {
    if (!m_bMouseHeld) return;
    m_bMouseHeld = false;
    SetCursor(wxCursor(wxCURSOR_ARROW));
    if (HasCapture()) ReleaseMouse();
}

// The capture is already gone here, so it must not be released again. The button-up may never
// arrive, so both buttons count as released and the pick is dropped; otherwise later mouse moves
// would go on dragging the element.
void C3DWindow::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_bMouseHeld = false;
    m_bLeftHeld = m_bRightHeld = 0;
    m_pPickedFrame.reset();
    m_nPickedId = 0;
    SetCursor(wxCursor(wxCURSOR_ARROW));
}

void C3DWindow::OnRightDown(wxMouseEvent& event) {
    SetFocus();
    // One button works at a time: a press while another is held is ignored, and its release then
    // finds its own flag clear.
    if (m_bLeftHeld || m_bRightHeld) return;
    m_bRightHeld = 1;
    HoldMouse();
    m_lastRight = event.GetPosition();
}

void C3DWindow::OnRightUp(wxMouseEvent&) {
    // A press that was ignored (another button held) has nothing to end.
    if (!m_bRightHeld) return;
    m_bRightHeld = 0;
    LetGoMouse();
    // The plan is repainted once at the end of a drag, not at every move.
    if (m_pHost) m_pHost->InvalidatePlan();
}

void C3DWindow::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    if (m_bLeftHeld || m_bRightHeld) return;
    m_bLeftHeld = 1;
    m_pPressRecord = nullptr;
    // The pick comes first because PickElement works from the id it stores. The pointer is hidden
    // only when something was hit.
    if (PickAt(event.GetPosition())) HoldMouse();
    PickElement(event);
}

// A plain press on an unselected object selects it alone, with its group; with Ctrl it joins the
// selection. Ctrl on a selected object removes it and its group. A plain press on a selected
// object changes nothing, so a whole selection can be dragged. A press without an id clears the
// selection unless Ctrl is down.
void C3DWindow::PickElement(const wxMouseEvent& event) {
    CVerdelDoc* doc = m_pDoc;
    const bool exactlyCtrl = OnlyLeftAndControl(event);
    auto deselectAll = [doc] {
        for (int i = 0; i < doc->m_elements.GetCount(); ++i) doc->m_elements.GetAt(i)->Select(false);
    };
    if (!doc) {
        Render0();
        return;
    }
    if (m_nPickedId != 0) {
        CPlanElement* element = doc->m_elements.FindById(m_nPickedId);
        if (element && element->m_nKind == kKindObject) {
            // A locked object gets no undo step, no selection change and no redraw.
            if (element->IsLocked()) return;
            doc->m_undo.BeginRecord(1);
            m_pPressRecord = doc->m_undo.GetNewest();
            if (!element->IsSelected()) {
                // In mode 3 Ctrl does not add to the selection: the flight has one goal, so the
                // others are deselected.
                if (!(exactlyCtrl && m_state.nObjectMode != 3)) deselectAll();
                element->Select(true);
                if (element->m_nGroupId) doc->m_elements.SelectGroup(element->m_nGroupId, true);
            } else if (exactlyCtrl) {
                element->Select(false);
                if (element->m_nGroupId) doc->m_elements.SelectGroup(element->m_nGroupId, false);
            }
            // Saved once the selection is settled and before any drag, so the step holds the
            // places to go back to.
            for (CPlanElement* selected : doc->m_elements.GetSelected()) doc->m_undo.SaveObject(selected);
            // The copies stay where the selection was; the drag that follows moves the originals.
            if (m_state.nObjectMode == 2) CloneSelected();
            if (m_state.nObjectMode == 3) FlyToSelected();
        }
    } else if (!exactlyCtrl) {
        deselectAll();
    }
    Render0();
}

void C3DWindow::OnLeftUp(wxMouseEvent&) {
    if (!m_bLeftHeld) return;
    m_bLeftHeld = 0;
    // No picked frame means the press hit nothing, so the mouse was never held and nothing moved.
    if (m_bRightHeld || !m_pPickedFrame) return;
    m_pPickedFrame.reset();
    m_nPickedId = 0;
    LetGoMouse();
    if (m_pHost) m_pHost->InvalidatePlan();
    // Only the step this press opened becomes a move or a turn.
    if (m_pDoc && m_pPressRecord && m_pDoc->m_undo.GetNewest() == m_pPressRecord &&
        (m_state.nObjectMode == 0 || m_state.nObjectMode == 1)) {
        // Mode 0 gives the step kind 1 and mode 1 gives kind 2; modes 2 and 3 leave it as it was
        // opened.
        m_pDoc->m_undo.SetKind(m_state.nObjectMode == 0 ? 1 : 2);
    }
    m_pPressRecord = nullptr;
}

void C3DWindow::OnMouseMove(wxMouseEvent& event) {
    const wxPoint point = event.GetPosition();
    if (m_bRightHeld && OnlyRight(event)) {
        // Differences are old minus new: a pointer going from x 100 to 110 gives dx -10, and one
        // going up gives a positive dy.
        const int dx = m_lastRight.x - point.x;
        const int dy = m_lastRight.y - point.y;
        m_lastRight = point;
        nav::DragWithRight(*m_cameras.GetCurrent(), m_state.nCameraMode, dx, dy, Ground(), m_state.bEyeLevel != 0);
        ApplyCamera();
        Render0();
        return;
    }
    if (OnlyLeft(event) && m_pPickedFrame && m_nPickedId != 0) {
        const int dx = m_lastLeft.x - point.x;
        const int dy = m_lastLeft.y - point.y;
        switch (m_state.nObjectMode) {
        case 0:
        case 2:
            DragElements(dx, dy);
            m_lastLeft = point;
            Render0();
            break;
        case 1:
            RotateElements(dx);
            // Only x moves on, since turning uses no vertical travel.
            m_lastLeft.x = point.x;
            Render0();
            break;
        default:
            break;
        }
    }
}

// Element frames are direct children of the scene and carry the element's id as app data. Id 0 is
// refused because a frame without an id would match it.
rm::FramePtr C3DWindow::ElementFrame(int id) const {
    const rm::FramePtr& scene = Manager().GetScene();
    if (!scene || id == 0) return nullptr;
    for (const rm::FramePtr& child : scene->GetChildren()) {
        if (static_cast<int>(child->GetAppData()) == id) return child;
    }
    return nullptr;
}

void C3DWindow::DragElements(int dx, int dy) {
    if (!m_pDoc) return;
    CPlanElement* picked = m_pDoc->m_elements.FindById(m_nPickedId);
    const rm::FramePtr& camera = Manager().GetCamera();
    // A Ctrl press may just have deselected the picked element; dragging from it then moves
    // nothing, even if others are still selected.
    if (!picked || !picked->IsSelected() || !camera) return;
    for (CPlanElement* element : m_pDoc->m_elements.GetSelected()) {
        if (element->IsLocked() || element->m_nKind != kKindObject) continue;
        const rm::FramePtr frame = ElementFrame(element->GetId());
        if (!frame) continue;
        // Right and forward as the camera sees them.
        const rm::Vector pos = frame->GetPosition(camera);
        // With dx -10 the element goes 10 * kDragFactor to the camera's right; an upward drag has
        // a positive dy and pushes it away from the camera.
        frame->SetPosition(camera, pos.x - dx * kDragFactor, pos.y, pos.z + dy * kDragFactor);
        element->Update3D();
    }
}

// The turn is combined before the frame's own transform, so each object spins about its own
// upright axis and keeps its place instead of circling the scene's origin. Locked elements in the
// selection stay as they are.
void C3DWindow::RotateElements(int dx) {
    if (!m_pDoc) return;
    for (CPlanElement* element : m_pDoc->m_elements.GetSelected()) {
        if (element->IsLocked() || element->m_nKind != kKindObject) continue;
        if (const rm::FramePtr frame = ElementFrame(element->GetId()))
            frame->AddRotation(rm::COMBINE_BEFORE, 0.0f, 1.0f, 0.0f, dx * kRotateFactor);
    }
}

// Flies to the first selected object in element order, which need not be the one clicked when a
// group is selected. Its size is the largest width and depth among its visuals. The callback shows
// the camera's new position whenever FlyToward calls it, so the flight is visible while this
// method is still running.
void C3DWindow::FlyToSelected() {
    if (!m_pPickedFrame || !m_pDoc) return;
    for (int i = 0; i < m_pDoc->m_elements.GetCount(); ++i) {
        CPlanElement* element = m_pDoc->m_elements.GetAt(i);
        if (element->m_nKind != kKindObject || !element->IsSelected()) continue;
        const rm::FramePtr frame = ElementFrame(element->GetId());
        if (!frame) return;
        float sizeX = 0.0f, sizeZ = 0.0f;
        for (const rm::VisualPtr& visual : frame->GetVisuals()) {
            const rm::Box box = visual->GetBox();
            sizeX = std::max(sizeX, box.max.x - box.min.x);
            sizeZ = std::max(sizeZ, box.max.z - box.min.z);
        }
        nav::FlyToward(*m_cameras.GetCurrent(), frame->GetPosition(nullptr), sizeX, sizeZ, [this] {
            ApplyCamera();
            Render0();
        });
        return;
    }
}

// Delete is handed to the plan view as a command, so the deletion is done there. Other keys are
// passed on for normal handling.
void C3DWindow::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_DELETE && m_pHost) {
        m_pHost->SendPlanCommand(kDeleteCommand);
        return;
    }
    event.Skip();
}

void C3DWindow::SetAmbientLevel(float level) {
    const rm::FramePtr& scene = Manager().GetScene();
    if (!scene || scene->GetLights().empty()) return;
    // The light is found by its place in the list, so no other light may be added to the scene
    // frame ahead of the ambient one.
    scene->GetLights().front()->SetColorRGB(level, level, level);
    ShadeSky(level);
}

void C3DWindow::ShadeSky(float ambient) {
    // The sky is drawn unlit, so the ambient light alone would leave it bright at night: it
    // darkens with that light instead, at full brightness from the daylight level up.
    const rm::MeshPtr& sky = m_sky.SkyMesh();
    if (!sky) return;
    // Half of kAmbient gives brightness 0.5; twice kAmbient is held at 1.
    const float brightness = std::clamp(ambient / kAmbient, 0.0f, 1.0f);
    sky->SetGroupColorRGB(0, brightness, brightness, brightness);
}

void C3DWindow::SetTerrainQuality(rm::Quality quality) { m_terrain.SetQuality(quality); }

void C3DWindow::ApplyFog(const scenefog::FogSettings& settings) {
    const rm::FramePtr& scene = Manager().GetScene();
    if (!scene) return;
    // The ground's frame is looked up through its mesh at each call, so it fits the present scene;
    // it is null when the scene holds no such mesh.
    const rm::FramePtr ground = ChildHolding(*scene, m_sky.GroundMesh());
    scenefog::ApplyFog(*scene, m_sky.SkyFrame().get(), ground.get(), settings);
}

void C3DWindow::SetField(float field) {
    if (const rm::ViewportPtr& viewport = Manager().GetViewport()) viewport->SetField(field);
}

