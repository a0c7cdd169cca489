/*
 * Tests the path rules of the project file: how a path is split, how a model's path is stored and
 * found again, and which name an automatic save takes. The model lookups run against real files in
 * a temporary objects folder. The global folder names and the HORTIVO_DOCUMENTS_DIR variable steer
 * the results, so they are set before the calls that depend on them.
 */
#include "document/AutoSavePath.h"
#include "document/ModelPaths.h"

#include "resources/Folders.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(ProjectFilePaths, SplitPath) {
    g_strObjectsFolder = "/opt/hortivo/Obiekty";  // 20 characters
    struct Case {
        const char* path;
        const char* folder;
        const char* relative;
        const char* name;
    };
    const Case cases[] = {
        {"C:\\a\\b\\x.wrl", "C:/a/b/", "", "x.wrl"},
        {"a//b\\\\c.wrl", "a/b/", "", "c.wrl"},
        {"/opt/hortivo/Obiekty/houses/dom.wrc", "/opt/hortivo/Obiekty/houses/", "/houses/dom.wrc", "dom.wrc"},
        {"/home/ala/x.wrl", "/home/ala/", "", "x.wrl"},
        {"//srv//x.wrl", "/srv/", "", "x.wrl"},
        {"dom.wrl", "", "", "dom.wrl"},
        {"", "", "", ""},
        {"a\\b\\", "a/", "", "b"},
    };
    for (const Case& c : cases) {
        // Preset so that an output left untouched, even for an empty path, would fail the
        // comparison.
        wxString folder = "junk", relative = "junk", name = "junk";
        projectfile::SplitPath(wxString::FromUTF8(c.path), folder, relative, name);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(relative, c.relative) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

class ModelPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        objects = dir / "Obiekty";
        g_strObjectsFolder = wxString::FromUTF8(objects.string());
        g_strImportFolder = g_strObjectsFolder + "/import";
        // The names are in mixed case, so on a case-sensitive file system the lower and upper case
        // lines below match only when case is ignored.
        for (const char* file : {"houses/Dom.wrc", "import/X.wrl", "lamps/Lampa.wrl"}) dir.Write("Obiekty/" + std::string(file), "m");
        dir.Write("elsewhere/Own.wrl", "m");
    }

    fs::path objects;
    testing_support::TempDir dir;
};

TEST_F(ModelPathTest, WrittenRelativeBelowTheObjectsFolderElseInFull) {
    const wxString own = wxString::FromUTF8((dir / "elsewhere/Own.wrl").string());
    struct Case {
        wxString path;
        wxString stored;
    };
    // Only the prefix is matched without regard to case; the rest keeps the spelling it had, as in
    // \IMPORT\x.wrl. A path below some other Obiekty folder stays in full.
    const Case cases[] = {
        {g_strObjectsFolder + "/houses/Dom.wrc", "\\houses\\Dom.wrc"},
        {g_strObjectsFolder + "/import/X.wrl", "\\import\\X.wrl"},
        {g_strObjectsFolder.Upper() + "/IMPORT/x.wrl", "\\IMPORT\\x.wrl"},
        {"\\houses\\dom.wrc", "\\houses\\dom.wrc"},
        {"/houses", "/houses"},
        {own, own},
        {"C:\\Program Files\\Hortivo\\Obiekty\\import\\x.wrl", "C:\\Program Files\\Hortivo\\Obiekty\\import\\x.wrl"},
    };
    for (const Case& c : cases) EXPECT_EQ(projectfile::StoredModelPath(c.path), c.stored) << c.path;
}

TEST_F(ModelPathTest, ReadAsFullPathOrBelowTheObjectsFolderWithFallbacks) {
    const fs::path dom = objects / "houses/Dom.wrc";
    const fs::path x = objects / "import/X.wrl";
    const fs::path own = dir / "elsewhere/Own.wrl";
    struct Case {
        wxString line;
        fs::path found;  // empty: not found
    };
    // A full path from elsewhere can be found by its part below Obiekty, or else by its bare name
    // in import, which is how D:\Moje\x.wrl leads to X.wrl. A directory is no match, and
    // \..\elsewhere\Own.wrl finds nothing although that file exists.
    const Case cases[] = {
        {"\\houses\\dom.wrc", dom},
        {"houses\\DOM.WRC", dom},
        {"\\import\\x.wrl", x},
        {"\\Import\\X.WRL", x},
        {wxString::FromUTF8(own.string()), own},
        {wxString::FromUTF8(own.string()).Upper(), own},
        {"C:\\Programy\\Hortivo\\Obiekty\\lamps\\lampa.wrl", objects / "lamps/Lampa.wrl"},
        {"C:\\Programy\\Hortivo\\Obiekty\\gone\\x.wrl", x},
        {"D:\\Moje\\x.wrl", x},
        {"/nowhere/x.wrl", x},
        {"\\houses\\missing.wrl", {}},
        {"\\houses", {}},
        {"\\..\\elsewhere\\Own.wrl", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto found = projectfile::ResolveModelPath(c.line);
        if (c.found.empty()) EXPECT_FALSE(found) << c.line;
        else EXPECT_EQ(found.value_or(fs::path()), c.found) << c.line;
    }
}

TEST(ProjectFilePaths, AutoSaveNeverTakesAnotherFilesName) {
    testing_support::TempDir docs;
    const wxString folder = wxString::FromUTF8(docs.Path().string());
    const wxString title = wxString::FromUTF8("Ogród1");
    EXPECT_EQ(projectfile::FreeProjectPath(folder, title), folder + wxString::FromUTF8("/Ogród1.vdl"));
    docs.Write("Ogród1.vdl", "someone's");
    // The folder's own trailing slash is not doubled, and numbering starts at 2.
    EXPECT_EQ(projectfile::FreeProjectPath(folder + "/", title), folder + wxString::FromUTF8("/Ogród1 (2).vdl"));
    docs.Write("Ogród1 (2).vdl", "an earlier save");
    EXPECT_EQ(projectfile::FreeProjectPath(folder, title), folder + wxString::FromUTF8("/Ogród1 (3).vdl"));
}

TEST(ProjectFilePaths, DocumentsFolderFollowsTheEnvironment) {
    const char* before = std::getenv("HORTIVO_DOCUMENTS_DIR");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    ::setenv("HORTIVO_DOCUMENTS_DIR", "/srv/dokumenty", 1);
    EXPECT_EQ(projectfile::DocumentsFolder(), "/srv/dokumenty");
    ::unsetenv("HORTIVO_DOCUMENTS_DIR");
    EXPECT_FALSE(projectfile::DocumentsFolder().empty());
    ::setenv("HORTIVO_DOCUMENTS_DIR", saved.c_str(), 1);
}

}  // namespace
