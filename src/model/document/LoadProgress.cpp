/*
 * Defines the shared load progress state; clearing forgets the bar without deleting it.
 */
#include "document/LoadProgress.h"

CPercentProgressCtrl* g_pLoadProgress = nullptr;
long g_nLoadProgressTotal = 0;
long g_nLoadProgressPos = 0;

void ClearLoadProgress() {
    g_pLoadProgress = nullptr;
    g_nLoadProgressTotal = 0;
    g_nLoadProgressPos = 0;
}
