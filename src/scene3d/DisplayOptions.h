// Display options of the 3D view that a project file carries. Plain process-wide values, used
// on the user-interface thread only.
#pragma once

extern int g_bDayMode;     // 0 night, 1 day (start: 1)
extern int g_nLightLevel;  // 1 .. 80 (start: 40)
