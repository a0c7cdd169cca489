#include "planview/CHeightEditor.h"

#include "document/CUndoRecord.h"
#include "document/CVerdelDoc.h"
#include "document/HeightField.h"
#include "document/HeightLine.h"
#include "planview/CCoordinatesBar.h"
#include "planview/CHeightLineDlg.h"
#include "planview/CHeightPointDlg.h"
#include "planview/CPopupMenuWnd.h"
#include "planview/CVerdelView.h"
#include "planview/HeightLineTool.h"
#include "platform/ui/MessageBox.h"

#include <wx/event.h>

#include <algorithm>

namespace {

using heighteditor::NodeCommand;

// The coordinates bar's two-point guide line: no guide lines are drawn on the height picture.

wxString CommandText(NodeCommand command) {
    switch (command) {
        case heighteditor::kInsertPoint: return wxString::FromUTF8("Wstaw punkt wysokościowy");
        case heighteditor::kEditPoint: return wxString::FromUTF8("Edytuj punkt wysokościowy");
        case heighteditor::kRemovePoint: return wxString::FromUTF8("Usuń punkt wysokościowy");
        case heighteditor::kRemoveLine: return wxString::FromUTF8("Usuń linię wysokościową");
    }
    return wxString();
}

int CommandId(NodeCommand command) {
    return command == heighteditor::kInsertPoint || command == heighteditor::kEditPoint ? CHeightEditor::kNodePoint
                                                                                       : CHeightEditor::kNodeRemove;
}

int TrackAt(CPopupMenuWnd& menu, wxPoint screen) { return menu.Track(screen.x, screen.y); }

}  // namespace

CHeightEditor::CHeightEditor(CVerdelView& view) : m_view(view), m_menuRunner(TrackAt) {}

CHeightEditor::~CHeightEditor() = default;

std::unique_ptr<PlanTool> CHeightEditor::MakeLineTool() {
    auto tool = std::make_unique<HeightLineTool>(m_view, *this);
    m_pLineTool = tool.get();
    return tool;
}

CVerdelDoc* CHeightEditor::Document() const { return m_view.GetDocument(); }

// --- the two modes --------------------------------------------------------------------------

void CHeightEditor::OnModeHeightEditor() {
    m_view.m_edit.frameOriginDrag = false;
    m_view.m_planAids.m_localFrame.m_bOriginGrabbed = false;
    SwitchMode(0, kHeightLineTool);
}

void CHeightEditor::OnModeDesign() {
    // The design plan's contour dots follow the terrain as it now is.
    if (CVerdelDoc* doc = Document()) doc->BuildContourPoints();
    SwitchMode(1, kSelectTool);
}

void CHeightEditor::SwitchMode(int mode, int tool) {
    m_view.m_nMode = mode;
    // Whatever the tool had collected goes; the plan is composed again in the new mode.
    m_view.EndTool(tool);
    m_view.UpdatePaletteButtons();
    if (CCoordinatesBar* bar = m_view.GetCoordinatesBar()) bar->EnableControl(CCoordinatesBar::kFreeGuideLine, mode == 1);
}

void CHeightEditor::OnUpdateMode(wxUpdateUIEvent& event, int mode) const {
    event.Enable(!g_bStartingUp);
    event.Check(m_view.m_nMode == mode);
}

void CHeightEditor::ResetForProject() {
    m_view.m_nMode = 1;
    m_picked = HeightPoint();
    if (CVerdelDoc* doc = Document()) doc->SetPlateauMode(false);
}

// --- nodes ----------------------------------------------------------------------------------

void CHeightEditor::PickTerrainNode(int x, int y) {
    const CVerdelDoc* doc = Document();
    if (!doc || !doc->HasHeightGrid()) return;
    const HeightGrid& grid = doc->m_ppHeightGrid;
    PlanGeometry geometry = m_view.GetGeometry();
    geometry.scroll = m_view.GetViewStart();
    const heighteditor::Node node =
        heighteditor::PickNode(geometry, static_cast<int>(grid.size()), static_cast<int>(grid[0].size()), x, y);
    m_picked.flag = 1;
    m_picked.nodeX = node.x;
    m_picked.nodeY = node.y;
    m_picked.height = grid[static_cast<size_t>(node.x)][static_cast<size_t>(node.y)];
}

bool CHeightEditor::IsDrawingArea() const {
    const CVerdelDoc* doc = Document();
    return doc && doc->GetAreaPointCount(-1) > 0;
}

void CHeightEditor::EditTerrainNode() {
    CVerdelDoc* doc = Document();
    if (!doc || !IsNodePicked()) return;
    m_picked.flag = 0;
    if (doc->FindHeightPoint(m_picked.nodeX, m_picked.nodeY, m_picked))
        m_picked.height += terrain::kBaseLevel;
    else
        m_picked.slope = heighteditor::kFreshSlope;

    CHeightPointDlg dialog(&m_view);
    // A further corner of a plateau takes the plateau's height.
    const bool corner = doc->IsPlateauMode() && IsDrawingArea();
    dialog.m_nHeight = static_cast<int>(corner ? doc->GetAreaHeight(-1) : m_picked.height - terrain::kBaseLevel);
    dialog.m_nPlateau = doc->IsPlateauMode() ? 1 : 0;
    dialog.m_fSlope = m_picked.slope;
    dialog.m_dCellSize = std::min(doc->m_fCellWidth, doc->m_fCellLength);
    m_view.EndPressForDialog();
    int answer = wxID_CANCEL;
    {
        ui::ModalScope modal;
        answer = dialog.ShowModal();
    }
    if (answer == wxID_OK) ApplyNodeEdit(dialog.m_nHeight, dialog.m_fSlope, dialog.m_nPlateau != 0);
    else ShowTerrain();
}

void CHeightEditor::ApplyNodeEdit(int height, float slope, bool plateau) {
    CVerdelDoc* doc = Document();
    const bool areaOpen = IsDrawingArea();
    const bool areaPoint = plateau || areaOpen;
    const int shape = areaPoint ? terrain::kShapeSlope : terrain::kShapeHill;
    // A plateau's later corners go into the step its first corner opened.
    if (!areaOpen) doc->m_undo.BeginRecord(areaPoint ? kUndoHeightAreaDrawn : kUndoHeightPointsAdded);
    // The node as it was: undo finds the point it adds by node, role and shape, or puts back
    // the single point it changes as it stood.
    HeightPoint before = m_picked;
    before.role = terrain::kRoleSingle;
    const heighteditor::Node node{m_picked.nodeX, m_picked.nodeY};
    const HeightPoint* single = heighteditor::SinglePointAt(doc->m_heightPoints, node);
    before.shape = !areaPoint && single ? single->shape : shape;
    doc->m_undo.SaveHeightPoint(before);

    m_picked.slope = slope;
    m_picked.height = static_cast<float>(height);
    doc->SetPlateauMode(plateau);
    if (!areaPoint) {
        if (doc->AddHeightPoint(node.x, node.y, m_picked.height, slope, terrain::kRoleSingle, shape) == 2)
            doc->m_undo.SetKind(kUndoHeightPointsReplaced);
    } else {
        doc->AddHeightPoint(node.x, node.y, m_picked.height, slope, terrain::kRoleSingle, shape);
        m_picked.shape = shape;
        doc->AppendAreaPoint(m_picked.flag, node.x, node.y, m_picked.height, slope, m_picked.role, m_picked.shape);
    }

    const int corners = doc->GetAreaPointCount(-1);
    if (!plateau) {
        // A single point, or the corner that closes the plateau.
        if (corners == 2) {
            AbortTwoCornerPlateau();
            return;
        }
        if (corners > 2) ClosePlateau();
        RecomputeTerrain();
        doc->SetPlateauMode(false);
    } else if (corners > 1) {
        // The edge to the new corner; the grid waits for the plateau to close.
        HeightPoint a, b;
        doc->GetAreaPoint(a, -1, corners - 2);
        doc->GetAreaPoint(b, -1, corners - 1);
        doc->AddRidgeLine(a, b);
    }
    ShowTerrain();
}

void CHeightEditor::ClosePlateau() {
    CVerdelDoc* doc = Document();
    const int n = doc->GetAreaPointCount(-1);
    HeightPoint first, previous, last;
    doc->GetAreaPoint(first, -1, 0);
    doc->GetAreaPoint(previous, -1, n - 2);
    doc->GetAreaPoint(last, -1, n - 1);
    // The edges join the plateau's step.
    doc->SetPlateauMode(true);
    doc->AddRidgeLine(previous, last);
    doc->AddRidgeLine(last, first);
    doc->m_areaLevels.push_back(doc->GetAreaHeight(-1));
}

void CHeightEditor::AbortTwoCornerPlateau() {
    CVerdelDoc* doc = Document();
    // Two corners make no plateau. Its step is the newest unless the history was emptied (a
    // save) in between; then its two corners go by hand. Either way the finished plateaus
    // keep their corners and levels.
    const CUndoRecord* newest = doc->m_undo.GetNewest();
    if (newest && newest->m_nKind == kUndoHeightAreaDrawn) {
        m_view.UndoLastOperation();
        return;
    }
    HeightPoint corner;
    for (int i = 0; doc->GetAreaPoint(corner, -1, i); ++i) doc->DeleteAddedHeightPoint(corner);
    doc->DeleteHeightArea(-1);
    RecomputeTerrain();
    ShowTerrain();
}

void CHeightEditor::DeleteHeightPointAt(int nodeX, int nodeY) {
    CVerdelDoc* doc = Document();
    HeightPoint found;
    if (!doc || !doc->FindHeightPoint(nodeX, nodeY, found)) return;
    doc->RemoveHeightPoint(nodeX, nodeY);
    RecomputeTerrain();
    ShowTerrain();
}

void CHeightEditor::RemoveAreaAt(int nodeX, int nodeY) {
    CVerdelDoc* doc = Document();
    HeightPoint at;
    at.nodeX = nodeX;
    at.nodeY = nodeY;
    const int area = doc->FindAreaWithPoint(at);
    if (area < 0) return;
    // An outline starts and ends at its first corner: removed from there it goes whole,
    // whichever corner was clicked.
    HeightPoint first;
    if (!doc->GetAreaPoint(first, area, 0)) return;
    doc->RemoveRidgeLineAt(first);
    doc->DeleteHeightArea(area);
    RecomputeTerrain();
    ShowTerrain();
}

void CHeightEditor::LayHeightLine(wxPoint from, wxPoint to) {
    CVerdelDoc* doc = Document();
    if (!doc) return;
    PickTerrainNode(from.x, from.y);
    HeightPoint a = m_picked;
    PickTerrainNode(to.x, to.y);
    HeightPoint b = m_picked;
    m_picked.flag = 0;
    // A line of one node lays nothing.
    if (a.nodeX == b.nodeX && a.nodeY == b.nodeY) {
        m_view.Refresh();
        return;
    }
    CHeightLineDlg dialog(&m_view);
    dialog.m_nStartHeight = static_cast<int>(a.height - terrain::kBaseLevel);
    dialog.m_nEndHeight = static_cast<int>(b.height - terrain::kBaseLevel);
    dialog.m_fSlope = heighteditor::kFreshSlope;
    m_view.EndPressForDialog();
    int answer = wxID_CANCEL;
    {
        ui::ModalScope modal;
        answer = dialog.ShowModal();
    }
    if (answer != wxID_OK) {
        m_view.Refresh();
        return;
    }
    a.height = static_cast<float>(dialog.m_nStartHeight);
    b.height = static_cast<float>(dialog.m_nEndHeight);
    a.slope = b.slope = dialog.m_fSlope;
    doc->AddRidgeLine(a, b);
    RecomputeTerrain();
    ShowTerrain();
    m_view.UpdatePaletteButtons();
}

void CHeightEditor::RecomputeTerrain() {
    CVerdelDoc* doc = Document();
    doc->ComputeHeightField();
    doc->ApplyHeightAreas();
}

void CHeightEditor::ShowTerrain() {
    m_view.Refresh();
    m_view.RefreshScene3D();
}

// --- the mouse ------------------------------------------------------------------------------

void CHeightEditor::OnDoubleClick(wxPoint mouse) {
    CVerdelDoc* doc = Document();
    CPlanAids& aids = m_view.m_planAids;
    m_view.UpdateCursorOverlay(mouse.x, mouse.y);
    // With the grid shown only a grid point can be edited.
    if (!doc || (aids.m_bGridShown && !aids.m_bSnapped)) return;
    const wxPoint at = aids.m_bGridShown ? m_view.m_snappedCursor : mouse;
    PickTerrainNode(at.x, at.y);
    // The double click's first press started a height line: it goes.
    if (m_pLineTool) m_pLineTool->Cancel();
    m_view.GetOverlay().Clear();
    EditTerrainNode();
    doc->SetModifiedFlag();
    m_view.UpdatePaletteButtons();
}

void CHeightEditor::OnRightRelease(wxPoint mouse) {
    // The right button ends a height line being drawn, or any other tool, and opens the menu
    // only when no line was pending.
    const bool linePending = m_pLineTool && m_pLineTool->HasStart();
    m_view.EndTool(kHeightLineTool);
    if (!linePending) OpenContextMenu(mouse);
}

void CHeightEditor::OpenContextMenu(wxPoint mouse) {
    CVerdelDoc* doc = Document();
    if (!doc) return;
    PickTerrainNode(mouse.x, mouse.y);
    const heighteditor::NodeMenu node = heighteditor::MenuForNode(
        doc->m_heightPoints, heighteditor::Node{m_picked.nodeX, m_picked.nodeY}, IsDrawingArea());

    CPopupMenuWnd menu;
    menu.m_colours[CPopupMenuWnd::kFrameColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kTextColour] = *wxBLACK;
    menu.m_colours[CPopupMenuWnd::kBackgroundColour] = wxColour(180, 180, 180);
    menu.Create();
    menu.AddItem(PopupMenuItem::kBold | PopupMenuItem::kNotSelectable, wxString::FromUTF8("Edycja wysokości"), 0);
    menu.AddSeparator();
    menu.AddItem(0, wxString::FromUTF8("Powiększ"), kZoomIn);
    menu.AddItem(0, wxString::FromUTF8("Pomniejsz"), kZoomOut);
    menu.AddItem(0, wxString::FromUTF8("Pokaż wszystko"), kShowAll);
    menu.AddSeparator();
    menu.AddItem(0, wxString::FromUTF8("Przejście do projektowania"), kDesignMode);
    menu.AddSeparator();
    for (NodeCommand command : node.commands) menu.AddItem(0, CommandText(command), CommandId(command));

    RunMenuCommand(m_menuRunner(menu, m_view.ClientToScreen(mouse)), node);
}

void CHeightEditor::RunMenuCommand(int command, const heighteditor::NodeMenu& node) {
    switch (command) {
        case kZoomIn: m_view.OnViewZoomIn(); break;
        case kZoomOut: m_view.OnViewZoomOut(); break;
        case kShowAll: m_view.OnViewShowAll(); break;
        case kDesignMode: OnModeDesign(); break;
        case kNodePoint: EditTerrainNode(); break;
        case kNodeRemove:
            if (node.slopeNode) RemoveAreaAt(m_picked.nodeX, m_picked.nodeY);
            else DeleteHeightPointAt(m_picked.nodeX, m_picked.nodeY);
            m_view.UpdatePaletteButtons();
            break;
        default: m_view.Refresh(); break;
    }
    m_picked.flag = 0;
}
