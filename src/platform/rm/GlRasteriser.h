// Draws a DrawList with OpenGL 2.1 compatibility calls: client vertex arrays, modulated
// textures, the colour key as an alpha test, linear fog, depth test, culling with clockwise
// front faces, blended faces after the opaque ones, wireframe. Needs the context current.
#pragma once

namespace rm {

struct DrawList;

class GlRasteriser {
public:
    static void Draw(const DrawList& list, int deviceHeight);
    static void Clear(unsigned flags, unsigned background, int x, int y, int width, int height, int deviceHeight);
};

}  // namespace rm
