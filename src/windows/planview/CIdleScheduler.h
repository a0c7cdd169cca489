// When the plan view's idle work is due: the 3D navigation step at most every 30 ms and the
// automatic save every 30 minutes after the first idle pass. Tick counts are 32-bit
// milliseconds and wrap; all differences are taken unsigned, so the wrap is harmless.
#pragma once

#include <cstdint>

class CIdleScheduler {
public:
    static constexpr std::uint32_t kNavigationMs = 30;
    static constexpr std::uint32_t kAutoSaveMs = 30u * 60u * 1000u;

    struct Due {
        bool navigation = false;
        bool autoSave = false;
    };

    // What is due at `now`; nothing while a project set-up is pending. The first call starts
    // the auto-save clock.
    Due At(std::uint32_t now, bool setupPending);
    void NavigationDone(std::uint32_t now) { m_lastNavigation = now; }
    void AutoSaveDone(std::uint32_t now) { m_lastAutoSave = now; }

    // The current tick of the steady clock, cut to 32 bits.
    static std::uint32_t Now();

private:
    std::uint32_t m_lastNavigation = 0;
    std::uint32_t m_lastAutoSave = 0;
};
