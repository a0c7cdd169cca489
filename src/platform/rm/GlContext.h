// The one GL context of the process. Textures and framebuffers made in it survive the 3D window
// that is destroyed and made again for every project. GPU names are never deleted where they
// are dropped (a destructor may run after the context is gone, or while it is not current):
// they are queued here and deleted the next time the context is made current, or forgotten
// after Shutdown.
#pragma once

#include <mutex>
#include <vector>

class wxGLCanvas;
class wxGLContext;
class wxGLAttributes;

namespace rm {

class GlContext {
public:
    static GlContext& Instance();

    // The attributes every canvas of the program is made with (RGBA, double buffer, depth).
    static const wxGLAttributes& CanvasAttributes();

    // Makes the context current on the canvas, creating it at the first call; false when the
    // canvas cannot take it (not shown yet, no visual). User-interface thread only.
    bool MakeCurrent(wxGLCanvas& canvas);
    bool IsAlive() const { return m_context != nullptr && !m_shutDown; }
    // True when framebuffer objects are available in the live context.
    bool HasFramebufferObjects() const { return m_hasFbo; }

    void ReleaseTexture(unsigned name);
    void ReleaseFramebuffer(unsigned name);
    void ReleaseRenderbuffer(unsigned name);

    // Ends GL for the process: the context is deleted, later releases are only forgotten.
    void Shutdown();

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

private:
    GlContext() = default;
    // Never touches GL: a static destructor runs after the toolkit is gone.
    ~GlContext() = default;
    void FlushReleases();

    wxGLContext* m_context = nullptr;
    bool m_shutDown = false;
    bool m_hasFbo = false;
    std::mutex m_mutex;
    std::vector<unsigned> m_textures;
    std::vector<unsigned> m_framebuffers;
    std::vector<unsigned> m_renderbuffers;
};

}  // namespace rm
