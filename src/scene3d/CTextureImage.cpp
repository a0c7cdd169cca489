/*
 * Loads a picture file into 32-bit pixels with sides that are powers of two. LoadFromFile drops
 * the old picture first, so a failed load leaves the image empty; it then decodes, rescales and
 * flips the rows, and hands the result to SetPixels.
 */
#include "scene3d/CTextureImage.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

void EnsureImageHandlers() {
    // A registered JPEG handler is taken as the sign that the handlers are already set up.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
}

}  // namespace

CTextureImage::~CTextureImage() { Release(); }

// Rounds down to a power of two within 4 .. 1024: 300 gives 256, 1500 gives 1024 and 3 gives 4.
int CTextureImage::PowerOfTwoSide(int side) {
    int p = 1024;
    while (p > 4 && side < p) p /= 2;
    return p;
}

bool CTextureImage::LoadFromFile(const wxString& path) {
    Release();
    if (!wxFileName::FileExists(path)) return false;
    EnsureImageHandlers();
    wxImage image;
    {
        wxLogNull quiet;  // a picture that does not decode is reported by the caller
        if (!image.LoadFile(path) || !image.IsOk()) return false;
    }
    const int w = PowerOfTwoSide(image.GetWidth());
    const int h = PowerOfTwoSide(image.GetHeight());
    if (w != image.GetWidth() || h != image.GetHeight())
        image.Rescale(w, h, wxIMAGE_QUALITY_NEAREST);

    // wxImage holds 24-bit RGB rows top first, whatever the file's depth was.
    const unsigned char* rgb = image.GetData();
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        // The rows are stored bottom first, so row 0 takes the picture's last row.
        const unsigned char* src = rgb + static_cast<size_t>(h - 1 - row) * w * 3;
        std::uint32_t* dst = pixels.data() + static_cast<size_t>(row) * w;
        for (int x = 0; x < w; ++x, src += 3)
            dst[x] = 0xFF000000u | (std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) |
                     std::uint32_t(src[2]);
    }
    SetPixels(w, h, std::move(pixels));
    m_useCount = 1;
    return true;
}

void CTextureImage::SetPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    m_record = TextureImageRecord{};
    m_record.width = width;
    m_record.height = height;
    m_record.bytesPerLine = 4 * width;
    m_pixels = std::move(pixels);
}

void CTextureImage::Release() {
    m_pixels.clear();
    // clear() alone would keep the memory allocated.
    m_pixels.shrink_to_fit();
    m_record = TextureImageRecord{};
}

void CTextureImage::Changed(int flags) { m_pendingChanges |= flags; }
