// Writing zip archives: the sample data maker packs its picture and resource archives with it,
// and tests make their fixtures. The program itself only reads archives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zip {

struct NewEntry {
    std::string name;      // stored as given; a name ending in '/' is a folder entry
    std::string contents;
    bool compress = true;  // deflated, else stored
    bool link = false;     // a symbolic link to `contents`, as a Unix zip program stores one
};

// Writes (or replaces) `file` with the entries in order; false when it could not be written.
bool WriteArchive(const std::filesystem::path& file, const std::vector<NewEntry>& entries);

}  // namespace zip
