/*
 * Turns a type and id into an entry name, reads that entry whole from the archive and passes the
 * bytes to the mesh parser or the picture decoder. Loads need a successful Open first.
 */
#include "platform/resources/ResourceLibrary.h"

#include "platform/imagecodec/ImageCodec.h"
#include "platform/text/Text.h"

#include <wx/image.h>

namespace resources {

bool ResourceLibrary::Open(const std::filesystem::path& file) { return m_archive.Open(file); }

std::string ResourceLibrary::MeshEntry(std::string_view type, int id) {
    return text::Format("%s/%d", type, id);
}

std::string ResourceLibrary::BitmapEntry(int id) { return text::Format("BITMAP/%d.bmp", id); }

bool ResourceLibrary::ReadEntry(const std::string& name, std::string& bytes) {
    const int index = m_archive.Find(name);
    return index >= 0 && m_archive.Read(index, bytes);
}

bool ResourceLibrary::LoadMesh(std::string_view type, int id, MeshData& mesh) {
    std::string bytes;
    if (!ReadEntry(MeshEntry(type, id), bytes)) {
        // Empties the mesh as a failed ParseMesh does, so both failures look the same to the
        // caller.
        mesh = MeshData{};
        return false;
    }
    return ParseMesh(bytes, mesh);
}

// The image is untouched when the entry is missing. The bytes themselves must be a BMP; the
// entry's name is not enough.
bool ResourceLibrary::LoadBitmap(int id, wxImage& image) {
    std::string bytes;
    if (!ReadEntry(BitmapEntry(id), bytes)) return false;
    // A damaged picture is a plain failure here.
    return imagecodec::FileTypeOfBytes(bytes) == imagecodec::kBmp && imagecodec::ToImage(imagecodec::Decode(bytes), image);
}

}  // namespace resources
