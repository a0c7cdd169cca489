// The plan's pixel geometry: where the plot lies on the plan and how many pixels a metre is.
// The plan view keeps these values in the document (element drawing and the terrain code
// read them there); this value type holds the conversions both use, so they need no window.
#pragma once

#include <wx/gdicmn.h>

struct PlanGeometry {
    float pixelsPerMetre = 10.0f;
    int plotWidthPx = 10;
    int plotLengthPx = 10;
    int marginX = 0;
    int marginY = 0;

    // The geometry for a zoom (pixels per grid cell across the plot): pixels per metre
    // = (nodes X - 1) * zoom / width, plot size in pixels truncated.
    static PlanGeometry ForZoom(float zoom, int nodesX, float plotWidth, float plotLength,
                                int marginX, int marginY);

    // Plan metres (origin at the plot's bottom-left corner, Y up) to logical pixels (Y down),
    // each product rounded to the nearest pixel.
    wxPoint MetresToLogical(float x, float y) const;
    // Logical pixels back to plan metres.
    void LogicalToMetres(int x, int y, float& metresX, float& metresY) const;
};
