/*
 * Compares the current tick with the last run of each job; a job stays due until the caller
 * reports it through NavigationDone or AutoSaveDone.
 */
#include "planview/CIdleScheduler.h"

#include <chrono>

CIdleScheduler::Due CIdleScheduler::At(std::uint32_t now, bool setupPending) {
    // Runs before the pending check, so set-up time counts too.
    if (m_lastAutoSave == 0) m_lastAutoSave = now;
    Due due;
    if (setupPending) return due;
    due.navigation = now - m_lastNavigation >= kNavigationMs;
    due.autoSave = now - m_lastAutoSave >= kAutoSaveMs;
    return due;
}

std::uint32_t CIdleScheduler::Now() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}
