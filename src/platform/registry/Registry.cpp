/*
 * Gives registry-style reads and writes on top of INI files, one file per hive. Nothing is cached:
 * each call loads the file again, so it sees what the last write left. Reads go through LoadHive
 * and FileToRead, where a missing or unreadable file simply holds no values. Changes go through
 * Modify, which loads, edits and saves the whole file, and works for the CurrentUser hive alone.
 * The profile functions are the same calls fixed to that hive.
 */
#include "platform/registry/Registry.h"

#include "platform/registry/IniFile.h"
#include "platform/text/Text.h"

#include <wx/stdpaths.h>

#include <charconv>
#include <cstdlib>
#include <string>

namespace registry {

const char* const kMachineFileName = "hortivo-machine.ini";
const char* const kClassesFileName = "hortivo-classes.ini";

namespace {

const char* const kUserFolder = "Kolvane";
const char* const kUserFileName = "Hortivo 3.0.ini";
const char* const kRecentSection = "Recent File List";

// Returns a reference to one function-local path, so SetExecutableFolder can assign to it and it
// is built on first use, whatever the order of static initialisation.
std::filesystem::path& ExecutableFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path ConfigDirOverride() {
    const char* dir = std::getenv("HORTIVO_CONFIG_DIR");
    // Unset and empty are treated alike, and an empty path means no redirection. The variable is
    // read on each call.
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path();
}

std::filesystem::path UserConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return xdg;  // the XDG rule: a relative value is ignored
    const char* home = std::getenv("HOME");
    // Without a usable HOME the folder becomes "/.config".
    return std::filesystem::path(home && *home ? home : "/") / ".config";
}

IniFile LoadHive(Hive hive) {
    IniFile ini;
    // The result is ignored on purpose of reading: a failed load leaves the set empty, and callers
    // then get nullopt or their default.
    ini.Load(FileToRead(hive));
    return ini;
}

// Reads the hive, lets `change` edit it and writes it back when it did.
template <typename Change>
bool Modify(Hive hive, Change change) {
    if (hive != Hive::CurrentUser) return false;
    const auto file = HiveFile(hive);
    IniFile ini;
    if (!ini.Load(file)) return false;  // an unreadable file is not overwritten
    // A change that returns false leaves the file untouched, even if it had already edited the
    // copy in memory.
    if (!change(ini)) return false;
    return ini.Save(file);
}

// Takes decimal or 0x-prefixed text with an optional sign; "0x10" gives 16. Empty text, trailing
// characters or a magnitude above 32 bits give nullopt.
std::optional<std::uint32_t> ParseDword(const wxString& value) {
    const std::string s(text::Trim(value.utf8_string()));
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    bool negative = false;
    if (begin != end && (*begin == '-' || *begin == '+')) negative = *begin++ == '-';
    int base = 10;
    // At least one character must follow the prefix. A bare "0x" is tried as decimal, stops at the
    // x and is refused.
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X')) {
        begin += 2;
        base = 16;
    }
    std::uint64_t n = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, n, base);
    if (ec != std::errc() || ptr != end || begin == end || n > 0xFFFFFFFFull) return std::nullopt;
    // Negation wraps within 32 bits: "-1" becomes 0xFFFFFFFF, which GetProfileInt turns back into
    // -1. The range was tested on the magnitude before this step.
    if (negative) n = (~n + 1) & 0xFFFFFFFFull;
    return static_cast<std::uint32_t>(n);
}

}  // namespace

std::filesystem::path ExecutableFolder() {
    if (!ExecutableFolderOverride().empty()) return ExecutableFolderOverride();
    const wxString exe = wxStandardPaths::Get().GetExecutablePath();
    return std::filesystem::path(exe.utf8_string()).parent_path();
}

// An empty folder removes the override, since ExecutableFolder() uses it only when it is not
// empty.
void SetExecutableFolder(const std::filesystem::path& folder) { ExecutableFolderOverride() = folder; }

std::filesystem::path FileToRead(Hive hive) {
    std::filesystem::path file = HiveFile(hive);
    // A moved settings folder need not carry the machine's own file: the one installed beside
    // the program still says where the data is.
    std::error_code ec;
    // Only the machine hive has this second place; without a redirected folder both paths are the
    // same.
    if (hive == Hive::LocalMachine && !std::filesystem::exists(file, ec)) file = ExecutableFolder() / kMachineFileName;
    return file;
}

// Without redirection the machine and classes files lie beside the program and the user's file
// under the configuration home. With it all three lie directly in the redirected folder, the
// user's without its subfolder.
std::filesystem::path HiveFile(Hive hive) {
    const auto redirect = ConfigDirOverride();
    switch (hive) {
        case Hive::LocalMachine:
            return (redirect.empty() ? ExecutableFolder() : redirect) / kMachineFileName;
        case Hive::ClassesRoot:
            return (redirect.empty() ? ExecutableFolder() : redirect) / kClassesFileName;
        case Hive::CurrentUser:
            break;
    }
    return redirect.empty() ? UserConfigHome() / kUserFolder / kUserFileName : redirect / kUserFileName;
}

bool KeyExists(Hive hive, const wxString& key) { return LoadHive(hive).HasKey(key); }

std::optional<wxString> ReadString(Hive hive, const wxString& key, const wxString& name) {
    return LoadHive(hive).Get(key, name);
}

std::optional<std::uint32_t> ReadDword(Hive hive, const wxString& key, const wxString& name) {
    // A missing value and one that is not a number both end as nullopt, so a caller cannot tell
    // them apart.
    const auto value = ReadString(hive, key, name);
    if (!value) return std::nullopt;
    return ParseDword(*value);
}

bool WriteString(Hive hive, const wxString& key, const wxString& name, const wxString& value) {
    return Modify(hive, [&](IniFile& ini) { return ini.Set(key, name, value); });
}

bool WriteDword(Hive hive, const wxString& key, const wxString& name, std::uint32_t value) {
    return WriteString(hive, key, name, wxString::FromUTF8(text::Format("%u", static_cast<unsigned>(value))));
}

bool DeleteValue(Hive hive, const wxString& key, const wxString& name) {
    // Removing a value that does not exist returns false and writes nothing.
    return Modify(hive, [&](IniFile& ini) { return ini.Remove(key, name); });
}

int GetProfileInt(const wxString& section, const wxString& entry, int defaultValue) {
    const auto value = ReadDword(Hive::CurrentUser, section, entry);
    return value ? static_cast<int>(*value) : defaultValue;
}

wxString GetProfileString(const wxString& section, const wxString& entry, const wxString& defaultValue) {
    // The default replaces only a missing value; one stored as empty text is returned empty.
    return ReadString(Hive::CurrentUser, section, entry).value_or(defaultValue);
}

bool WriteProfileInt(const wxString& section, const wxString& entry, int value) {
    // A negative number is stored as its unsigned form: -5 is written as 4294967291 and
    // GetProfileInt reads it back as -5.
    return WriteDword(Hive::CurrentUser, section, entry, static_cast<std::uint32_t>(value));
}

bool WriteProfileString(const wxString& section, const wxString& entry, const wxString& value) {
    return WriteString(Hive::CurrentUser, section, entry, value);
}

// Reads File1, File2 and so on from one load of the file. The first missing or empty entry ends
// the list, so entries behind a gap are not returned.
std::vector<wxString> ReadRecentFiles(int count) {
    const IniFile ini = LoadHive(Hive::CurrentUser);
    std::vector<wxString> files;
    for (int i = 1; i <= count; ++i) {
        const auto file = ini.Get(kRecentSection, wxString::Format("File%d", i));
        if (!file || file->empty()) break;
        files.push_back(*file);
    }
    return files;
}

bool WriteRecentFiles(const std::vector<wxString>& files, int count) {
    // All entries change in one load and one save. With 2 files and a count of 4, File1 and File2
    // are set and File3 and File4 removed, so that old names do not reappear behind a shorter
    // list.
    return Modify(Hive::CurrentUser, [&](IniFile& ini) {
        for (int i = 1; i <= count; ++i) {
            const wxString name = wxString::Format("File%d", i);
            if (i <= static_cast<int>(files.size())) {
                // One name the format cannot hold abandons the whole update, and the list in the
                // file stays as it was.
                if (!ini.Set(kRecentSection, name, files[i - 1])) return false;
            } else {
                // The result is ignored because an entry that was never there is no failure.
                ini.Remove(kRecentSection, name);
            }
        }
        return true;
    });
}

}  // namespace registry
