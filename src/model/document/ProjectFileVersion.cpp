/*
 * Recognises the project file's version from its header; the global starts at the current version.
 */
#include "document/ProjectFileVersion.h"

int g_fileVersion = projectfile::kCurrentVersion;

namespace projectfile {

int VersionOfHeader(std::string_view line) {
    if (line == kHeaderV3) return 3;
    if (line == kHeaderV2) return 2;
    if (line == kHeaderV1) return 1;
    return 0;
}

}  // namespace projectfile
