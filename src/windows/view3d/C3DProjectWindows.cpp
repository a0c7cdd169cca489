/*
 * Ties the 3D host, the control panel and the camera flight to one project. Create connects the
 * host to the plan view first, fills in the dialogs the caller left open, has the pane make its
 * panels and then floats the host's window over that pane.
 */
#include "view3d/C3DProjectWindows.h"

#include "document/CVerdelDoc.h"
#include "planview/CVerdelView.h"
#include "view3d/CSkyTextureDlg.h"
#include "view3d/CTerrainTextureDlg.h"

C3DProjectWindows::~C3DProjectWindows() {
    if (m_pPanel) m_pPanel->Destroy();
}

void C3DProjectWindows::Create(wxWindow* owner, CPlanToolPane& pane, wxWindow* planView, CVerdelDoc* doc,
                               const CPlanToolPane::PanelMaker& palette, const CPlanToolPane::PanelMaker& coordinates,
                               C3DControlPanel::Hooks hooks, std::function<bool()> designMode) {
    m_host.SetView(planView, doc, std::move(designMode));
    if (!hooks.chooseGroundTextures) hooks.chooseGroundTextures = &CTerrainTextureDlg::Choose;
    // The button calls this long after Create has returned, so doc is captured by value; without a
    // document the dialog gets a null library.
    if (!hooks.chooseSkyPicture)
        hooks.chooseSkyPicture = [doc](wxWindow* parent, int& skyId) {
            return CSkyTextureDlg::Choose(parent, doc ? &doc->m_resourceLibrary : nullptr, skyId);
        };
    // The panel maker refers to locals of this call and moves hooks away, so it must run once and
    // before InitPanels returns.
    pane.InitPanels(
        [&](wxWindow* parent) {
            auto* panel = new C3DControlPanel(parent, m_panelState);
            panel->Set3DHost(&m_host);
            panel->SetOwner(doc, std::move(hooks));
            m_pPanel = panel;
            return panel;
        },
        palette, coordinates, dynamic_cast<CVerdelView*>(planView));
    m_host.Create(owner, C3DHostDlg::PlaceAtLowerRight(pane.PaneWindow()));
}

void C3DProjectWindows::Destroy(CPlanToolPane* pane) {
    // A flight in progress ends (a film half made is removed) before its 3D view goes.
    m_cameraPath.StopRun();
    m_host.DestroyWindow();
    if (pane) pane->DestroyPanels();
    m_pPanel = nullptr;
}
