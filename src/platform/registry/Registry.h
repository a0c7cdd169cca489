// The program's registry: three hives kept as settings files.
// - LocalMachine: machine-wide settings, read-only, "hortivo-machine.ini" in the folder of the
//   running program (the build writes one for the sample data).
// - ClassesRoot: read-only, "hortivo-classes.ini" in the same folder.
// - CurrentUser: the application's per-user profile, "$XDG_CONFIG_HOME/Kolvane/Hortivo 3.0.ini"
//   (~/.config when XDG_CONFIG_HOME is unset). Its keys are the profile's sections ("path",
//   "Display", "Settings", "Recent File List").
// HORTIVO_CONFIG_DIR, when set, holds all three files instead, so tests never touch the user's;
// when it holds no machine-wide file, the one beside the program is read.
// Every call reads (and a write rewrites) the file, so other processes' changes are seen.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace registry {

enum class Hive { LocalMachine, CurrentUser, ClassesRoot };

// The folder of the running program; a test may put another folder in its place (an empty
// path restores the real one).
std::filesystem::path ExecutableFolder();
void SetExecutableFolder(const std::filesystem::path& folder);

// The file that holds a hive.
std::filesystem::path HiveFile(Hive hive);
// The file a hive is read from: HiveFile, except that a moved settings folder without a
// machine-wide file reads the one beside the program.
std::filesystem::path FileToRead(Hive hive);

// The file names of the two read-only hives, for the tool that writes them.
extern const char* const kMachineFileName;
extern const char* const kClassesFileName;

bool KeyExists(Hive hive, const wxString& key);

// Missing key or value: nullopt. An empty string is a value like any other. The unnamed
// (default) value of a key has the name "".
std::optional<wxString> ReadString(Hive hive, const wxString& key, const wxString& name);
// A value that is not a whole number (decimal, or hexadecimal with "0x") reads as missing,
// as a value of the wrong type does. Negative numbers wrap as a 32-bit value.
std::optional<std::uint32_t> ReadDword(Hive hive, const wxString& key, const wxString& name);

// Only the current user's hive is writable: false for the others, or when the file cannot be
// written or the name or value cannot be stored (line breaks).
bool WriteString(Hive hive, const wxString& key, const wxString& name, const wxString& value);
bool WriteDword(Hive hive, const wxString& key, const wxString& name, std::uint32_t value);
bool DeleteValue(Hive hive, const wxString& key, const wxString& name);

// The application's profile (the current user's hive), as the framework's profile calls read:
// the default comes back when the value is missing or not a number.
int GetProfileInt(const wxString& section, const wxString& entry, int defaultValue);
wxString GetProfileString(const wxString& section, const wxString& entry, const wxString& defaultValue = {});
bool WriteProfileInt(const wxString& section, const wxString& entry, int value);
bool WriteProfileString(const wxString& section, const wxString& entry, const wxString& value);

// The recent-file list: section "Recent File List", values "File1" (newest) ... "FileN".
// Reading stops at the first missing or empty entry; writing removes the entries beyond.
std::vector<wxString> ReadRecentFiles(int count);
bool WriteRecentFiles(const std::vector<wxString>& files, int count);

}  // namespace registry
