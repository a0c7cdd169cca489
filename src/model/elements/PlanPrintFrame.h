// What the plan drawing needs to know while a plan page goes to the printer: the page's own plan
// geometry (printer pixels), the offsets that move the plan onto the page (metres) and the line
// height of the page's text, which fixes the band that the plan is drawn in. The printing code
// fills it in for the page it draws and clears it after; the screen never sees it set.
//
// Every printed layer (elements, labels, grid, background, contour dots, height points,
// dimension lines) places its points by the one rule of PagePixel, so no layer is shifted
// against another on paper.
#pragma once

#include "document/PlanGeometry.h"

#include <wx/gdicmn.h>

struct PlanPrintFrame {
    bool printing = false;
    PlanGeometry geometry;  // the page's: pixels per metre, plot pixels, margins
    float offsetX = 0.0f;   // metres, X to the right
    float offsetY = 0.0f;   // metres, Y up
    int lineHeight = 0;
    int pageHeight = 0;     // printable height in device pixels
    int dpiX = 0;
    int dpiY = 0;
    bool atScale = false;   // the plan is printed at a chosen scale 1:N

    // The band the plan is drawn in: top 5 lines down, bottom (9 H - 90 L) / 10.
    int BandTop() const { return 5 * lineHeight; }
    int BandBottom() const { return (9 * pageHeight - 90 * lineHeight) / 10; }
    int ClampToBand(int y) const { return y < BandTop() ? BandTop() : (y > BandBottom() ? BandBottom() : y); }
    bool InBand(int y) const { return y >= BandTop() && y <= BandBottom(); }

    // A point in metres from the plot's bottom-left corner to page pixels: the offsets added,
    // then truncated, as element drawing always placed its points.
    wxPoint CornerPixel(float x, float y) const {
        return wxPoint(static_cast<int>((x + offsetX) * geometry.pixelsPerMetre) + geometry.marginX,
                       geometry.marginY + geometry.plotLengthPx - static_cast<int>((y + offsetY) * geometry.pixelsPerMetre));
    }
    // The same for a point relative to the plot centre (elements, labels).
    wxPoint PagePixel(float x, float y) const {
        return CornerPixel(geometry.plotWidth / 2 + x, geometry.plotLength / 2 + y);
    }
};

extern PlanPrintFrame g_planPrintFrame;

// Sets the print frame for one page and clears it when it goes, whatever way the page ends.
class PlanPrintFrameScope {
public:
    explicit PlanPrintFrameScope(const PlanPrintFrame& frame) { g_planPrintFrame = frame; g_planPrintFrame.printing = true; }
    ~PlanPrintFrameScope() { g_planPrintFrame = PlanPrintFrame(); }
    PlanPrintFrameScope(const PlanPrintFrameScope&) = delete;
    PlanPrintFrameScope& operator=(const PlanPrintFrameScope&) = delete;
};
