#include "platform/shell/Shell.h"
#include "platform/ui/MessageBox.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(Shell, MissingProgramsAreIgnoredQuietly) {
    testing_support::TempDir dir;
    const fs::path notExecutable = dir.Write("plain.txt", "x");
    ui::MessageCapture messages;
    const wxString programs[] = {
        wxString::FromUTF8((dir / "Program" / "Plavex40.exe").string()),
        wxString::FromUTF8(notExecutable.string()),
        wxString::FromUTF8(dir.Path().string()),
        "touch",  // not an absolute path: no search of PATH
        "",
    };
    for (const wxString& p : programs) EXPECT_FALSE(shell::StartProgram(p, {"x"})) << p;
    EXPECT_FALSE(shell::OpenDocument(wxString::FromUTF8((dir / "pomoc.chm").string())));
    EXPECT_TRUE(messages.Calls().empty());
}

TEST(Shell, ArgumentsReachTheProgramUnchanged) {
    testing_support::TempDir dir;
    // Blanks, quotes and shell characters would split or run something under a shell.
    const fs::path target = dir / "a b; echo 'x' $(id) \"q\" *";
    ASSERT_TRUE(shell::StartProgram("/usr/bin/touch", {wxString::FromUTF8(target.string())}));
    // The start does not wait for the program; give it a moment to run.
    for (int i = 0; i < 500 && !fs::exists(target); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

}  // namespace
