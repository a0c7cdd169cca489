// Writes small zip archives for tests, with whatever entry names a test needs (also the ones
// the program must refuse).
#pragma once

#include "platform/zip/ArchiveWriter.h"

namespace testing_support {

using ZipEntry = zip::NewEntry;

// False when the archive could not be written.
inline bool WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
    return zip::WriteArchive(file, entries);
}

}  // namespace testing_support
