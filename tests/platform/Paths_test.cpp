/*
 * Checks the path and file helpers against real files in a temporary folder: turning slashes,
 * finding a file whose request differs in case or separators, replacing a file in one step, and
 * the permissions of the scratch folder.
 */
#include "platform/fs/Paths.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, SlashesBothWays) {
    EXPECT_EQ(fsys::ToSlashes("\\houses\\dom.wrc"), "/houses/dom.wrc");
    EXPECT_EQ(fsys::ToBackslashes("/import/x.wrl"), "\\import\\x.wrl");
}

TEST(Paths, ResolveIgnoresCase) {
    testing_support::TempDir dir;
    dir.Write("Tekstury/terrain/trawa01.jpg", "x");
    dir.Write("Tekstury/terrain/Exact.JPG", "y");
    struct Case { const char* request; const char* found; };
    // The third request also has a leading and a doubled backslash; both are skipped, so it stays
    // relative to the folder. The result carries the spelling on disk, not that of the request.
    const Case cases[] = {
        {"Tekstury\\Terrain\\Trawa01.JPG", "Tekstury/terrain/trawa01.jpg"},
        {"tekstury/TERRAIN/trawa01.jpg", "Tekstury/terrain/trawa01.jpg"},
        {"\\Tekstury\\\\terrain\\exact.jpg", "Tekstury/terrain/Exact.JPG"},
        {"Tekstury", "Tekstury"},
    };
    for (const Case& c : cases) {
        auto found = fsys::Resolve(dir.Path(), c.request);
        ASSERT_TRUE(found) << c.request;
        EXPECT_EQ(*found, dir.Path() / c.found) << c.request;
    }
    EXPECT_FALSE(fsys::Resolve(dir.Path(), "Tekstury\\missing.jpg"));
    EXPECT_TRUE(fsys::EqualNoCase("ŁAWKA ŻÓŁTA ĄĘŚĆŹŃ.WRL", "ławka żółta ąęśćźń.wrl")) << "whatever the locale";
    // Case is folded but accents are not: ł and l are different letters.
    EXPECT_FALSE(fsys::EqualNoCase("ławka", "lawka"));
    // The path would lead back to an existing folder, so the refusal comes from the '..' itself.
    EXPECT_FALSE(fsys::Resolve(dir.Path(), "Tekstury\\..\\Tekstury")) << "'..' is refused";
}

TEST(Paths, AtomicWriteKeepsTheOldFileOnFailure) {
    testing_support::TempDir dir;
    const auto target = dir / "project.vdl";
    ASSERT_TRUE(fsys::WriteFileAtomic(target, "old"));
    EXPECT_FALSE(fsys::WriteFileAtomic(dir / "missing-folder" / "project.vdl", "new"));
    std::string contents;
    ASSERT_TRUE(fsys::ReadFile(target, contents));
    EXPECT_EQ(contents, "old");
    // The target exists by now, so this write has to replace it.
    ASSERT_TRUE(fsys::WriteFileAtomic(target, "new"));
    ASSERT_TRUE(fsys::ReadFile(target, contents));
    EXPECT_EQ(contents, "new");
}

TEST(Paths, ScratchFolderIsPrivate) {
    const auto folder = fsys::ScratchFolder();
    ASSERT_FALSE(folder.empty());
    const auto perms = std::filesystem::status(folder).permissions();
    // Masking with all leaves the nine access bits, which must equal 0700.
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
}

}  // namespace
