/*
 * Builds the driver list from the name GL gives its renderer. EnumerateDrivers asks for the name
 * and DriversFor makes the list without touching GL: an OpenGL entry first when the name is known,
 * then the emulation entry, so the list is not empty even when GL fails.
 */
#include "platform/rm/Drivers.h"

#include "platform/rm/GlContext.h"

#include <wx/glcanvas.h>

#include <GL/gl.h>

#include <cstdlib>

namespace rm {

namespace {

constexpr unsigned kTrueColourDepths = DDBD_16 | DDBD_24 | DDBD_32;

// Matches case-sensitively anywhere in the string.
bool IsSoftwareRenderer(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(name) != std::string::npos) return true;
    return false;
}

Driver Emulation() {
    return {"rgb-emulation", "RGB Emulation", {}, {COLOR_RGB, kTrueColourDepths}};
}

}  // namespace

std::vector<Driver> DriversFor(const std::string& renderer) {
    std::vector<Driver> drivers;
    if (!renderer.empty()) {
        Driver gl{"opengl", "OpenGL " + renderer, {}, {COLOR_RGB, kTrueColourDepths}};
        // For a software renderer the hardware description stays at COLOR_NONE.
        if (!IsSoftwareRenderer(renderer)) gl.hardware = {COLOR_RGB, kTrueColourDepths};
        drivers.push_back(gl);
    }
    drivers.push_back(Emulation());
    return drivers;
}

std::vector<Driver> EnumerateDrivers(wxGLCanvas& canvas) {
    std::string renderer;
    if (GlContext::Instance().MakeCurrent(canvas))
        if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) renderer = name;
    return DriversFor(renderer);
}

// Replaces any earlier value of the variable; false leaves the environment as it is.
void UseSoftwareRendering(bool on) {
    if (on) setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

}  // namespace rm
