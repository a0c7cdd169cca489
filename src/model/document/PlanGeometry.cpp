/*
 * Converts between metres and pixels and keeps zoom, extent and scroll in step with each other.
 * The zoom operations share one order: SetZoom renews the scale, the extent is then set from the
 * new zoom, and CentreOn last limits the scroll by that extent. The point to keep in view is held
 * in metres meanwhile, because pixel positions change with the scale.
 */
#include "document/PlanGeometry.h"

#include "document/RoundToStep.h"

#include <algorithm>

PlanGeometry PlanGeometry::ForZoom(float zoom, int nodesX, float plotWidth, float plotLength,
                                   int marginX, int marginY) {
    PlanGeometry g;
    // With 51 nodes, zoom 30 and a 50 m plot this is 30 pixels per metre, and the plot is 1500
    // pixels wide. The result's own plot, grid and zoom fields keep their defaults.
    g.pixelsPerMetre = static_cast<float>(nodesX - 1) * zoom / plotWidth;
    g.plotWidthPx = static_cast<int>(g.pixelsPerMetre * plotWidth);
    g.plotLengthPx = static_cast<int>(g.pixelsPerMetre * plotLength);
    g.marginX = marginX;
    g.marginY = marginY;
    return g;
}

wxPoint PlanGeometry::MetresToLogical(float x, float y) const {
    const int px = static_cast<int>(RoundToStep(x * pixelsPerMetre, 1.0f)) + marginX;
    // Y is flipped by measuring up from the plot's bottom edge: with 1500 pixels, margin 10 and 30
    // pixels per metre, y = 1 gives 1480.
    const int py = marginY + plotLengthPx - static_cast<int>(RoundToStep(y * pixelsPerMetre, 1.0f));
    return wxPoint(px, py);
}

void PlanGeometry::LogicalToMetres(int x, int y, float& metresX, float& metresY) const {
    metresX = static_cast<float>(x - marginX) / pixelsPerMetre;
    metresY = static_cast<float>(marginY + plotLengthPx - y) / pixelsPerMetre;
}

void PlanGeometry::ClientToMetres(int x, int y, float& metresX, float& metresY) const {
    LogicalToMetres(x + scroll.x, y + scroll.y, metresX, metresY);
}

wxPoint PlanGeometry::MetresToClient(float x, float y) const { return MetresToLogical(x, y) - scroll; }

wxPoint PlanGeometry::CentredToPixel(float x, float y) const {
    return wxPoint(marginX + static_cast<int>((x + plotWidth / 2) * pixelsPerMetre),
                   marginY + plotLengthPx - static_cast<int>((y + plotLength / 2) * pixelsPerMetre));
}

void PlanGeometry::SetZoom(float newZoom) {
    zoom = newZoom;
    zoomY = zoom * plotLength / plotWidth;
    // Only the three derived fields are copied back, so scroll, client and extent survive; the
    // extent is stale until one of the setters below runs.
    const PlanGeometry g = ForZoom(zoom, nodesX, plotWidth, plotLength, marginX, marginY);
    pixelsPerMetre = g.pixelsPerMetre;
    plotWidthPx = g.plotWidthPx;
    plotLengthPx = g.plotLengthPx;
}

void PlanGeometry::SetExtentFromZoom() {
    extent.x = static_cast<int>(static_cast<float>(nodesX + 1) * zoom);
    extent.y = static_cast<int>(static_cast<float>(nodesY + 1) * zoomY);
}

void PlanGeometry::SetExtentFromWholeZoom() {
    extent.x = (nodesX + 1) * static_cast<int>(zoom);
    extent.y = (nodesY + 1) * static_cast<int>(zoomY);
}

void PlanGeometry::CentreOn(wxPoint logical) {
    const auto along = [](int point, int half, int room) {
        // When the client area is larger than the extent, room is negative and the outer max gives
        // 0. Point 950, half 200 and room 600 give 600.
        return std::max(0, std::min(point - half, room));
    };
    scroll.x = along(logical.x, client.x / 2, extent.x - client.x);
    scroll.y = along(logical.y, client.y / 2, extent.y - client.y);
}

float PlanGeometry::MinimumZoom() const {
    if (nodesX < 2 || !(plotWidth > 0.0f)) return 0.0f;
    const float longer = std::max(plotWidth, plotLength);
    const float minPixelsPerMetre = static_cast<float>(kMinPlotPixels) / longer;
    // ForZoom's scale formula solved for the zoom.
    return minPixelsPerMetre * plotWidth / static_cast<float>(nodesX - 1);
}

bool PlanGeometry::ShowAll(wxSize clientSize) {
    // Stored before the size test, so the new client size is kept even when the fit fails.
    client = clientSize;
    const int cw = clientSize.x - 20;
    const int ch = clientSize.y - 20;
    if (cw <= 0 || ch <= 0) return false;
    // a fits the width and b the height, whose cells are zoomY pixels tall. With 99 nodes each
    // way, a square plot and 1000 x 500 pixels of room, a is 10, b is 5, and 5 is taken.
    const double a = static_cast<double>(cw) / (nodesX + 1);
    const float b = static_cast<float>(static_cast<double>(ch) /
                                       ((nodesY + 1) * static_cast<double>(plotLength) / plotWidth));
    const float fit = a < b ? static_cast<float>(a) : b;
    SetZoom(std::max(fit, MinimumZoom()));
    showAllZoom = zoom;
    SetExtentFromZoom();
    return true;
}

bool PlanGeometry::ZoomInAt(int x, int y) {
    float px = 0.0f, py = 0.0f;
    // Taken before SetZoom, since the same client pixel means another place at the new scale.
    ClientToMetres(x, y, px, py);
    const float before = zoom;
    const float ratio = plotLength / plotWidth;
    float z = zoom * 1.5f;
    bool capped = false;
    if (static_cast<int>(static_cast<float>(nodesX + 1) * z) > kMaxExtent) {
        z = static_cast<float>(kMaxExtent) / static_cast<float>(nodesX);
        capped = true;
    }
    // A plot longer than wide reaches the vertical cap first: it is tested on its own.
    const float zy = z * ratio;
    // Measured the way the extent will be set: whole zoom part when capped, full product
    // otherwise.
    const int vertical = capped ? (nodesY + 1) * static_cast<int>(zy) : static_cast<int>(static_cast<float>(nodesY + 1) * zy);
    if (vertical > kMaxExtent) {
        z = static_cast<float>(kMaxExtent) / (static_cast<float>(nodesY) * ratio);
        capped = true;
    }
    SetZoom(z);
    if (capped) SetExtentFromWholeZoom();
    else SetExtentFromZoom();
    // Runs even at the cap, so the view can still move when the result is false.
    CentreOn(MetresToLogical(px, py));
    return zoom > before;
}

bool PlanGeometry::ZoomOut() {
    const float floor = MinimumZoom();
    if (zoom <= floor) return false;
    float cx = 0.0f, cy = 0.0f;
    // The centre must be read at the old scale.
    LogicalToMetres(scroll.x + client.x / 2, scroll.y + client.y / 2, cx, cy);
    SetZoom(std::max(zoom * 0.8f, floor));
    SetExtentFromZoom();
    CentreOn(MetresToLogical(cx, cy));
    return true;
}
