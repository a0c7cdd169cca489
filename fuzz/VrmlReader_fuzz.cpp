// Feeds arbitrary bytes to the VRML reader as a model file. Whatever the bytes, it must
// answer without reading out of bounds, crashing, hanging or holding more than its limit.
#include "scene3d/CVrmlReader.h"

#include <wx/init.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::filesystem::path g_file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static wxInitializer wx;
    g_file = std::filesystem::temp_directory_path() / ("vrml_fuzz_" + std::to_string(getpid()) + ".wrl");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(g_file.c_str(), "wb");
    if (!out) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    CVrmlReader reader;
    if (reader.ReadFile(wxString::FromUTF8(g_file.string()))) {
        // Touch what the model loader reads.
        for (const auto& shape : reader.Shapes())
            if (shape->geometry && shape->geometry->coord)
                for (float v : shape->geometry->coord->values) (void)v;
    }
    return 0;
}
