// What the plan aids need to know of the plan view at one moment: the plan geometry, the scroll
// position, the client size and the mode. The view fills one before it draws or snaps, so the
// aids can be drawn and tested on any device context without a window.
#pragma once

#include "document/PlanGeometry.h"

#include <wx/gdicmn.h>

struct PlanViewport {
    PlanGeometry geometry;
    wxPoint scroll;   // scroll position in pixels
    wxSize client;    // the window's client size
    int mode = 1;     // 1 design, 0 height editor

    bool IsDesignMode() const { return mode == 1; }
    float PixelsPerMetre() const { return geometry.pixelsPerMetre; }

    // The part of the logical plan the window shows.
    wxRect VisibleLogical() const { return wxRect(scroll, client); }

    void ClientToMetres(int x, int y, float& metresX, float& metresY) const {
        geometry.LogicalToMetres(x + scroll.x, y + scroll.y, metresX, metresY);
    }
    // Rounded to the nearest pixel, as the view's conversions are.
    wxPoint MetresToClient(float x, float y) const { return geometry.MetresToLogical(x, y) - scroll; }
    wxPoint MetresToLogical(float x, float y) const { return geometry.MetresToLogical(x, y); }
    // Cut toward zero, the rule the guide and dimension lines are drawn and snapped by.
    wxPoint TruncatedLogical(float x, float y) const {
        return wxPoint(geometry.marginX + static_cast<int>(x * geometry.pixelsPerMetre),
                       geometry.marginY + geometry.plotLengthPx - static_cast<int>(y * geometry.pixelsPerMetre));
    }
    wxPoint TruncatedClient(float x, float y) const { return TruncatedLogical(x, y) - scroll; }
};
