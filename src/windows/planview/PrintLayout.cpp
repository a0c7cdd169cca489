#include "planview/PrintLayout.h"

#include "document/PlanDrawingObjects.h"
#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>

namespace printlayout {

namespace {

constexpr double kInchesPerMetre = 39.370078740157474;

}  // namespace

TextColumn Column(const PrintDevice& device) {
    TextColumn column;
    column.width = 8 * device.width / 10;
    column.left = (device.width - column.width) / 2;
    return column;
}

int FontHeight(int dpiY) { return 10 * dpiY / 72; }

unsigned LinesPerPage(int pageHeight, int lineHeight) {
    if (lineHeight <= 0) return 1;
    const int lines = (pageHeight - 7 * lineHeight) / lineHeight;
    return lines > 0 ? static_cast<unsigned>(lines) : 1u;
}

int LastPage(unsigned summaryLines, unsigned linesPerPage) {
    if (summaryLines == 0) return 1;
    const unsigned per = std::max(1u, linesPerPage);
    return 1 + static_cast<int>((summaryLines + per - 1) / per);
}

LineRange SummaryLines(int page, unsigned summaryLines, unsigned linesPerPage) {
    LineRange range;
    const unsigned per = std::max(1u, linesPerPage);
    if (page < 2 || summaryLines == 0) return range;
    range.first = per * static_cast<unsigned>(page - 2);
    if (range.first >= summaryLines) return range;
    range.last = std::min(summaryLines - 1, range.first + per - 1);
    range.count = range.last - range.first + 1;
    return range;
}

double PageScale(const PrintDevice& device) {
    if (device.width <= 0 || device.height <= 0) return 1.0;
    // The page's size in printer pixels as its millimetres say, against its pixels.
    const double across = static_cast<double>(device.dpiX) * device.widthMM * 10 / 254;
    const double down = static_cast<double>(device.dpiY) * device.heightMM * 10 / 254;
    if (across <= 0 || down <= 0) return 1.0;
    return std::min(across / device.width, down / device.height);
}

PlanPage LayPlanPage(const PrintDevice& device, int lineHeight, const PlanGeometry& screen, bool atScale,
                     unsigned scale) {
    PlanPage page;
    const int h = lineHeight;
    const int hr = device.width, vr = device.height;
    const float w = screen.plotWidth, l = screen.plotLength;
    page.bandHeight = vr - 10 * h;
    const int a = 9 * page.bandHeight / 10;

    // Where the window's part of the plot is, in metres from the plot's left and top edges: its
    // centre is what a fixed scale prints in the middle of the band.
    float x = 0.0f, y = 0.0f;
    if (atScale && screen.pixelsPerMetre > 0) {
        const float ppm = screen.pixelsPerMetre;
        const wxRect plot(screen.marginX, screen.marginY + screen.plotLengthPx - static_cast<int>(l * ppm),
                          static_cast<int>(w * ppm), static_cast<int>(l * ppm));
        wxRect shown = wxRect(screen.scroll, screen.client).Intersect(plot);
        if (shown.IsEmpty()) shown = plot;
        const int cx = shown.x + shown.width / 2, cy = shown.y + shown.height / 2;
        x = static_cast<float>(cx - screen.marginX) / ppm;
        y = static_cast<float>(cy - screen.marginY) / ppm;
    }

    // The page's zoom: the page's width or band height divided by 65, whichever is smaller.
    const double c = hr > 0 ? static_cast<double>(vr) / hr : 1.0;
    const double d = std::min(hr * 0.015384615, a / (c * 65));
    PlanGeometry& g = page.geometry;
    g = screen;
    g.scroll = wxPoint();
    g.zoom = static_cast<float>(d);
    g.zoomY = static_cast<float>(d * c);
    if (atScale) {
        g.pixelsPerMetre = static_cast<float>(device.dpiX / static_cast<double>(std::max(1u, scale)) * kInchesPerMetre);
    } else {
        g.pixelsPerMetre = static_cast<float>(std::min(d * (screen.nodesX - 1) / (2.0 * w), d * c * (screen.nodesY - 1) / (2.0 * l)));
    }
    g.plotWidthPx = static_cast<int>(g.pixelsPerMetre * w);
    g.plotLengthPx = static_cast<int>(g.pixelsPerMetre * l);
    g.marginX = std::max((hr - g.plotWidthPx) / 2, 5 * h / 2);
    g.marginY = 5 * h;
    g.extent = wxSize(hr, vr);
    g.client = wxSize(hr, vr);

    if (atScale) {
        const float ppm = g.pixelsPerMetre;
        const float s1 = std::min(static_cast<float>(hr - 2 * g.marginX) / ppm, w);
        const float s2 = std::min(static_cast<float>(page.bandHeight * 9 * 0.1 - 10 * h) / ppm, l);
        page.offsetX = s1 * 0.5f - x;
        page.offsetY = y - s2 * 0.5f;
    }

    // White bands around the plot and below the band, before the legend goes on.
    const int mx = g.marginX, my = g.marginY, lpx = g.plotLengthPx;
    const int right = static_cast<int>(g.pixelsPerMetre * w + mx);
    const int e = std::max(right, hr);
    const int bottom = std::max(my + lpx, page.bandHeight);
    const auto box = [](int x1, int y1, int x2, int y2) { return wxRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)); };
    // The plot's border lines are as wide as the printer's pens: the masks stop short of them.
    const int pen = PlanPrinterPenWidth(device.dpiX, device.dpiY);
    page.masks[0] = box(-10, -10, e, std::max(my - static_cast<int>(g.pixelsPerMetre * l) + lpx, my) - pen);
    page.masks[1] = box(-10, -10, mx - pen, bottom);
    // Where a fixed scale makes the plot wider than the page, the page's own right margin is
    // blanked, not one beyond the paper.
    page.masks[2] = box(std::min(e, hr) - mx + pen, -10, e, bottom);
    page.masks[3] = box(-10, 9 * vr / 10 - 10 * h, e, bottom);

    page.legendTop = a + 5 * h;
    page.boxSize = device.dpiY * 50 / 254;
    page.legendColumn = static_cast<int>(static_cast<unsigned>(Column(device).width) / 10);
    page.scaleNumber = atScale ? static_cast<double>(scale)
                               : device.dpiX / g.pixelsPerMetre * 100 * 0.39370078740157477;
    return page;
}

wxString LegendScaleText(double scaleNumber) {
    return wxString::FromUTF8(text::Format("Skala: 1:%d (1cm = %.1fm)", static_cast<int>(scaleNumber + 0.5), scaleNumber * 0.01));
}

}  // namespace printlayout
