// The pane at the right of the main window. It stacks the plan view's three panels (3D tools,
// 2D tools, coordinates) under headers that slide each panel shut and open again. The panels'
// windows are made by every project set-up (InitPanels) and destroyed by every plan reset;
// collapsing never hides or destroys one, it only gives it a height of 0.
#pragma once

#include "app/ToolPaneLayout.h"
#include "planview/PlanViewHost.h"

#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include <array>
#include <functional>

class CIconButton;
class CVerdelView;

class CToolView : public wxScrolledWindow, public CPlanToolPane {
public:
    enum Panel { k3DPanel = 0, kPalette = 1, kCoordinates = 2 };
    static constexpr int kHeaderIds[3] = {1108, 1109, 1110};

    explicit CToolView(wxWindow* parent);

    // The project set-up: every panel made anew and open, whatever the previous toggles. A
    // panel's maker (CPlanToolPane::PanelMaker) makes its window as a child of the pane, whose
    // best height is its designed height; a panel not built yet may be given as an empty maker.
    void InitPanels(const PanelMaker& panel3D, const PanelMaker& palette, const PanelMaker& coordinates,
                    CVerdelView* planView) override;
    // The plan reset: the panels' windows go, the headers stay until the next set-up.
    void DestroyPanels() override;
    wxWindow& PaneWindow() override { return *this; }

    // A header click: the panel slides shut or open and everything below follows.
    void OnPanelHeader(int index);

    bool IsExpanded(int index) const { return m_bExpanded[index]; }
    wxWindow* GetPanel(int index) const { return m_panels[index].get(); }
    CIconButton* GetHeader(int index) const { return m_headers[index]; }
    const wxRect& GetHeaderRect(int index) const { return m_headerRects[index]; }
    const wxRect& GetPanelRect(int index) const { return m_panelRects[index]; }
    CVerdelView* GetPlanView() const { return m_pPlanView; }

private:
    void ShowHeaderPicture(int index);
    void Place(const toolpane::Layout& layout);
    bool AllPanelsExist() const;
    std::array<int, 3> FullHeights() const;

    std::array<bool, 3> m_bExpanded{};
    std::array<CIconButton*, 3> m_headers{};
    std::array<wxWeakRef<wxWindow>, 3> m_panels;
    CVerdelView* m_pPlanView = nullptr;
    std::array<wxRect, 3> m_panelRects;
    std::array<wxRect, 3> m_headerRects;
};
