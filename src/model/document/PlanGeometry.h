// The plan's pixel geometry: where the plot lies on the plan and how many pixels a metre is.
// The plan view keeps these values in the document (element drawing and the terrain code
// read them there); this value type holds the conversions both use, so they need no window.
//
// Three frames: plan metres (origin at the plot's bottom-left corner, Y up), logical pixels
// (the scrolled drawing space, Y down, the plot's top-left corner at the margins) and client
// pixels (logical less the scroll position).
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

    // What the plan view adds: the plot and grid it shows, the zoom, the scroll position and
    // the scrolled extent, and the client size.
    float plotWidth = 50.0f;
    float plotLength = 50.0f;
    int nodesX = 128;
    int nodesY = 128;
    float zoom = 30.0f;   // pixels per grid cell across the plot
    float zoomY = 30.0f;  // zoom * length / width
    float showAllZoom = 0.0f;
    wxPoint scroll;       // the scroll position in pixels
    wxSize extent;        // the scrolled drawing space in pixels
    wxSize client;        // the window's client size

    void ClientToMetres(int x, int y, float& metresX, float& metresY) const;
    wxPoint MetresToClient(float x, float y) const;
    // A plot-centred point (elements, labels, the 3D x/z) to logical pixels by truncation, the
    // rule of element and label drawing; it can differ by a pixel from MetresToLogical.
    wxPoint CentredToPixel(float x, float y) const;
    float PixelsToMetres(int pixels) const { return static_cast<float>(pixels) / pixelsPerMetre; }

    // The zoom goes in and pixels per metre, the plot's pixel size and zoom Y follow.
    void SetZoom(float newZoom);
    // The general scrolled extent: (nodes + 1) * zoom, each truncated.
    void SetExtentFromZoom();
    // The set-up's and the capped zoom-in's extent: (nodes + 1) * the zoom's whole part.
    void SetExtentFromWholeZoom();
    // Scrolls so that the logical point stands in the middle of the client area, as far as
    // the extent allows (never below 0).
    void CentreOn(wxPoint logical);

    // The smallest zoom: the plot's longer side no shorter than kMinPlotPixels, so that zooming
    // out never reaches a zero scale and every loop that steps over the plan ends.
    static constexpr int kMinPlotPixels = 8;
    float MinimumZoom() const;
    // Past this many pixels the scrolled extent would outgrow what the window can scroll.
    static constexpr int kMaxExtent = 30000;

    // Fits the plot into the client area (less 20 pixels each way). False, with the zoom kept,
    // when the client area is too small to hold anything.
    bool ShowAll(wxSize clientSize);
    // Zooms in by 1.5 about a client point, capped at the largest extent, and scrolls the
    // point to the middle. False when the zoom is at its cap already and cannot grow.
    bool ZoomInAt(int x, int y);
    // Zooms out by 0.8 about the middle of the client area, down to the minimum zoom. False
    // when it is there already.
    bool ZoomOut();
};
