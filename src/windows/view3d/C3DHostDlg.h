// The floating "3D" window that holds the 3D view. It lives for the whole process as a member
// of the plan view; its window is made at every project set-up (Create) and destroyed at every
// plan reset (DestroyWindow), and it makes the 3D view's window at its first paint. Every part
// of the program asks it for a new frame (Render) after a change that shows in 3D.
//
// It also keeps what must outlive each 3D window: the terrain mesh and sky dome that
// g_pTerrainMesh and g_pSkyDome name until the process ends, and the movement modes.
#pragma once

#include "planview/C3DIdleClient.h"
#include "scene3d/SceneFog.h"
#include "view3d/C3DViewState.h"

#include "platform/rm/Types.h"

#include <wx/gdicmn.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>


class C3DHostWindow;
class C3DWindow;
class CSkyDome;
class CTerrainMesh;
class CVerdelDoc;
struct C3DPanelState;
class wxWindow;

class C3DHostDlg : public C3DIdleClient {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 250;

    // Gives the display options the 3D view's start values and names the terrain and sky.
    C3DHostDlg();
    ~C3DHostDlg() override;
    C3DHostDlg(const C3DHostDlg&) = delete;
    C3DHostDlg& operator=(const C3DHostDlg&) = delete;

    // The plan view (commands and repaints go there) and its document. `designMode` tells
    // whether the plan shows the design (the camera is drawn only there).
    void SetView(wxWindow* planView, CVerdelDoc* doc, std::function<bool()> designMode = {});
    void SetPanelState(const C3DPanelState* state) { m_pPanelState = state; }

    // Where a new host floats: 300 x 250 pixels in the lower right corner of `pane` (the tool
    // pane), in screen pixels.
    static wxRect PlaceAtLowerRight(const wxWindow& pane);
    // The floating window at a screen rectangle; its first paint makes the 3D view.
    bool Create(wxWindow* owner, const wxRect& screenRect);
    // The plan reset: creation pending again, the window destroyed.
    void DestroyWindow();
    bool IsCreationPending() const { return m_bCreationPending != 0; }
    C3DHostWindow* GetWindow() const { return m_pWindow.get(); }
    C3DWindow* Get3DWindow() const;
    bool IsVisible() const;
    // Shows (and raises) or hides the floating window; the 3D view in it stays made.
    void ShowWindow(bool show);
    // The window's first paint.
    void CreateViewWindow();
    // Keeps the 3D view filling the window.
    void FitViewWindow();

    void Render();
    void RefreshScene();
    // The camera changes; the plan draws the camera, so it is repainted too.
    void SelectCamera(int index);
    void SetMoveMode(int mode, bool object);
    void SetEyeLevel(bool on);
    // On: a visible window without caption or frame over `area` (screen pixels). Off: the
    // window's own style and place again.
    void SetFullScreen(bool on, const wxRect& area = wxRect());
    bool IsFullScreen() const { return m_bFullScreen; }
    // The main window moved or resized while the 3D view covers it: the new place.
    void PlaceFullScreen(const wxRect& area);
    void InvalidatePlan();
    void SendPlanCommand(int id);
    void FocusView();

    // What the control panel changes in the scene; nothing while there is no 3D view.
    void SetAmbientLevel(float level);
    void SetTerrainQuality(rm::Quality quality);
    void ApplyFog(const scenefog::FogSettings& settings);
    void SetField(float field);

    // The plan view's idle tick.
    void OnIdleTick(bool animate) override;
    bool IsSkyMoving() const override;
    bool IsNavigationKeyHeld() const override;

    C3DViewState& ViewState() { return m_viewState; }
    CVerdelDoc* GetDocument() const { return m_pDoc; }

private:
    std::unique_ptr<CTerrainMesh> m_pTerrain;
    std::unique_ptr<CSkyDome> m_pSky;
    wxWeakRef<C3DWindow> m_p3DWindow;
    wxWeakRef<C3DHostWindow> m_pWindow;
    wxWindow* m_pPlanView = nullptr;
    CVerdelDoc* m_pDoc = nullptr;
    std::function<bool()> m_designMode;
    const C3DPanelState* m_pPanelState = nullptr;
    C3DViewState m_viewState;
    long m_savedStyle = 0;
    wxRect m_savedRect;
    bool m_bFullScreen = false;
    int m_bCreationPending = 1;
};
