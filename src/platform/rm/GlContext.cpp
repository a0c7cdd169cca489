// Holds the one wxGLContext shared by the canvases, with queues of GPU names waiting for deletion.
// MakeCurrent creates the context on first use, then empties the queues while GL can take the
// deletes; the release methods only add names under the mutex. Shutdown ends all of it for good.
// The define must stand before the GL headers, or glext.h leaves out the framebuffer prototypes.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/rm/GlContext.h"

#include <wx/glcanvas.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstring>

namespace rm {

GlContext& GlContext::Instance() {
    // Allocated once and not deleted, so the mutex and queues still exist when a late static
    // destructor releases a name.
    static GlContext* instance = new GlContext();
    return *instance;
}

const wxGLAttributes& GlContext::CanvasAttributes() {
    static wxGLAttributes* attributes = [] {
        auto* a = new wxGLAttributes();
        a->PlatformDefaults().RGBA().DoubleBuffer().Depth(24).EndList();
        return a;
    }();
    return *attributes;
}

bool GlContext::MakeCurrent(wxGLCanvas& canvas) {
    if (m_shutDown) return false;
    if (!canvas.IsShownOnScreen()) return false;
    if (!m_context) {
        // No context attributes: the driver's default context is the compatibility profile.
        m_context = new wxGLContext(&canvas);
        // A failed context is dropped, so the next call tries again from the start.
        if (!m_context->IsOK()) {
            delete m_context;
            m_context = nullptr;
            return false;
        }
        if (!canvas.SetCurrent(*m_context)) return false;
        // glGetString needs a current context, so it waits for SetCurrent. Version "4.6" passes on
        // its first character, while "2.1" needs the extension.
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        m_hasFbo = (version && version[0] >= '3') ||
                   (extensions && std::strstr(extensions, "GL_ARB_framebuffer_object"));
    } else if (!canvas.SetCurrent(*m_context)) {
        return false;
    }
    FlushReleases();
    return true;
}

void GlContext::ReleaseTexture(unsigned name) {
    std::lock_guard lock(m_mutex);
    // Tested under the lock that Shutdown holds, so no name is queued after the lists were
    // cleared.
    if (IsAlive()) m_textures.push_back(name);
}

void GlContext::ReleaseFramebuffer(unsigned name) {
    std::lock_guard lock(m_mutex);
    if (IsAlive()) m_framebuffers.push_back(name);
}

void GlContext::ReleaseRenderbuffer(unsigned name) {
    std::lock_guard lock(m_mutex);
    if (IsAlive()) m_renderbuffers.push_back(name);
}

void GlContext::FlushReleases() {
    std::lock_guard lock(m_mutex);
    if (!m_textures.empty()) glDeleteTextures(static_cast<GLsizei>(m_textures.size()), m_textures.data());
    if (m_hasFbo && !m_framebuffers.empty())
        glDeleteFramebuffers(static_cast<GLsizei>(m_framebuffers.size()), m_framebuffers.data());
    if (m_hasFbo && !m_renderbuffers.empty())
        glDeleteRenderbuffers(static_cast<GLsizei>(m_renderbuffers.size()), m_renderbuffers.data());
    m_textures.clear();
    m_framebuffers.clear();
    m_renderbuffers.clear();
}

void GlContext::Shutdown() {
    std::lock_guard lock(m_mutex);
    m_shutDown = true;
    m_textures.clear();
    m_framebuffers.clear();
    m_renderbuffers.clear();
    delete m_context;
    m_context = nullptr;
}

}  // namespace rm
