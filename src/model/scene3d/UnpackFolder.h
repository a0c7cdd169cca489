// Where zip-packed data (".wrc" models with their textures, single pictures of the picture
// archives) is unpacked so that the loaders can read it like any other file: the folder "tmp"
// of the program's private scratch folder, never the program's or the current folder. Only
// what was unpacked here is ever deleted again.
#pragma once

#include "platform/fs/Paths.h"

#include <string_view>

namespace unpack {

// The folder, created on demand; empty when there is no scratch folder.
fsys::Path Folder();

// Every entry of the archive into Folder() under its stored name. Entries whose names are
// absolute or contain ".." are refused and skipped. False when the archive does not open or
// an entry could not be written; whatever was unpacked before stays (the caller's own load
// then decides).
bool ExtractAll(const fsys::Path& archive);

// The first entry named `name` ignoring case; false when it is absent or cannot be written.
bool ExtractEntry(const fsys::Path& archive, std::string_view name);

// Deletes the files unpacked into `folder` (Folder() or one below it), and the folders made
// for them once empty. Files the program did not unpack are left alone.
void DeleteUnpacked(const fsys::Path& folder);

}  // namespace unpack
