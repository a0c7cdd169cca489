// The plan view's height editor commands; the editor itself is CHeightEditor.
#include "planview/CVerdelView.h"

#include "planview/CHeightEditor.h"
#include "resources/CommandIds.h"

#include <wx/event.h>

// Ties the height editor and design mode commands to this view and hands the work to
// m_pHeightEditor. Each command has a menu handler that carries it out and an update handler that
// sets its state. Nothing here tests the pointer, so the editor must exist before any of these
// commands or calls arrive.
void CVerdelView::BindHeightEditorCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnModeHeightEditor(); }, ids::ID_MODE_HEIGHT_EDITOR);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnModeDesign(); }, ids::ID_MODE_DESIGN);
    Bind(wxEVT_UPDATE_UI, &CVerdelView::OnUpdateModeHeightEditor, this, ids::ID_MODE_HEIGHT_EDITOR);
    Bind(wxEVT_UPDATE_UI, &CVerdelView::OnUpdateModeDesign, this, ids::ID_MODE_DESIGN);
}

// The second argument is the mode the command stands for, 0 here and 1 for design.
void CVerdelView::OnUpdateModeHeightEditor(wxUpdateUIEvent& event) { m_pHeightEditor->OnUpdateMode(event, 0); }

void CVerdelView::OnUpdateModeDesign(wxUpdateUIEvent& event) { m_pHeightEditor->OnUpdateMode(event, 1); }

void CVerdelView::OnModeHeightEditor() { m_pHeightEditor->OnModeHeightEditor(); }

void CVerdelView::OnModeDesign() { m_pHeightEditor->OnModeDesign(); }

void CVerdelView::PickTerrainNode(int x, int y) { m_pHeightEditor->PickTerrainNode(x, y); }

void CVerdelView::EditTerrainNode() { m_pHeightEditor->EditTerrainNode(); }

void CVerdelView::DeleteHeightPointAt(int nodeX, int nodeY) { m_pHeightEditor->DeleteHeightPointAt(nodeX, nodeY); }
