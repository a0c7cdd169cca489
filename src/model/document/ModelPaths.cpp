/*
 * Turns a model line of a project file into a file on disk, and a disk path back into the line to
 * store. Folder membership is decided on lists of path parts, so the kind of slash and doubled
 * slashes make no difference. Preparing a model resolves its line, splits the path found and
 * unpacks a packed model; releasing it afterwards empties the unpack folder again.
 */
#include "document/ModelPaths.h"

#include "resources/Folders.h"
#include "scene3d/UnpackFolder.h"

#include <vector>

namespace projectfile {

namespace {

// "/a//b\c" gives a, b and c. The leading slash is lost here, so a caller that needs it must look
// at the path itself.
std::vector<wxString> Parts(const wxString& path) {
    std::vector<wxString> parts;
    wxString current;
    for (wxUniChar c : path) {
        if (c == '/' || c == '\\') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

bool SameName(const wxString& a, const wxString& b) { return fsys::EqualNoCase(a.utf8_string(), b.utf8_string()); }

bool HasDriveLetter(const wxString& path) {
    return path.length() >= 2 && path[1] == ':' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The parts of `path` after those of `folder`, when it lies below it (compared ignoring case).
std::optional<std::vector<wxString>> PartsBelow(const wxString& path, const wxString& folder) {
    const std::vector<wxString> p = Parts(path);
    const std::vector<wxString> f = Parts(folder);
    // An empty folder must match nothing, or every path would lie below it. The folder itself is
    // not below itself either, so at least one part is left over.
    if (f.empty() || p.size() <= f.size()) return std::nullopt;
    for (size_t i = 0; i < f.size(); ++i)
        if (!SameName(p[i], f[i])) return std::nullopt;
    return std::vector<wxString>(p.begin() + static_cast<long>(f.size()), p.end());
}

// Each part gets a backslash in front, so houses and dom.wrc become "\houses\dom.wrc", the stored
// form with its leading backslash.
wxString Backslashed(const std::vector<wxString>& parts) {
    wxString out;
    for (const wxString& part : parts) out << '\\' << part;
    return out;
}

std::optional<fsys::Path> Below(const wxString& folder, const wxString& relative) {
    if (folder.empty()) return std::nullopt;
    return fsys::Resolve(fsys::Path(folder.utf8_string()), relative.utf8_string());
}

}  // namespace

void SplitPath(const wxString& path, wxString& folder, wxString& relative, wxString& name) {
    const std::vector<wxString> parts = Parts(path);
    folder.clear();
    name.clear();
    if (!path.empty() && path[0] == '/') folder = "/";
    for (size_t i = 0; i + 1 < parts.size(); ++i) folder << parts[i] << '/';
    if (!parts.empty()) name = parts.back();
    const size_t skip = g_strObjectsFolder.length();
    relative = path.length() < skip ? wxString() : path.Mid(skip);
}

bool IsFullPath(const wxString& path) { return (!path.empty() && path[0] == '/') || HasDriveLetter(path); }

wxString StoredModelPath(const wxString& path) {
    if (!IsFullPath(path)) {
        wxString stored = path;
        stored.Replace("/", "\\");
        return stored;
    }
    if (const auto below = PartsBelow(path, g_strObjectsFolder)) return Backslashed(*below);
    return path;
}

std::optional<fsys::Path> ResolveModelPath(const wxString& line) {
    if (line.empty()) return std::nullopt;
    // A path with a drive letter is not looked up as it stands; it goes straight to the fallbacks
    // below.
    if (!HasDriveLetter(line)) {
        const auto found = line[0] == '/' ? fsys::ResolveAny("/", line.utf8_string()) : Below(g_strObjectsFolder, line);
        // A directory of that name does not count as a model, and the search goes on.
        if (found && !std::filesystem::is_directory(*found)) return found;
    }
    const std::vector<wxString> parts = Parts(line);
    // The last part is left out of the loop, so something always follows the folder name.
    // "C:\x\Obiekty\houses\dom.wrc" is looked up as "\houses\dom.wrc" below the objects folder.
    // Only the first "Obiekty" in the path is tried.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!SameName(parts[i], "Obiekty")) continue;
        const auto found = Below(g_strObjectsFolder, Backslashed({parts.begin() + static_cast<long>(i) + 1, parts.end()}));
        if (found && !std::filesystem::is_directory(*found)) return found;
        break;
    }
    if (parts.empty()) return std::nullopt;
    const auto found = Below(g_strImportFolder, parts.back());
    if (found && !std::filesystem::is_directory(*found)) return found;
    return std::nullopt;
}

bool PrepareModelFile(const wxString& line, ModelFile& model) {
    const std::optional<fsys::Path> path = ResolveModelPath(line);
    if (!path) return false;
    // The reset drops what an earlier model left, above all its unpacked flag. When the line
    // resolves to nothing, the caller's model stays untouched.
    model = ModelFile();
    model.path = *path;
    const wxString full = wxString::FromUTF8(path->string());
    SplitPath(full, model.folder, model.relative, model.fileName);
    // The last letter alone marks a packed model. Its case is kept in the new name: dom.wrc
    // becomes dom.wrl, DOM.WRC becomes DOM.WRL.
    if (model.fileName.empty() || (model.fileName.Last() != 'c' && model.fileName.Last() != 'C')) return true;
    // A packed model: the ".wrl" of the same name inside, with its textures beside it.
    model.fileName.Last() = model.fileName.Last() == 'c' ? 'l' : 'L';
    unpack::ExtractAll(*path);
    // From here folder and fileName point at the unpacked copy, while path and relative still
    // describe the packed file.
    model.folder = wxString::FromUTF8(unpack::Folder().string()) + "/";
    model.unpacked = true;
    return true;
}

void ReleaseModelFile(const ModelFile& model) {
    // A model read from its own folder leaves the unpack folder alone.
    if (model.unpacked) unpack::DeleteUnpacked(unpack::Folder());
}

}  // namespace projectfile
