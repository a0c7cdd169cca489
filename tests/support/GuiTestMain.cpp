// Entry point of the window tests: the program's application object exists, the toolkit is
// up on the display, and no window is open when a test starts.
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <cstdio>

// The program's application object, made by its implementation macro in the core library.
wxAppConsole* wxCreateApp();

int main(int argc, char** argv) {
    // Naming the creator links the application object in, also into tests that use nothing
    // else of it.
    wxApp::SetInitializerFunction(wxCreateApp);
    testing_support::IsolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "window tests need DISPLAY (scripts/test.sh starts Xvfb)\n");
        return 2;
    }
    ::setenv("GDK_BACKEND", "x11", 1);
    if (!wxEntryStart(argc, argv)) return 2;
    const int rc = RUN_ALL_TESTS();
    if (wxTheApp) wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
