/*
 * Builds the control panel of the 3D view and carries each choice to the panel state, the
 * process-wide display options and the host. Cameras and movement modes are stored in the state
 * first, the toggle buttons are redrawn from it, and only then is the host told. Without a host
 * these choices are still kept, but nothing is drawn. Ground textures and the sky picture also
 * need the document and the hooks from SetOwner, because they change the plan and can be undone.
 */
#include "view3d/C3DControlPanel.h"

#include "controls/CFlatIconButton.h"
#include "document/CSkyTextures.h"
#include "document/CTerrainTextures.h"
#include "document/CVerdelDoc.h"
#include "document/ScenePointers.h"
#include "resources/Strings.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/CFogDlg.h"
#include "view3d/PanelIcons.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// The Polish captions are UTF-8 literals; a plain wxString from char* would read them in the
// current locale's encoding.
wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

constexpr int kCameraIcons[5] = {189, 190, 191, 192, 193};
constexpr int kCameraModeIcons[4] = {178, 179, 180, 181};
constexpr int kObjectModeIcons[4] = {182, 184, 185, 186};
constexpr rm::Quality kTexturedQuality = 137;
constexpr rm::Quality kWireframeQuality = 72;
// The light slider's top gives the same level: 80 * 0.01.
constexpr float kDaylight = 0.8f;

struct FlatButtonDef {
    int id;
    int icon;
};
// In the order of the panel's row; sky drift and terrain display show their first icon here.
constexpr FlatButtonDef kFlatButtons[8] = {{1091, 222}, {1092, 221}, {1067, 223}, {1068, 225},
                                        {1069, 372}, {1070, 371}, {1072, 373}, {1073, 374}};

// A control's id is also the id of its tip text, so renumbering a control changes its tip.
void SetTip(wxWindow* window, int id) {
    const wxString tip = res::LoadString(id);
    if (!tip.empty()) window->SetToolTip(tip);
}

wxBitmapToggleButton* IconToggle(wxWindow* parent, int id, int icon) {
    auto* button = new wxBitmapToggleButton(parent, id, panelicons::Icon(icon), wxDefaultPosition, wxSize(26, 24));
    SetTip(button, id);
    return button;
}

wxStaticBitmap* IconStatic(wxWindow* parent, int id, int icon) {
    return new wxStaticBitmap(parent, id, panelicons::Icon(icon));
}

}  // namespace

C3DControlPanel::C3DControlPanel(wxWindow* parent, C3DPanelState& state)
    : wxPanel(parent, wxID_ANY), m_state(state) {
    // Every new panel starts with the sky still.
    m_state.bSkyStill = true;
    // The controls must exist before the next two calls, which use their pointers untested.
    BuildControls();
    SyncWithDisplayOptions();
    ShowRadios();
}

// Fog ends with the panel, while its grey and visibility are process-wide and stay as they were
// set.
C3DControlPanel::~C3DControlPanel() { m_state.bFog = false; }

// The document and each hook may be left empty: the handlers test them before use.
void C3DControlPanel::SetOwner(CVerdelDoc* doc, Hooks hooks) {
    m_pDoc = doc;
    m_hooks = std::move(hooks);
}

void C3DControlPanel::BuildControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* cameras = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Aktywna kamera"));
    for (int i = 0; i < 5; ++i) {
        m_cameras[i] = IconToggle(cameras->GetStaticBox(), kCamera1 + i, kCameraIcons[i]);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        m_cameras[i]->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) { OnCamera(i); });
        cameras->Add(m_cameras[i], 0, wxALL, 1);
    }
    top->Add(cameras, 0, wxEXPAND | wxALL, 2);

    auto* cameraMoves = new wxStaticBoxSizer(wxVERTICAL, this, U("Ruch kamery"));
    auto* cameraRow = new wxBoxSizer(wxHORIZONTAL);
    for (int m = 0; m < 4; ++m) {
        m_cameraModes[m] = IconToggle(cameraMoves->GetStaticBox(), kCameraModeIds[m], kCameraModeIcons[m]);
        m_cameraModes[m]->Bind(wxEVT_TOGGLEBUTTON, [this, m](wxCommandEvent&) { OnCameraMode(m); });
        cameraRow->Add(m_cameraModes[m], 0, wxALL, 1);
    }
    cameraMoves->Add(cameraRow);
    m_pEyeLevel = new wxCheckBox(cameraMoves->GetStaticBox(), kEyeLevel, U("Poziom wzroku"));
    m_pEyeLevel->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnEyeLevel(); });
    cameraMoves->Add(m_pEyeLevel, 0, wxALL, 2);
    top->Add(cameraMoves, 0, wxEXPAND | wxALL, 2);

    auto* objectMoves = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Ruch obiektów"));
    for (int m = 0; m < 4; ++m) {
        // The ids count up from the first, so the four object mode ids must stay consecutive and
        // in the order of the modes.
        m_objectModes[m] = IconToggle(objectMoves->GetStaticBox(), kObjectMode0 + m, kObjectModeIcons[m]);
        m_objectModes[m]->Bind(wxEVT_TOGGLEBUTTON, [this, m](wxCommandEvent&) { OnObjectMode(m); });
        objectMoves->Add(m_objectModes[m], 0, wxALL, 1);
    }
    top->Add(objectMoves, 0, wxEXPAND | wxALL, 2);

    auto* angle = new wxStaticBoxSizer(wxHORIZONTAL, this, U("Kąt widzenia"));
    wxWindow* angleBox = angle->GetStaticBox();
    m_pAngle = new wxSlider(angleBox, kViewAngleSlider, m_state.nViewAngle, kMinAngle, kMaxAngle, wxDefaultPosition,
                            wxSize(90, -1), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pAngle->SetTickFreq(10);
    m_pAngleField = new wxTextCtrl(angleBox, kViewAngleField, wxString::Format("%d", m_state.nViewAngle),
                                   wxDefaultPosition, wxSize(40, -1), wxTE_PROCESS_ENTER);
    angle->Add(IconStatic(angleBox, 1043, 175), 0, wxALIGN_CENTER_VERTICAL);
    angle->Add(m_pAngle, 1, wxALIGN_CENTER_VERTICAL);
    angle->Add(IconStatic(angleBox, 1044, 174), 0, wxALIGN_CENTER_VERTICAL);
    angle->Add(m_pAngleField, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
    angle->Add(new wxStaticText(angleBox, wxID_ANY, "o"), 0, wxLEFT | wxALIGN_TOP, 1);
    // Dragging the thumb passes the angle on but asks for no Render; that waits for the release.
    m_pAngle->Bind(wxEVT_SCROLL_THUMBTRACK, [this](wxScrollEvent& e) { OnViewAngleTrack(e.GetPosition()); });
    // Released also by the keyboard.
    const auto angleReleased = [this](wxScrollEvent& e) {
        OnViewAngleTrack(e.GetPosition());
        if (m_pHost) m_pHost->Render();
    };
    m_pAngle->Bind(wxEVT_SCROLL_THUMBRELEASE, angleReleased);
    // Where the platform sends both events for one drag, the second merely applies the same angle
    // again.
    m_pAngle->Bind(wxEVT_SCROLL_CHANGED, angleReleased);
    m_pAngleField->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnViewAngleEntered(); });
    m_pAngleField->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        // Leaving the field counts as Enter. Skip lets the native control handle the focus change
        // as well, which wxWidgets expects of focus handlers.
        e.Skip();
        OnViewAngleEntered();
    });
    top->Add(angle, 0, wxEXPAND | wxALL, 2);

    auto* settings = new wxStaticBoxSizer(wxVERTICAL, this, U("Ustawienia"));
    wxWindow* settingsBox = settings->GetStaticBox();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (size_t i = 0; i < std::size(kFlatButtons); ++i) {
        const FlatButtonDef& def = kFlatButtons[i];
        auto* button = new CFlatIconButton(settingsBox, def.id, wxString(), wxDefaultPosition, wxSize(22, 22));
        button->SetShowText(false);
        button->SetIcon(panelicons::Icon(def.icon));
        SetTip(button, def.id);
        // Stored at the index of its table entry; FlatButton relies on that, so the bindings below
        // can come only after this loop.
        m_flat[i] = button;
        row->Add(button, 0, wxALL, 1);
    }
    settings->Add(row);
    FlatButton(kGroundTextures)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGroundTextures(); });
    FlatButton(kSkyPicture)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSkyPicture(); });
    FlatButton(kSkyDrift)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSkyDrift(); });
    FlatButton(kTerrainDisplay)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTerrainDisplay(); });
    FlatButton(kLandscapes)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLandscapes(); });
    FlatButton(kFogSettings)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFogSettings(); });
    FlatButton(kDayNight)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDayNight(); });
    // The camera fly-through window has no menu item: this is the way to it.
    FlatButton(kCameraPath)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_hooks.openCameraPath) m_hooks.openCameraPath();
    });

    m_pFog = new wxCheckBox(settingsBox, kFog, U("Mgła"));
    m_pFog->SetValue(m_state.bFog);
    m_pFog->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnFog(); });
    settings->Add(m_pFog, 0, wxALL, 2);
    auto* light = new wxBoxSizer(wxHORIZONTAL);
    m_pLightLabel = new wxStaticText(settingsBox, kLightLabel, U("Oświetlenie"));
    // The slider counts hundredths of the ambient level, so it covers 0.01 to 0.80 and cannot
    // reach full darkness.
    m_pLight = new wxSlider(settingsBox, kLightSlider, g_nLightLevel, 1, 80, wxDefaultPosition, wxSize(70, -1),
                            wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    m_pLight->SetTickFreq(8);
    // Unlike the angle, the light has no handler for dragging: the scene changes when the thumb is
    // let go.
    const auto lightReleased = [this](wxScrollEvent&) { OnLightReleased(); };
    m_pLight->Bind(wxEVT_SCROLL_THUMBRELEASE, lightReleased);
    m_pLight->Bind(wxEVT_SCROLL_CHANGED, lightReleased);
    light->Add(m_pLightLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    light->Add(IconStatic(settingsBox, 1162, 302), 0, wxALIGN_CENTER_VERTICAL);
    light->Add(m_pLight, 1, wxALIGN_CENTER_VERTICAL);
    light->Add(IconStatic(settingsBox, 1161, 303), 0, wxALIGN_CENTER_VERTICAL);
    settings->Add(light, 0, wxEXPAND);
    top->Add(settings, 0, wxEXPAND | wxALL, 2);

    SetSizerAndFit(top);
}

// Finds a button by its id's place in the table. Callers use the result untested, so an id they
// ask for must not be taken out of the table.
CFlatIconButton* C3DControlPanel::FlatButton(int id) const {
    for (size_t i = 0; i < std::size(kFlatButtons); ++i) {
        if (kFlatButtons[i].id == id) return m_flat[i];
    }
    return nullptr;
}

// The icon shows the present state, not what a click would do.
int C3DControlPanel::SkyDriftIcon() const { return m_state.bSkyStill ? 223 : 224; }

int C3DControlPanel::TerrainDisplayIcon() const { return g_bTexturedTerrain ? 225 : 226; }

// The display options are process-wide and outlive the panel: a new panel shows them as they
// stand instead of its buttons' first pictures.
void C3DControlPanel::SyncWithDisplayOptions() {
    FlatButton(kSkyDrift)->SetIcon(panelicons::Icon(SkyDriftIcon()));
    FlatButton(kTerrainDisplay)->SetIcon(panelicons::Icon(TerrainDisplayIcon()));
    m_pLight->SetValue(g_nLightLevel);
    // The light can be set only while the day/night switch is on, the same rule OnDayNight keeps
    // when it is clicked.
    m_pLight->Enable(g_bDayNightOn);
    m_pLightLabel->Enable(g_bDayNightOn);
    FlatButton(kDayNight)->SetToolTip(g_bDayNightOn ? U("Włącz Dzień/Noc") : res::LoadString(kDayNight));
}

// Makes separate toggle buttons behave as radio groups. A click on the pressed button releases it,
// and this presses it again from the state. SetValue sends no event in wxWidgets, so the handlers
// are not called back.
void C3DControlPanel::ShowRadios() {
    for (int i = 0; i < 5; ++i) m_cameras[i]->SetValue(i == m_state.nCamera);
    for (int m = 0; m < 4; ++m) {
        m_cameraModes[m]->SetValue(m == m_state.nCameraMode);
        m_objectModes[m]->SetValue(m == m_state.nObjectMode);
    }
    m_pEyeLevel->SetValue(m_state.bEyeLevel);
    // Camera mode 3 and eye level exclude each other.
    m_cameraModes[3]->Enable(!m_state.bEyeLevel);
}

void C3DControlPanel::OnCamera(int index) {
    m_state.nCamera = index;
    ShowRadios();
    if (!m_pHost) return;
    m_pHost->FocusView();
    m_pHost->SelectCamera(index);
}

void C3DControlPanel::OnCameraMode(int mode) {
    // Holds the rule even if mode 3 is asked for while its button is disabled: the present mode
    // stays and is sent to the host again.
    if (mode == 3 && m_state.bEyeLevel) mode = m_state.nCameraMode;
    m_state.nCameraMode = mode;
    ShowRadios();
    if (!m_pHost) return;
    m_pHost->FocusView();
    m_pHost->SetMoveMode(mode, false);
}

void C3DControlPanel::OnObjectMode(int mode) {
    m_state.nObjectMode = mode;
    ShowRadios();
    if (!m_pHost) return;
    m_pHost->FocusView();
    // The second argument tells the two sets of modes apart: true for moving objects, false for
    // moving the camera.
    m_pHost->SetMoveMode(mode, true);
}

void C3DControlPanel::OnEyeLevel() {
    m_state.bEyeLevel = m_pEyeLevel->GetValue();
    // Mode 3 cannot go on at eye level, so it falls back to mode 0. Switching eye level off later
    // enables the button again but does not bring mode 3 back.
    if (m_state.bEyeLevel && m_state.nCameraMode == 3) m_state.nCameraMode = 0;
    ShowRadios();
    if (!m_pHost) return;
    // Sent only when eye level goes on, the one case in which the mode may just have changed.
    if (m_state.bEyeLevel) m_pHost->SetMoveMode(m_state.nCameraMode, false);
    m_pHost->FocusView();
    m_pHost->SetEyeLevel(m_state.bEyeLevel);
}

// The angle is kept twice, in whole degrees for the controls and in radians for the camera, and
// both must change together. Rendering is left to the callers.
void C3DControlPanel::ApplyViewAngle(int angle) {
    m_state.nViewAngle = angle;
    g_fFieldOfView = angle * kRadiansPerDegree;
    if (m_pHost) m_pHost->SetField(g_fFieldOfView);
}

void C3DControlPanel::OnViewAngleTrack(int angle) {
    ApplyViewAngle(angle);
    m_pAngleField->ChangeValue(wxString::Format("%d", angle));
}

void C3DControlPanel::OnViewAngleEntered() {
    long value = m_state.nViewAngle;
    // ToLong may alter its target even when it fails, so the stored angle is put back: "45x"
    // restores the previous angle in the field.
    if (!m_pAngleField->GetValue().Trim().Trim(false).ToLong(&value)) value = m_state.nViewAngle;
    // Clamped while still a long, so a number too big for an int ends at kMaxAngle instead of
    // being cut to some other value.
    const int angle = static_cast<int>(std::clamp<long>(value, kMinAngle, kMaxAngle));
    m_pAngleField->ChangeValue(wxString::Format("%d", angle));
    // Moving the slider from code sends no scroll event, so the angle has to be applied separately
    // below.
    m_pAngle->SetValue(angle);
    ApplyViewAngle(angle);
    if (m_pHost) m_pHost->Render();
}

void C3DControlPanel::OnGroundTextures() {
    if (!m_pHost || !m_pDoc || !m_hooks.chooseGroundTextures) return;
    CTerrainTextures* terrain = g_pTerrainMesh;
    // The dialog starts from the present names and overwrites these copies; when it answers false,
    // nothing has been touched yet.
    wxString inner = terrain ? terrain->InnerName() : wxString();
    wxString outer = terrain ? terrain->OuterName() : wxString();
    if (!m_hooks.chooseGroundTextures(this, inner, outer)) return;
    // The busy cursor stays until the function returns, so it covers the texture rebuild and the
    // render.
    wxBusyCursor wait;
    m_pDoc->m_undo.BeginRecord(8);
    // The old names must be saved before SetTextures replaces them, or undo would have only the
    // new ones. Without a terrain the record gets no names.
    if (terrain) m_pDoc->m_undo.SaveTextures(terrain->InnerName(), terrain->OuterName());
    if (terrain) terrain->SetTextures(inner, outer);
    // The sky dome has a ground texture of its own and is given the terrain's outer one.
    if (g_pSkyDome) g_pSkyDome->SetGroundTexture(outer);
    m_pDoc->SetModifiedFlag(true);
    m_pDoc->RebuildTerrainTexture();
    m_pHost->Render();
    if (m_hooks.updatePaletteButtons) m_hooks.updatePaletteButtons();
}

void C3DControlPanel::OnSkyPicture() {
    if (!m_pHost || !m_pDoc || !m_hooks.chooseSkyPicture) return;
    // The dialog changes a copy, so the document still holds the old sky id when it is saved for
    // undo below.
    int sky = m_pDoc->m_nSkyId;
    if (!m_hooks.chooseSkyPicture(this, sky)) return;
    m_pDoc->m_undo.BeginRecord(9);
    m_pDoc->m_undo.SaveSkyTexture(m_pDoc->m_nSkyId);
    m_pDoc->SetModifiedFlag(true);
    if (g_pSkyDome) g_pSkyDome->SetTextures(sky, 0);
    m_pHost->Render();
    if (m_hooks.updatePaletteButtons) m_hooks.updatePaletteButtons();
}

void C3DControlPanel::OnSkyDrift() {
    // Only the flag and the icon change here; no Render is asked for.
    m_state.bSkyStill = !m_state.bSkyStill;
    FlatButton(kSkyDrift)->SetIcon(panelicons::Icon(SkyDriftIcon()));
}

void C3DControlPanel::OnTerrainDisplay() {
    // The option flips even without a host, because it belongs to the process and not to one view.
    g_bTexturedTerrain = !g_bTexturedTerrain;
    FlatButton(kTerrainDisplay)->SetIcon(panelicons::Icon(TerrainDisplayIcon()));
    if (!m_pHost) return;
    m_pHost->SetTerrainQuality(g_bTexturedTerrain ? kTexturedQuality : kWireframeQuality);
    m_pHost->Render();
}

void C3DControlPanel::OnLandscapes() {
    if (m_hooks.selectLandscapeTool) m_hooks.selectLandscapeTool();
}

void C3DControlPanel::OnFogSettings() {
    CFogDlg dialog(this);
    // The dialog edits its own members, so anything but OK leaves the fog values as they were.
    dialog.m_nGrey = g_nFogGrey;
    dialog.m_nVisibility = g_nFogVisibility;
    if (dialog.ShowModal() != wxID_OK) return;
    // Stored even while the fog is off; ApplyFog sends them together with the flag, so ticking the
    // box later uses them.
    g_nFogGrey = dialog.m_nGrey;
    g_nFogVisibility = dialog.m_nVisibility;
    ApplyFog();
}

void C3DControlPanel::OnDayNight() {
    CFlatIconButton* button = FlatButton(kDayNight);
    if (g_bDayNightOn) {
        m_pLightLabel->Disable();
        m_pLight->Disable();
        // Off means a fixed level whatever the slider shows. The slider keeps its place, so with
        // it at 30 switching on again gives 0.3.
        if (m_pHost) m_pHost->SetAmbientLevel(kDaylight);
        g_bDayNightOn = false;
        button->SetToolTip(U("Wyłącz Dzień/Noc"));
    } else {
        m_pLightLabel->Enable();
        m_pLight->Enable();
        if (m_pHost) m_pHost->SetAmbientLevel(m_pLight->GetValue() * 0.01f);
        g_bDayNightOn = true;
        button->SetToolTip(U("Włącz Dzień/Noc"));
    }
    // Follows the switch in both directions, so the two globals agree before the scene is drawn.
    g_bDayMode = g_bDayNightOn ? 1 : 0;
    if (m_pHost) m_pHost->Render();
}

void C3DControlPanel::OnFog() {
    m_state.bFog = m_pFog->GetValue();
    ApplyFog();
}

void C3DControlPanel::ApplyFog() {
    if (!m_pHost) return;
    // Flag, grey and visibility go to the host as one set, so the check box and the settings
    // dialog share this path.
    m_pHost->ApplyFog({m_state.bFog, g_nFogGrey, g_nFogVisibility});
    m_pHost->Render();
}

void C3DControlPanel::OnLightReleased() {
    const int level = m_pLight->GetValue();
    if (m_pHost) m_pHost->SetAmbientLevel(level * 0.01f);
    // Kept for the whole process in the slider's own units, so a new panel can set its slider
    // straight from it.
    g_nLightLevel = level;
    if (m_pHost) m_pHost->Render();
}
