/*
 * Gives the two shared display values their storage and starting settings.
 */
#include "scene3d/DisplayOptions.h"

int g_bDayMode = 1;
int g_nLightLevel = 40;
