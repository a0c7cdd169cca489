#include "scene3d/UnpackFolder.h"

#include "platform/zip/Archive.h"

#include <algorithm>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace unpack {

namespace {

namespace fs = std::filesystem;

// What the program wrote below Folder() in this run, files and folders, with the length of
// each file.
std::map<fs::path, std::uint64_t>& Written() {
    static std::map<fs::path, std::uint64_t> written;
    return written;
}

std::uint64_t UnpackedNow() {
    std::uint64_t total = 0;
    for (const auto& [path, bytes] : Written()) total += bytes;
    return total;
}

void Remember(const fs::path& folder, int index, const zip::Archive& archive, std::uint64_t bytes) {
    fs::path relative;
    bool isFolder = false;
    if (!zip::Archive::SafeRelativePath(archive.Name(index), relative, isFolder)) return;
    fs::path at = folder;
    for (const fs::path& part : relative) {
        at /= part;
        Written().try_emplace(at, 0);
    }
    if (!isFolder) Written()[at] = bytes;
}

// Unpacks one entry within what the archive may still write (`budget`), which it lowers.
bool Extract(zip::Archive& archive, int index, const fs::path& folder, std::uint64_t& budget) {
    if (folder.empty()) return false;
    const std::uint64_t room = std::min(budget, kMaxUnpackedBytes - std::min(kMaxUnpackedBytes, UnpackedNow()));
    std::uint64_t bytes = 0;
    const bool ok = archive.Extract(index, folder, room, &bytes);
    if (ok) {
        Remember(folder, index, archive, bytes);
        budget -= std::min(budget, bytes);
    }
    return ok;
}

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
    return fs::is_directory(folder, ec) ? folder : fs::path();
}

fs::path ArchiveFolder(const fs::path& archive) {
    // One number per archive for the whole run: the same archive finds its own files (and its
    // pictures their textures) again, another archive never does.
    static std::map<fs::path, int> numbers;
    const fs::path base = Folder();
    if (base.empty()) return {};
    std::error_code ec;
    fs::path key = fs::weakly_canonical(fs::absolute(archive, ec), ec);
    if (key.empty()) key = archive;
    const auto [it, added] = numbers.try_emplace(key, static_cast<int>(numbers.size()) + 1);
    const fs::path folder = base / std::to_string(it->second);
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (!fs::exists(status)) {
        if (!fs::create_directory(folder, ec)) return {};
        Written().try_emplace(folder, 0);
    } else if (!fs::is_directory(status)) {
        return {};
    }
    return folder;
}

bool ExtractAll(const fs::path& file, std::uint64_t budget) {
    zip::Archive archive;
    if (!archive.Open(file)) return false;
    const fs::path folder = ArchiveFolder(file);
    for (int i = 0, n = archive.Count(); i < n; ++i) {
        fs::path relative;
        bool isFolder = false;
        // A refused name or a link is skipped; the rest of a good archive still unpacks.
        if (!zip::Archive::SafeRelativePath(archive.Name(i), relative, isFolder) || archive.IsLink(i)) continue;
        // Past the budget nothing more is written: the model is then incomplete and refused.
        if (!Extract(archive, i, folder, budget)) return false;
    }
    return true;
}

bool ExtractEntry(const fs::path& file, std::string_view name) {
    zip::Archive archive;
    if (!archive.Open(file)) return false;
    const int index = archive.Find(name);
    std::uint64_t budget = kMaxArchiveBytes;
    return index >= 0 && Extract(archive, index, ArchiveFolder(file), budget);
}

void DeleteUnpacked(const fs::path& folder) {
    auto& written = Written();
    std::vector<fs::path> mine;
    for (const auto& [path, bytes] : written)
        if (IsBelow(path, folder.lexically_normal())) mine.push_back(path);
    // Deepest first, so a folder is empty by the time it comes.
    std::sort(mine.begin(), mine.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    std::error_code ec;
    for (const fs::path& path : mine) {
        const fs::file_status status = fs::symlink_status(path, ec);
        if (fs::is_directory(status)) {
            if (fs::is_empty(path, ec)) fs::remove(path, ec);
        } else {
            fs::remove(path, ec);
        }
        written.erase(path);
    }
}

void EmptyFolder() {
    const fs::path folder = Folder();
    if (folder.empty()) return;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) fs::remove_all(it->path(), ec);
    Written().clear();
}

}  // namespace unpack
