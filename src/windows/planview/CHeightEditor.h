// The plan view's height editor (mode 0), where the user shapes the terrain: the switch
// between it and design mode, the grid node a click picks, the height point dialog for that
// node (a single point, or a corner of a plateau drawn corner by corner), the height line
// between two clicked nodes, the removal of a node's point and the editor's context menu.
// Every change goes to the document's terrain model, which records its own undo steps; the
// height grid is computed again and the 3D terrain follows.
#pragma once

#include "document/HeightPoint.h"
#include "planview/HeightEditorRules.h"

#include <wx/gdicmn.h>

#include <functional>
#include <memory>

class CPopupMenuWnd;
class CVerdelDoc;
class CVerdelView;
class HeightLineTool;
class PlanTool;
class wxUpdateUIEvent;

class CHeightEditor {
public:
    // The commands of the context menu.
    enum MenuCommand { kZoomIn = 1, kZoomOut = 2, kShowAll = 3, kDesignMode = 4, kNodePoint = 5, kNodeRemove = 6 };

    explicit CHeightEditor(CVerdelView& view);
    ~CHeightEditor();
    CHeightEditor(const CHeightEditor&) = delete;
    CHeightEditor& operator=(const CHeightEditor&) = delete;

    // Tool 2, the height line; the view keeps it among its tools.
    std::unique_ptr<PlanTool> MakeLineTool();

    // Commands 32772 and 32773 and their menu states.
    void OnModeHeightEditor();
    void OnModeDesign();
    void OnUpdateMode(wxUpdateUIEvent& event, int mode) const;
    // A project set-up: design mode, nothing picked, no plateau being drawn.
    void ResetForProject();

    // The node nearest to a client point becomes the picked node (height on the grid scale).
    void PickTerrainNode(int x, int y);
    bool IsNodePicked() const { return m_picked.flag != 0; }
    const HeightPoint& GetPickedNode() const { return m_picked; }
    // The height point dialog for the picked node, and what its answer does to the terrain.
    void EditTerrainNode();
    // Removes the height point (or the whole height line) at a node.
    void DeleteHeightPointAt(int nodeX, int nodeY);
    // The height line between the nodes at two client points, its heights asked for.
    void LayHeightLine(wxPoint from, wxPoint to);
    // While a plateau is being drawn height lines and removals wait.
    bool IsDrawingArea() const;

    // The mouse in the height editor (client pixels).
    void OnDoubleClick(wxPoint mouse);
    void OnRightRelease(wxPoint mouse);
    // The context menu at a client point, and the command chosen in it.
    void OpenContextMenu(wxPoint mouse);
    void RunMenuCommand(int command, const heighteditor::NodeMenu& node);

    // Shows the menu at a screen point and answers the command chosen, 0 for none (tests
    // answer it themselves).
    using MenuRunner = std::function<int(CPopupMenuWnd& menu, wxPoint screen)>;
    void SetMenuRunner(MenuRunner runner) { m_menuRunner = std::move(runner); }

private:
    CVerdelDoc* Document() const;
    void SwitchMode(int mode, int tool);
    // The dialog's answer for the picked node (ApplyNodeEdit), the corner that closes a
    // plateau, and a plateau closed after two corners, which is taken back.
    void ApplyNodeEdit(int height, float slope, bool plateau);
    void ClosePlateau();
    void AbortTwoCornerPlateau();
    void RemoveAreaAt(int nodeX, int nodeY);
    // The grid again from the points and areas, on the plan and in 3D.
    void RecomputeTerrain();
    void ShowTerrain();

    CVerdelView& m_view;
    HeightPoint m_picked;  // flag 1: picked and not yet edited
    HeightLineTool* m_pLineTool = nullptr;
    MenuRunner m_menuRunner;
};
