// The arithmetic of the plan's pictures, apart from any device so that it tests without a
// window: the height colours, the metre grid, the widened segment, the camera marker, the
// background fit and the label callout.
#pragma once

#include <wx/gdicmn.h>

#include <array>
#include <cstdint>
#include <vector>

namespace plan {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
using HeightColourRamp = std::array<Rgb, 256>;

// Dark green for low terrain through green, yellow-orange and orange to red at the top.
void BuildHeightColourRamp(HeightColourRamp& ramp);

// The lowest and highest of a set of heights; every value is compared with both.
struct HeightRange {
    float lowest = 3000.0f;
    float highest = -3000.0f;
    void Add(float h) {
        if (h < lowest) lowest = h;
        if (h > highest) highest = h;
    }
};
// The ramp index of a height: 0 when the range is empty, else its place in the range, 0..255.
int HeightColourIndex(float height, const HeightRange& range);

// The metre grid's step: 1 m, or the least whole number of metres at least 5 pixels apart.
int MetreGridStep(float pixelsPerMetre);
// Where the grid lines of one axis stand: 0, step, ... short of the side,
// then the side itself.
std::vector<float> MetreGridLines(float side, int step);

// The segment (x1, y1)-(x2, y2), in pixels, widened to `widthPixels`: the four corners of the
// band, truncated to whole pixels.
std::array<wxPoint, 4> ThickSegmentQuad(int x1, int y1, int x2, int y2, float widthPixels);

// The camera on the plan: its view cone (the camera point and the cone's two far corners)
// and its turn handle 20 pixels ahead, for a view direction (dx, dz) of the scene.
struct CameraMarkerShape {
    std::array<wxPoint, 3> cone;
    wxPoint handle;
};
CameraMarkerShape CameraMarker(wxPoint camera, float dx, float dz);

// The background picture's size on the plan: fitted into the plot, times the scale.
wxSize BackgroundFitSize(wxSize picture, int plotWidthPx, int plotLengthPx, float scale);

// A label's callout around a text box of `text` size at `anchor`: the box grown by the
// margin, with a tail down from its lower left corner. `textRect` is where the text goes.
struct LabelCallout {
    std::array<wxPoint, 6> outline;
    wxRect textRect;
};
LabelCallout LabelCalloutShape(wxPoint anchor, wxSize text);

}  // namespace plan
