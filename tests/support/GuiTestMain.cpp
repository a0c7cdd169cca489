// Entry point of the window tests: the program's application object exists, the toolkit is
// up on the display, the program's folders are the sample data's, and no window is open when a
// test starts.
#include "PlotSizeAnswer.h"
#include "TestSupport.h"

#include "app/CVerdelApp.h"
#include "platform/registry/Registry.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <cstdio>
#include <filesystem>

namespace {

// The machine-wide settings the sample-data step wrote next to the program, in the isolated
// configuration folder: the program started by a test finds its data as the real one does.
bool UseSampleDataSettings() {
    const char* config = std::getenv("HORTIVO_CONFIG_DIR");
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(HORTIVO_BINARY_DIR) / registry::kMachineFileName,
                               std::filesystem::path(config) / registry::kMachineFileName,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "cannot copy the machine settings: %s\n", ec.message().c_str());
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    testing_support::IsolateEnvironment();
    if (!UseSampleDataSettings()) return 2;
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "window tests need DISPLAY (scripts/test.sh starts Xvfb)\n");
        return 2;
    }
    ::setenv("GDK_BACKEND", "x11", 1);
    if (!wxEntryStart(argc, argv)) return 2;
    // Asking for the program's own application class keeps its registration in the link, so
    // every window test runs with it.
    auto* app = dynamic_cast<CVerdelApp*>(wxTheApp);
    if (!app) {
        std::fprintf(stderr, "the program's application object is missing\n");
        wxEntryCleanup();
        return 2;
    }
    // Windows made without the program's start-up see the same folders.
    app->SetUpFolders();
    testing_support::PlotSizeAnswer plotSize;
    plotSize.Register();
    const int rc = RUN_ALL_TESTS();
    plotSize.Unregister();
    if (wxTheApp) wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
