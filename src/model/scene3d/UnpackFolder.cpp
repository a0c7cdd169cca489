/*
 * Unpacks zip entries into a scratch subfolder and records in one process-wide set what was
 * written. Both extracting functions end in Extract, which adds to the set after each success;
 * DeleteUnpacked picks its paths from the set and takes them out again. The set has no lock, so
 * calls must not overlap between threads, and it starts empty in each run.
 */
#include "scene3d/UnpackFolder.h"

#include "platform/zip/Archive.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <vector>

namespace unpack {

namespace {

namespace fs = std::filesystem;

// What the program wrote below Folder() in this run, files and folders.
std::set<fs::path>& Written() {
    static std::set<fs::path> written;
    return written;
}

// Records each step of the entry's path: "a/b.jpg" adds the folder "a" and the file "a/b.jpg", so
// that the folder can be removed later too.
void Remember(const fs::path& folder, int index, const zip::Archive& archive) {
    fs::path relative;
    bool isFolder = false;
    if (!zip::Archive::SafeRelativePath(archive.Name(index), relative, isFolder)) return;
    fs::path at = folder;
    for (const fs::path& part : relative) {
        at /= part;
        Written().insert(at);
    }
}

bool Extract(zip::Archive& archive, int index) {
    const fs::path folder = Folder();
    if (folder.empty()) return false;
    const bool ok = archive.Extract(index, folder);
    if (ok) Remember(folder, index, archive);
    return ok;
}

// Compares whole path components, so "tmp/ab" is not below "tmp/a". The folder itself counts as
// below itself.
bool IsBelow(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

}  // namespace

fs::path Folder() {
    const fs::path scratch = fsys::ScratchFolder();
    if (scratch.empty()) return {};
    const fs::path folder = scratch / "tmp";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false for a folder that was already there, so the test on
    // the disk decides.
    return fs::is_directory(folder, ec) ? folder : fs::path();
}

bool ExtractAll(const fs::path& file) {
    zip::Archive archive;
    if (!archive.Open(file)) return false;
    bool ok = true;
    for (int i = 0, n = archive.Count(); i < n; ++i) {
        fs::path relative;
        bool isFolder = false;
        // A refused name is skipped; the rest of a good archive still unpacks.
        if (!zip::Archive::SafeRelativePath(archive.Name(i), relative, isFolder)) continue;
        // One failed entry makes the result false, but the entries after it are still tried.
        if (!Extract(archive, i)) ok = false;
    }
    return ok;
}

bool ExtractEntry(const fs::path& file, std::string_view name) {
    zip::Archive archive;
    if (!archive.Open(file)) return false;
    const int index = archive.Find(name);
    return index >= 0 && Extract(archive, index);
}

void DeleteUnpacked(const fs::path& folder) {
    std::set<fs::path>& written = Written();
    std::vector<fs::path> mine;
    for (const fs::path& path : written)
        if (IsBelow(path, folder.lexically_normal())) mine.push_back(path);
    // Deepest first, so a folder is empty by the time it comes.
    std::sort(mine.begin(), mine.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    std::error_code ec;
    for (const fs::path& path : mine) {
        // Looks at a link itself and not at its target, so a link to a folder is removed as a
        // link.
        const fs::file_status status = fs::symlink_status(path, ec);
        if (fs::is_directory(status)) {
            // A folder that still holds anything, such as a file from elsewhere, stays.
            if (fs::is_empty(path, ec)) fs::remove(path, ec);
        } else {
            fs::remove(path, ec);
        }
        // `mine` holds copies of the paths, so erasing from the set does not disturb this loop.
        written.erase(path);
    }
}

}  // namespace unpack
