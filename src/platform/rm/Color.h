// Colours: packed 0xAARRGGBB words as the scene code stores them, floats 0..1 for arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>

namespace rm {

using Color = std::uint32_t;

// Packs float channels into one word by shifts, alpha in the top byte, and unpacks them by
// dividing each byte by 255. Packing clamps and rounds, so a word that is unpacked and packed
// again comes back unchanged. A default ColorF is opaque black.
struct ColorF {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Adding 0.5 before the cast rounds to nearest: 0.5 gives 128, 1.0 gives 255, and 2.0 is clamped
// to 255.
inline std::uint32_t ToByte(float f) {
    return static_cast<std::uint32_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline Color CreateColorRGBA(float r, float g, float b, float a) {
    return ToByte(a) << 24 | ToByte(r) << 16 | ToByte(g) << 8 | ToByte(b);
}
inline Color CreateColorRGB(float r, float g, float b) { return CreateColorRGBA(r, g, b, 1.0f); }

inline float ColorGetAlpha(Color c) { return ((c >> 24) & 0xFF) / 255.0f; }
inline float ColorGetRed(Color c) { return ((c >> 16) & 0xFF) / 255.0f; }
inline float ColorGetGreen(Color c) { return ((c >> 8) & 0xFF) / 255.0f; }
inline float ColorGetBlue(Color c) { return (c & 0xFF) / 255.0f; }

inline ColorF ToColorF(Color c) {
    return {ColorGetRed(c), ColorGetGreen(c), ColorGetBlue(c), ColorGetAlpha(c)};
}

}  // namespace rm
