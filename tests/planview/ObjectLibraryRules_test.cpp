// The object library's categories, thumbnails and drag, without a window.
#include "controls/CFileNameList.h"
#include "planview/ObjectLibraryCategories.h"
#include "resources/Folders.h"
#include "../support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectLibraryCategories, FoldersFilesAndFlatDropsFollowTheTable) {
    // One folder ends in a slash and the other does not, so the expected paths also show that
    // exactly one separator is put in.
    g_strObjectsFolder = "/data/Obiekty/";
    g_strImportFolder = "/data/Obiekty/import";
    const struct {
        int index, button;
        const char* folder;
        const char* wildcard;
        bool flat;
    } cases[] = {
        {0, 1022, "/data/Obiekty/houses", "*.wrc", true},    {1, 1023, "/data/Obiekty/ghouses", "*.wrc", true},
        {2, 1024, "/data/Obiekty/furniture", "*.wrc", false}, {7, 1029, "/data/Obiekty/other", "*.wrc", false},
        {8, 1162, "/data/Obiekty/water", "*.wrc", true},     {10, 1164, "/data/Obiekty/lamps", "*.wrc", false},
        {11, 1165, "/data/Obiekty/photos", "*.wrc", false},  {12, 1166, "/data/Obiekty/import", "*.wrl", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(objlib::CategoryAt(c.index).buttonId, c.button);
        EXPECT_EQ(objlib::CategoryFolder(c.index), c.folder);
        EXPECT_EQ(objlib::CategoryWildcard(c.index), c.wildcard);
        EXPECT_EQ(objlib::CategoryAt(c.index).flatDrop, c.flat);
    }
    // The table holds its tooltips as UTF-8 bytes, so both sides are decoded before they are
    // compared.
    EXPECT_EQ(wxString::FromUTF8(objlib::CategoryAt(4).tooltip), wxString::FromUTF8("Ludzie i zwierzęta"));
    EXPECT_EQ(objlib::FallbackThumbnailPath(3), "/data/Obiekty/null.bmp");
    EXPECT_EQ(objlib::FallbackThumbnailPath(12), "/data/Obiekty/vrml.bmp");
    EXPECT_EQ(objlib::ThumbnailPath("/data/Obiekty/houses/dom1.wrc"), "/data/Obiekty/houses/dom1.bmp");
}

TEST(ObjectLibraryFiles, TheTopItemIsTheLastFileAndWaterFollowsTheSeason) {
    const testing_support::TempDir dir;
    // Written out of order, so the order found below must come from the list and not from the
    // writing. The text file fails the wildcard, which leaves five.
    for (const char* name : {"e.wrc", "c.wrc", "a.wrc", "d.wrc", "b.wrc", "notes.txt"}) dir.Write(name, "x");
    CFileNameList files;
    files.Fill(wxString::FromUTF8(dir.Path().string()), "*.wrc", false);
    ASSERT_EQ(files.GetCount(), 5);
    wxString top;
    // Items run against the file order: with five files, item 0 is index 4, the last name.
    ASSERT_TRUE(files.GetAt(objlib::FileIndexOfItem(files.GetCount(), 0), top));
    EXPECT_TRUE(top.EndsWith("/e.wrc")) << top;

    const testing_support::TempDir root;
    for (const char* name : {"water/pond.wrc", "water/pond_zima.wrc", "water/bench.wrc"}) root.Write(name, "x");
    const wxString folder = wxString::FromUTF8((root / "water").string());
    // Winter keeps only names with the _zima ending and summer only those without it. The bench
    // has no winter twin, so it is missing from the winter list altogether.
    for (const bool winter : {true, false}) {
        files.Fill(folder, "*.wrc", winter);
        std::vector<wxString> names;
        for (int i = 0; i < files.GetCount(); ++i) {
            wxString path;
            files.GetAt(i, path);
            names.push_back(path.AfterLast('/'));
        }
        // Every path here has "water" in it: the season decides all of them.
        if (winter) EXPECT_EQ(names, (std::vector<wxString>{"pond_zima.wrc"}));
        else EXPECT_EQ(names, (std::vector<wxString>{"bench.wrc", "pond.wrc"}));
    }
}

}  // namespace
