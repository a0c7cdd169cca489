/*
 * Feeds the scheduler made-up millisecond times, so nothing here waits: At answers what is due,
 * and each Done call restarts its interval.
 */
#include "planview/CIdleScheduler.h"

#include <gtest/gtest.h>

namespace {

TEST(IdleScheduler, NothingWhileTheSetUpIsPending) {
    CIdleScheduler idle;
    const auto due = idle.At(5000, true);
    EXPECT_FALSE(due.navigation);
    EXPECT_FALSE(due.autoSave);
    // The first pass started the save clock even so.
    EXPECT_FALSE(idle.At(5000 + CIdleScheduler::kAutoSaveMs - 1, false).autoSave);
    EXPECT_TRUE(idle.At(5000 + CIdleScheduler::kAutoSaveMs, false).autoSave);
}

TEST(IdleScheduler, NavigationEveryThirtyMillisecondsAndSavesEveryThirtyMinutes) {
    // The second start lies 600000 ms below the 32-bit maximum, so a longer save interval carries
    // firstSave past zero.
    for (std::uint32_t start : {1000u, 0xFFFFFFFFu - 10u * 60u * 1000u}) {  // also across the wrap
        SCOPED_TRACE(start);
        CIdleScheduler idle;
        EXPECT_TRUE(idle.At(start, false).navigation);
        idle.NavigationDone(start);
        EXPECT_FALSE(idle.At(start + 29, false).navigation);
        EXPECT_TRUE(idle.At(start + 30, false).navigation);
        const std::uint32_t firstSave = start + CIdleScheduler::kAutoSaveMs;
        EXPECT_FALSE(idle.At(firstSave - 1, false).autoSave);
        ASSERT_TRUE(idle.At(firstSave, false).autoSave);
        idle.AutoSaveDone(firstSave + 200);  // the save took a while
        // The interval counts from the end of the save, so 200 ms are still missing here.
        EXPECT_FALSE(idle.At(firstSave + CIdleScheduler::kAutoSaveMs, false).autoSave);
        EXPECT_TRUE(idle.At(firstSave + 200 + CIdleScheduler::kAutoSaveMs, false).autoSave);
    }
}

}  // namespace
