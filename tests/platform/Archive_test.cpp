/*
 * Builds small zip files in a temporary folder and checks how zip::Archive opens them, finds
 * entries by name, extracts them to disk and reads them into memory. A typical test writes its
 * entries with MakeZip, opens the result, then addresses entries by the index that follows the
 * order they were written in. Opening is asserted where later steps depend on it. The tests on
 * extraction also inspect the disk afterwards, because a refused or failed entry must leave
 * nothing behind, inside the target or beyond it.
 */
#include "platform/zip/Archive.h"

#include "../support/TestSupport.h"
#include "../support/ZipFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing_support::ZipEntry;

// Every file and folder below `root`, as relative paths.
std::vector<std::string> Listing(const fs::path& root) {
    // Sorted because directory iteration has no fixed order, while the tests compare the whole
    // list with an exact one.
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root)) names.push_back(fs::relative(e.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest builds a new fixture for each test, so files written under dir by one test are not
// seen by another.
class ArchiveTest : public ::testing::Test {
protected:
    // The file name is fixed, so a second call within one test writes to the same path. The check
    // is EXPECT because ASSERT cannot be used in a function that returns a value.
    fs::path MakeZip(const std::vector<ZipEntry>& entries) {
        const fs::path file = dir / "test.zip";
        EXPECT_TRUE(testing_support::WriteZip(file, entries));
        return file;
    }

    testing_support::TempDir dir;
};

TEST_F(ArchiveTest, FindsEntriesIgnoringCaseAndSeparator) {
    zip::Archive archive;
    ASSERT_TRUE(archive.Open(MakeZip({{"readme.txt", "r"},
                                      {"tekstury/terrain/trawa01.jpg", "grass"},
                                      {"Obiekty\\Ławka.wrl", "bench"}})));
    EXPECT_EQ(archive.Count(), 3);
    struct Case {
        const char* request;
        int index;
    };
    // The whole stored path has to match: trawa01.jpg without its folders gives -1. Ł against ł
    // shows that case is ignored beyond ASCII too.
    const Case cases[] = {
        {"README.TXT", 0},
        {"Tekstury\\Terrain\\TRAWA01.jpg", 1},
        {"tekstury/terrain/trawa01.jpg", 1},
        {"obiekty/ławka.WRL", 2},
        {"OBIEKTY/ŁAWKA.wrl", 2},
        {"trawa01.jpg", -1},
        {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(archive.Find(c.request), c.index) << c.request;
}

TEST_F(ArchiveTest, ExtractsUnderTheStoredNameAndReplaces) {
    zip::Archive archive;
    ASSERT_TRUE(archive.Open(MakeZip({{"models/", ""},
                                      {"models\\dom\\dom.wrl", "#VRML V2.0 utf8\n"},
                                      {"wood.jpg", std::string(70000, 'w'), false}})));
    const fs::path tmp = dir / "tmp";
    // An older, shorter file under an entry's name, so that extraction has to replace it.
    dir.Write("tmp/wood.jpg", "old");
    for (int i = 0; i < archive.Count(); ++i) EXPECT_TRUE(archive.Extract(i, tmp)) << archive.Error();
    EXPECT_TRUE(fs::is_directory(tmp / "models"));
    EXPECT_EQ(testing_support::ReadAll(tmp / "models/dom/dom.wrl"), "#VRML V2.0 utf8\n");
    EXPECT_EQ(testing_support::ReadAll(tmp / "wood.jpg"), std::string(70000, 'w'));
    // models/dom has no entry of its own, so it must come from extracting dom.wrl.
    EXPECT_EQ(Listing(tmp), (std::vector<std::string>{"models", "models/dom", "models/dom/dom.wrl", "wood.jpg"}))
        << "no temporary files stay behind";
}

TEST_F(ArchiveTest, RefusesNamesThatLeaveTheFolder) {
    const std::string outside = (dir / "outside.txt").string();
    const char* names[] = {"../evil", "..\\..\\x", "a/../../b", "/abs", "\\abs", "C:\\win.ini", outside.c_str()};
    for (const char* name : names) {
        // A new folder for each name keeps the exact listing below free of leftovers from earlier
        // names.
        testing_support::TempDir scratch;
        const fs::path file = scratch / "bad.zip";
        ASSERT_TRUE(testing_support::WriteZip(file, {{name, "bad"}, {"good.txt", "good"}})) << name;
        zip::Archive archive;
        ASSERT_TRUE(archive.Open(file)) << name;
        // Two levels deep, so that climbing names would still land inside scratch and show in the
        // listing: ../evil would become deep/evil, and ..\..\x would become x beside bad.zip.
        const fs::path target = scratch / "deep" / "tmp";
        EXPECT_FALSE(archive.Extract(0, target)) << name;
        EXPECT_NE(archive.Error(), "") << name;
        EXPECT_TRUE(archive.Extract(1, target)) << "a refused entry does not stop the others";
        EXPECT_EQ(Listing(scratch.Path()), (std::vector<std::string>{"bad.zip", "deep", "deep/tmp", "deep/tmp/good.txt"}))
            << name;
        std::string contents;
        EXPECT_TRUE(archive.Read(0, contents)) << "reading into memory writes nothing, so it is allowed";
    }
    // The absolute name points into dir, which the listings of scratch do not cover.
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(ArchiveTest, DoesNotFollowALinkInTheTargetFolder) {
    const fs::path outside = dir / "outside";
    fs::create_directories(outside);
    fs::create_directories(dir / "tmp");
    // The entry name link/planted.txt contains no dots or root, so checking the name alone would
    // accept it; the link on disk is what leads outside.
    fs::create_directory_symlink(outside, dir / "tmp" / "link");
    zip::Archive archive;
    ASSERT_TRUE(archive.Open(MakeZip({{"link/planted.txt", "x"}})));
    EXPECT_FALSE(archive.Extract(0, dir / "tmp"));
    EXPECT_TRUE(fs::is_empty(outside));
}

TEST_F(ArchiveTest, ReadsAnEntryIntoMemory) {
    zip::Archive archive;
    const std::string big(200000, 'z');
    ASSERT_TRUE(archive.Open(MakeZip({{"a.txt", "alpha"}, {"b.bin", big}, {"empty", ""}})));
    std::string contents = "untouched";
    ASSERT_TRUE(archive.Read(archive.Find("B.BIN"), contents));
    EXPECT_EQ(contents, big);
    // The string still holds 200000 characters here, so an empty entry has to clear it.
    ASSERT_TRUE(archive.Read(2, contents));
    EXPECT_EQ(contents, "");
    contents = "untouched";
    // Three entries make 0 to 2 valid; an index just past either end fails and leaves the caller's
    // string as it was.
    EXPECT_FALSE(archive.Read(3, contents));
    EXPECT_FALSE(archive.Read(-1, contents));
    EXPECT_EQ(contents, "untouched");
    EXPECT_NE(archive.Error(), "");
}

TEST_F(ArchiveTest, DamagedArchivesGiveAnError) {
    const std::string data = std::string("The quick brown fox jumps over the lazy dog. ") + std::string(5000, 'q');
    const fs::path good = MakeZip({{"a.txt", data, false}, {"b.txt", data}});
    const std::string bytes = testing_support::ReadAll(good);
    struct Case {
        const char* what;
        std::string contents;
    };
    const Case cases[] = {
        {"truncated to half", bytes.substr(0, bytes.size() / 2)},
        {"truncated by one byte", bytes.substr(0, bytes.size() - 1)},
        {"empty", ""},
        {"not a zip", std::string(300, 'x')},
    };
    for (const Case& c : cases) {
        // c refers into the array, so the pointer difference is the case's index and gives each
        // file its own name, from bad-0.zip on.
        const fs::path file = dir.Write(std::string("bad-") + std::to_string(&c - cases) + ".zip", c.contents);
        zip::Archive archive;
        EXPECT_FALSE(archive.Open(file)) << c.what;
        EXPECT_NE(archive.Error(), "") << c.what;
        // After a failed Open the object can still be queried and acts as an archive without
        // entries.
        EXPECT_EQ(archive.Count(), 0) << c.what;
        EXPECT_EQ(archive.Find("a.txt"), -1) << c.what;
        EXPECT_FALSE(archive.Extract(0, dir / "tmp")) << c.what;
    }
    zip::Archive archive;
    EXPECT_FALSE(archive.Open(dir / "missing.zip"));
    EXPECT_NE(archive.Error(), "");
}

TEST_F(ArchiveTest, CorruptEntryDataLeavesNoFile) {
    const std::string data(5000, 'k');
    std::string bytes = testing_support::ReadAll(MakeZip({{"stored.txt", data, false}}));
    // Finding the text relies on the entry's false flag, which leaves its data unchanged in the
    // zip.
    const size_t at = bytes.find(data);
    ASSERT_NE(at, std::string::npos);
    // One byte is overwritten in place, so sizes and offsets still hold and Open succeeds; the
    // damage shows when the entry is read.
    bytes[at + 100] = 'X';  // the checksum no longer matches
    const fs::path file = dir.Write("corrupt.zip", bytes);
    zip::Archive archive;
    ASSERT_TRUE(archive.Open(file)) << archive.Error();
    std::string contents;
    EXPECT_FALSE(archive.Read(0, contents));
    EXPECT_FALSE(archive.Extract(0, dir / "tmp"));
    EXPECT_NE(archive.Error(), "");
    // is_empty throws for a missing path, so this also relies on tmp existing after the failed
    // extraction.
    EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

}  // namespace
