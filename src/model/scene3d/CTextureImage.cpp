#include "scene3d/CTextureImage.h"

#include "platform/resources/ImageHandlers.h"
#include "platform/rm/Root.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

CTextureImage::~CTextureImage() { Release(); }

int CTextureImage::PowerOfTwoSide(int side) {
    int p = 1024;
    while (p > 4 && side < p) p /= 2;
    return p;
}

bool CTextureImage::Fail(rm::TexturePtr* out) {
    Release();
    if (out) out->reset();
    return false;
}

bool CTextureImage::LoadFromFile(const wxString& path, rm::TexturePtr* out) {
    Release();
    if (!wxFileName::FileExists(path)) return Fail(out);
    resources::EnsureImageHandlers();
    wxImage image;
    {
        wxLogNull quiet;  // a picture that does not decode is reported by the caller
        if (!image.LoadFile(path) || !image.IsOk()) return Fail(out);
    }
    return LoadFromImage(image, out);
}

bool CTextureImage::LoadFromMemory(std::string_view bytes, rm::TexturePtr* out) {
    Release();
    resources::EnsureImageHandlers();
    wxImage image;
    {
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        wxLogNull quiet;
        if (bytes.empty() || !image.LoadFile(stream) || !image.IsOk()) return Fail(out);
    }
    return LoadFromImage(image, out);
}

bool CTextureImage::LoadFromImage(wxImage& image, rm::TexturePtr* out) {
    const int w = PowerOfTwoSide(image.GetWidth());
    const int h = PowerOfTwoSide(image.GetHeight());
    if (w != image.GetWidth() || h != image.GetHeight())
        image.Rescale(w, h, wxIMAGE_QUALITY_NEAREST);

    // wxImage holds 24-bit RGB rows top first, whatever the file's depth was.
    const unsigned char* rgb = image.GetData();
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        const unsigned char* src = rgb + static_cast<size_t>(h - 1 - row) * w * 3;
        std::uint32_t* dst = pixels.data() + static_cast<size_t>(row) * w;
        for (int x = 0; x < w; ++x, src += 3)
            dst[x] = 0xFF000000u | (std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) |
                     std::uint32_t(src[2]);
    }
    SetPixels(w, h, std::move(pixels));
    if (m_pD3DRM) {
        m_texture = m_pD3DRM->CreateTexture(m_image);
        if (!m_texture) return Fail(out);
    }
    if (out) *out = m_texture;
    m_useCount = 1;
    return true;
}

void CTextureImage::SetPixels(int width, int height, std::vector<std::uint32_t> pixels) {
    m_record = TextureImageRecord{};
    m_record.width = width;
    m_record.height = height;
    m_record.bytesPerLine = 4 * width;
    m_pixels = std::move(pixels);
    m_image = rm::Image{width, height, m_pixels.data()};
}

void CTextureImage::Release() {
    // A mesh may keep the texture after this picture is gone: it must not read freed pixels.
    if (m_texture) m_texture->DetachImage();
    m_texture.reset();
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_record = TextureImageRecord{};
    m_image = rm::Image{};
}

void CTextureImage::Changed(int flags) {
    m_pendingChanges |= flags;
    if (m_texture) m_texture->Changed(static_cast<unsigned>(flags));
}
