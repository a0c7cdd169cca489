// The 3D side of a project's windows, as the plan view keeps them: the floating 3D host and
// the 3D control panel's values live for the whole process; their windows are made by every
// project set-up (Create, which also has the tool pane make its three panels) and destroyed by
// every plan reset (Destroy).
#pragma once

#include "planview/PlanViewHost.h"
#include "view3d/C3DControlPanel.h"
#include "view3d/C3DHostDlg.h"
#include "view3d/C3DPanelState.h"
#include "view3d/CCameraPathDlg.h"

#include <functional>

class CVerdelDoc;
class wxWindow;

class C3DProjectWindows {
public:
    C3DProjectWindows() { m_host.SetPanelState(&m_panelState); }
    // The panel's window refers to the values kept here: it goes with them.
    ~C3DProjectWindows();
    C3DProjectWindows(const C3DProjectWindows&) = delete;
    C3DProjectWindows& operator=(const C3DProjectWindows&) = delete;

    // `owner` is the main window; the host floats at the lower right of `pane`. The palette
    // and the coordinates bar come from their own makers (empty while they do not exist). The
    // panel's ground and sky buttons choose through the terrain texture and sky texture
    // dialogs unless `hooks` says otherwise.
    void Create(wxWindow* owner, CPlanToolPane& pane, wxWindow* planView, CVerdelDoc* doc,
                const CPlanToolPane::PanelMaker& palette, const CPlanToolPane::PanelMaker& coordinates,
                C3DControlPanel::Hooks hooks = {}, std::function<bool()> designMode = {});
    void Destroy(CPlanToolPane* pane);

    C3DHostDlg& Host() { return m_host; }
    C3DPanelState& PanelState() { return m_panelState; }
    C3DControlPanel* Panel() const { return m_pPanel.get(); }
    // The camera fly-through over the host's 3D view, opened by the plan view's command
    // ids::ID_CAMERA_PATH (no menu item sends it yet); its keys outlive every project.
    void OpenCameraPath(wxWindow* parent) { m_cameraPath.Open(parent, m_host.Get3DWindow()); }
    CCameraPathDlg& CameraPath() { return m_cameraPath; }

private:
    C3DHostDlg m_host;
    C3DPanelState m_panelState;
    wxWeakRef<C3DControlPanel> m_pPanel;
    CCameraPathDlg m_cameraPath;
};
