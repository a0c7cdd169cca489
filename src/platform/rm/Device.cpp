#define GL_GLEXT_PROTOTYPES 1
#include "platform/rm/Device.h"

#include "platform/rm/DrawList.h"
#include "platform/rm/GlContext.h"
#include "platform/rm/GlRasteriser.h"

#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/thread.h>

#include <GL/gl.h>
#include <GL/glext.h>

namespace rm {

// A negative size is stored as 0, which CanDraw and Begin refuse. The canvas is borrowed and is
// not deleted here.
Device::Device(wxGLCanvas* canvas, int width, int height)
    : m_canvas(canvas), m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0) {}

Device::~Device() {
    GlContext& gl = GlContext::Instance();
    if (m_framebuffer) gl.ReleaseFramebuffer(m_framebuffer);
    if (m_colorBuffer) gl.ReleaseRenderbuffer(m_colorBuffer);
    if (m_depthBuffer) gl.ReleaseRenderbuffer(m_depthBuffer);
}

// Tests only the canvas and the size; the context itself is first tried in Begin.
bool Device::CanDraw() const {
    return m_canvas && m_width > 0 && m_height > 0 && m_canvas->IsShownOnScreen();
}

bool Device::Begin() {
    // GL belongs to the user-interface thread; other threads get a refusal, not a crash.
    if (!m_canvas || m_width <= 0 || m_height <= 0 || !wxIsMainThread()) return false;
    GlContext& gl = GlContext::Instance();
    if (!gl.MakeCurrent(*m_canvas)) return false;
    // Entered until one target is settled: afterwards either m_framebuffer or m_useBackBuffer is
    // set, and the choice holds for the device's life.
    if (!m_framebuffer && !m_useBackBuffer) {
        if (!gl.HasFramebufferObjects()) {
            m_useBackBuffer = true;
        } else {
            glGenFramebuffers(1, &m_framebuffer);
            glGenRenderbuffers(1, &m_colorBuffer);
            glGenRenderbuffers(1, &m_depthBuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
            glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
            glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                // Fall back to the window's own back buffer.
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                gl.ReleaseFramebuffer(m_framebuffer);
                gl.ReleaseRenderbuffer(m_colorBuffer);
                gl.ReleaseRenderbuffer(m_depthBuffer);
                // Zero marks the names as gone, so the destructor does not release them again and
                // Update goes straight to the swap.
                m_framebuffer = m_colorBuffer = m_depthBuffer = 0;
                m_useBackBuffer = true;
            }
        }
    }
    if (m_framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return true;
}

bool Device::Clear(unsigned flags, Color background, int x, int y, int width, int height) {
    if (!Begin()) return false;
    GlRasteriser::Clear(flags, background, x, y, width, height, m_height);
    return true;
}

bool Device::Draw(const DrawList& list) {
    if (!Begin()) return false;
    // Dithering is state of the context, not of this device, so it is set again for each list.
    if (m_dither) glEnable(GL_DITHER); else glDisable(GL_DITHER);
    GlRasteriser::Draw(list, m_height);
    return glGetError() == GL_NO_ERROR;
}

bool Device::Update() {
    if (!Begin()) return false;
    if (m_framebuffer) {
        // GL counts physical pixels while the client size is in logical units, hence the scale
        // factor. With a window 600 high and a device 500 high, the blit fills rows 100 to 600,
        // leaving the gap at the bottom.
        const wxSize size = m_canvas->GetClientSize() * m_canvas->GetContentScaleFactor();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The framebuffer's top rows go to the window's top.
        glBlitFramebuffer(0, 0, m_width, m_height, 0, size.y - m_height, m_width, size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // The blit needed separate read and draw targets; this points both at the framebuffer
        // again.
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    }
    return m_canvas->SwapBuffers();
}

std::vector<std::uint32_t> Device::ReadPixels() {
    std::vector<std::uint32_t> out;
    if (!Begin()) return out;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(m_width) * m_height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (m_useBackBuffer) glReadBuffer(GL_BACK);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    out.resize(static_cast<std::size_t>(m_width) * m_height);
    // GL's rows run bottom up; the result runs top down.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // With a height of 100, result row 0 comes from GL row 99.
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(m_height - 1 - y) * m_width + x) * 4];
            // The stored alpha is dropped and each pixel is made opaque.
            out[static_cast<std::size_t>(y) * m_width + x] = 0xFF000000u | p[0] << 16 | p[1] << 8 | p[2];
        }
    return out;
}

wxImage Device::ReadImage() {
    const std::vector<std::uint32_t> pixels = ReadPixels();
    if (pixels.empty()) return wxImage();
    // False skips clearing the new picture, since the loop writes all of its bytes.
    wxImage image(m_width, m_height, false);
    unsigned char* rgb = image.GetData();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        rgb[3 * i] = pixels[i] >> 16 & 0xFF;
        rgb[3 * i + 1] = pixels[i] >> 8 & 0xFF;
        rgb[3 * i + 2] = pixels[i] & 0xFF;
    }
    return image;
}

}  // namespace rm
