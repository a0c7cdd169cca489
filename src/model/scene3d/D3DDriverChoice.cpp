/*
 * Filters the offered drivers by the display's depth and keeps the index of the best one so far
 * while the list grows. The flags for hardware and mono describe that chosen driver, so they must
 * change together with the index.
 */
#include "scene3d/D3DDriverChoice.h"

unsigned DepthFlag(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1: return rm::DDBD_1;
        case 2: return rm::DDBD_2;
        case 4: return rm::DDBD_4;
        case 8: return rm::DDBD_8;
        case 16: return rm::DDBD_16;
        case 24: return rm::DDBD_24;
        case 32: return rm::DDBD_32;
        default: return 0;
    }
}

D3DDriverTable ChooseDriver(const std::vector<rm::Driver>& offered, int displayBitsPerPixel, bool softwareOnly) {
    D3DDriverTable table;
    const unsigned depth = DepthFlag(displayBitsPerPixel);
    for (const rm::Driver& driver : offered) {
        if (static_cast<int>(table.drivers.size()) >= D3DDriverTable::kMaxDrivers) break;
        // A driver without a hardware colour model is judged by its emulation description instead.
        const bool hardware = driver.hardware.colorModel != rm::COLOR_NONE;
        const rm::DeviceDescription& desc = hardware ? driver.hardware : driver.emulation;
        // An unknown display depth gives the flag 0, which drops every driver here and leaves
        // chosen at -1.
        if (!(desc.renderDepths & depth)) continue;
        const bool mono = desc.colorModel == rm::COLOR_MONO;
        const int index = static_cast<int>(table.drivers.size());
        table.drivers.push_back(driver);
        // Ties keep the earlier driver. Emulated colour, emulated mono, hardware colour, in that
        // order, moves the choice from 0 to 1 to 2.
        if (table.chosen < 0 || (hardware && !table.chosenHardware) ||
            (hardware == table.chosenHardware && mono && !table.chosenMono)) {
            table.chosen = index;
            table.chosenHardware = hardware;
            table.chosenMono = mono;
        }
    }
    if (softwareOnly)
        for (int i = 0; i < static_cast<int>(table.drivers.size()); ++i)
            if (table.drivers[i].name.find("RGB") != std::string::npos) {
                const rm::Driver& d = table.drivers[i];
                table.chosen = i;
                table.chosenHardware = d.hardware.colorModel != rm::COLOR_NONE;
                table.chosenMono = (table.chosenHardware ? d.hardware : d.emulation).colorModel == rm::COLOR_MONO;
                break;
            }
    return table;
}
