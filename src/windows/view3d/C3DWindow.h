// The garden's 3D view: the one scene (lights, background, camera, sky dome, terrain with its
// ground texture, then a read project's pending elements), published through the scene
// pointers; keys and the right button steer the camera (four modes), the left button picks,
// selects, moves, rotates, clones and flies to garden elements.
//
// The window is made for every project and destroyed at the next reset; what outlives it (the
// terrain mesh and sky dome the scene pointers name, the movement modes and eye-level lock,
// the camera presets) belongs to the host and is handed in.
#pragma once

#include "planview/PlanCamera.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/CameraNavigation.h"
#include "scene3d/SceneFog.h"
#include "view3d/C3DViewState.h"
#include "view3d/CD3DRMWindow.h"

#include <wx/image.h>

class C3DHostDlg;
class CPlanObject;
class CSkyDome;
struct PlantRecord;
class CTerrainMesh;
class CUndoRecord;
class CVerdelDoc;

class C3DWindow : public CD3DRMWindow {
public:
    static constexpr float kBackPlane = 1500.0f;
    static constexpr float kAmbient = 0.8f;
    static constexpr float kDirectional = 0.3f;
    static constexpr float kDragFactor = 0.07f;
    static constexpr float kRotateFactor = 0.007f;
    static constexpr int kDeleteCommand = 32784;

    C3DWindow(wxWindow* parent, CTerrainMesh& terrain, CSkyDome& sky, CCameraSet& cameras, C3DViewState& state);
    ~C3DWindow() override;

    void SetDocument(CVerdelDoc* doc) { m_pDoc = doc; }
    void SetOwner(C3DHostDlg* host) { m_pHost = host; }

    // After an edit or a project load: terrain heights, eye height, camera, every element's
    // placement, one frame.
    void RefreshScene();
    void SelectCamera(int index);
    // The current camera as the plan marks it; the plan's marker dragged puts the camera's
    // place and heading there (its height and pitch stay) and renders a frame.
    PlanCamera GetPlanCamera() const;
    void SetPlanCamera(const PlanCamera& camera);
    // Keyboard navigation, at most every 30 ms; `animate` while the sky drifts.
    void OnIdleTick(bool animate);
    // Picks along the ray from the eye through the client point; remembers the visual and
    // the element id (0 for the terrain and everything that is no element).
    bool PickAt(const wxPoint& point);
    void FlyToSelected();

    // A model element from a ".wrl" or ".wrc" file (any folder; packed models are unpacked
    // into the private unpack folder and their pictures read only from there), placed at
    // (x, z) metres from the plot centre and appended to the element list; null when the model
    // cannot be read. With `reload` the element gets the file's model instead and null is
    // returned; a reload that fails keeps the element's own model, position and direction.
    CPlanObject* AddObjectFromFile(const wxString& path, CPlanObject* reload, float x, float z);
    CPlanObject* AddPlant(const PlantRecord& record, float x, float z);
    // A copy of every selected plant and model in its place, each as its own create step.
    void CloneSelected();
    // The 3D view as a 24-bit BMP with the caption at the top left; false, with no file
    // written or changed, when the picture cannot be taken or the file cannot be written.
    bool SaveSnapshot(const wxString& path);
    // The same picture in memory (a print takes it so); not Ok when it cannot be taken.
    wxImage TakeSnapshot();

    // What the control panel changes in the scene.
    // The ambient light at `level` grey; the sky darkens with it below daylight.
    void SetAmbientLevel(float level);
    void SetTerrainQuality(rm::Quality quality);
    void ApplyFog(const scenefog::FogSettings& settings);
    void SetField(float field);
    // Textures filtered linearly or by the nearest texel, as g_bLinearFiltering says.
    void ApplyTextureQuality();

    int GetPickedId() const { return m_nPickedId; }
    bool IsElementDragActive() const { return m_pPickedFrame != nullptr; }
    float GetPlotWidth() const { return m_fPlotWidth; }
    float GetPlotLength() const { return m_fPlotLength; }
    // The ground under the eye, for the navigation rules.
    nav::GroundHeight Ground() const;

protected:
    bool BuildScene(rm::Root* root, const rm::DevicePtr& device, const rm::ViewportPtr& viewport,
                    const rm::FramePtr& scene, const rm::FramePtr& camera) override;
    void AfterResize() override;
    void Cleanup() override;

private:
    // The sky mesh's grey for the ambient light `ambient`.
    void ShadeSky(float ambient);
    void ApplyDeviceSettings();
    void ApplyCamera();
    void Render0() { Render(0.0f); }
    void ClearPickState();
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void PickElement(const wxMouseEvent& event);
    void DragElements(int dx, int dy);
    void RotateElements(int dx);
    void HoldMouse();
    void LetGoMouse();
    rm::FramePtr ElementFrame(int id) const;

    CTerrainMesh& m_terrain;
    CCameraSet& m_cameras;
    CSkyDome& m_sky;
    C3DViewState& m_state;
    CVerdelDoc* m_pDoc = nullptr;
    C3DHostDlg* m_pHost = nullptr;

    rm::VisualPtr m_pPickedVisual;
    rm::FramePtr m_pPickedFrame;  // non-null while a left drag on something picked is active
    wxPoint m_lastLeft;
    int m_nPickedId = 0;
    wxPoint m_lastRight;
    int m_bRightHeld = 0;
    int m_bLeftHeld = 0;
    bool m_bMouseHeld = false;    // this window holds the capture and hides the cursor
    const CUndoRecord* m_pPressRecord = nullptr;  // the undo step the last left press opened
    float m_fPlotWidth = 50.0f;
    float m_fPlotLength = 50.0f;
    unsigned m_nRenderMode = rm::RENDERMODE_BLENDEDTRANSPARENCY | rm::RENDERMODE_SORTEDTRANSPARENCY;
};

