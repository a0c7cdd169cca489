// A texture keeps its own CPU copy of the pixels, so it outlives the picture it was made from
// (a mesh holds its texture after the picture's owner let go). The GPU copy is made lazily at the
// first draw after a change, on the user-interface thread.
#pragma once

#include "platform/rm/Color.h"
#include "platform/rm/Image.h"
#include "platform/rm/Object.h"
#include "platform/rm/OpaqueRegion.h"
#include "platform/rm/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rm {

class Texture : public Object {
public:
    // Copies the pixels now; `image` is remembered for `Changed` and must outlive those calls.
    explicit Texture(const Image& image);
    ~Texture() override;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Words 0x00RRGGBB, row 0 first.
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

    // Re-reads the remembered picture (TEXTURE_CHANGED_PIXELS) and marks the GPU copy stale.
    void Changed(unsigned flags, unsigned rectCount = 0, const void* rects = nullptr);
    // Forgets the remembered picture; later `Changed` calls keep the current copy.
    void DetachImage() { m_image = nullptr; }

    void SetDecalTransparency(bool on);
    bool GetDecalTransparency() const { return m_decalTransparency; }
    void SetDecalTransparentColor(Color color);
    Color GetDecalTransparentColor() const { return m_keyColor; }
    // True when the texel is hidden by the colour key.
    bool IsKeyed(std::uint32_t texel) const;

    // Where the picture can show through the colour key; made at the first call after a change.
    const OpaqueRegion& Opaque() const;

    // Bumped on every change of pixels or key; the rasteriser re-uploads when it differs.
    unsigned Revision() const { return m_revision; }
    // The GL name the rasteriser made for this texture (0 = none yet).
    unsigned GlName() const { return m_glName; }
    void SetGlName(unsigned name, unsigned revision) { m_glName = name; m_uploaded = revision; }
    unsigned UploadedRevision() const { return m_uploaded; }

    // RGBA bytes for the GPU: keyed texels get alpha 0 when decal transparency is on, and the
    // colour of the visible texels next to them.
    std::vector<std::uint8_t> UploadBytes() const;

private:
    std::uint32_t SeenColourAround(std::size_t index) const;
    void CopyFrom(const Image& image);

    const Image* m_image = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
    bool m_decalTransparency = false;
    Color m_keyColor = 0;  // black
    unsigned m_revision = 1;
    unsigned m_uploaded = 0;
    unsigned m_glName = 0;
    mutable OpaqueRegion m_opaque;
    mutable unsigned m_opaqueRevision = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace rm
