/*
 * Finds files whose stored names may differ in separators and letter case from those on disk, and
 * reads and writes whole files. Resolve walks the disk component by component and falls back on a
 * folder scan that compares folded names; ResolveAny only picks its starting folder, and Join
 * builds a path without looking at the disk. FoldedName is the one definition of equality without
 * case, so lookups and tables of folded names agree. ScratchFolder remembers its result for the
 * life of the process.
 */
#include "platform/fs/Paths.h"

#include <wx/string.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>
#include <sys/stat.h>

namespace fsys {

namespace {

// Runs of separators and those at either end yield no empty parts: "\a\\b/" gives a and b. A
// leading separator is therefore lost, and absolute paths need "/" as their base.
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!current.empty()) parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

// Lower case for ASCII, Latin-1 and Latin Extended-A (the Polish letters among them) without
// the C library, whose case tables follow the process locale ("C": ASCII only).
wxUint32 FoldCase(wxUint32 c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c == 0x178) return 0xFF;
    // In these ranges capitals are even and the small letter follows, so setting the lowest bit
    // folds both: 0x104 becomes 0x105 and 0x105 stays.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    // Here the capitals are odd instead: 0x141 becomes 0x142, while 0x142 stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    return c;
}

}  // namespace

std::string ToSlashes(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string ToBackslashes(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '/') c = '\\';
    return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a == b) return true;
    return FoldedName(a) == FoldedName(b);
}

std::wstring FoldedName(std::string_view name) {
    const wxString wide = wxString::FromUTF8(name.data(), name.size());
    std::wstring folded;
    folded.reserve(wide.length());
    for (const wxUniChar c : wide) folded.push_back(static_cast<wchar_t>(FoldCase(c.GetValue())));
    return folded;
}

std::optional<Path> Resolve(const Path& base, std::string_view relative) {
    Path current = base;
    std::error_code ec;
    for (const std::string& part : Components(relative)) {
        if (part == ".") continue;
        if (part == "..") return std::nullopt;
        Path exact = current / part;
        // The exact name is tried first, which saves the scan and settles the choice where two
        // entries differ only in case.
        if (std::filesystem::exists(exact, ec)) {
            current = exact;
            continue;
        }
        std::optional<Path> found;
        // If current is a file or cannot be listed, ec is set, the loop does not run and the
        // component counts as not found.
        for (std::filesystem::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            if (EqualNoCase(it->path().filename().string(), part)) {
                found = it->path();
                break;
            }
        }
        if (!found) return std::nullopt;
        current = *found;
    }
    // Needed for a path with no components, where base itself has not been checked yet.
    if (!std::filesystem::exists(current, ec)) return std::nullopt;
    return current;
}

std::optional<Path> ResolveAny(const Path& base, std::string_view path) {
    // Converted before the test, so a leading backslash also marks an absolute path.
    const std::string slashed = ToSlashes(path);
    if (!slashed.empty() && slashed.front() == '/') return Resolve("/", slashed);
    return Resolve(base, slashed);
}

Path Join(const Path& base, std::string_view relative) {
    // Leading separators must go, because the path operator / drops base when its right side is
    // absolute.
    std::string rel = ToSlashes(relative);
    while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
    return rel.empty() ? base : base / rel;
}

Path ScratchFolder() {
    static Path cached;
    // Only a success is cached; after a failure the next call tries again.
    if (!cached.empty()) return cached;
    Path root;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) root = runtime;
    else if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) root = cache;
    else if (const char* home = std::getenv("HOME"); home && *home) root = Path(home) / ".cache";
    else root = std::filesystem::temp_directory_path();
    Path folder = root / ("hortivo-" + std::to_string(::getuid()));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct stat st {};
    // The creation error is ignored because this check decides. lstat does not follow a link, so a
    // link under this name is refused, as is a folder owned by another user.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
    ::chmod(folder.c_str(), 0700);
    cached = folder;
    return cached;
}

bool ReadFile(const Path& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // One sized read; a file that grows meanwhile is read to its end in a second step.
    const std::streamoff size = in.tellg();
    std::string data;
    if (size > 0) {
        data.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(data.data(), size);
        data.resize(static_cast<size_t>(in.gcount()));
        if (in.bad()) return false;
        // A read that came up short leaves the end-of-file and fail flags set, and the loop below
        // could not read on with them.
        in.clear();
    } else {
        in.seekg(0);
    }
    // The last, partial chunk makes read fail but still has a count, so the count keeps it from
    // being lost. The caller's string changes only after everything was read.
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) data.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) return false;
    contents = std::move(data);
    return true;
}

bool WriteFileAtomic(const Path& path, std::string_view contents) {
    Path temp = path;
    // The process id keeps two processes writing the same target from sharing a temporary file.
    // Staying in the same folder keeps it on one file system, which rename needs.
    temp += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Buffered data may fail only when it is flushed, so the stream is tested after this. The
        // enclosing block closes the file before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace fsys
