// The few libzip calls the archive reader makes. libzip's header declares a global `struct zip`,
// which cannot live beside the namespace `zip`, so it is included only behind this seam.
#pragma once

#include <cstdint>
#include <string>

namespace zipio {

struct Archive;  // libzip's archive
struct Entry;    // libzip's open entry

Archive* OpenReadOnly(const char* path, std::string& error);
void Discard(Archive* archive);
std::int64_t EntryCount(Archive* archive);
const char* EntryName(Archive* archive, std::uint64_t index);  // UTF-8; null for a bad index
bool EntrySize(Archive* archive, std::uint64_t index, std::uint64_t& size);
// Whether the entry was stored as a symbolic link (by a Unix zip program).
bool EntryIsLink(Archive* archive, std::uint64_t index);

Entry* OpenEntry(Archive* archive, std::uint64_t index, std::string& error);
// Bytes read, 0 at the end, -1 on an error (a bad checksum among them).
std::int64_t ReadEntry(Entry* entry, char* buffer, std::uint64_t size, std::string& error);
void CloseEntry(Entry* entry);

// Writing: an archive being made, replacing any file at `path`.
struct NewArchive;
NewArchive* CreateArchive(const char* path);
bool AddFolder(NewArchive* archive, const char* name);
bool AddFile(NewArchive* archive, const char* name, const std::string& contents, bool compress, bool link = false);
bool CloseNew(NewArchive* archive);    // writes the file
void DiscardNew(NewArchive* archive);  // writes nothing

}  // namespace zipio
