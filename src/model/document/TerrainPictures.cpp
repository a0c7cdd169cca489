/*
 * Turns a picture name into a path under the terrain subfolder, using UTF-8 and forward slashes
 * for the lookup and the fallback path alike.
 */
#include "document/TerrainPictures.h"

#include "platform/fs/Paths.h"
#include "resources/Folders.h"

wxString TerrainPicturePath(const wxString& name, bool* exists) {
    const fsys::Path folder = g_strTexturesFolder.utf8_string();
    const std::string relative = "terrain/" + fsys::ToSlashes(name.utf8_string());
    const auto found = fsys::Resolve(folder, relative);
    if (exists) *exists = found.has_value();
    return wxString::FromUTF8((found ? *found : fsys::Join(folder, relative)).string());
}
