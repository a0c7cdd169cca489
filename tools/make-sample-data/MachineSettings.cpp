// The machine-wide settings file next to the program: it points the program at the sample data.
#include "SampleData.h"

#include "platform/registry/IniFile.h"
#include "platform/registry/Keys.h"
#include "platform/registry/Registry.h"

#include <cstdio>

bool MakeMachineSettings(const SampleContext& ctx) {
    namespace keys = registry::keys;
    const auto app = std::filesystem::absolute(ctx.output).lexically_normal();
    const auto folder = [](const std::filesystem::path& p) { return wxString::FromUTF8(p.string()); };
    // The same folders the program would derive from "app path"; written out so the file shows
    // where everything is.
    const std::pair<const char*, std::filesystem::path> folders[] = {
        {keys::kAppPath, app},
        {keys::kTextures, app / "Tekstury"},
        {keys::kPreviews, app / "Obrazki"},
        {keys::kObjects, app / "Obiekty"},
        {keys::kImport, app / "Obiekty" / "import"},
    };
    registry::IniFile ini;
    bool ok = true;
    for (const auto& [name, path] : folders) ok = ok && ini.Set(keys::kMachinePath, name, folder(path));
    ok = ok && ini.Set(keys::kMachineSettings, keys::kShowOutro, "0");
    const auto file = ctx.settings / registry::kMachineFileName;
    if (!ok || !ini.Save(file)) {
        std::fprintf(stderr, "make-sample-data: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}
