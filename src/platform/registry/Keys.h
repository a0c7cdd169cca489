// The keys and value names the program keeps its settings under.
#pragma once

namespace registry::keys {

// Machine-wide (LocalMachine).
inline constexpr const char* kMachinePath = "Software\\Kolvane\\Hortivo 3.0\\path";
inline constexpr const char* kMachineSettings = "Software\\Kolvane\\Hortivo 3.0\\Settings";

// The five folder values, in the machine-wide "path" key and the profile's "path" section.
inline constexpr const char* kAppPath = "app path";
inline constexpr const char* kTextures = "textures";
inline constexpr const char* kPreviews = "previews";
inline constexpr const char* kObjects = "objects";
inline constexpr const char* kImport = "import";

inline constexpr const char* kShowOutro = "ShowOutro";

// Sections of the per-user profile (CurrentUser).
inline constexpr const char* kPathSection = "path";
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kDisplaySection = "Display";
inline constexpr const char* kEnableHardware = "EnableHardware";
inline constexpr const char* kLinearFiltering = "LinearFiltering";
inline constexpr const char* kTwoSidedFaces = "TwoSidedFaces";
inline constexpr const char* kSortedTransparency = "SortedTransparency";

// The house-design program's folder: the default value of this key (ClassesRoot).
inline constexpr const char* kHouseDesignerDestDir = "Kolvane\\Kasteno 3.0\\DestDir";

}  // namespace registry::keys
