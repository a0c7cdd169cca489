// A coordinate frame of the plan: the global frame (the plan's own axes at the plot's
// bottom-left corner, angle 0) or the local frame, whose origin the user drags and whose axes
// the user turns by their handles. The vector holds the coordinates bar's values for the frame.
#pragma once

#include "elements/CPointF.h"

#include <wx/gdicmn.h>

class wxDC;
struct PlanViewport;

class CCoordFrame {
public:
    // Degrees to radians as the frames have it.
    static constexpr double kDegree = 0.017453292519444445;
    static constexpr double kRadianDegrees = 57.29577951471995;

    void SetOrigin(float x, float y) { m_origin = CPointF(x, y); }
    void SetVector(float x, float y) { m_vector = CPointF(x, y); }
    void SetAngle(int degrees) { m_nAngle = degrees; }

    // The vector turned by minus the angle (plan to frame) and by the angle (frame to plan).
    CPointF ToFrame() const;
    CPointF FromFrame() const;

    // Both axes at the logical pixel (x, y), `length` pixels long; stores the handle tips.
    void DrawAxes(wxDC& dc, int x, int y, int length);
    // The local frame's origin diamond, with short axes once the frame left its default.
    void DrawOriginMarker(wxDC& dc, const PlanViewport& view);

    bool HitTestOrigin(int clientX, int clientY, const PlanViewport& view) const;
    // Records which handle was hit (1 X, 0 Y); the X handle is tried first.
    bool HitTestAxisHandles(int clientX, int clientY, const PlanViewport& view);

    // Turns the frame so that the grabbed handle points at the cursor (plan metres); false,
    // with nothing changed, when the cursor stands on the origin.
    bool TurnTowards(float cursorX, float cursorY);

    wxPoint m_yTip;              // logical pixels, written when drawn
    wxPoint m_xTip;
    int m_nAngle = 0;            // whole degrees, counterclockwise
    bool m_bRotating = false;
    int m_nAxis = 1;             // 1 the X handle is held, 0 the Y handle
    CPointF m_vector;
    CPointF m_origin;            // plan metres
    bool m_bPending = false;     // the bar has typed new values for the next drawing
    bool m_bOriginGrabbed = false;
};
