/*
 * Exercises a registry look-alike that keeps its hives in INI files. The fixture points an
 * environment variable at a fresh temporary folder, so what a test writes through the registry
 * calls lands there and can be read back as raw text, through IniFile or through the registry
 * calls. The user hive is writable; the machine and classes hives are prepared as files and must
 * refuse writes. The tests share process state, namely the environment and the executable folder,
 * so whatever changes it has to put it back.
 */
#include "platform/registry/IniFile.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

namespace fs = std::filesystem;
using registry::Hive;

wxString U(const char* utf8) { return wxString::FromUTF8(utf8); }

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before setenv runs, because the pointer from getenv may not survive
    // the change. A null value removes the variable. The name is kept as a bare pointer, so it
    // must outlive the object; string literals do.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // Objects for the same variable may be nested: they are destroyed in reverse order, so each
    // puts back what it found.
    ~ScopedEnv() {
        if (m_old) ::setenv(m_name, m_old->c_str(), 1);
        else ::unsetenv(m_name);
    }

private:
    const char* m_name;
    // Empty optional means the variable was not set, which differs from being set to an empty
    // string.
    std::optional<std::string> m_old;
};

// Each test gets its own empty settings folder.
class RegistryTest : public ::testing::Test {
protected:
    // Must stay above config, whose initialiser uses its path. Destruction runs the other way, so
    // the variable is restored before the folder goes.
    testing_support::TempDir dir;
    ScopedEnv config{"HORTIVO_CONFIG_DIR", dir.Path().c_str()};
};

TEST_F(RegistryTest, StringsRoundTripExactly) {
    // Values a simple INI parser would damage: blanks it trims, quotes it strips, a second '=' it
    // splits on, and text that looks like an escape, a comment or a section.
    const wxString values[] = {
        U("Ogród1 – ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"),
        U("C:\\Program Files\\Kolvane\\Hortivo 3.0\\"),
        U("\\\\server\\share\\n\\t"),
        U("  blanks at both ends  "),
        U("\"quoted\""),
        U("\""),
        U("a=b=c"),
        U("; not a comment"),
        U("[not a section]"),
        U(""),
    };
    int i = 0;
    for (const wxString& v : values) {
        const wxString name = wxString::Format("value %d", i++);
        ASSERT_TRUE(registry::WriteString(Hive::CurrentUser, "path", name, v)) << v;
        EXPECT_EQ(registry::ReadString(Hive::CurrentUser, "path", name), std::optional<wxString>(v)) << v;
    }
    // Polish letters and backslashes stand as they are in the UTF-8 file.
    const std::string file = testing_support::ReadAll(registry::HiveFile(Hive::CurrentUser));
    EXPECT_NE(file.find("value 0=Ogród1 – ąćęłńóśźż"), std::string::npos);
    // The line end right after the last backslash shows that the value is written without quotes
    // and that the backslash escapes nothing.
    EXPECT_NE(file.find("value 1=C:\\Program Files\\Kolvane\\Hortivo 3.0\\\r\n"), std::string::npos);
}

TEST_F(RegistryTest, MissingIsNotEmpty) {
    ASSERT_TRUE(registry::WriteString(Hive::CurrentUser, "Settings", "empty", ""));
    // A stored empty string comes back as an optional holding an empty string; nullopt is kept for
    // a missing value or section.
    EXPECT_EQ(registry::ReadString(Hive::CurrentUser, "Settings", "empty"), std::optional<wxString>(wxString()));
    EXPECT_EQ(registry::ReadString(Hive::CurrentUser, "Settings", "missing"), std::nullopt);
    EXPECT_EQ(registry::ReadString(Hive::CurrentUser, "Nowhere", "empty"), std::nullopt);
    EXPECT_EQ(registry::ReadDword(Hive::CurrentUser, "Settings", "empty"), std::nullopt) << "not a number";
    // Nothing was written under this name, so the caller's default comes back.
    EXPECT_EQ(registry::GetProfileInt("Display", "EnableHardware", 666), 666);
    EXPECT_EQ(registry::GetProfileString("path", "app path", "default"), "default");
    EXPECT_EQ(registry::ReadString(Hive::LocalMachine, registry::keys::kMachinePath, "app path"), std::nullopt);
}

TEST_F(RegistryTest, NumbersRoundTrip) {
    const std::uint32_t dwords[] = {0, 1, 3, 666, 0x7FFFFFFF, 0xFFFFFFFF};
    for (std::uint32_t v : dwords) {
        ASSERT_TRUE(registry::WriteDword(Hive::CurrentUser, "Display", "SortedTransparency", v));
        EXPECT_EQ(registry::ReadDword(Hive::CurrentUser, "Display", "SortedTransparency"), v);
    }
    // Negative numbers must keep their sign on the way through the file; the default of 42 is not
    // among the values, so a failed read cannot pass.
    const int ints[] = {0, 1, -1, -666, 2147483647};
    for (int v : ints) {
        ASSERT_TRUE(registry::WriteProfileInt("Display", "TwoSidedFaces", v));
        EXPECT_EQ(registry::GetProfileInt("Display", "TwoSidedFaces", 42), v);
    }
    struct Case {
        const char* text;
        std::optional<std::uint32_t> value;
    };
    // Text is stored first and then read as a number. Decimal and 0x forms count, blanks around
    // them do not matter, and -1 wraps to 0xFFFFFFFF. A fraction, trailing letters, 0x without
    // digits and 4294967296, one past the 32-bit maximum, give no value.
    const Case cases[] = {{"12", 12u},      {"0x1F", 31u},        {"-1", 0xFFFFFFFFu}, {" 7 ", 7u},
                          {"1.5", std::nullopt}, {"12abc", std::nullopt}, {"4294967296", std::nullopt}, {"0x", std::nullopt}};
    for (const Case& c : cases) {
        ASSERT_TRUE(registry::WriteString(Hive::CurrentUser, "Display", "LinearFiltering", c.text));
        EXPECT_EQ(registry::ReadDword(Hive::CurrentUser, "Display", "LinearFiltering"), c.value) << c.text;
    }
}

TEST_F(RegistryTest, NamesIgnoreCase) {
    ASSERT_TRUE(registry::WriteProfileInt("Display", "EnableHardware", 1));
    // Finds the value written above despite the other case and overwrites it, so the read below
    // gives 0.
    ASSERT_TRUE(registry::WriteProfileInt("DISPLAY", "enablehardware", 0));
    EXPECT_EQ(registry::GetProfileInt("display", "EnableHARDWARE", 666), 0);
    ASSERT_TRUE(registry::WriteProfileString(U("Ogród"), U("Łąka"), "x"));
    EXPECT_EQ(registry::GetProfileString(U("OGRÓD"), U("łĄKA")), "x") << "whatever the locale";
    ASSERT_TRUE(registry::DeleteValue(Hive::CurrentUser, U("Ogród"), U("Łąka")));
    registry::IniFile ini;
    ASSERT_TRUE(ini.Load(registry::HiveFile(Hive::CurrentUser)));
    // Deleting the last value of a section leaves its header in place. The text also fixes the
    // layout: CR LF line ends and a blank line between sections.
    EXPECT_EQ(ini.Serialise(), "[Display]\r\nEnableHardware=0\r\n\r\n[Ogród]\r\n") << "one value, spelt as first written";
}

TEST_F(RegistryTest, MachineAndClassesHivesAreReadOnly) {
    // The machine file is built with IniFile directly, since the registry calls refuse to write to
    // that hive.
    registry::IniFile machine;
    ASSERT_TRUE(machine.Set(registry::keys::kMachinePath, "app path", U("/opt/hortivo/dane")));
    ASSERT_TRUE(machine.Set(registry::keys::kMachineSettings, "ShowOutro", "1"));
    ASSERT_TRUE(machine.Save(dir / registry::kMachineFileName));
    dir.Write(registry::kClassesFileName, "[Kolvane\\Kasteno 3.0\\DestDir]\n@=/opt/kasteno\n");

    EXPECT_EQ(registry::ReadString(Hive::LocalMachine, "software\\kolvane\\hortivo 3.0\\PATH", "App Path"),
              std::optional<wxString>("/opt/hortivo/dane"));
    EXPECT_EQ(registry::ReadDword(Hive::LocalMachine, registry::keys::kMachineSettings, "ShowOutro"), 1u);
    // The empty name asks for the key's default value, which the file spells '@'.
    EXPECT_EQ(registry::ReadString(Hive::ClassesRoot, registry::keys::kHouseDesignerDestDir, ""),
              std::optional<wxString>("/opt/kasteno"));
    EXPECT_TRUE(registry::KeyExists(Hive::ClassesRoot, "Kolvane")) << "a key that has only subkeys exists";
    // Keys match by whole parts between backslashes, so the start of a name is not a key.
    EXPECT_FALSE(registry::KeyExists(Hive::ClassesRoot, "Kolv"));

    const std::string before = testing_support::ReadAll(dir / registry::kMachineFileName);
    EXPECT_FALSE(registry::WriteString(Hive::LocalMachine, registry::keys::kMachinePath, "app path", "/elsewhere"));
    EXPECT_FALSE(registry::WriteDword(Hive::ClassesRoot, "Kolvane", "x", 1));
    EXPECT_FALSE(registry::DeleteValue(Hive::LocalMachine, registry::keys::kMachineSettings, "ShowOutro"));
    // Comparing the bytes shows that a refused write or delete does not even rewrite the file.
    EXPECT_EQ(testing_support::ReadAll(dir / registry::kMachineFileName), before);
    EXPECT_FALSE(fs::exists(registry::HiveFile(Hive::CurrentUser))) << "nothing spilt into the user's file";
}

TEST_F(RegistryTest, ConfigDirMovesAllHives) {
    testing_support::TempDir exeFolder, xdg;
    // This folder is process-wide state. While the config variable is set it has no effect, as the
    // next three lines show; inside the block below it decides where the machine and classes files
    // are.
    registry::SetExecutableFolder(exeFolder.Path());
    EXPECT_EQ(registry::HiveFile(Hive::CurrentUser), dir / "Hortivo 3.0.ini");
    EXPECT_EQ(registry::HiveFile(Hive::LocalMachine), dir / registry::kMachineFileName);
    EXPECT_EQ(registry::HiveFile(Hive::ClassesRoot), dir / registry::kClassesFileName);
    {
        ScopedEnv noRedirect("HORTIVO_CONFIG_DIR", nullptr);
        ScopedEnv home("XDG_CONFIG_HOME", xdg.Path().c_str());
        EXPECT_EQ(registry::HiveFile(Hive::CurrentUser), xdg / "Kolvane" / "Hortivo 3.0.ini");
        EXPECT_EQ(registry::HiveFile(Hive::LocalMachine), exeFolder / registry::kMachineFileName);
        EXPECT_EQ(registry::HiveFile(Hive::ClassesRoot), exeFolder / registry::kClassesFileName);
        ASSERT_TRUE(registry::WriteProfileString("path", "app path", "/x")) << "the Kolvane folder is made";
        EXPECT_TRUE(fs::exists(xdg / "Kolvane" / "Hortivo 3.0.ini"));
        // A relative XDG_CONFIG_HOME is ignored and the path falls back to .config under HOME.
        // HiveFile merely works out the name, so that home folder need not exist.
        ScopedEnv relative("XDG_CONFIG_HOME", "relative/dir");
        ScopedEnv homeDir("HOME", "/home/someone");
        EXPECT_EQ(registry::HiveFile(Hive::CurrentUser), fs::path("/home/someone/.config/Kolvane/Hortivo 3.0.ini"));
    }
    // An empty path ends the override; otherwise later tests in this process would still see the
    // temporary folder.
    registry::SetExecutableFolder({});
    // The variable is back to dir by now, and the write made in the block went to xdg alone.
    EXPECT_FALSE(fs::exists(dir / "Hortivo 3.0.ini"));
}

TEST_F(RegistryTest, ExecutableFolderIsTheTestProgramsFolder) {
    // With no override set, the folder is that of the running program, so this depends on the test
    // binary being called platform_tests.
    EXPECT_TRUE(fs::exists(registry::ExecutableFolder() / "platform_tests"));
}

// The literal is split after \xF3 because a hex escape takes every hex digit that follows, and the
// d would become part of it.
TEST_F(RegistryTest, ReadsHandEditedFiles) {
    // Blanks around '=', comments, LF or CR LF lines, a value given twice, a broken header,
    // and a line in code page 1250 ("Ogród" with 0xF3).
    dir.Write("Hortivo 3.0.ini",
              "\xEF\xBB\xBF; settings\r\n"
              "[path]\n"
              "  app path  =  /home/ogrod/dane  \r\n"
              "# textures=/nowhere\n"
              "previews=/a\n"
              "previews=/b\n"
              "[broken\n"
              "lost=1\n"
              "[Settings]\n"
              "name=Ogr\xF3" "d\n"
              "no equals sign\n");
    // The file starts with a UTF-8 byte order mark, and this line has blanks at both ends and a
    // CR; none of it reaches the name or the value.
    EXPECT_EQ(registry::GetProfileString("path", "app path"), "/home/ogrod/dane");
    EXPECT_EQ(registry::ReadString(Hive::CurrentUser, "path", "textures"), std::nullopt);
    // Of two lines with the same name the later one counts.
    EXPECT_EQ(registry::GetProfileString("path", "previews"), "/b");
    EXPECT_EQ(registry::ReadString(Hive::CurrentUser, "broken", "lost"), std::nullopt);
    // 0xF3 followed by a plain d is not valid UTF-8, so the line is read as code page 1250, where
    // that byte is ó.
    EXPECT_EQ(registry::GetProfileString("Settings", "name"), U("Ogród"));
    ASSERT_TRUE(registry::WriteProfileInt("Settings", "ShowOutro", 1));
    EXPECT_EQ(registry::GetProfileString("path", "app path"), "/home/ogrod/dane") << "a write keeps the rest";
}

// A line break would end the value early, '=' would end the name and ']' the section header, and
// an empty section has no name to be found by. Such text is refused before the file is created.
TEST_F(RegistryTest, RefusesWhatTheFileCannotHold) {
    EXPECT_FALSE(registry::WriteProfileString("path", "app path", "two\nlines"));
    EXPECT_FALSE(registry::WriteProfileString("path", "a=b", "x"));
    EXPECT_FALSE(registry::WriteProfileString("pa]th", "name", "x"));
    EXPECT_FALSE(registry::WriteProfileString("", "name", "x"));
    EXPECT_FALSE(fs::exists(registry::HiveFile(Hive::CurrentUser)));
}

TEST_F(RegistryTest, RecentFiles) {
    const std::vector<wxString> four = {U("/home/a/Ogród1.vdl"), "/b.vdl", "/c.vdl", "/d.vdl"};
    ASSERT_TRUE(registry::WriteRecentFiles(four, 4));
    EXPECT_EQ(registry::ReadRecentFiles(4), four);
    // Asking for fewer gives the first ones in order.
    EXPECT_EQ(registry::ReadRecentFiles(2), std::vector<wxString>(four.begin(), four.begin() + 2));
    // A shorter list must also remove the entries left from the longer one, or File2 to File4
    // would come back on the next read.
    ASSERT_TRUE(registry::WriteRecentFiles({"/only.vdl"}, 4));
    EXPECT_EQ(registry::ReadRecentFiles(4), std::vector<wxString>{"/only.vdl"});
    EXPECT_EQ(registry::ReadString(Hive::CurrentUser, "Recent File List", "File2"), std::nullopt);
}

}  // namespace
