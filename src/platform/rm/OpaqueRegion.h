// Where a colour-keyed picture can show at all: a rectangle in texel units (s = u * width,
// t = v * height) holding every point whose linear-filter footprint touches a visible texel,
// the picture's wrap included, and half a texel more. Outside it every sample's alpha is 0, so
// the alpha test drops it; a face cut to the rectangle draws the same pixels with less area.
// (A polygon of eight sides would cut a seventh more of the sample pictures, but the corners
// it adds cost the rasteriser's set-up more than the pixels it saves.)
#pragma once

#include <cstdint>
#include <vector>

namespace rm {

struct DrawVertex;

class OpaqueRegion {
public:
    // The region of a width x height picture (words 0x00RRGGBB, row 0 first) whose texels of
    // colour `key` are hidden.
    static OpaqueRegion Of(const std::vector<std::uint32_t>& pixels, int width, int height, std::uint32_t key);

    bool Empty() const { return m_empty; }

    // Appends the convex polygon `corners` (clockwise, of `count` corners, 3 or 4) cut to the
    // region as a fan of clockwise triangles; nothing when none of it can show. A polygon whose
    // texture coordinates leave [0, 1] (the picture repeats there), whose corners differ in
    // colour (a cut corner's colour would be rounded) or one of which lies before `front` (the
    // rasteriser's own clipping there would fall a rounding elsewhere) is handed on whole, and
    // so is one wholly inside.
    void Cut(const DrawVertex* corners, int count, float front, std::vector<DrawVertex>& out) const;

private:
    bool m_empty = true;
    float m_width = 0, m_height = 0;
    // Least and greatest s and t.
    float m_lo[2] = {}, m_hi[2] = {};
};

// Two faces of one flat, convex quad of a picture (b takes back an edge of a, and its third
// corner lies where a's mapping puts its texture coordinates) as the quad's corners in a's turn.
bool JoinQuad(const DrawVertex a[3], const unsigned ia[3], const DrawVertex b[3], const unsigned ib[3],
              DrawVertex quad[4]);

}  // namespace rm
