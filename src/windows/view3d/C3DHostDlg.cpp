/*
 * Owns one terrain mesh, sky dome and set of movement modes, and makes and destroys the floating
 * window and the 3D view that draws with them. Create makes the window, its first paint leads to
 * CreateViewWindow, and DestroyWindow takes both down again. Scene calls are passed on to the view
 * and dropped while there is none. Both windows are held by weak references, since the toolkit
 * deletes them. The movement modes are only written to m_viewState here; the view reads them at
 * its next input.
 */
#include "view3d/C3DHostDlg.h"

#include "document/ScenePointers.h"
#include "scene3d/CCameraSet.h"
#include "scene3d/CSkyDome.h"
#include "scene3d/CTerrainMesh.h"
#include "scene3d/DisplayOptions.h"
#include "view3d/C3DHostWindow.h"
#include "view3d/C3DPanelState.h"
#include "view3d/C3DWindow.h"
#include "view3d/CNavigationKeys.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/window.h>

// The display options are set before any view exists, because CreateViewWindow and the view's
// scene set-up read them.
C3DHostDlg::C3DHostDlg() {
    g_bHardwareAcceleration = true;
    g_bLinearFiltering = true;
    g_bDayMode = kDefaultDayMode;
    g_nLightLevel = kDefaultLightLevel;
    m_pTerrain = std::make_unique<CTerrainMesh>();
    m_pSky = std::make_unique<CSkyDome>();
    g_pTerrainMesh = m_pTerrain.get();
    g_pSkyDome = m_pSky.get();
}

// The view draws with the terrain and sky owned here, so it goes before the members do. The
// globals are cleared only if they still name this host's objects.
C3DHostDlg::~C3DHostDlg() {
    DestroyWindow();
    if (g_pTerrainMesh == m_pTerrain.get()) g_pTerrainMesh = nullptr;
    if (g_pSkyDome == m_pSky.get()) g_pSkyDome = nullptr;
}

void C3DHostDlg::SetView(wxWindow* planView, CVerdelDoc* doc, std::function<bool()> designMode) {
    m_pPlanView = planView;
    m_pDoc = doc;
    m_designMode = std::move(designMode);
}

// GetRight and GetBottom name the last pixel inside the pane, hence the + 1: a pane at 0,0 of 1000
// x 800 ends at 999,799 and puts the window at 700,550.
wxRect C3DHostDlg::PlaceAtLowerRight(const wxWindow& pane) {
    const wxRect area = pane.GetScreenRect();
    return wxRect(area.GetRight() + 1 - kWidth, area.GetBottom() + 1 - kHeight, kWidth, kHeight);
}

bool C3DHostDlg::Create(wxWindow* owner, const wxRect& screenRect) {
    if (m_pWindow) DestroyWindow();
    m_bCreationPending = 1;
    m_bFullScreen = false;
    m_pWindow = new C3DHostWindow(owner, *this, screenRect);
    CNavigationKeys::Instance().Install();
    const bool shown = m_pWindow->Show();
    // Showing a dialog can move it, so the asked position is set once more.
    m_pWindow->Move(screenRect.GetPosition());
    return shown;
}

void C3DHostDlg::DestroyWindow() {
    m_bCreationPending = 1;
    m_bFullScreen = false;
    // Without a 3D view no key steers; the filter leaves before the toolkit does.
    CNavigationKeys::Instance().Uninstall();
    // The 3D view goes now, not with the dialog at the next idle time: its scene shares the
    // terrain and sky with the next project's view, which may be built before then.
    if (m_p3DWindow) m_p3DWindow->Destroy();
    m_p3DWindow = nullptr;
    if (m_pWindow) m_pWindow->Destroy();
    // A dialog is deleted only later, so the reference is emptied by hand; IsVisible and the
    // others then treat the window as gone at once.
    m_pWindow = nullptr;
}

C3DWindow* C3DHostDlg::Get3DWindow() const {
    return m_p3DWindow.get();
}

bool C3DHostDlg::IsVisible() const { return m_pWindow && m_pWindow->IsShown(); }

void C3DHostDlg::ShowWindow(bool show) {
    if (!m_pWindow) return;
    m_pWindow->Show(show);
    if (show) m_pWindow->Raise();
}

// Runs from a queued call after the first paint. The pending flag is cleared before the view is
// made, so a second call makes no second view. Document, device choice and owner are set before
// the view is sized and shown, because building the scene uses them.
void C3DHostDlg::CreateViewWindow() {
    if (!m_bCreationPending || !m_pWindow) return;
    m_bCreationPending = 0;
    auto* view = new C3DWindow(m_pWindow.get(), *m_pTerrain, *m_pSky, g_cameraSet, m_viewState);
    view->SetDocument(m_pDoc);
    view->SetSoftwareOnly(!g_bHardwareAcceleration);
    view->SetOwner(this);
    m_p3DWindow = view;
    FitViewWindow();
    view->Show();
}

void C3DHostDlg::FitViewWindow() {
    if (m_pWindow && m_p3DWindow) m_p3DWindow->SetSize(m_pWindow->GetClientSize());
}

void C3DHostDlg::Render() {
    if (m_p3DWindow) m_p3DWindow->Render(0.0f);
}

void C3DHostDlg::RefreshScene() {
    if (m_p3DWindow) m_p3DWindow->RefreshScene();
}

void C3DHostDlg::SelectCamera(int index) {
    if (m_p3DWindow) m_p3DWindow->SelectCamera(index);
    if (m_pPlanView) m_pPlanView->Refresh();
}

void C3DHostDlg::SetMoveMode(int mode, bool object) {
    if (object) m_viewState.nObjectMode = mode;
    else m_viewState.nCameraMode = mode;
}

void C3DHostDlg::SetEyeLevel(bool on) { m_viewState.bEyeLevel = on ? 1 : 0; }

void C3DHostDlg::SetFullScreen(bool on, const wxRect& area) {
    // Style and place are saved only on a real change: a second call with true would otherwise
    // save the full-screen style and size as the ones to restore.
    if (!m_pWindow || on == m_bFullScreen) return;
    m_bFullScreen = on;
    if (on) {
        m_savedStyle = m_pWindow->GetWindowStyleFlag();
        m_savedRect = wxRect(m_pWindow->GetPosition(), m_pWindow->GetSize());
        m_pWindow->SetWindowStyleFlag(wxBORDER_NONE);
        if (!area.IsEmpty()) m_pWindow->SetSize(area);
        m_pWindow->Show();
        m_pWindow->Raise();
    } else {
        // The style returns before the rectangle, which was measured with the frame on.
        m_pWindow->SetWindowStyleFlag(m_savedStyle);
        m_pWindow->SetSize(m_savedRect);
    }
    FitViewWindow();
}

void C3DHostDlg::PlaceFullScreen(const wxRect& area) {
    if (!m_pWindow || !m_bFullScreen || area.IsEmpty()) return;
    m_pWindow->SetSize(area);
    FitViewWindow();
}

// Skips the repaint when nobody would see it: during shutdown, under a full-screen 3D view, or
// outside design mode. An empty m_designMode counts as design mode.
void C3DHostDlg::InvalidatePlan() {
    if (!m_pPlanView || !wxTheApp || !wxTheApp->GetTopWindow() || m_bFullScreen) return;
    if (m_designMode && !m_designMode()) return;
    m_pPlanView->Refresh();
}

// The event is processed at once, not queued, so the command has run when this returns.
void C3DHostDlg::SendPlanCommand(int id) {
    if (!m_pPlanView) return;
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(m_pPlanView);
    m_pPlanView->GetEventHandler()->ProcessEvent(command);
}

void C3DHostDlg::FocusView() {
    if (IsVisible() && m_p3DWindow) m_p3DWindow->SetFocus();
}

void C3DHostDlg::SetAmbientLevel(float level) {
    if (m_p3DWindow) m_p3DWindow->SetAmbientLevel(level);
}

void C3DHostDlg::SetTerrainQuality(rm::Quality quality) {
    if (m_p3DWindow) m_p3DWindow->SetTerrainQuality(quality);
}

void C3DHostDlg::ApplyFog(const scenefog::FogSettings& settings) {
    if (m_p3DWindow) m_p3DWindow->ApplyFog(settings);
}

void C3DHostDlg::SetField(float field) {
    if (m_p3DWindow) m_p3DWindow->SetField(field);
}

void C3DHostDlg::OnIdleTick(bool animate) {
    if (m_p3DWindow && IsVisible()) m_p3DWindow->OnIdleTick(animate);
}

// Without a panel state the sky counts as still.
bool C3DHostDlg::IsSkyMoving() const { return m_pPanelState && !m_pPanelState->bSkyStill; }

bool C3DHostDlg::IsNavigationKeyHeld() const { return CNavigationKeys::Instance().AnyDown(); }
