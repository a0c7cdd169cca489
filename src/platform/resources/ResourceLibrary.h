// The resource-only library of the 3D scenery: a zip file beside the data holding the sky dome
// mesh and the sky pictures, addressed by resource type and id as the scene code asks for them.
// Entries: "<type>/<id>" for meshes ("MESHDLL/4") and "BITMAP/<id>.bmp" for pictures.
#pragma once

#include "platform/resources/MeshData.h"
#include "platform/zip/Archive.h"

#include <wx/image.h>

#include <filesystem>
#include <string_view>

namespace resources {

class ResourceLibrary {
public:
    // The file name of the library in the application folder.
    static constexpr const char* kFileName = "gfx.dat";
    static constexpr const char* kMeshType = "MESHDLL";

    // False when the file is missing or is not a readable zip; the library then stays closed
    // and every load fails.
    bool Open(const std::filesystem::path& file);
    void Close() { m_archive.Close(); }
    bool IsOpen() const { return m_archive.IsOpen(); }

    bool LoadMesh(std::string_view type, int id, MeshData& mesh);
    // The picture as stored, top row first. False when it is missing or does not decode.
    bool LoadBitmap(int id, wxImage& image);

    static std::string MeshEntry(std::string_view type, int id);
    static std::string BitmapEntry(int id);

private:
    bool ReadEntry(const std::string& name, std::string& bytes);

    zip::Archive m_archive;
};

}  // namespace resources
