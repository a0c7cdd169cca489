// Entry point of the window tests: the program's application object exists, the toolkit is
// up on the display, and no window is open when a test starts.
#include "PlotSizeAnswer.h"
#include "TestSupport.h"

#include "app/CVerdelApp.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <cstdio>

int main(int argc, char** argv) {
    testing_support::IsolateEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "window tests need DISPLAY (scripts/test.sh starts Xvfb)\n");
        return 2;
    }
    ::setenv("GDK_BACKEND", "x11", 1);
    if (!wxEntryStart(argc, argv)) return 2;
    // Asking for the program's own application class keeps its registration in the link, so
    // every window test runs with it.
    if (!dynamic_cast<CVerdelApp*>(wxTheApp)) {
        std::fprintf(stderr, "the program's application object is missing\n");
        wxEntryCleanup();
        return 2;
    }
    testing_support::PlotSizeAnswer plotSize;
    plotSize.Register();
    const int rc = RUN_ALL_TESTS();
    plotSize.Unregister();
    if (wxTheApp) wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
