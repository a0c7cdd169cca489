/*
 * Checks the list of file names that match a pattern in a folder. The pattern rules are tested
 * directly on names; the other tests fill a list from files in a temporary folder and read it back
 * by index. They also cover the third argument of Fill, which picks the winter or the ordinary
 * form of water objects.
 */
#include "controls/CFileNameList.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Reads until GetAt refuses an index. Sorting makes the comparison independent of the order in
// which the file system returns its entries.
std::vector<wxString> Names(const CFileNameList& list) {
    std::vector<wxString> names;
    wxString path;
    for (int i = 0; list.GetAt(i, path); ++i) names.push_back(path.AfterLast('/'));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileNameList, WildcardsIgnoreCase) {
    const struct { const char* name; const char* pattern; bool match; } cases[] = {
        {"A.WRC", "*.wrc", true},   {"b.wrc", "*.WRC", true},  {"model.wrl", "*.wrc", false},
        {"README", "*.*", true},    {"x.wrl.bak", "*.wrl", false}, {"Tree1.WRL", "tree?.wrl", true},
        {"Tree12.wrl", "tree?.wrl", false}, {"Żaba.WRL", "Żaba.*", true},
    };
    // "?" stands for exactly one character, so "Tree12.wrl" fails; the pattern must cover the
    // whole name, so "x.wrl.bak" fails; "*.*" accepts a name with no dot.
    for (const auto& c : cases)
        EXPECT_EQ(CFileNameList::Matches(wxString::FromUTF8(c.name), wxString::FromUTF8(c.pattern)), c.match)
            << c.name << " " << c.pattern;
}

TEST(FileNameList, ListsMatchingRegularFilesOfMixedCase) {
    testing_support::TempDir dir;
    for (const char* name : {"A.WRC", "b.wrc", "c.Wrc", "d.wrl", "notes.txt"}) dir.Write(name, "");
    // A folder whose name fits the pattern, to show that it is left out.
    std::filesystem::create_directory(dir / "sub.wrc");
    const wxString folder = wxString::FromUTF8(dir.Path().string());
    // Remembered because Fill must leave the working folder of the process alone, even when the
    // folder to list is missing.
    const auto cwd = std::filesystem::current_path();

    CFileNameList list;
    list.Fill(folder, "*.wrc", false);
    EXPECT_EQ(Names(list), (std::vector<wxString>{"A.WRC", "b.wrc", "c.Wrc"}));
    wxString first;
    ASSERT_TRUE(list.GetAt(0, first));
    EXPECT_TRUE(first.StartsWith(folder + "/"));

    list.Fill(folder, "*.*", false);
    EXPECT_EQ(list.GetCount(), 5);  // no ".", "..", nor the folder
    EXPECT_EQ(std::filesystem::current_path(), cwd);

    list.Fill(folder + "/missing", "*.*", false);
    EXPECT_EQ(list.GetCount(), 0);
    // Filled beforehand to show that a refused GetAt empties the string.
    wxString out = "x";
    EXPECT_FALSE(list.GetAt(0, out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(list.GetAt(-1, out));
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST(FileNameList, WaterObjectsFollowTheSeason) {
    testing_support::TempDir dir;
    for (const char* name : {"pond_water.wrl", "pond_water_zima.wrl", "bench.wrl"}) dir.Write(name, "");
    dir.Write("water/bench.wrl", "");
    const wxString folder = wxString::FromUTF8(dir.Path().string());
    CFileNameList list;
    list.Fill(folder, "*.wrl", true);
    // With true, a water path is kept if it has "zima" in it; with false, the "zima" file is the
    // one dropped. The bench appears both times.
    EXPECT_EQ(Names(list), (std::vector<wxString>{"bench.wrl", "pond_water_zima.wrl"}));
    list.Fill(folder, "*.wrl", false);
    EXPECT_EQ(Names(list), (std::vector<wxString>{"bench.wrl", "pond_water.wrl"}));
    // The rule looks at the whole path, the folder included.
    list.Fill(folder + "/water", "*.wrl", true);
    // "bench.wrl" is dropped here because "water" in the folder name makes its path a water path
    // without "zima".
    EXPECT_EQ(list.GetCount(), 0);
    list.Fill(folder + "/water", "*.wrl", false);
    EXPECT_EQ(list.GetCount(), 1);
}

}  // namespace
