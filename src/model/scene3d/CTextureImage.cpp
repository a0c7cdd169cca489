#include "scene3d/CTextureImage.h"

#include "platform/fs/Paths.h"
#include "platform/imagecodec/ImageCodec.h"
#include "platform/rm/Root.h"

#include <wx/image.h>

CTextureImage::~CTextureImage() { Release(); }

int CTextureImage::PowerOfTwoSide(int side) {
    int p = 1024;
    while (p > 4 && side < p) p /= 2;
    return p;
}

namespace {
std::uint32_t Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}
}  // namespace

bool CTextureImage::Fail(rm::TexturePtr* out) {
    Release();
    if (out) out->reset();
    return false;
}

bool CTextureImage::LoadFromFile(const wxString& path, rm::TexturePtr* out) {
    Release();
    std::string bytes;
    if (!fsys::ReadFile(fsys::Path(path.utf8_string()), bytes)) return Fail(out);
    return LoadFromMemory(bytes, out);
}

bool CTextureImage::LoadFromMemory(std::string_view bytes, rm::TexturePtr* out) {
    Release();
    // Our own decoder first: it refuses what the toolkit would decode unsafely or allocate
    // too much for, and the toolkit only gets a picture it has already checked.
    const imagecodec::Block block = imagecodec::Decode(bytes);
    imagecodec::DibInfo info;
    if (!imagecodec::ReadInfo(block, info)) return Fail(out);
    if (PowerOfTwoSide(info.width) != info.width || PowerOfTwoSide(info.height) != info.height) {
        wxImage image;
        if (!imagecodec::ToImage(block, image)) return Fail(out);
        return LoadFromImage(image, out);
    }
    // A picture of a texture's sides already (the plant pictures) goes straight into the
    // texture's rows, which run bottom first as the picture's do.
    const int w = info.width, h = info.height;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        std::uint32_t* dst = pixels.data() + static_cast<size_t>(row) * w;
        if (info.bitCount == 24) {
            const std::uint8_t* src = block.data() + info.pixelOffset + static_cast<size_t>(row) * info.rowBytes;
            for (int x = 0; x < w; ++x, src += 3) dst[x] = Opaque(src[2], src[1], src[0]);
        } else {
            for (int x = 0; x < w; ++x) {
                const imagecodec::Rgb c = imagecodec::PixelColour(block, info, x, row);
                dst[x] = Opaque(c.r, c.g, c.b);
            }
        }
    }
    return TakePixels(w, h, std::move(pixels), out);
}

bool CTextureImage::LoadFromImage(wxImage& image, rm::TexturePtr* out) {
    if (!image.IsOk()) return Fail(out);
    const int w = PowerOfTwoSide(image.GetWidth());
    const int h = PowerOfTwoSide(image.GetHeight());
    if (w != image.GetWidth() || h != image.GetHeight())
        image.Rescale(w, h, wxIMAGE_QUALITY_NEAREST);
    if (!image.IsOk() || image.GetWidth() != w || image.GetHeight() != h) return Fail(out);

    // wxImage holds 24-bit RGB rows top first, whatever the file's depth was.
    const unsigned char* rgb = image.GetData();
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
        const unsigned char* src = rgb + static_cast<size_t>(h - 1 - row) * w * 3;
        std::uint32_t* dst = pixels.data() + static_cast<size_t>(row) * w;
        for (int x = 0; x < w; ++x, src += 3) dst[x] = Opaque(src[0], src[1], src[2]);
    }
    return TakePixels(w, h, std::move(pixels), out);
}

bool CTextureImage::TakePixels(int w, int h, std::vector<std::uint32_t> pixels, rm::TexturePtr* out) {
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
