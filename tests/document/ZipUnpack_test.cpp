/*
 * Exercises finding packed plant models on disk and unpacking them. The fixture points the global
 * object folders at a temporary directory and empties the unpack folder around each test, because
 * the checks compare its complete listing. One path goes through PrepareModelFile and
 * ReleaseModelFile, as a caller placing a model would; the other calls the unpack functions
 * directly on an archive.
 */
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

// Gives the paths below root, folders included, relative and sorted, since directory iteration has
// no fixed order and callers compare whole vectors. A root that doesn't exist sets ec, so the loop
// is never entered and the list is empty.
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
        // Emptied here as well as in TearDown, so that files left by an interrupted run can't
        // upset the exact listings.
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
    // The stem is spelled as the archive on disk (Dom.WRC), neither as the request (dom.wrc) nor
    // as the entry (DOM.wrl), so finding the unpacked file below relies on Resolve ignoring case.
    EXPECT_EQ(model.fileName, "Dom.WRL");
    // Appending "" gives the expected path a trailing separator; fs::path compares a path with one
    // as different from a path without.
    EXPECT_EQ(fs::path(model.folder.utf8_string()), unpack::Folder() / "");
    const auto wrl = fsys::Resolve(model.folder.utf8_string(), model.fileName.utf8_string());
    ASSERT_TRUE(wrl);
    EXPECT_EQ(testing_support::ReadAll(*wrl), "#VRML V2.0 utf8\n");
    EXPECT_TRUE(fsys::Resolve(unpack::Folder(), "MAPS\\wood.jpg"));

    projectfile::ReleaseModelFile(model);
    EXPECT_EQ(Listing(unpack::Folder()), std::vector<std::string>{"keep.txt"});
    // The release has just left keep.txt in place, so the test removes it itself; other tests
    // expect an empty folder.
    fs::remove(foreign);
}

TEST_F(ZipUnpackTest, PlainModelIsNotUnpacked) {
    std::ofstream(dir / "Obiekty" / "houses" / "shed.wrl") << "#VRML V2.0 utf8\n";
    projectfile::ModelFile model;
    ASSERT_TRUE(projectfile::PrepareModelFile("\\houses\\Shed.wrl", model));
    EXPECT_FALSE(model.unpacked);
    EXPECT_EQ(model.fileName, "shed.wrl");
    // The relative path takes the spelling found on disk and forward slashes, whatever the request
    // used.
    EXPECT_EQ(model.relative, "/houses/shed.wrl");
    EXPECT_TRUE(Listing(unpack::Folder()).empty());
}

TEST_F(ZipUnpackTest, CraftedEntriesAreRefusedAndNothingLandsOutsideTheFolder) {
    const fs::path scratch = fsys::ScratchFolder();
    const fs::path outside = scratch.parent_path();
    const std::string unpacked = fs::relative(unpack::Folder(), outside).string();
    const auto outsideUnpack = [&] {
        std::vector<std::string> names = Listing(outside);
        // rfind from position 0 is a starts-with test. The added slash keeps siblings whose names
        // merely begin alike, and the unpack folder's own entry, in the list.
        std::erase_if(names, [&](const std::string& n) { return n.rfind(unpacked + "/", 0) == 0; });
        return names;
    };
    const std::vector<std::string> before = outsideUnpack();
    const fs::path archive = dir / "evil.wrc";
    // Climbing is tried with both kinds of slash. In the fifth name "a" goes one level down and
    // the two ".." go two up, which ends one level above the folder.
    ASSERT_TRUE(testing_support::WriteZip(archive, {{"..\\..\\x", "1"},
                                                    {"../escape", "2"},
                                                    {"/abs/x", "3"},
                                                    {"C:\\x", "4"},
                                                    {"a\\..\\..\\x", "5"},
                                                    {"good.wrl", "6"}}));
    unpack::ExtractAll(archive);
    // Exactly one file may appear: a refused entry must not turn up inside the folder under a
    // shortened name either.
    EXPECT_EQ(Listing(unpack::Folder()), std::vector<std::string>{"good.wrl"});
    EXPECT_FALSE(fs::exists("/abs/x"));
    EXPECT_EQ(outsideUnpack(), before);

    // A single entry asked for by name, in another case.
    unpack::DeleteUnpacked(unpack::Folder());
    EXPECT_TRUE(unpack::ExtractEntry(archive, "GOOD.WRL"));
    EXPECT_FALSE(unpack::ExtractEntry(archive, "../escape"));
    EXPECT_FALSE(unpack::ExtractEntry(archive, "missing"));
    // The file carries the archive's spelling, not that of the request "GOOD.WRL".
    EXPECT_EQ(Listing(unpack::Folder()), std::vector<std::string>{"good.wrl"});
}

TEST_F(ZipUnpackTest, MissingOrDamagedArchiveUnpacksNothing) {
    EXPECT_FALSE(unpack::ExtractAll(dir / "none.wrc"));
    // The text starts with the zip signature, so looking at the first bytes alone would accept it.
    // The temporary stream closes at the end of the statement, before the archive is opened.
    std::ofstream(dir / "broken.wrc") << "PK\x03\x04 not a zip";
    EXPECT_FALSE(unpack::ExtractAll(dir / "broken.wrc"));
    EXPECT_TRUE(Listing(unpack::Folder()).empty());
}

}  // namespace
