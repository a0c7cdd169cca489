// The versions of the project file. Every save writes version 3; a load sets g_fileVersion
// from the file's first line, and the element readers consult it for the lines older files
// lack. It keeps its value after the load.
#pragma once

#include <string_view>

extern int g_fileVersion;

namespace projectfile {

inline constexpr int kCurrentVersion = 3;
inline constexpr std::string_view kHeaderV3 = "---- verdel 1.270403 save ----";
inline constexpr std::string_view kHeaderV2 = "---- verdel 1.250302 save ----";
inline constexpr std::string_view kHeaderV1 = "---- verdel 1.121001 save ----";

// 3, 2 or 1 for a header line compared exactly; 0 for anything else.
int VersionOfHeader(std::string_view line);

}  // namespace projectfile
