#include "document/ModelPaths.h"
#include "scene3d/UnpackFolder.h"

#include "resources/Folders.h"

#include "../support/TestSupport.h"
#include "../support/ZipFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing_support::ZipEntry;

std::vector<std::string> Listing(const fs::path& root) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(fs::relative(it->path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

class ZipUnpackTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_strObjectsFolder = wxString::FromUTF8((dir / "Obiekty").string());
        g_strImportFolder = g_strObjectsFolder + "/import";
        fs::create_directories(dir / "Obiekty" / "houses");
        unpack::DeleteUnpacked(unpack::Folder());
    }
    void TearDown() override { unpack::DeleteUnpacked(unpack::Folder()); }

    testing_support::TempDir dir;
};

TEST_F(ZipUnpackTest, PackedModelUnpacksIsFoundIgnoringCaseAndIsDeletedAgain) {
    ASSERT_TRUE(testing_support::WriteZip(dir / "Obiekty" / "houses" / "Dom.WRC",
                                          {{"DOM.wrl", "#VRML V2.0 utf8\n"}, {"maps/Wood.JPG", "jpeg", false}}));
    // Something of the user's in the unpack folder is never the program's to delete.
    const fs::path foreign = unpack::Folder() / "keep.txt";
    std::ofstream(foreign) << "mine";

    projectfile::ModelFile model;
    ASSERT_TRUE(projectfile::PrepareModelFile("\\HOUSES\\dom.wrc", model));
    EXPECT_TRUE(model.unpacked);
    EXPECT_EQ(model.fileName, "Dom.WRL");
    const fs::path own = unpack::ArchiveFolder(dir / "Obiekty" / "houses" / "Dom.WRC");
    EXPECT_EQ(fs::path(model.folder.utf8_string()), own / "");
    EXPECT_EQ(own.parent_path(), unpack::Folder());
    const auto wrl = fsys::Resolve(model.folder.utf8_string(), model.fileName.utf8_string());
    ASSERT_TRUE(wrl);
    EXPECT_EQ(testing_support::ReadAll(*wrl), "#VRML V2.0 utf8\n");
    EXPECT_TRUE(fsys::Resolve(own, "MAPS\\wood.jpg"));

    projectfile::ReleaseModelFile(model);
    EXPECT_EQ(Listing(unpack::Folder()), std::vector<std::string>{"keep.txt"});
    fs::remove(foreign);
}

TEST_F(ZipUnpackTest, PlainModelIsNotUnpacked) {
    std::ofstream(dir / "Obiekty" / "houses" / "shed.wrl") << "#VRML V2.0 utf8\n";
    projectfile::ModelFile model;
    ASSERT_TRUE(projectfile::PrepareModelFile("\\houses\\Shed.wrl", model));
    EXPECT_FALSE(model.unpacked);
    EXPECT_EQ(model.fileName, "shed.wrl");
    EXPECT_EQ(model.relative, "/houses/shed.wrl");
    EXPECT_TRUE(Listing(unpack::Folder()).empty());
}

TEST_F(ZipUnpackTest, CraftedEntriesAreRefusedAndNothingLandsOutsideTheFolder) {
    const fs::path scratch = fsys::ScratchFolder();
    const fs::path outside = scratch.parent_path();
    const std::string unpacked = fs::relative(unpack::Folder(), outside).string();
    const auto outsideUnpack = [&] {
        std::vector<std::string> names = Listing(outside);
        std::erase_if(names, [&](const std::string& n) { return n.rfind(unpacked + "/", 0) == 0; });
        return names;
    };
    const std::vector<std::string> before = outsideUnpack();
    const fs::path archive = dir / "evil.wrc";
    ASSERT_TRUE(testing_support::WriteZip(archive, {{"..\\..\\x", "1"},
                                                    {"../escape", "2"},
                                                    {"/abs/x", "3"},
                                                    {"C:\\x", "4"},
                                                    {"a\\..\\..\\x", "5"},
                                                    {"good.wrl", "6"}}));
    unpack::ExtractAll(archive);
    EXPECT_EQ(Listing(unpack::ArchiveFolder(archive)), std::vector<std::string>{"good.wrl"});
    EXPECT_FALSE(fs::exists("/abs/x"));
    EXPECT_EQ(outsideUnpack(), before);

    // A single entry asked for by name, in another case.
    unpack::DeleteUnpacked(unpack::Folder());
    EXPECT_TRUE(unpack::ExtractEntry(archive, "GOOD.WRL"));
    EXPECT_FALSE(unpack::ExtractEntry(archive, "../escape"));
    EXPECT_FALSE(unpack::ExtractEntry(archive, "missing"));
    EXPECT_EQ(Listing(unpack::ArchiveFolder(archive)), std::vector<std::string>{"good.wrl"});
}

TEST_F(ZipUnpackTest, MissingOrDamagedArchiveUnpacksNothing) {
    EXPECT_FALSE(unpack::ExtractAll(dir / "none.wrc"));
    std::ofstream(dir / "broken.wrc") << "PK\x03\x04 not a zip";
    EXPECT_FALSE(unpack::ExtractAll(dir / "broken.wrc"));
    EXPECT_TRUE(Listing(unpack::Folder()).empty());
}

// Two archives that hold a file of the same name unpack apart; the same archive finds its
// own folder again.
TEST_F(ZipUnpackTest, EachArchiveUnpacksIntoAFolderOfItsOwn) {
    const fs::path first = dir / "Obiekty" / "a.wrc", second = dir / "Obiekty" / "houses" / "b.wrc";
    ASSERT_TRUE(testing_support::WriteZip(first, {{"m.wrl", "1"}, {"wood.bmp", "first"}}));
    ASSERT_TRUE(testing_support::WriteZip(second, {{"m.wrl", "2"}, {"wood.bmp", "second"}}));
    ASSERT_TRUE(unpack::ExtractAll(first));
    ASSERT_TRUE(unpack::ExtractAll(second));
    EXPECT_NE(unpack::ArchiveFolder(first), unpack::ArchiveFolder(second));
    EXPECT_EQ(unpack::ArchiveFolder(first), unpack::ArchiveFolder(dir / "Obiekty" / "houses" / ".." / "a.wrc"));
    EXPECT_EQ(testing_support::ReadAll(unpack::ArchiveFolder(first) / "wood.bmp"), "first");
    EXPECT_EQ(testing_support::ReadAll(unpack::ArchiveFolder(second) / "wood.bmp"), "second");
    unpack::DeleteUnpacked(unpack::ArchiveFolder(first));
    EXPECT_EQ(testing_support::ReadAll(unpack::ArchiveFolder(second) / "wood.bmp"), "second");
}

// A small archive that would unpack to far more than its budget stops there, with nothing
// half written; a link is never written as a file; a run that ended without deleting its
// files leaves nothing for the next start.
TEST_F(ZipUnpackTest, ArchivesAreBoundedLinksSkippedAndLeftoversEmptied) {
    const fs::path bomb = dir / "bomb.wrc";
    ASSERT_TRUE(testing_support::WriteZip(bomb, {{"a.wrl", std::string(600 << 10, '\0')},
                                                 {"b.bmp", std::string(600 << 10, '\0')},
                                                 {"c.bmp", "small"}}));
    EXPECT_LT(fs::file_size(bomb), 20000u);
    EXPECT_FALSE(unpack::ExtractAll(bomb, 1 << 20));
    EXPECT_EQ(Listing(unpack::ArchiveFolder(bomb)), std::vector<std::string>{"a.wrl"});
    EXPECT_TRUE(unpack::ExtractAll(bomb, 2 << 20));
    unpack::DeleteUnpacked(unpack::Folder());

    const fs::path links = dir / "links.wrc";
    ASSERT_TRUE(testing_support::WriteZip(links, {{"passwd.bmp", "/etc/passwd", true, true}, {"good.wrl", "6"}}));
    EXPECT_TRUE(unpack::ExtractAll(links));
    EXPECT_EQ(Listing(unpack::ArchiveFolder(links)), std::vector<std::string>{"good.wrl"});
    EXPECT_FALSE(unpack::ExtractEntry(links, "passwd.bmp"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(unpack::ArchiveFolder(links) / "passwd.bmp")));

    // What a crashed run left, whatever it is, goes at the next start.
    std::ofstream(unpack::Folder() / "wood.bmp") << "stale";
    fs::create_directories(unpack::Folder() / "7" / "maps");
    std::ofstream(unpack::Folder() / "7" / "maps" / "dom.wrl") << "stale";
    fs::create_symlink("/etc", unpack::Folder() / "etc");
    unpack::EmptyFolder();
    EXPECT_TRUE(Listing(unpack::Folder()).empty());
    EXPECT_TRUE(fs::exists("/etc/passwd"));
}

}  // namespace
