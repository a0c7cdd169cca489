// "Współrzędne", the lowest panel of the tool pane: the position of the clicked or dragged
// object (or of the local origin) in the global frame and in the local one, fields that move
// the selection to typed coordinates and set the local frame's angle, and the switches of the
// plan aids: the grid and its settings, snapping to guide lines and to elements, the crosshair
// and the four line tools. Its window is made at every project set-up and destroyed at every
// reset; what it switches lives in the plan view, so a new window shows the switches as they
// stand.
//
// Typed coordinates take effect in the field's own handler (Return, or the field losing the
// focus), never in a paint: the plan view moves the selection there and repaints.
#pragma once

#include <wx/panel.h>

#include <map>

class CVerdelView;
class wxTextCtrl;

class CCoordinatesBar : public wxPanel {
public:
    enum ControlId {
        kFrame = 1104,
        kGlobalX = 1146,
        kGlobalY = 1147,
        kLocalY = 1148,
        kLocalX = 1149,
        kAngle = 1150,
        kMoveToLocal = 1152,
        kGridSettings = 1170,
        kGrid = 1172,
        kSnapToGuideLines = 1174,
        kSnapToElements = 1176,
        kCrosshair = 1178,
        kFreeGuideLine = 1180,
        kHorizontalGuideLine = 1182,
        kVerticalGuideLine = 1184,
        kDimensionLine = 1186,
    };
    // Coordinates the fields take, metres either way; the angle field's degrees.
    static constexpr double kCoordinateLimit = 10000.0;
    static constexpr int kAngleLimit = 359;

    CCoordinatesBar(wxWindow* parent, CVerdelView& view);
    ~CCoordinatesBar() override;

    // A coordinate as the fields show it: metres with two decimals.
    static wxString FormatMetres(float metres);
    // A field's text as the plan writes it ("%.2f" metres, whole degrees); the field's value
    // follows it.
    void SetField(int id, const wxString& text);
    wxString GetField(int id) const;
    void EnableControl(int id, bool enable);
    // The four coordinate fields (the tool palette's enabling).
    void EnableCoordinateFields(bool enable);
    // The grid button's tooltip from the grid state, and the switches shown as they stand.
    void UpdateGridTooltip();

    // A button's click, as the user's click runs it (also for tests).
    void Click(int id);
    // Return in a field, and a field getting or losing the focus.
    void OnFieldEnter(int id);
    void OnFieldFocus(int id);
    void OnFieldFocusLost(int id);

    wxWindow* GetControl(int id) const;

private:
    void BuildControls();
    // The field's number into `value`; an unreadable one gives the range message and the
    // field shows `value` again.
    bool ReadCoordinate(int id, float& value);
    bool ReadAngle(int& value);
    // A changed pair of one frame's fields: remembered, pending in its frame, applied.
    void TypedInFrame(bool global, float x, float y);
    void SetAngle(int degrees);
    // The check buttons show the plan view's switches.
    void ShowSwitches();
    wxTextCtrl* Edit(int id) const;
    bool IsGoing() const;
    size_t Slot(int id) const;

    CVerdelView& m_view;
    std::map<int, wxWindow*> m_controls;
    float m_values[4] = {0, 0, 0, 0};       // global X, global Y, local X, local Y
    float m_remembered[4] = {0, 0, 0, 0};   // each field's value when it got the focus
    int m_nAngle = 0;
    bool m_bGoing = false;
};
