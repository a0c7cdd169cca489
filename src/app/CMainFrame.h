// The main window: menus, the toolbar at the left, the status bar, and the two fixed splitters
// that hold the rulers, the plan and the tool pane. Other parts reach the plan view, the tool
// pane and the rulers only through its getters, which give nothing before the panes exist.
#pragma once

#include "app/CRulerView.h"
#include "app/CToolView.h"
#include "planview/PlanViewHost.h"
#include "platform/instance/Instance.h"
#include "platform/ui/MessageBox.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

class CRulerSplitterWnd;
class CVerdelView;
class wxDropFilesEvent;
class wxStatusBar;

class CMainFrame : public wxFrame, public CPlanViewHost {
public:
    CMainFrame();
    ~CMainFrame() override;

    CToolView* GetToolView() const override;
    CVerdelView* GetPlanView() const;
    // 1 = the horizontal ruler, anything else the vertical one.
    CRulerView* GetRuler(int which) const override;
    CRulerSplitterWnd* GetOuterSplitter() const { return m_wndOuterSplitter; }
    CRulerSplitterWnd* GetInnerSplitter() const { return m_wndInnerSplitter; }
    int GetToolPaneWidth() const { return m_nToolPaneWidth; }

    void ToggleFullScreen3D() override { OnFullScreen3D(); }
    bool IsFullScreen3D() const { return m_bFullScreen3D; }
    void EnableUndoMenu(bool enable) override;

    // The document's title in the caption.
    void UpdateTitle(const wxString& documentTitle);

    // The hardware-acceleration switch has changed and wants a new project: posts New, and
    // runs `takeBack` if that New's save prompt is cancelled. Any New forgets it.
    void PostNewForHardwareSwitch(std::function<void()> takeBack) override;

    // Starts receiving hand-overs of later starts.
    bool StartHandOverReceiver(const wxString& name);
    // What a later start handed over (its import file, or nothing).
    void OnImportNotify(const wxString& importFile);

    // Lays out the panes for the current size.
    void ApplyLayout();

    // Runs the New sequence (save prompt, reset, new project).
    void OnFileNew();

    // Width of status pane 1 (mouse position) or 2 (plot area): at least the design's 100 and
    // 60 pixels, and wide enough for the longest text the pane is given in the bar's font.
    static int StatusPaneWidth(wxStatusBar& bar, int pane);

protected:
    bool TryBefore(wxEvent& event) override;

private:
    void CreateBars();
    void CreateClientPanes();
    void CreateMenus();
    void BindCommands();

    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnFullScreen3D();
    void OnHelp();
    void OnLaunchHouseDesigner();
    void OnDropFiles(wxDropFilesEvent& event);
    void OnHandOverTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);

    void OnUpdateFullScreen3D(wxUpdateUIEvent& event);
    void OnUpdateZoomCommands(wxUpdateUIEvent& event);
    void OnUpdateToolBarMenu(wxUpdateUIEvent& event);
    void OnUpdateViewStatusBar(wxUpdateUIEvent& event);

    wxRect CornerScreenRect() const;

    int m_nToolPaneWidth = 190;
    CRulerSplitterWnd* m_wndInnerSplitter = nullptr;
    CRulerSplitterWnd* m_wndOuterSplitter = nullptr;
    bool m_bSplittersCreated = false;
    bool m_bFullScreen3D = false;
    // The Undo item's state as EnableUndoMenu last set it; grey until the undo stack says so.
    bool m_bUndoEnabled = false;
    std::function<void()> m_hardwareTakeBack;
    instance::HandOverReceiver m_handOver;
    wxTimer m_handOverTimer;
    // Open menus (a submenu counts on its own) and the modal scope they hold meanwhile.
    int m_nMenusOpen = 0;
    std::unique_ptr<ui::ModalScope> m_menuOpen;
};
