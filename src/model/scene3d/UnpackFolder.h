// Where zip-packed data (".wrc" models with their textures, single pictures of the picture
// archives) is unpacked so that the loaders can read it like any other file: a folder of its
// own per archive below the folder "tmp" of the program's private scratch folder, never the
// program's or the current folder. Two archives with a file of the same name therefore never
// see each other's file, nor share its texture. What one archive unpacks, and what lies
// unpacked at one time, is bounded; links are never written.
#pragma once

#include "platform/fs/Paths.h"

#include <cstdint>
#include <string_view>

namespace unpack {

// The most one archive unpacks in all, and the most that lies unpacked at one time.
constexpr std::uint64_t kMaxArchiveBytes = std::uint64_t(256) << 20;
constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t(1) << 30;

// The folder, created on demand; empty when there is no scratch folder.
fsys::Path Folder();

// The folder below Folder() that `archive` unpacks into, created on demand: the same one for
// the same archive throughout the run, another one for any other archive.
fsys::Path ArchiveFolder(const fsys::Path& archive);

// Every entry of the archive into ArchiveFolder(archive) under its stored name. Entries whose
// names are absolute or contain "..", and links, are skipped. False when the archive does not
// open, an entry could not be written or the archive would unpack more than `budget` bytes;
// whatever was unpacked before stays (the caller's own load then decides).
bool ExtractAll(const fsys::Path& archive, std::uint64_t budget = kMaxArchiveBytes);

// The first entry named `name` ignoring case, into ArchiveFolder(archive); false when it is
// absent or cannot be written.
bool ExtractEntry(const fsys::Path& archive, std::string_view name);

// Deletes the files unpacked into `folder` (Folder() or one below it), and the folders made
// for them once empty. Files the program did not unpack are left alone.
void DeleteUnpacked(const fsys::Path& folder);

// Empties Folder() of everything in it: files an earlier run left behind (it ended before it
// could delete them) must not be taken for the next model's. Only at start, with the
// single-instance lock held.
void EmptyFolder();

}  // namespace unpack
