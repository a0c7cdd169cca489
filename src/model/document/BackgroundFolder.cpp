/*
 * Finds the folder for background pictures and brings a chosen picture into it under a name that
 * is free or already holds the same bytes.
 */
#include "document/BackgroundFolder.h"

#include "resources/Folders.h"

#include <string>
#include <system_error>

namespace background {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxNames = 1000;

// A file that cannot be read counts as different, so the caller moves on to the next name.
bool SameContents(const fs::path& a, const fs::path& b) {
    std::string first, second;
    return fsys::ReadFile(a, first) && fsys::ReadFile(b, second) && first == second;
}

}  // namespace

fsys::Path Folder() {
    const fsys::Path textures(g_strTexturesFolder.utf8_string());
    if (auto found = fsys::Resolve(textures, "eigene")) return *found;
    return fsys::Join(textures, "eigene");
}

wxString TakeIntoFolder(const wxString& chosen) {
    const fs::path source(chosen.utf8_string());
    const fs::path folder = Folder();
    std::error_code error;
    // Compares the folders on disk, not their spelling; a folder that does not exist yet gives
    // false and is created next.
    if (fs::equivalent(source.parent_path(), folder, error)) return wxString::FromUTF8(source.filename().string());
    fs::create_directories(folder, error);
    const std::string stem = source.stem().string();
    const std::string extension = source.extension().string();
    for (int n = 1; n <= kMaxNames; ++n) {
        // For rose.bmp, n = 1 tries rose.bmp and n = 3 tries rose-3.bmp.
        const fs::path name = n == 1 ? source.filename() : fs::path(stem + "-" + std::to_string(n) + extension);
        const fs::path target = folder / name;
        if (fs::exists(target, error)) {
            if (SameContents(source, target)) return wxString::FromUTF8(name.string());
            continue;
        }
        if (!fs::copy_file(source, target, error)) return wxString();
        return wxString::FromUTF8(name.string());
    }
    return wxString();
}

}  // namespace background
