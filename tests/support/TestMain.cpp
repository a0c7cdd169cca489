// Entry point of the tests that need no display.
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv) {
    testing_support::IsolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    // These tests need no display: even where the program's application object is linked in,
    // the toolkit starts with a plain console application instead of opening the screen.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer wx;
    if (!wx.IsOk()) return 2;
    return RUN_ALL_TESTS();
}
