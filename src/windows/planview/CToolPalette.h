// "Narzędzia 2D", the middle panel of the tool pane: the plan's tools as flat icon buttons
// (plants, objects, view and the right column), the mode and display switches, collision
// detection, the plant-picture filter and the season. Its window is made at every project
// set-up and destroyed at every reset; what it switches lives in the plan view, so a new
// window shows the switches as they stand.
#pragma once

#include <wx/panel.h>

#include <map>
#include <memory>

class CFlatIconButton;
class CPolylineElement;
class CVerdelView;
class wxBitmapToggleButton;
class wxCheckBox;

class CToolPalette : public wxPanel {
public:
    enum ControlId {
        kFlowerBed = 173,
        kObjectLibrary = 1001,
        kRoad = 1037,
        kFence = 1039,
        kHeightEditor = 1045,
        kDesignMode = 1046,
        kFullScreen3D = 1047,
        kGrowth = 1048,
        kNewProject = 1049,
        kSeason = 1050,
        kSeasonalFilter = 1052,
        kOpenProject = 1057,
        kSaveProject = 1058,
        kZoomIn = 1059,
        kZoomOut = 1060,
        kShowAll = 1061,
        kLineLength = 1062,
        kPlantRow = 1071,
        kGroupSelection = 1079,
        kSpray = 1081,
        kContourLines = 1093,
        kSinglePlants = 1094,
        kUndo = 1097,
        kWall = 1101,
        kHiddenButton = 1102,
        kHedge = 1103,
        kFrame = 1104,
        kCollisionDetection = 1161,
        kBackgroundFoil = 1164,
        kHideElements = 1168,
        kNativePlants = 1240,
    };
    static constexpr int kSeasonalIconOn = 322;   // every plant offered
    static constexpr int kSeasonalIconOff = 323;  // only plants with seasonal pictures

    CToolPalette(wxWindow* parent, CVerdelView& view);
    ~CToolPalette() override;

    // The enabling and the switches brought in line with the plan view.
    void UpdateButtons();
    // The panel's height in the tool pane.
    int GetButtonAreaHeight() const;

    // A control's click, as the user's click runs it (also for tests).
    void Click(int id);
    void OnSeason();
    wxWindow* GetControl(int id) const;

private:
    void BuildControls();
    // The controls the panel holds but never shows.
    void AddHiddenControls();
    CFlatIconButton* AddFlatButton(wxWindow* parent, wxSizer* sizer, int id, int icon);
    wxBitmapToggleButton* AddToggle(wxWindow* parent, wxSizer* sizer, int id, int icon);
    // Ends a guide or dimension line that has only its first point.
    void CancelUnfinishedLines();
    void SendCommand(int commandId);
    void OnSeasonalFilter();
    void OnRoad();
    void OnFence();
    void OnWall(bool hedge);
    // The element a dialog made becomes the one under construction, and its tool starts.
    void StartHardscape(std::unique_ptr<CPolylineElement> element, int tool);

    CVerdelView& m_view;
    std::map<int, wxWindow*> m_controls;
};
