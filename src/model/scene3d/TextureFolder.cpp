/*
 * Turns a subfolder name into a path on disk, lists the files there and searches such a list by
 * name. A caller gets the path from SubfolderPath, fills a vector with ListPictures and hands that
 * vector to either search. Nothing is kept between calls, so a list shows the folder as it was
 * when it was read.
 */
#include "scene3d/TextureFolder.h"

#include "platform/fs/Paths.h"
#include "resources/Folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace texturefolder {

wxString SubfolderPath(const wxString& subfolder, bool* exists) {
    const fsys::Path base = g_strTexturesFolder.utf8_string();
    const std::string relative = fsys::ToSlashes(subfolder.utf8_string());
    std::optional<fsys::Path> found = fsys::Resolve(base, relative);
    std::error_code ec;
    // A file that bears the subfolder's name counts as missing too.
    if (found && !std::filesystem::is_directory(*found, ec)) found.reset();
    if (exists) *exists = found.has_value();
    return wxString::FromUTF8((found ? *found : fsys::Join(base, relative)).lexically_normal().string());
}

bool ListPictures(const wxString& folder, std::vector<wxString>& names) {
    names.clear();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder.utf8_string()), ec), end;
    if (ec) return false;
    for (; it != end; it.increment(ec)) {
        if (ec) return false;
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        names.push_back(wxString::FromUTF8(it->path().filename().string()));
    }
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
        const int order = a.CmpNoCase(b);
        // Names that differ only in case fall back to the exact comparison, so their order does
        // not depend on how the disk lists them.
        return order != 0 ? order < 0 : a < b;
    });
    return true;
}

int FindEntry(const std::vector<wxString>& names, const wxString& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].CmpNoCase(name) == 0) return int(i);
    // An empty list gives 0 as well, so the result is no proof that an entry 0 exists.
    return 0;
}

int FindEntryAfter(const std::vector<wxString>& names, const wxString& name, int after) {
    const int count = static_cast<int>(names.size());
    if (after < -1 || after >= count) after = -1;
    for (int step = 1; step <= count; ++step) {
        // With 5 names and `after` 3 the steps visit 4, 0, 1, 2 and last 3 itself.
        const int i = (after + step) % count;
        if (names[static_cast<size_t>(i)].CmpNoCase(name) == 0) return i;
    }
    return -1;
}

wxString PicturePath(const wxString& folder, const wxString& name) {
    return folder.EndsWith("/") ? folder + name : folder + "/" + name;
}

wxString MissingFolderMessage(const wxString& folder) { return folder + "   nie znaleziono!!!"; }

}  // namespace texturefolder
