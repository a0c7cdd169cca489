/*
 * Defines the shared print frame, which starts with printing false.
 */
#include "elements/PlanPrintFrame.h"

PlanPrintFrame g_planPrintFrame;
