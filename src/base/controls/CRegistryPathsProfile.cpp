/*
 * Keeps no state of its own: both methods go straight to the registry, ReadShowOutro for the flag
 * alone, Write for the five paths and the flag together.
 */
#include "controls/CRegistryPathsProfile.h"

#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"

std::optional<int> CRegistryPathsProfile::ReadShowOutro() {
    const auto value = registry::ReadDword(registry::Hive::CurrentUser, registry::keys::kSettingsSection,
                                           registry::keys::kShowOutro);
    if (!value) return std::nullopt;
    return int(*value);
}

bool CRegistryPathsProfile::Write(const PathsValues& v) {
    using namespace registry::keys;
    bool ok = registry::WriteProfileString(kPathSection, kAppPath, v.appPath);
    // The call stands left of `&& ok`, so a failed write makes the result false but does not stop
    // the later writes.
    ok = registry::WriteProfileString(kPathSection, kTextures, v.textures) && ok;
    ok = registry::WriteProfileString(kPathSection, kPreviews, v.previews) && ok;
    ok = registry::WriteProfileString(kPathSection, kObjects, v.objects) && ok;
    ok = registry::WriteProfileString(kPathSection, kImport, v.import) && ok;
    return registry::WriteProfileInt(kSettingsSection, kShowOutro, v.showOutro) && ok;
}
