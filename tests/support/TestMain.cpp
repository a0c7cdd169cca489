// Entry point of the tests that need no display.
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv) {
    testing_support::IsolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer wx;
    if (!wx.IsOk()) return 2;
    return RUN_ALL_TESTS();
}
