// Which rendering driver the 3D window takes, from the drivers the layer offers: at most five
// are kept, in order; hardware beats emulation, and within one kind a mono driver beats a
// colour one. With software only, the first kept driver named "RGB" wins when there is one.
#pragma once

#include "platform/rm/Drivers.h"

#include <vector>

struct D3DDriverTable {
    static constexpr int kMaxDrivers = 5;

    std::vector<rm::Driver> drivers;  // the kept ones, 0 .. 5
    int chosen = -1;                  // index into drivers; -1 when none renders at the depth
    bool chosenHardware = false;
    bool chosenMono = false;
};

// The render depth flag of a display depth in bits; 0 (matches nothing) for other depths.
unsigned DepthFlag(int bitsPerPixel);

D3DDriverTable ChooseDriver(const std::vector<rm::Driver>& offered, int displayBitsPerPixel, bool softwareOnly);
