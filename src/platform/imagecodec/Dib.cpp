/*
 * Builds, checks and reads packed picture blocks, and converts them to and from wxImage. MakeBlock
 * lays out headers that ReadInfo accepts, so the converters create a block, ask ReadInfo for its
 * pixel offset and row size, and fill the rows in. The pixel and table helpers do no bounds
 * checks: they rely on a DibInfo that ReadInfo filled and on coordinates inside it. Stored rows
 * run bottom-up with channels as B, G, R, while wxImage runs top-down as R, G, B, so the
 * converters flip both.
 */
#include "platform/imagecodec/Dib.h"

#include <wx/image.h>
#include <wx/palette.h>

#include <map>

namespace imagecodec {

bool IsValidBitCount(int bitCount) {
    switch (bitCount) {
        case 1: case 4: case 8: case 16: case 24: case 32: return true;
        default: return false;
    }
}

int PaletteSize(int bitCount) { return bitCount >= 1 && bitCount <= 8 ? 1 << bitCount : 0; }

bool WithinPixelLimit(int64_t width, int64_t height) {
    // The sides are tested one by one first so that the product cannot wrap: two factors of at
    // most 2^25 give at most 2^50. Negative sides must go before the casts, which would turn them
    // into huge values.
    if (width <= 0 || height <= 0 || uint64_t(width) > kMaxPixels || uint64_t(height) > kMaxPixels) return false;
    return uint64_t(width) * uint64_t(height) <= kMaxPixels;
}

size_t RowBytes(int bitCount, int width) {
    if (!IsValidBitCount(bitCount) || width < 0 || width > kMaxSide) return 0;
    const size_t bits = size_t(width) * size_t(bitCount);
    // Rounds up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3 words,
    // so 12 bytes, 3 of them padding.
    return ((bits + 31) / 32) * 4;
}

// Values are put together byte by byte, so they are little-endian on any host and p needs no
// alignment.
uint16_t Get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void Put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

bool ReadInfo(const Block& block, DibInfo& info) {
    if (block.size() < kHeadersSize) return false;
    const uint8_t* p = block.data();
    const int width = int(int32_t(Get32(p + 18)));
    const int height = int(int32_t(Get32(p + 22)));
    const int bitCount = Get16(p + 28);
    // Only positive heights pass, so a block with top-down rows (a negative height in BMP terms)
    // is refused and the other functions can count rows from the bottom.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    if (!IsValidBitCount(bitCount) || Get16(p + 26) != 1) return false;
    const size_t rowBytes = RowBytes(bitCount, width);
    const size_t offset = kHeadersSize + 4 * size_t(PaletteSize(bitCount));
    // The first test keeps the subtraction from wrapping. Dividing by rowBytes, non-zero after the
    // checks above, counts the whole rows present; extra bytes after them are accepted.
    if (block.size() < offset || (block.size() - offset) / rowBytes < size_t(height)) return false;
    info = {width, height, bitCount, PaletteSize(bitCount), rowBytes, offset};
    return true;
}

Block MakeBlock(int width, int height, int bitCount) {
    const size_t rowBytes = RowBytes(bitCount, width);
    if (rowBytes == 0 || height <= 0 || height > kMaxSide) return {};
    const size_t table = 4 * size_t(PaletteSize(bitCount));
    const size_t image = rowBytes * size_t(height);
    // The cap covers headers and table too. A 32768 x 32768 picture at 8 bits needs 2^30 bytes of
    // rows and is refused, although each side is in range.
    if (image > kMaxBlockBytes - kHeadersSize - table) return {};
    // The zero fill matters: header fields not written below, such as the compression code (0 for
    // plain rows), keep it, as do the colour table and the row padding.
    Block block(kHeadersSize + table + image, 0);
    uint8_t* p = block.data();
    p[0] = 'B';
    p[1] = 'M';
    Put32(p + 2, uint32_t(block.size()));
    Put32(p + 10, uint32_t(kHeadersSize + table));
    Put32(p + 14, uint32_t(kInfoHeaderSize));
    Put32(p + 18, uint32_t(width));
    Put32(p + 22, uint32_t(height));
    Put16(p + 26, 1);
    Put16(p + 28, uint16_t(bitCount));
    Put32(p + 34, uint32_t(image));
    Put32(p + 38, 2835);  // 72 dpi
    Put32(p + 42, 2835);
    Put32(p + 46, uint32_t(PaletteSize(bitCount)));
    return block;
}

// Entry i must lie inside the table. For a block without one, the same address falls among the
// pixels.
Rgb TableEntry(const Block& block, int i) {
    const uint8_t* e = block.data() + kHeadersSize + 4 * size_t(i);
    return {e[2], e[1], e[0]};
}

void SetTableEntry(Block& block, int i, Rgb c) {
    uint8_t* e = block.data() + kHeadersSize + 4 * size_t(i);
    e[0] = c.b;
    e[1] = c.g;
    e[2] = c.r;
    e[3] = 0;
}

int PixelIndex(const uint8_t* row, int bitCount, int x) {
    switch (bitCount) {
        // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 7 - 2 = 5.
        case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4: return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
        default: return row[x];
    }
}

void SetPixelIndex(uint8_t* row, int bitCount, int x, int index) {
    switch (bitCount) {
        case 1: {
            const uint8_t bit = uint8_t(0x80 >> (x & 7));
            // Any non-zero index sets the bit. As with 4 bits below, the neighbours that share the
            // byte are kept.
            row[x >> 3] = uint8_t(index ? row[x >> 3] | bit : row[x >> 3] & ~bit);
            break;
        }
        case 4:
            if (x & 1)
                row[x >> 1] = uint8_t((row[x >> 1] & 0xF0) | (index & 0x0F));
            else
                row[x >> 1] = uint8_t((row[x >> 1] & 0x0F) | ((index & 0x0F) << 4));
            break;
        default: row[x] = uint8_t(index);
    }
}

uint8_t ScaleChannel(uint32_t value, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 32) return uint8_t(value >> 24);
    const uint64_t top = (uint64_t(1) << bits) - 1;
    // Adding top / 2 rounds to the nearest value. With 5 bits top is 31, so 31 gives 255 and 16
    // gives (4080 + 15) / 31 = 132.
    return uint8_t((uint64_t(value & top) * 255 + top / 2) / top);
}

Rgb PixelColour(const Block& block, const DibInfo& info, int x, int row) {
    const uint8_t* r = block.data() + info.pixelOffset + size_t(row) * info.rowBytes;
    switch (info.bitCount) {
        case 1: case 4: case 8: return TableEntry(block, PixelIndex(r, info.bitCount, x));
        case 16: {
            // Five bits each of red, green and blue from the top down; bit 15 is ignored.
            const uint16_t v = Get16(r + 2 * x);
            return {ScaleChannel((v >> 10) & 31, 5), ScaleChannel((v >> 5) & 31, 5), ScaleChannel(v & 31, 5)};
        }
        case 24: return {r[3 * x + 2], r[3 * x + 1], r[3 * x]};
        default: return {r[4 * x + 2], r[4 * x + 1], r[4 * x]};
    }
}

bool ToImage(const Block& block, wxImage& image) {
    DibInfo info;
    if (!ReadInfo(block, info)) return false;
    // The false skips clearing the new image, since the loops below write each pixel.
    image.Create(info.width, info.height, false);
    if (!image.IsOk()) return false;
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < info.height; ++y) {
        const int row = info.height - 1 - y;
        for (int x = 0; x < info.width; ++x) {
            const Rgb c = PixelColour(block, info, x, row);
            unsigned char* d = rgb + 3 * (size_t(y) * info.width + x);
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
        }
    }
    return true;
}

Block FromImage(const wxImage& image) {
    if (!image.IsOk()) return {};
    const int w = image.GetWidth(), h = image.GetHeight();
    const bool alpha = image.HasAlpha();
    Block block = MakeBlock(w, h, alpha ? 32 : 24);
    if (block.empty()) return block;
    DibInfo info;
    // The result needs no test, because MakeBlock has just written headers that pass these checks.
    ReadInfo(block, info);
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = block.data() + info.pixelOffset + size_t(h - 1 - y) * info.rowBytes;
        for (int x = 0; x < w; ++x) {
            const unsigned char* s = rgb + 3 * (size_t(y) * w + x);
            if (alpha) {
                dst[4 * x] = s[2];
                dst[4 * x + 1] = s[1];
                dst[4 * x + 2] = s[0];
                dst[4 * x + 3] = image.GetAlpha(x, y);
            } else {
                dst[3 * x] = s[2];
                dst[3 * x + 1] = s[1];
                dst[3 * x + 2] = s[0];
            }
        }
    }
    return block;
}

Block FromPaletteImage(const wxImage& image) {
#if wxUSE_PALETTE
    // An empty block means only that 8 bits cannot hold this image, so the caller can fall back on
    // FromImage. Alpha has no place in an 8-bit block.
    if (!image.IsOk() || !image.HasPalette() || image.HasAlpha()) return {};
    const wxPalette& pal = image.GetPalette();
    const int n = pal.GetColoursCount();
    if (n <= 0 || n > 256) return {};
    std::map<uint32_t, int> index;
    Block block = MakeBlock(image.GetWidth(), image.GetHeight(), 8);
    if (block.empty()) return block;
    for (int i = 0; i < n; ++i) {
        unsigned char r, g, b;
        pal.GetRGB(i, &r, &g, &b);
        SetTableEntry(block, i, {r, g, b});
        // emplace keeps the first index when the palette repeats a colour. Table entries from n up
        // to 255 stay black.
        index.emplace((uint32_t(r) << 16) | (uint32_t(g) << 8) | b, i);
    }
    DibInfo info;
    ReadInfo(block, info);
    const int w = image.GetWidth(), h = image.GetHeight();
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y) {
        uint8_t* dst = block.data() + info.pixelOffset + size_t(h - 1 - y) * info.rowBytes;
        for (int x = 0; x < w; ++x) {
            const unsigned char* s = rgb + 3 * (size_t(y) * w + x);
            auto it = index.find((uint32_t(s[0]) << 16) | (uint32_t(s[1]) << 8) | s[2]);
            // One pixel outside the palette gives up the whole block rather than altering its
            // colour.
            if (it == index.end()) return {};
            dst[x] = uint8_t(it->second);
        }
    }
    return block;
#else
    (void)image;
    return {};
#endif
}

}  // namespace imagecodec
