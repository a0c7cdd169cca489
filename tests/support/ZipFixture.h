// Writes small zip archives for tests, with whatever entry names a test needs (also the ones
// the program must refuse).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ZipEntry {
    std::string name;      // stored as given; a name ending in '/' is a folder entry
    std::string contents;
    bool compress = true;  // deflated, else stored
};

// False when the archive could not be written.
bool WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries);

}  // namespace testing_support
