/*
 * Derives the plot's pixel size from a zoom and converts points between metres and pixels with one
 * shared scale and margin.
 */
#include "planview/PlanGeometry.h"

#include "planview/RoundToStep.h"

PlanGeometry PlanGeometry::ForZoom(float zoom, int nodesX, float plotWidth, float plotLength,
                                   int marginX, int marginY) {
    PlanGeometry g;
    // 11 nodes, zoom 20 and a width of 50 m give 10 * 20 / 50 = 4 pixels per metre. The width must
    // not be 0.
    g.pixelsPerMetre = static_cast<float>(nodesX - 1) * zoom / plotWidth;
    g.plotWidthPx = static_cast<int>(g.pixelsPerMetre * plotWidth);
    g.plotLengthPx = static_cast<int>(g.pixelsPerMetre * plotLength);
    g.marginX = marginX;
    g.marginY = marginY;
    return g;
}

wxPoint PlanGeometry::MetresToLogical(float x, float y) const {
    const int px = static_cast<int>(RoundToStep(x * pixelsPerMetre, 1.0f)) + marginX;
    // Y is measured up from the plot's bottom edge, hence the subtraction.
    const int py = marginY + plotLengthPx - static_cast<int>(RoundToStep(y * pixelsPerMetre, 1.0f));
    return wxPoint(px, py);
}

void PlanGeometry::LogicalToMetres(int x, int y, float& metresX, float& metresY) const {
    metresX = static_cast<float>(x - marginX) / pixelsPerMetre;
    metresY = static_cast<float>(marginY + plotLengthPx - y) / pixelsPerMetre;
}
