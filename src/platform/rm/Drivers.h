// The rendering drivers the 3D device can be made with, described as the old device enumeration
// described them: a hardware and an emulation description, each with a colour model and the
// display depths it renders at. GL gives one driver per process; the list names it, and adds
// the software rasteriser ("RGB Emulation") that the process uses when it was started with
// software rendering.
#pragma once

#include <string>
#include <vector>

class wxGLCanvas;

namespace rm {

// Render depth flags.
constexpr unsigned DDBD_1 = 0x4000;
constexpr unsigned DDBD_2 = 0x2000;
constexpr unsigned DDBD_4 = 0x1000;
constexpr unsigned DDBD_8 = 0x0800;
constexpr unsigned DDBD_16 = 0x0400;
constexpr unsigned DDBD_24 = 0x0200;
constexpr unsigned DDBD_32 = 0x0100;

enum ColorModel { COLOR_NONE = 0, COLOR_MONO = 1, COLOR_RGB = 2 };

struct DeviceDescription {
    ColorModel colorModel = COLOR_NONE;
    unsigned renderDepths = 0;
};

struct Driver {
    std::string guid;
    std::string name;
    DeviceDescription hardware;   // colour model COLOR_NONE: no hardware
    DeviceDescription emulation;
};

// The list for a GL renderer string (GL_RENDERER). Mesa's software renderers are not hardware.
std::vector<Driver> DriversFor(const std::string& renderer);

// The list of this process: the context is made current on `canvas` to ask the renderer. Only
// the emulation entry when GL cannot be reached.
std::vector<Driver> EnumerateDrivers(wxGLCanvas& canvas);

// Whether the process renders in software: decided before GL is first opened (Mesa reads
// LIBGL_ALWAYS_SOFTWARE once), so a change takes effect at the next start.
void UseSoftwareRendering(bool on);

}  // namespace rm
