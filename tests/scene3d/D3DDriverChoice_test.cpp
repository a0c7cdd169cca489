// Which driver the 3D window takes from the layer's list.
#include "scene3d/D3DDriverChoice.h"

#include <gtest/gtest.h>

namespace {

// Feeds ChooseDriver hand-made driver lists and checks which index it picks and how many entries
// its table keeps, then repeats this with the lists DriversFor builds from a renderer name. Two
// helpers build the entries: Hardware fills both capability sets, while Software leaves the
// hardware set at its defaults, and that difference decides which kind an entry counts as. Depths
// are bit masks, so one entry can accept several display depths.
constexpr unsigned kTrueColour = rm::DDBD_16 | rm::DDBD_24 | rm::DDBD_32;

// The model and depths arguments go to the hardware set only. The software set stays RGB with all
// three depths, so a case varies one thing at a time.
rm::Driver Hardware(const char* name, rm::ColorModel model = rm::COLOR_RGB, unsigned depths = kTrueColour) {
    return {name, name, {model, depths}, {rm::COLOR_RGB, kTrueColour}};
}
rm::Driver Software(const char* name, rm::ColorModel model = rm::COLOR_RGB, unsigned depths = kTrueColour) {
    return {name, name, {}, {model, depths}};
}

TEST(D3DDriverChoice, Table) {
    struct Case {
        const char* what;
        std::vector<rm::Driver> offered;
        int depth;
        bool softwareOnly;
        // Index into the kept drivers, not into the offered list: when the 16-bit HAL is dropped
        // for a 24-bit display, RGB moves from 1 to 0. It is -1 when nothing matches.
        int chosen;
        size_t kept;
    };
    std::vector<rm::Driver> seven;
    for (const char* n : {"a", "b", "c", "d", "e", "f", "g"}) seven.push_back(Software(n));
    const Case cases[] = {
        {"hardware beats software", {Software("Ramp"), Hardware("HAL")}, 24, false, 1, 2},
        {"hardware first stays", {Hardware("HAL"), Software("RGB Emulation")}, 24, false, 0, 2},
        {"mono beats colour of its kind", {Software("RGB Emulation"), Software("Ramp", rm::COLOR_MONO)}, 16, false, 1, 2},
        {"mono software does not beat hardware", {Hardware("HAL"), Software("Ramp", rm::COLOR_MONO)}, 24, false, 0, 2},
        {"software only takes the RGB one", {Hardware("HAL"), Software("Ramp"), Software("RGB Emulation")}, 24, true, 2, 3},
        {"software only without RGB keeps the choice", {Software("Ramp"), Hardware("HAL")}, 24, true, 1, 2},
        {"a driver without the display depth is skipped", {Hardware("HAL", rm::COLOR_RGB, rm::DDBD_16), Software("RGB")}, 24, false, 0, 1},
        {"only five are kept", seven, 24, false, 0, 5},
        {"an odd display depth matches nothing", {Hardware("HAL")}, 12, false, -1, 0},
        {"no driver at all", {}, 24, false, -1, 0},
    };
    for (const Case& c : cases) {
        const D3DDriverTable table = ChooseDriver(c.offered, c.depth, c.softwareOnly);
        EXPECT_EQ(table.chosen, c.chosen) << c.what;
        EXPECT_EQ(table.drivers.size(), c.kept) << c.what;
    }
}

TEST(D3DDriverChoice, LayerListNamesTheRendererAndOffersTheSoftwareRasteriser) {
    const auto gpu = rm::DriversFor("AMD Radeon RX 6600");
    ASSERT_EQ(gpu.size(), 2u);
    EXPECT_EQ(gpu[0].name, "OpenGL AMD Radeon RX 6600");
    EXPECT_EQ(ChooseDriver(gpu, 24, false).chosen, 0);
    EXPECT_EQ(ChooseDriver(gpu, 24, true).chosen, 1);  // "RGB Emulation"

    const auto mesa = rm::DriversFor("llvmpipe (LLVM 15.0.6, 256 bits)");
    // An llvmpipe name leaves entry 0 without a hardware colour model, yet entry 0 is still chosen
    // when software only is not asked for.
    EXPECT_EQ(mesa[0].hardware.colorModel, rm::COLOR_NONE);
    EXPECT_EQ(ChooseDriver(mesa, 24, false).chosen, 0);
    EXPECT_EQ(rm::DriversFor("").size(), 1u);  // GL out of reach: the rasteriser only
}

}  // namespace
