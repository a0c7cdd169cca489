/*
 * Walks the bytes of a picture file far enough to find the width and height it states, without
 * decoding pixels. PictureSides picks the reader for the file kind, and each reader checks a
 * position against the length before it reads there. TGA, PCX and PNG keep their sides at fixed
 * offsets, while JPEG, TIFF and GIF need a walk over segments, directory entries or blocks. The
 * sides may have been written even when the result is false, so they count only after true.
 */
#include "platform/imagecodec/PictureSides.h"

#include "platform/imagecodec/Dib.h"

#include <algorithm>

namespace imagecodec {

namespace {

uint32_t Be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Be32(const uint8_t* p) { return Be16(p) << 16 | Be16(p + 2); }

bool JpegSides(const uint8_t* p, size_t n, int64_t& width, int64_t& height) {
    size_t at = 2;  // after the start marker
    while (at + 2 <= n) {
        if (p[at] != 0xFF) return false;
        const uint8_t marker = p[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA || at + 2 > n) return false;    // data before a frame
        // The length counts its own two bytes, so adding it to `at` lands on the next marker; a
        // value below 2 could not be a real segment and might stall the walk.
        const size_t length = Be16(p + at);
        if (length < 2) return false;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // conditioning), which share the range but hold no sides.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From the length on: two bytes length, one precision, two height, two width. The
            // bytes 00 11 08 01 E0 02 80 give height 480 and width 640.
            if (length < 7 || at + 7 > n) return false;
            height = Be16(p + at + 3);
            width = Be16(p + at + 5);
            return true;
        }
        at += length;
    }
    return false;
}

bool TiffSides(const uint8_t* p, size_t n, int64_t& width, int64_t& height) {
    if (n < 8) return false;
    const bool little = p[0] == 'I';
    auto get16 = [&](size_t at) { return little ? uint32_t(Get16(p + at)) : Be16(p + at); };
    auto get32 = [&](size_t at) { return little ? Get32(p + at) : Be32(p + at); };
    const size_t ifd = get32(4);
    // n is at least 8 here, so n - 2 cannot wrap, and the entry count at `ifd` is readable.
    if (ifd > n - 2) return false;
    const size_t count = get16(ifd);
    width = height = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t e = ifd + 2 + 12 * i;
        if (e + 12 > n) break;
        const uint32_t tag = get16(e), type = get16(e + 2);
        // A 16-bit value sits in the first two bytes of its four-byte field in either byte order,
        // so it must be read as 16 bits. Another type gives -1, which the final test refuses.
        const int64_t value = type == 3 ? get16(e + 8) : type == 4 ? get32(e + 8) : -1;
        if (tag == 256) width = value;
        if (tag == 257) height = value;
    }
    return width > 0 && height > 0;
}

// Every frame's sides; the pixels of all frames count, since the decoder makes them all.
bool GifSides(const uint8_t* p, size_t n, int64_t& width, int64_t& height) {
    if (n < 13) return false;
    width = Get16(p + 6);
    height = Get16(p + 8);
    uint64_t pixels = 0;
    int frames = 0;
    // Steps over a chain of blocks, each a length byte and its data, up to the zero length. The
    // bytes 02 x x 00 at 20 lead to 23, and 24 is returned. A cut chain returns a position past
    // the end, which stops the outer loop.
    auto skipBlocks = [&](size_t at) {
        while (at < n && p[at] != 0) at += size_t(p[at]) + 1;
        return at + 1;
    };
    // The low three bits give the colour table's size: 7 means 3 << 8 = 768 bytes, so the first
    // block is at 781.
    size_t at = 13 + ((p[10] & 0x80) ? 3u << ((p[10] & 7) + 1) : 0u);
    while (at < n && p[at] != 0x3B) {
        if (p[at] == 0x21) {
            at = skipBlocks(at + 2);
        } else if (p[at] == 0x2C) {
            if (at + 10 > n) break;
            const int64_t w = Get16(p + at + 5), h = Get16(p + at + 7);
            width = std::max(width, w);
            height = std::max(height, h);
            pixels += uint64_t(w) * uint64_t(h);
            ++frames;
            const uint8_t flags = p[at + 9];
            at += 10 + ((flags & 0x80) ? 3u << ((flags & 7) + 1) : 0u);
            at = skipBlocks(at + 1);  // the code size, then the data
        } else {
            break;
        }
    }
    if (frames == 0) return false;
    // Three full frames on a 100 x 100 screen make 30000 pixels, more than 10000, so the result is
    // 1 x 30000. The cap keeps the sum within int64_t.
    if (pixels > uint64_t(width) * uint64_t(height)) {
        width = 1;
        height = int64_t(std::min<uint64_t>(pixels, uint64_t(1) << 62));
    }
    return true;
}

}  // namespace

bool LooksLikePng(std::string_view bytes) { return bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8); }

bool PictureSides(FileKind kind, std::string_view bytes, int64_t& width, int64_t& height) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    switch (kind) {
        case kJpg: return JpegSides(p, n, width, height);
        case kTif: return TiffSides(p, n, width, height);
        case kGif: return GifSides(p, n, width, height);
        case kTga:
            if (n < 18) return false;
            width = Get16(p + 12);
            height = Get16(p + 14);
            return true;
        case kPcx: {
            if (n < 12) return false;
            // The corners are inclusive: 0 to 639 is a width of 640.
            const int64_t x0 = Get16(p + 4), y0 = Get16(p + 6), x1 = Get16(p + 8), y1 = Get16(p + 10);
            if (x1 < x0 || y1 < y0) return false;
            width = x1 - x0 + 1;
            height = y1 - y0 + 1;
            return true;
        }
        case kUnknown:
            // The length test must come before substr(12, 4), which throws when the start lies
            // past the end.
            if (!LooksLikePng(bytes) || n < 24 || bytes.substr(12, 4) != "IHDR") return false;
            width = Be32(p + 16);
            height = Be32(p + 20);
            return true;
        default: return false;
    }
}

}  // namespace imagecodec
