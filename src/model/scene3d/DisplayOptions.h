// The display options of the 3D view: process-wide, user-interface thread only. The 3D window
// object and the registry's "Display" section give them their start values.
#pragma once

extern bool g_bHardwareAcceleration;
extern bool g_bLinearFiltering;
extern bool g_bTwoSidedFaces;
extern int g_bSortedTransparency;
// What every project starts with until its file says otherwise.
inline constexpr int kDefaultDayMode = 1;
inline constexpr int kDefaultLightLevel = 40;

extern int g_bDayMode;
extern int g_nLightLevel;
extern float g_fFieldOfView;  // radians
extern int g_nFogGrey;
extern int g_nFogVisibility;  // metres
extern bool g_bTexturedTerrain;
extern bool g_bDayNightOn;

// Reads the switches of the profile's "Display" section; a missing value takes its default
// and is written back ("SortedTransparency" as 1).
void LoadDisplaySettings();
// Writes a switch of the "Display" section (1 on, 0 off).
void WriteDisplaySwitch(const char* name, bool on);
