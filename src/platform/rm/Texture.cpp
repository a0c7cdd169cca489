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

const OpaqueRegion& Texture::Opaque() const {
    if (m_opaqueRevision != m_revision) {
        m_opaque = OpaqueRegion::Of(m_pixels, m_width, m_height, m_keyColor);
        m_opaqueRevision = m_revision;
    }
    return m_opaque;
}

std::vector<std::uint8_t> Texture::UploadBytes() const {
    std::vector<std::uint8_t> bytes(m_pixels.size() * 4);
    auto put = [&bytes](std::size_t i, std::uint32_t rgb, std::uint8_t alpha) {
        bytes[4 * i + 0] = (rgb >> 16) & 0xFF;
        bytes[4 * i + 1] = (rgb >> 8) & 0xFF;
        bytes[4 * i + 2] = rgb & 0xFF;
        bytes[4 * i + 3] = alpha;
    };
    for (std::size_t i = 0; i < m_pixels.size(); ++i) {
        if (!IsKeyed(m_pixels[i])) put(i, m_pixels[i], 255);
        else put(i, SeenColourAround(i), 0);
    }
    return bytes;
}

std::uint32_t Texture::SeenColourAround(std::size_t index) const {
    // The filter mixes a hidden texel's colour into the edge of the picture beside it; with
    // the key's own colour (black) every edge would get a dark rim. A hidden texel so takes
    // the mean colour of the visible ones around it (the texture repeats, so do its
    // neighbours); one without any keeps its own.
    const int x = static_cast<int>(index % static_cast<std::size_t>(m_width));
    const int y = static_cast<int>(index / static_cast<std::size_t>(m_width));
    unsigned r = 0, g = 0, b = 0, count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!dx && !dy) continue;
            const int nx = (x + dx + m_width) % m_width, ny = (y + dy + m_height) % m_height;
            const std::uint32_t p = m_pixels[static_cast<std::size_t>(ny) * m_width + nx];
            if (IsKeyed(p)) continue;
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
            ++count;
        }
    if (!count) return m_pixels[index];
    return (r / count) << 16 | (g / count) << 8 | (b / count);
}

}  // namespace rm
