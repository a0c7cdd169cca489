#include "scene3d/DisplayOptions.h"

bool g_bHardwareAcceleration = true;
bool g_bLinearFiltering = true;
bool g_bTwoSidedFaces = false;
int g_bSortedTransparency = 1;
int g_bDayMode = 1;
int g_nLightLevel = 40;
float g_fFieldOfView = 1.0f;
int g_nFogGrey = 235;
int g_nFogVisibility = 40;
bool g_bTexturedTerrain = true;
bool g_bDayNightOn = false;
