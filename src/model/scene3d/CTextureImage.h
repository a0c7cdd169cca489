// A picture prepared for a 3D surface: its sides cut down to powers of two (4 to 1024) and
// its pixels kept as 32-bit words 0xFFRRGGBB, the picture's bottom row first. The pixels
// are held here without any 3D device, so the ground texture can be composed into them
// and tests can read them; the device texture made from them is uploaded when it is
// first shown, and `Changed` tells it to take the pixels again.
#pragma once

#include "platform/rm/Image.h"
#include "platform/rm/Texture.h"

#include <wx/string.h>

#include <cstdint>
#include <string_view>
#include <vector>

class wxImage;
namespace rm {
class Root;
}

// The pixel format record of a loaded picture.
struct TextureImageRecord {
    int width = 0;
    int height = 0;
    int depth = 32;
    int bytesPerLine = 0;
    std::uint32_t redMask = 0xFF0000;
    std::uint32_t greenMask = 0xFF00;
    std::uint32_t blueMask = 0xFF;
    std::uint32_t alphaMask = 0;
};

class CTextureImage {
public:
    // The flag of `Changed` that says the pixels changed.
    static constexpr int kChangedPixels = 64;

    CTextureImage() = default;
    virtual ~CTextureImage();
    CTextureImage(const CTextureImage&) = delete;
    CTextureImage& operator=(const CTextureImage&) = delete;

    // Loads and converts the picture at `path`; false (and nothing held) when it cannot be
    // read. Pictures of any depth are converted to 24-bit colour first. With a scene object
    // stored, the texture is made as well, and a texture that cannot be made is a failure;
    // `out` (when given) receives the texture, or null on failure.
    bool LoadFromFile(const wxString& path, rm::TexturePtr* out = nullptr);
    // The same from a picture file's bytes (an archive entry), decoded in memory.
    bool LoadFromMemory(std::string_view bytes, rm::TexturePtr* out = nullptr);
    // Frees the texture, the pixels and the record.
    void Release();

    // The scene object textures are made through; null makes pixels only.
    void SetRoot(rm::Root* root) { m_pD3DRM = root; }

    // One user more; returns the texture.
    rm::TexturePtr AddRefTexture() {
        ++m_useCount;
        return m_texture;
    }
    int UseCount() const { return m_useCount; }
    void SetUseCount(int count) { m_useCount = count; }
    const rm::TexturePtr& Texture() const { return m_texture; }

    bool HasPixels() const { return !m_pixels.empty(); }
    int Width() const { return m_record.width; }
    int Height() const { return m_record.height; }
    const TextureImageRecord& Record() const { return m_record; }
    std::uint32_t* Pixels() { return m_pixels.data(); }
    const std::uint32_t* Pixels() const { return m_pixels.data(); }

    // Takes pixels made elsewhere (width x height words, bottom row first).
    void SetPixels(int width, int height, std::vector<std::uint32_t> pixels);

    // Tells the device texture that something changed (kChangedPixels: the pixels); it is
    // taken again before the next frame that shows it.
    void Changed(int flags);
    int PendingChanges() const { return m_pendingChanges; }
    void ClearPendingChanges() { m_pendingChanges = 0; }

    // The side a picture's side is cut to: the largest power of two not above it, 4 to 1024.
    static int PowerOfTwoSide(int side);

private:
    bool LoadFromImage(wxImage& image, rm::TexturePtr* out);
    // Keeps the pixels (bottom row first) and makes their texture.
    bool TakePixels(int width, int height, std::vector<std::uint32_t> pixels, rm::TexturePtr* out);
    bool Fail(rm::TexturePtr* out);

    int m_useCount = 0;
    rm::Root* m_pD3DRM = nullptr;
    TextureImageRecord m_record;
    rm::TexturePtr m_texture;
    std::vector<std::uint32_t> m_pixels;
    rm::Image m_image;  // the texture's view of m_pixels
    int m_pendingChanges = 0;
};
