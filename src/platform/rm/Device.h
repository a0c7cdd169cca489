// The drawing surface: an off-screen framebuffer the size of the device, shown in a wxGLCanvas
// by Update, and read back by ReadPixels. It stores the device-wide settings (quality cap,
// dither, shades, texture filter, render modes, cull mode). Made without a canvas it is a
// headless device: everything on the CPU works, nothing is drawn.
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Object.h"
#include "platform/rm/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

class wxGLCanvas;
class wxImage;

namespace rm {

struct DrawList;

class Device : public Object {
public:
    Device(wxGLCanvas* canvas, int width, int height);
    ~Device() override;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    void SetQuality(Quality quality) { m_quality = quality; }
    Quality GetQuality() const { return m_quality; }
    void SetDither(bool on) { m_dither = on; }
    bool GetDither() const { return m_dither; }
    void SetShades(unsigned shades) { m_shades = shades; }
    unsigned GetShades() const { return m_shades; }
    void SetTextureQuality(TextureQuality quality) { m_textureQuality = quality; }
    TextureQuality GetTextureQuality() const { return m_textureQuality; }
    void SetRenderMode(unsigned flags) { m_renderMode = flags; }
    unsigned GetRenderMode() const { return m_renderMode; }
    // Which winding is not drawn: counter-clockwise (the back faces) by default.
    void SetCullMode(CullMode mode) { m_cullMode = mode; }
    CullMode GetCullMode() const { return m_cullMode; }

    // True when GL draws (a canvas that is shown and a live context).
    bool CanDraw() const;
    // Clears a rectangle (y down) of the target and/or the depth buffer.
    bool Clear(unsigned flags, Color background, int x, int y, int width, int height);
    bool Draw(const DrawList& list);
    // Shows the framebuffer in the canvas.
    bool Update();
    // The rendered pixels as 0xFFRRGGBB words, top row first; empty when nothing can be read.
    std::vector<std::uint32_t> ReadPixels();
    // The same as a picture (what the snapshot and the film take); invalid when nothing was read.
    wxImage ReadImage();

    // Window events of the old interface; nothing to do here.
    void HandlePaint() {}
    void HandleActivate(bool) {}

private:
    bool Begin();

    wxGLCanvas* m_canvas;
    int m_width;
    int m_height;
    Quality m_quality = RENDER_GOURAUD;
    bool m_dither = false;
    unsigned m_shades = 256;
    TextureQuality m_textureQuality = TEXTURE_NEAREST;
    unsigned m_renderMode = 0;
    CullMode m_cullMode = CullMode::CounterClockwise;
    unsigned m_framebuffer = 0;
    unsigned m_colorBuffer = 0;
    unsigned m_depthBuffer = 0;
    bool m_useBackBuffer = false;
};

using DevicePtr = std::shared_ptr<Device>;

}  // namespace rm
