// The progress of the load that is running: the bar the project's element phase, an import
// or a library insertion shows, which the model readers advance per model file. No bar when
// nothing loads.
#pragma once

class CPercentProgressCtrl;

extern CPercentProgressCtrl* g_pLoadProgress;
extern long g_nLoadProgressTotal;
extern long g_nLoadProgressPos;

// No bar, both counters 0.
void ClearLoadProgress();
