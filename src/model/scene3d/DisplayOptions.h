// The display options of the 3D view: process-wide, user-interface thread only. The 3D window
// object and the registry's "Display" section give them their start values.
#pragma once

extern bool g_bHardwareAcceleration;
extern bool g_bLinearFiltering;
extern bool g_bTwoSidedFaces;
extern int g_bSortedTransparency;
extern int g_bDayMode;
extern int g_nLightLevel;
extern float g_fFieldOfView;  // radians
extern int g_nFogGrey;
extern int g_nFogVisibility;  // metres
extern bool g_bTexturedTerrain;
extern bool g_bDayNightOn;
