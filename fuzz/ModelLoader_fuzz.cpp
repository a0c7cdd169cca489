// Feeds arbitrary bytes to the model loader as a model element's file: a zip archive ("PK"
// first) as a packed model with its pictures, unpacked as a project's model is, anything else
// as a plain model file. Whatever the bytes, the loader must refuse or build the model
// without reading out of bounds, crashing, hanging, or writing outside its unpack folder.
#include "document/ScenePointers.h"
#include "elements/CPlanObject.h"
#include "platform/rm/Root.h"
#include "platform/ui/MessageBox.h"
#include "scene3d/CModelLoader.h"
#include "scene3d/CTextureCache.h"
#include "scene3d/UnpackFolder.h"

#include <wx/image.h>
#include <wx/init.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::filesystem::path g_folder;
rm::Root* g_root = nullptr;  // never destroyed, as wx goes first at exit
rm::FramePtr* g_scene = nullptr;

bool WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fwrite(data, 1, size, out);
    return std::fclose(out) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static wxInitializer wx;
    wxInitAllImageHandlers();
    ui::SetMessageHook([](const ui::MessageBoxCall&) { return wxOK; });
    g_folder = std::filesystem::temp_directory_path() / ("model_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(g_folder);
    g_root = new rm::Root;
    g_scene = new rm::FramePtr(g_root->CreateFrame(nullptr));
    g_pD3DRM = g_root;
    g_pSceneFrame = g_scene->get();
    CPlanObject::SetModelLoader(&CModelLoader::Load);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool packed = size >= 2 && data[0] == 'P' && data[1] == 'K';
    const std::filesystem::path file = g_folder / (packed ? "model.wrc" : "model.wrl");
    if (!WriteFile(file, data, size)) return 0;
    std::filesystem::path folder = g_folder;
    if (packed) {
        unpack::ExtractAll(file);
        folder = unpack::ArchiveFolder(file);
    }
    {
        CPlanObject element;
        element.SetType(kTypeModel);
        element.LoadModel(wxString::FromUTF8(folder.string()), "model.wrl", "\\fuzz\\model.wrl");
        element.Remove3D();
    }
    if (packed) unpack::DeleteUnpacked(folder);
    g_textureCache.RemoveAll();
    std::filesystem::remove(file);
    return 0;
}
