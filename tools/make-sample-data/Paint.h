// Painting helpers of the sample pictures: colours as doubles, blends, and saving a picture
// painted pixel by pixel. No display is needed; pictures are drawn into wxImage buffers.
#pragma once

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

struct Rgb {
    double r, g, b;
};

inline Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scale(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }

inline double SmoothStep(double lo, double hi, double x) {
    const double t = std::clamp((x - lo) / (hi - lo), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

inline unsigned char Byte(double v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }

// The colour of pixel (x, y) of a size x size picture.
using Shader = std::function<Rgb(int x, int y, int size)>;

wxImage Paint(int size, const Shader& shade);
// Prints why and returns false when the file cannot be written.
bool SavePicture(const wxImage& image, const std::filesystem::path& file, wxBitmapType type);
