/*
 * Holds the 3D view's options with their start values and moves the on/off switches between them
 * and the profile. Loading also writes, since a switch the profile lacks is stored at once.
 */
#include "scene3d/DisplayOptions.h"

#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"

bool g_bHardwareAcceleration = true;
bool g_bLinearFiltering = true;
bool g_bTwoSidedFaces = true;
int g_bSortedTransparency = 3;
int g_bDayMode = kDefaultDayMode;
int g_nLightLevel = kDefaultLightLevel;
float g_fFieldOfView = 1.0f;
int g_nFogGrey = 235;
int g_nFogVisibility = 40;
bool g_bTexturedTerrain = true;
bool g_bDayNightOn = false;

namespace {

// The mark of a value the profile does not hold.
constexpr int kMissing = 666;

// The switch's stored state; `missingWrite` is what a missing value is written as.
bool ReadSwitch(const char* name, int missingWrite) {
    const int value = registry::GetProfileInt(registry::keys::kDisplaySection, name, kMissing);
    if (value != kMissing) return value != 0;
    registry::WriteProfileInt(registry::keys::kDisplaySection, name, missingWrite);
    // A missing switch counts as on, whatever value was written for it.
    return true;
}

}  // namespace

void WriteDisplaySwitch(const char* name, bool on) {
    registry::WriteProfileInt(registry::keys::kDisplaySection, name, on ? 1 : 0);
}

void LoadDisplaySettings() {
    g_bHardwareAcceleration = ReadSwitch(registry::keys::kEnableHardware, 1);
    g_bTwoSidedFaces = ReadSwitch(registry::keys::kTwoSidedFaces, 1);
    g_bLinearFiltering = ReadSwitch(registry::keys::kLinearFiltering, 1);
    // On is held as 3 and off as 1, so testing this option for non-zero does not tell the two
    // apart.
    g_bSortedTransparency = ReadSwitch(registry::keys::kSortedTransparency, 1) ? 3 : 1;
}
