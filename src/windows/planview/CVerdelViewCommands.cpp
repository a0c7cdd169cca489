// The plan view's menu commands that are neither tools nor element commands: undo, the 3D
// window, the folder paths and the camera fly-through.
#include "planview/CVerdelView.h"

#include "controls/CPathsDlg.h"
#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "planview/PlanViewHost.h"
#include "platform/ui/MessageBox.h"
#include "resources/CommandIds.h"
#include "view3d/C3DProjectWindows.h"

#include <wx/utils.h>

namespace {

// Undoing these changes the terrain: its contour dots and the 3D scene are built again.
bool ChangesTerrain(int kind) {
    return kind == kUndoHeightPointsAdded || kind == kUndoHeightPointsReplaced || kind == kUndoHeightAreaDrawn ||
           kind == kUndoHeightAreaRemoved;
}

}  // namespace

void CVerdelView::BindViewCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { UndoLastOperation(); }, ids::ID_EDIT_UNDO);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        const CVerdelDoc* doc = GetDocument();
        e.Enable(doc && !doc->m_undo.IsEmpty());
    }, ids::ID_EDIT_UNDO);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnView3DWindow(); }, ids::ID_VIEW_3D_WINDOW);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        C3DHostDlg& host = m_p3DProjectWindows->Host();
        e.Enable(!m_bFullScreen3D && host.GetWindow() != nullptr);
        e.Check(host.IsVisible());
    }, ids::ID_VIEW_3D_WINDOW);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        ui::ModalScope modal;
        CPathsDlg::Run(this);
    }, ids::ID_OPTIONS_PATHS);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, ids::ID_OPTIONS_PATHS);

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_p3DProjectWindows->OpenCameraPath(this); }, ids::ID_CAMERA_PATH);
}

void CVerdelView::UndoLastOperation() {
    CVerdelDoc* doc = GetDocument();
    if (!doc) return;
    wxBusyCursor wait;
    const int kind = doc->m_undo.Undo();
    m_constructionPoints.clear();
    C3DHostDlg& host = m_p3DProjectWindows->Host();
    if (ChangesTerrain(kind)) {
        doc->BuildContourPoints();
        host.RefreshScene();
    } else {
        host.Render();
    }
    Refresh();
    if (CPlanViewHost* frame = MainFrame()) frame->EnableUndoMenu(!doc->m_undo.IsEmpty());
}

void CVerdelView::OnView3DWindow() {
    C3DHostDlg& host = m_p3DProjectWindows->Host();
    host.ShowWindow(!host.IsVisible());
}
