// The 3D tools in the tool pane: the five camera presets, the camera and object movement
// modes, the eye-level lock, the view angle, and the scene buttons (ground textures, sky
// picture, sky drift, textured terrain or wireframe, landscapes, fog, day and night). Its
// window is made for every project; its values live in a C3DPanelState the plan view keeps,
// and its buttons show the process-wide display options as they stand.
#pragma once

#include "view3d/C3DPanelState.h"

#include <wx/panel.h>
#include <wx/string.h>

#include <array>
#include <functional>

class C3DHostDlg;
class CFlatIconButton;
class CVerdelDoc;
class wxBitmapToggleButton;
class wxCheckBox;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

class C3DControlPanel : public wxPanel {
public:
    enum ControlId {
        kCamera1 = 1003,  // .. 1007
        kCameraMode0 = 1008,
        kCameraMode1 = 1011,
        kCameraMode2 = 1012,
        kCameraMode3 = 1013,
        kObjectMode0 = 1015,  // .. 1018
        kSkyDrift = 1067,
        kTerrainDisplay = 1068,
        kLandscapes = 1069,
        kFogSettings = 1070,
        kDayNight = 1072,
        kCameraPath = 1073,
        kGroundTextures = 1091,
        kSkyPicture = 1092,
        kEyeLevel = 1095,
        kViewAngleField = 1144,
        kViewAngleSlider = 1145,
        kFog = 1165,
        kLightLabel = 1166,
        kLightSlider = 1167,
    };
    static constexpr int kCameraModeIds[4] = {kCameraMode0, kCameraMode1, kCameraMode2, kCameraMode3};
    static constexpr float kRadiansPerDegree = 0.017453333f;
    static constexpr int kMinAngle = 1;
    static constexpr int kMaxAngle = 150;

    // What the panel asks of other parts: the scene settings dialogs (true on OK), the plan
    // view's landscape tool and the tool palette's buttons. Each may be left empty.
    struct Hooks {
        std::function<bool(wxWindow* parent, wxString& inner, wxString& outer)> chooseGroundTextures;
        std::function<bool(wxWindow* parent, int& skyId)> chooseSkyPicture;
        std::function<void()> selectLandscapeTool;
        std::function<void()> openCameraPath;
        std::function<void()> updatePaletteButtons;
    };

    C3DControlPanel(wxWindow* parent, C3DPanelState& state);
    ~C3DControlPanel() override;

    void Set3DHost(C3DHostDlg* host) { m_pHost = host; }
    void SetOwner(CVerdelDoc* doc, Hooks hooks);

    // The handlers, also for tests.
    void OnCamera(int index);
    void OnCameraMode(int mode);
    void OnObjectMode(int mode);
    void OnEyeLevel();
    void OnViewAngleTrack(int angle);
    void OnViewAngleEntered();
    void OnGroundTextures();
    void OnSkyPicture();
    void OnSkyDrift();
    void OnTerrainDisplay();
    void OnLandscapes();
    void OnFogSettings();
    void OnDayNight();
    void OnFog();
    void OnLightReleased();

    wxBitmapToggleButton* CameraButton(int index) const { return m_cameras[index]; }
    wxBitmapToggleButton* CameraModeButton(int mode) const { return m_cameraModes[mode]; }
    wxBitmapToggleButton* ObjectModeButton(int mode) const { return m_objectModes[mode]; }
    wxCheckBox* EyeLevelCheck() const { return m_pEyeLevel; }
    wxCheckBox* FogCheck() const { return m_pFog; }
    wxSlider* ViewAngleSlider() const { return m_pAngle; }
    wxTextCtrl* ViewAngleField() const { return m_pAngleField; }
    wxSlider* LightSlider() const { return m_pLight; }
    wxStaticText* LightLabel() const { return m_pLightLabel; }
    CFlatIconButton* FlatButton(int id) const;
    // The icon a two-state button shows now (sky drift, terrain display).
    int SkyDriftIcon() const;
    int TerrainDisplayIcon() const;
    C3DPanelState& State() { return m_state; }

private:
    void BuildControls();
    void SyncWithDisplayOptions();
    void ShowRadios();
    void ApplyViewAngle(int angle);
    void ApplyFog();

    C3DPanelState& m_state;
    C3DHostDlg* m_pHost = nullptr;
    CVerdelDoc* m_pDoc = nullptr;
    Hooks m_hooks;
    std::array<wxBitmapToggleButton*, 5> m_cameras{};
    std::array<wxBitmapToggleButton*, 4> m_cameraModes{};
    std::array<wxBitmapToggleButton*, 4> m_objectModes{};
    wxCheckBox* m_pEyeLevel = nullptr;
    wxCheckBox* m_pFog = nullptr;
    wxSlider* m_pAngle = nullptr;
    wxTextCtrl* m_pAngleField = nullptr;
    wxSlider* m_pLight = nullptr;
    wxStaticText* m_pLightLabel = nullptr;
    std::array<CFlatIconButton*, 8> m_flat{};
};
