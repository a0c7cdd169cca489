// The "Display" section of the per-user profile: what the four switches read as, what a
// missing value is written as, and that a written switch reads back.
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"
#include "scene3d/DisplayOptions.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using registry::keys::kDisplaySection;
// Checks how LoadDisplaySettings turns four stored integers into the global switches, and what it
// leaves in the profile. Store puts a row of values into the section, the load runs, then Read
// collects the globals and Stored reads the section back. This number stands for an absent value
// in both directions: Store deletes the entry for it, and Stored passes it as the default, so an
// entry that is still absent shows up as this number. The tests share the real globals and
// section, so each one stores its own starting values first.
constexpr int kMissing = 666;
const std::array<const char*, 4> kNames = {"EnableHardware", "TwoSidedFaces", "LinearFiltering", "SortedTransparency"};

struct Switches {
    bool hardware, twoSided, filtering;
    // Not a plain flag: a stored 0 reads as 1, and any other stored value in the cases, such as 1
    // or 7, reads as 3.
    int transparency;
};

Switches Read() { return {g_bHardwareAcceleration, g_bTwoSidedFaces, g_bLinearFiltering, g_bSortedTransparency}; }

void Store(const std::array<int, 4>& values) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (values[i] == kMissing) registry::DeleteValue(registry::Hive::CurrentUser, kDisplaySection, kNames[i]);
        else registry::WriteProfileInt(kDisplaySection, kNames[i], values[i]);
    }
}

std::array<int, 4> Stored() {
    std::array<int, 4> values{};
    for (size_t i = 0; i < kNames.size(); ++i) values[i] = registry::GetProfileInt(kDisplaySection, kNames[i], kMissing);
    return values;
}

TEST(DisplaySettings, ValuesReadAsTheirSwitchesAndMissingOnesAreWritten) {
    struct Case {
        std::array<int, 4> stored;  // EnableHardware, TwoSidedFaces, LinearFiltering, SortedTransparency
        Switches read;
        std::array<int, 4> after;
    };
    // Nonzero counts as on, so -1 and 2 switch their options on and stay stored as they are. Only
    // a missing value is written, as 1.
    const Case cases[] = {
        {{kMissing, kMissing, kMissing, kMissing}, {true, true, true, 3}, {1, 1, 1, 1}},
        {{1, 1, 1, 0}, {true, true, true, 1}, {1, 1, 1, 0}},
        {{1, 1, 1, 7}, {true, true, true, 3}, {1, 1, 1, 7}},
        {{0, 1, 1, 1}, {false, true, true, 3}, {0, 1, 1, 1}},
        {{1, 0, 0, 1}, {true, false, false, 3}, {1, 0, 0, 1}},
        {{-1, 2, kMissing, 0}, {true, true, true, 1}, {-1, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored));
        Store(c.stored);
        // Whatever the process held before, the profile decides.
        g_bHardwareAcceleration = !c.read.hardware;
        g_bTwoSidedFaces = !c.read.twoSided;
        g_bLinearFiltering = !c.read.filtering;
        // Neither 1 nor 3, so a load that left this global alone would fail in every case.
        g_bSortedTransparency = 0;
        LoadDisplaySettings();
        const Switches s = Read();
        EXPECT_EQ(s.hardware, c.read.hardware);
        EXPECT_EQ(s.twoSided, c.read.twoSided);
        EXPECT_EQ(s.filtering, c.read.filtering);
        EXPECT_EQ(s.transparency, c.read.transparency);
        EXPECT_EQ(Stored(), c.after);
    }
}

TEST(DisplaySettings, EachWrittenSwitchReadsBack) {
    // All four start on, and each name is tried off and then on. It is therefore back on before
    // the next name, and the other three can be expected on throughout.
    Store({1, 1, 1, 1});
    for (const char* name : kNames) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(name) + (on ? " on" : " off"));
            WriteDisplaySwitch(name, on);
            EXPECT_EQ(registry::GetProfileInt(kDisplaySection, name, kMissing), on ? 1 : 0);
            LoadDisplaySettings();
            const Switches s = Read();
            const std::string n = name;
            EXPECT_EQ(s.hardware, n == "EnableHardware" ? on : true);
            EXPECT_EQ(s.twoSided, n == "TwoSidedFaces" ? on : true);
            EXPECT_EQ(s.filtering, n == "LinearFiltering" ? on : true);
            EXPECT_EQ(s.transparency, n == "SortedTransparency" && !on ? 1 : 3);
        }
    }
}

}  // namespace
