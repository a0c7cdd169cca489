// Start-up rules that need no window: the folders, the command line and the closing screen.
#include "app/CImportCommandLineInfo.h"
#include "app/ClosingScreen.h"
#include "app/FolderDerivation.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Writes = std::vector<std::pair<wxString, wxString>>;

// Table rows drive three start-up rules that take plain values and give plain results: where the
// data folders lie, what the command line names, and whether the closing screen starts. Each loop
// puts its row into a SCOPED_TRACE, so a failure tells which row broke. For the folders, a row
// holds the machine's settings, which a lambda hands to DeriveFolders by name, then the expected
// folders and the writes expected back. Those writes are compared as a vector, so their order
// counts as well as their content, and they cover just the settings the row's machine lacks.
struct FolderCase {
    const char* name;
    std::map<wxString, wxString> machine;
    wxString app, textures, previews, objects, import;
    bool appFromSettings;
    Writes writes;
};

TEST(StartUp, FoldersFollowMachineSettingsOrDefaultsUnderTheAppFolder) {
    const wxString cwd = "/home/u/projekty";
    const FolderCase cases[] = {
        {"none", {}, cwd, cwd + "/Tekstury", cwd + "/Obrazki", cwd + "/Obiekty", cwd + "/Obiekty/import", false,
         {{"app path", cwd}, {"textures", cwd + "/Tekstury"}, {"previews", cwd + "/Obrazki"},
          {"objects", cwd + "/Obiekty"}, {"import", cwd + "/Obiekty/import"}}},
        {"all",
         {{"app path", "/opt/h"}, {"textures", "/t"}, {"previews", "/p"}, {"objects", "/o"}, {"import", "/i"}},
         "/opt/h", "/t", "/p", "/o", "/i", true, {}},
        {"app path only", {{"app path", "/opt/h/"}}, "/opt/h/", "/opt/h/Tekstury", "/opt/h/Obrazki", "/opt/h/Obiekty",
         "/opt/h/Obiekty/import", true,
         {{"textures", "/opt/h/Tekstury"}, {"previews", "/opt/h/Obrazki"}, {"objects", "/opt/h/Obiekty"},
          {"import", "/opt/h/Obiekty/import"}}},
        {"textures only", {{"textures", "/srv/tex"}}, cwd, "/srv/tex", cwd + "/Obrazki", cwd + "/Obiekty",
         cwd + "/Obiekty/import", false,
         {{"app path", cwd}, {"previews", cwd + "/Obrazki"}, {"objects", cwd + "/Obiekty"},
          {"import", cwd + "/Obiekty/import"}}},
        // The import folder follows the objects folder, wherever that came from.
        {"objects only", {{"objects", "/data/obj"}}, cwd, cwd + "/Tekstury", cwd + "/Obrazki", "/data/obj",
         "/data/obj/import", false,
         {{"app path", cwd}, {"textures", cwd + "/Tekstury"}, {"previews", cwd + "/Obrazki"},
          {"import", "/data/obj/import"}}},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FolderLayout f = DeriveFolders(
            [&](const wxString& name) {
                // A name the row leaves out comes back as an empty string, which is how
                // DeriveFolders is told that a setting is absent. The map is const, so find() is
                // used where operator[] would not compile.
                auto it = c.machine.find(name);
                return it == c.machine.end() ? wxString() : it->second;
            },
            cwd);
        EXPECT_EQ(f.app, c.app);
        EXPECT_EQ(f.textures, c.textures);
        EXPECT_EQ(f.previews, c.previews);
        EXPECT_EQ(f.objects, c.objects);
        EXPECT_EQ(f.import, c.import);
        EXPECT_EQ(f.appFromSettings, c.appFromSettings);
        EXPECT_EQ(f.profileWrites, c.writes);
    }
}

// Both spellings of the import switch are accepted, in front of or behind the project file. A
// leading slash does not make a switch, because it also starts an absolute path: "/import:x" is
// taken as the project file. Of two project files the first is kept.
TEST(StartUp, CommandLineGivesProjectAndImportFile) {
    struct Case {
        std::vector<const char*> args;
        const char* file;
        const char* import;
    };
    const Case cases[] = {
        {{"-import:a.wrl"}, "", "a.wrl"},
        {{"--import=a.wrl"}, "", "a.wrl"},
        {{"-import:"}, "", ""},
        {{"g.vdl"}, "g.vdl", ""},
        {{"-import:x", "g.vdl"}, "g.vdl", "x"},
        {{"g.vdl", "-import:x"}, "g.vdl", "x"},
        {{"/home/u/g.vdl"}, "/home/u/g.vdl", ""},
        {{"/import:x"}, "/import:x", ""},
        {{"a.vdl", "b.vdl"}, "a.vdl", ""},
        {{"-import:/home/u/dom ogrodowy.wrl"}, "", "/home/u/dom ogrodowy.wrl"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        wxArrayString args;
        for (const char* a : c.args) args.push_back(a);
        SCOPED_TRACE(wxJoin(args, ' ').utf8_string());
        CImportCommandLineInfo info;
        info.Parse(args);
        EXPECT_EQ(info.m_strFileName, wxString(c.file));
        EXPECT_EQ(info.m_strImportFile, wxString(c.import));
    }
}

// The setting must be exactly 1: a missing value, 0 and 2 all leave the screen out, and a second
// instance never starts it, whatever the setting.
TEST(StartUp, ClosingScreenStartsOnlyForShowOutroOneInTheFirstInstance) {
    struct Case {
        std::optional<std::uint32_t> showOutro;
        bool second;
        bool started;
    };
    const Case cases[] = {
        {std::nullopt, false, false}, {std::nullopt, true, false}, {0u, false, false}, {0u, true, false},
        {1u, false, true},            {1u, true, false},           {2u, false, false}, {2u, true, false},
    };
    for (const Case& c : cases) {
        // A missing setting is shown as -1 in the trace, to tell it from a stored 0.
        SCOPED_TRACE(testing::Message() << (c.showOutro ? static_cast<int>(*c.showOutro) : -1) << " second=" << c.second);
        EXPECT_EQ(WantsClosingScreen(c.showOutro, c.second), c.started);
    }
}

}  // namespace
