/*
 * Works out the plan's colours, line positions and pixel shapes from plain numbers, without
 * drawing anything. The functions keep no state between calls; a caller builds the colour ramp
 * once and then picks from it with a height's index. Coordinates are worked out in floating point
 * and cut toward zero when they become pixels.
 */
#include "document/PlanDrawingRules.h"

#include <algorithm>
#include <cmath>

namespace plan {

namespace {

struct ControlColour {
    int index;
    float r, g, b;
};

// Indices must rise from 0 to 255 without repeats: neighbouring entries are the ends of one blend,
// and their difference is its divisor.
constexpr ControlColour kRampControls[] = {
    {0, 0.0f, 0.33f, 0.1f}, {57, 0.0f, 0.9f, 0.0f}, {137, 1.0f, 0.8f, 0.0f},
    {220, 0.9f, 0.6f, 0.0f}, {255, 1.0f, 0.0f, 0.0f},
};

std::uint8_t ToByte(float c) { return static_cast<std::uint8_t>(static_cast<int>(c * 255.0f)); }

}  // namespace

void BuildHeightColourRamp(HeightColourRamp& ramp) {
    for (size_t k = 0; k + 1 < std::size(kRampControls); ++k) {
        const ControlColour& a = kRampControls[k];
        const ControlColour& b = kRampControls[k + 1];
        // Both ends are included, so a shared control index is written twice and the later write
        // gives its exact colour. Index 97, halfway between 57 and 137, becomes (127, 216, 0).
        for (int i = a.index; i <= b.index; ++i) {
            const float t = static_cast<float>(i - a.index) / static_cast<float>(b.index - a.index);
            ramp[static_cast<size_t>(i)] = {ToByte(a.r + t * (b.r - a.r)), ToByte(a.g + t * (b.g - a.g)),
                                            ToByte(a.b + t * (b.b - a.b))};
        }
    }
}

int HeightColourIndex(float height, const HeightRange& range) {
    const float span = range.highest - range.lowest;
    // Written as a negated test so that NaN also ends here. In a range of 0 to 10, height 5 gives
    // 127.5, cut to 127.
    if (!(span > 0.0f)) return 0;
    const int k = static_cast<int>((height - range.lowest) * 255.0f / span);
    return std::clamp(k, 0, 255);
}

int MetreGridStep(float pixelsPerMetre) {
    if (!(pixelsPerMetre > 0.0f)) return 1;
    int step = 1;
    // Counted up one by one; the zoom floor keeps this short (a few hundred at most).
    while (static_cast<float>(step) * pixelsPerMetre < 5.0f) ++step;
    return step;
}

// Side 10.5 with step 4 gives 0, 4, 8 and 10.5. A step below 1 counts as 1, or the loop would
// never end.
std::vector<float> MetreGridLines(float side, int step) {
    std::vector<float> lines;
    // Whole metres short of the side, then the side: a whole side is not drawn twice.
    for (int m = 0; static_cast<float>(m) < side; m += std::max(step, 1)) lines.push_back(static_cast<float>(m));
    lines.push_back(side);
    return lines;
}

std::array<wxPoint, 4> ThickSegmentQuad(int x1, int y1, int x2, int y2, float g) {
    const auto pt = [](double x, double y) { return wxPoint(static_cast<int>(x), static_cast<int>(y)); };
    // A level segment is handled apart because the slope below divides by y2 - y1.
    if (y1 == y2) {
        return {pt(x1, y1 - g / 2), pt(x2, y2 - g / 2), pt(x2, y2 + g / 2), pt(x1, y1 + g / 2)};
    }
    // The offset (u, -t) is perpendicular to the segment and g / 2 long. For (0, 0)-(0, 10) with g
    // = 4, u is 2 and t is 0, so the band runs from x = -2 to 2.
    const double o = static_cast<double>(x2 - x1) / (y2 - y1);
    double u = g / (2.0 * std::sqrt(o * o + 1.0));
    double t = o * u;
    if (y2 < y1) {
        u = -u;
        t = -t;
    }
    return {pt(x1 + u, y1 - t), pt(x2 + u, y2 - t), pt(x2 - u, y2 + t), pt(x1 - u, y1 + t)};
}

CameraMarkerShape CameraMarker(wxPoint p, float dx, float dz) {
    // Working from the angle makes the direction's length irrelevant; direction (0, 1) puts the
    // handle 20 pixels straight up.
    const double a = std::atan2(static_cast<double>(dx), static_cast<double>(dz));
    const double c = std::cos(a);
    const double s = std::sin(a);
    const auto tr = [](double v) { return static_cast<int>(v); };
    CameraMarkerShape shape;
    shape.cone = {p, wxPoint(p.x - tr(10 * c - 20 * s), p.y + tr(-20 * c - 10 * s)),
                  wxPoint(p.x - tr(-10 * c - 20 * s), p.y + tr(10 * s - 20 * c))};
    shape.handle = wxPoint(p.x + tr(20 * s), p.y + tr(-20 * c));
    return shape;
}

wxSize BackgroundFitSize(wxSize picture, int plotWidthPx, int plotLengthPx, float scale) {
    if (picture.x <= 0 || picture.y <= 0) return wxSize(0, 0);
    const float s = std::min(static_cast<float>(plotWidthPx) / static_cast<float>(picture.x),
                             static_cast<float>(plotLengthPx) / static_cast<float>(picture.y)) * scale;
    return wxSize(static_cast<int>(static_cast<float>(picture.x) * s), static_cast<int>(static_cast<float>(picture.y) * s));
}

LabelCallout LabelCalloutShape(wxPoint anchor, wxSize text) {
    const int d = std::max(2, text.y / 5);
    const wxRect box(anchor.x - d, anchor.y - d, text.x + 2 * d, text.y + 2 * d);
    const int left = box.GetLeft();
    const int top = box.GetTop();
    // GetRight() would give the last pixel inside the box, one less than this edge.
    const int right = box.GetLeft() + box.GetWidth();
    const int bottom = box.GetTop() + box.GetHeight();
    const int h = box.GetHeight();
    LabelCallout callout;
    callout.outline = {wxPoint(left, bottom), wxPoint(left, top), wxPoint(right, top), wxPoint(right, bottom),
                       wxPoint(left + h / 3, bottom), wxPoint(left + h / 6, bottom + h / 3)};
    callout.textRect = wxRect(anchor, text);
    return callout;
}

}  // namespace plan
