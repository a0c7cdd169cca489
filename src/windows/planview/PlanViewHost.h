// What the plan view and the 3D project windows ask of the windows around them, which live a
// layer above them (app/): the main frame (CPlanViewHost) with its rulers (CPlanRuler) and its
// tool pane (CPlanToolPane), and the application object (CPlanViewApp). The app's classes
// implement them; the plan view finds the frame as its top-level window and the application
// as wxTheApp, so a view hosted alone (tests) finds neither.
#pragma once

#include <wx/string.h>

#include <functional>

class CVerdelView;
class wxWindow;

// A metre ruler beside the plan.
class CPlanRuler {
public:
    virtual ~CPlanRuler() = default;

    // The plan's scroll position along `direction` (1 across, 0 along the plot).
    virtual void SetScrollPos(int direction, int offset, bool refresh = true) = 0;
    // The mouse over the plan, in the plan's client pixels.
    virtual void TrackMouseX(int x) = 0;
    virtual void TrackMouseY(int y) = 0;
};

// The pane at the right of the main window that stacks the plan view's three panels.
class CPlanToolPane {
public:
    virtual ~CPlanToolPane() = default;

    // Makes a panel's window as a child of the pane; a panel not built yet is an empty maker.
    using PanelMaker = std::function<wxWindow*(wxWindow* parent)>;
    // The project set-up: every panel made anew and open.
    virtual void InitPanels(const PanelMaker& panel3D, const PanelMaker& palette, const PanelMaker& coordinates,
                            CVerdelView* planView) = 0;
    // The plan reset: the panels' windows go.
    virtual void DestroyPanels() = 0;
    // The pane's own window (the 3D window floats at its lower right).
    virtual wxWindow& PaneWindow() = 0;
};

// The main frame.
class CPlanViewHost {
public:
    virtual ~CPlanViewHost() = default;

    // Null before the panes exist.
    virtual CPlanToolPane* GetToolView() const = 0;
    // 1 = the horizontal ruler, anything else the vertical one.
    virtual CPlanRuler* GetRuler(int which) const = 0;
    virtual void EnableUndoMenu(bool enable) = 0;
    // The hardware switch changed: a new project is posted; `takeBack` runs if its save
    // prompt is cancelled.
    virtual void PostNewForHardwareSwitch(std::function<void()> takeBack) = 0;
    // The full-screen 3D layout on when it is off, off when it is on.
    virtual void ToggleFullScreen3D() = 0;
};

// The application object: the files named at the start or handed over by a later start.
class CPlanViewApp {
public:
    virtual ~CPlanViewApp() = default;

    virtual const wxString& GetImportFile() const = 0;
    virtual void SetImportFile(const wxString& name) = 0;
    virtual const wxString& GetCommandLineFile() const = 0;
    virtual void SetCommandLineFile(const wxString& name) = 0;
};
