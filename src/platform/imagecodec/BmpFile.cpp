#include "platform/imagecodec/BmpFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace imagecodec {

namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
constexpr uint32_t kCoreHeaderSize = 12;

// One channel of a bit-field pixel: where its bits are and how many.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // False for a mask whose bits are not one run, or that lies beyond the pixel.
    bool Set(uint32_t m, int bitCount) {
        mask = m;
        if (m == 0) return true;
        if (bitCount < 32 && (m >> bitCount) != 0) return false;
        shift = std::countr_zero(m);
        const uint32_t run = m >> shift;
        bits = std::popcount(run);
        return (run & (run + 1)) == 0;
    }
    uint8_t Of(uint32_t pixel) const { return mask ? ScaleChannel((pixel & mask) >> shift, bits) : 0; }
};

struct Header {
    int width = 0;
    int rawHeight = 0;  // negative: rows stored top first
    int height = 0;
    int bitCount = 0;
    uint32_t compression = kRgb;
    uint32_t clrUsed = 0;
    uint32_t offBits = 0;
    size_t tableStart = 0;
    size_t entryBytes = 4;  // colour-table entries of the old 12-byte header have three
    Channel r, g, b;
};

bool StandardMasks(const Header& h) {
    if (h.bitCount == 16) return h.r.mask == 0x7C00 && h.g.mask == 0x03E0 && h.b.mask == 0x001F;
    if (h.bitCount == 32) return h.r.mask == 0xFF0000 && h.g.mask == 0xFF00 && h.b.mask == 0xFF;
    return false;
}

BmpResult ReadHeader(const uint8_t* p, size_t size, Header& h) {
    if (size < kFileHeaderSize + 4 || p[0] != 'B' || p[1] != 'M') return BmpResult::Corrupt;
    const uint32_t headerSize = Get32(p + 14);
    h.offBits = Get32(p + 10);
    int planes = 0;
    if (headerSize == kCoreHeaderSize) {
        if (size < kFileHeaderSize + kCoreHeaderSize) return BmpResult::Corrupt;
        h.width = Get16(p + 18);
        h.rawHeight = Get16(p + 20);
        planes = Get16(p + 22);
        h.bitCount = Get16(p + 24);
        h.entryBytes = 3;
    } else {
        if (headerSize < kInfoHeaderSize || headerSize > size - kFileHeaderSize) return BmpResult::Corrupt;
        h.width = int32_t(Get32(p + 18));
        h.rawHeight = int32_t(Get32(p + 22));
        planes = Get16(p + 26);
        h.bitCount = Get16(p + 28);
        h.compression = Get32(p + 30);
        h.clrUsed = Get32(p + 46);
    }
    if (planes != 1 || !IsValidBitCount(h.bitCount)) return BmpResult::Corrupt;
    if (h.width <= 0 || h.width > kMaxSide || h.rawHeight == 0 || h.rawHeight < -kMaxSide || h.rawHeight > kMaxSide)
        return BmpResult::Corrupt;
    h.height = h.rawHeight < 0 ? -h.rawHeight : h.rawHeight;
    // Before anything is allocated: a few bytes of run-length data may claim any size.
    if (!WithinPixelLimit(h.width, h.height)) return BmpResult::TooLarge;
    h.tableStart = kFileHeaderSize + headerSize;

    switch (h.compression) {
        case kRgb: break;
        case kRle8:
        case kRle4:
            // Runs are only defined for bottom-up rows of their own depth.
            if (h.bitCount != (h.compression == kRle8 ? 8 : 4) || h.rawHeight < 0) return BmpResult::Corrupt;
            break;
        case kBitFields:
        case kAlphaBitFields: {
            if (h.bitCount != 16 && h.bitCount != 32) return BmpResult::Corrupt;
            // The masks follow the 40-byte header, inside a longer header or after this one.
            const size_t maskBytes = h.compression == kBitFields ? 12 : 16;
            if (size < kFileHeaderSize + kInfoHeaderSize + maskBytes) return BmpResult::Corrupt;
            const uint8_t* masks = p + kFileHeaderSize + kInfoHeaderSize;
            if (headerSize == kInfoHeaderSize) h.tableStart += maskBytes;
            if (!h.r.Set(Get32(masks), h.bitCount) || !h.g.Set(Get32(masks + 4), h.bitCount) ||
                !h.b.Set(Get32(masks + 8), h.bitCount))
                return BmpResult::Corrupt;
            break;
        }
        default:
            return BmpResult::Unsupported;  // embedded JPEG or PNG, and the old two-dimensional codings
    }
    return BmpResult::Ok;
}

// Run-length data into the rows of an index block: pairs (count, index), or 0 and an escape:
// 0 end of row, 1 end of picture, 2 a move right and up, n >= 3 n indexes as they stand (padded
// to an even byte count). Nothing is written outside the picture: pixels past a row's end are
// dropped, and data that ends early leaves the rest at index 0.
void DecodeRuns(const uint8_t* data, size_t size, bool fourBits, Block& out, const DibInfo& info) {
    int x = 0, row = 0;
    size_t at = 0;
    auto put = [&](int index) {
        if (x >= info.width) return;
        SetPixelIndex(out.data() + info.pixelOffset + size_t(row) * info.rowBytes, info.bitCount, x, index);
        ++x;
    };
    while (at + 1 < size && row < info.height) {
        const int count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) put(fourBits ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (at + 1 >= size) return;
            x = std::min(x + data[at], info.width);
            row += data[at + 1];
            at += 2;
        } else {
            const size_t bytes = fourBits ? (size_t(value) + 1) / 2 : size_t(value);
            if (bytes > size - at) return;
            for (int i = 0; i < value; ++i) {
                const uint8_t byte = data[at + (fourBits ? size_t(i) / 2 : size_t(i))];
                put(fourBits ? ((i & 1) ? byte & 0x0F : byte >> 4) : byte);
            }
            at += bytes + (bytes & 1);
        }
    }
}

// Bit-field pixels, any masks, into a 24-bit block with each channel widened to the full range.
void DecodeBitFields(const uint8_t* pixels, const Header& h, Block& out) {
    DibInfo info;
    ReadInfo(out, info);
    const size_t srcRowBytes = RowBytes(h.bitCount, h.width);
    for (int row = 0; row < h.height; ++row) {
        const int srcRow = h.rawHeight > 0 ? row : h.height - 1 - row;
        const uint8_t* src = pixels + size_t(srcRow) * srcRowBytes;
        uint8_t* dst = out.data() + info.pixelOffset + size_t(row) * info.rowBytes;
        for (int x = 0; x < h.width; ++x) {
            const uint32_t v = h.bitCount == 16 ? Get16(src + 2 * x) : Get32(src + 4 * x);
            dst[3 * x] = h.b.Of(v);
            dst[3 * x + 1] = h.g.Of(v);
            dst[3 * x + 2] = h.r.Of(v);
        }
    }
}

}  // namespace

BmpResult ReadBmp(std::string_view file, Block& block) {
    const auto* p = reinterpret_cast<const uint8_t*>(file.data());
    const size_t size = file.size();
    Header h;
    if (const BmpResult header = ReadHeader(p, size, h); header != BmpResult::Ok) return header;

    const int maxColours = PaletteSize(h.bitCount);
    if (h.clrUsed > uint32_t(maxColours) && maxColours != 0) return BmpResult::Corrupt;  // true colour may carry a hint
    size_t colours = maxColours == 0 ? 0 : (h.clrUsed == 0 ? size_t(maxColours) : size_t(h.clrUsed));
    // The old header has no count: its table is what lies before the pixels.
    if (h.entryBytes == 3 && h.offBits >= h.tableStart) colours = std::min(colours, (h.offBits - h.tableStart) / 3);
    if (h.tableStart > size || (size - h.tableStart) / h.entryBytes < colours) return BmpResult::Corrupt;
    if (h.offBits < h.tableStart + h.entryBytes * colours || h.offBits > size) return BmpResult::Corrupt;

    const bool runs = h.compression == kRle8 || h.compression == kRle4;
    const size_t rowBytes = RowBytes(h.bitCount, h.width);
    if (!runs && (size - h.offBits) / rowBytes < size_t(h.height)) return BmpResult::Corrupt;

    const bool widen = (h.compression == kBitFields || h.compression == kAlphaBitFields) && !StandardMasks(h);
    Block out = MakeBlock(h.width, h.height, widen ? 24 : h.bitCount);
    if (out.empty()) return BmpResult::TooLarge;
    for (size_t i = 0; i < colours; ++i) {
        const uint8_t* e = p + h.tableStart + h.entryBytes * i;
        SetTableEntry(out, int(i), {e[2], e[1], e[0]});
    }
    DibInfo info;
    ReadInfo(out, info);
    if (runs) {
        DecodeRuns(p + h.offBits, size - h.offBits, h.compression == kRle4, out, info);
    } else if (widen) {
        DecodeBitFields(p + h.offBits, h, out);
    } else {
        for (int row = 0; row < h.height; ++row) {
            // Stored rows are bottom-up unless the height is negative.
            const int srcRow = h.rawHeight > 0 ? row : h.height - 1 - row;
            std::memcpy(out.data() + info.pixelOffset + size_t(row) * rowBytes, p + h.offBits + size_t(srcRow) * rowBytes,
                        rowBytes);
        }
    }
    block = std::move(out);
    return BmpResult::Ok;
}

std::string WriteBmp(const Block& block) {
    DibInfo info;
    if (!ReadInfo(block, info)) return {};
    const size_t image = info.rowBytes * size_t(info.height);
    std::string file(reinterpret_cast<const char*>(block.data()), info.pixelOffset + image);
    auto* p = reinterpret_cast<uint8_t*>(file.data());
    p[0] = 'B';
    p[1] = 'M';
    Put32(p + 2, uint32_t(file.size()));
    Put32(p + 6, 0);
    Put32(p + 10, uint32_t(info.pixelOffset));
    Put32(p + 14, uint32_t(kInfoHeaderSize));
    Put32(p + 30, kRgb);
    Put32(p + 34, uint32_t(image));
    Put32(p + 46, uint32_t(info.colours));
    Put32(p + 50, 0);
    return file;
}

}  // namespace imagecodec
