#include "platform/rm/Texture.h"

#include "platform/rm/GlContext.h"

namespace rm {

Texture::Texture(const Image& image) : m_image(&image) { CopyFrom(image); }

Texture::~Texture() {
    // The context holder decides whether the GL name can still be deleted.
    if (m_glName) GlContext::Instance().ReleaseTexture(m_glName);
}

void Texture::CopyFrom(const Image& image) {
    m_width = image.width > 0 ? image.width : 0;
    m_height = image.height > 0 ? image.height : 0;
    const std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    m_pixels.assign(count, 0);
    if (image.buffer1)
        for (std::size_t i = 0; i < count; ++i) m_pixels[i] = image.buffer1[i] & 0xFFFFFF;
    ++m_revision;
}

void Texture::Changed(unsigned flags, unsigned, const void*) {
    if ((flags & TEXTURE_CHANGED_PIXELS) && m_image) CopyFrom(*m_image);
    ++m_revision;
}

void Texture::SetDecalTransparency(bool on) {
    if (m_decalTransparency != on) ++m_revision;
    m_decalTransparency = on;
}

void Texture::SetDecalTransparentColor(Color color) {
    m_keyColor = color & 0xFFFFFF;
    ++m_revision;
}

bool Texture::IsKeyed(std::uint32_t texel) const {
    return m_decalTransparency && (texel & 0xFFFFFF) == m_keyColor;
}

std::vector<std::uint8_t> Texture::UploadBytes() const {
    std::vector<std::uint8_t> bytes(m_pixels.size() * 4);
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        const std::uint32_t p = m_pixels[i];
        bytes[4 * i + 0] = (p >> 16) & 0xFF;
        bytes[4 * i + 1] = (p >> 8) & 0xFF;
        bytes[4 * i + 2] = p & 0xFF;
        bytes[4 * i + 3] = IsKeyed(p) ? 0 : 255;
    }
    return bytes;
}

}  // namespace rm
