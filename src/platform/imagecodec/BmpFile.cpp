#include "platform/imagecodec/BmpFile.h"

#include <cstring>
#include <string>

namespace imagecodec {

namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

bool StandardMasks(const uint8_t* masks, int bitCount) {
    const uint32_t r = Get32(masks), g = Get32(masks + 4), b = Get32(masks + 8);
    if (bitCount == 16) return r == 0x7C00 && g == 0x03E0 && b == 0x001F;
    if (bitCount == 32) return r == 0xFF0000 && g == 0xFF00 && b == 0xFF;
    return false;
}

}  // namespace

BmpResult ReadBmp(std::string_view file, Block& block) {
    const auto* p = reinterpret_cast<const uint8_t*>(file.data());
    const size_t size = file.size();
    if (size < kFileHeaderSize + 4 || p[0] != 'B' || p[1] != 'M') return BmpResult::Corrupt;
    const uint32_t headerSize = Get32(p + 14);
    if (headerSize == 12) return BmpResult::Unsupported;
    if (headerSize < kInfoHeaderSize || headerSize > size - kFileHeaderSize) return BmpResult::Corrupt;

    const int32_t width = int32_t(Get32(p + 18));
    const int32_t rawHeight = int32_t(Get32(p + 22));
    const int planes = Get16(p + 26);
    const int bitCount = Get16(p + 28);
    const uint32_t compression = Get32(p + 30);
    const uint32_t clrUsed = Get32(p + 46);
    const uint32_t offBits = Get32(p + 10);

    if (planes != 1 || !IsValidBitCount(bitCount)) return BmpResult::Corrupt;
    if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide || rawHeight > kMaxSide)
        return BmpResult::Corrupt;
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;

    size_t tableStart = kFileHeaderSize + headerSize;
    if (compression == kBitFields) {
        const uint8_t* masks = p + kFileHeaderSize + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) {
            if (size < tableStart + 12) return BmpResult::Corrupt;
            tableStart += 12;
        }
        if (!StandardMasks(masks, bitCount)) return BmpResult::Unsupported;
    } else if (compression != kRgb) {
        return BmpResult::Unsupported;
    }

    const int maxColours = PaletteSize(bitCount);
    if (clrUsed > uint32_t(maxColours)) {
        if (maxColours != 0) return BmpResult::Corrupt;  // true-colour files may carry a hint
    }
    const size_t colours = maxColours == 0 ? 0 : (clrUsed == 0 ? size_t(maxColours) : size_t(clrUsed));
    if (tableStart > size || (size - tableStart) / 4 < colours) return BmpResult::Corrupt;

    const size_t rowBytes = RowBytes(bitCount, width);
    if (offBits < tableStart + 4 * colours || offBits > size) return BmpResult::Corrupt;
    if ((size - offBits) / rowBytes < size_t(height)) return BmpResult::Corrupt;

    Block out = MakeBlock(width, height, bitCount);
    if (out.empty()) return BmpResult::Corrupt;
    for (size_t i = 0; i < colours; ++i) {
        const uint8_t* e = p + tableStart + 4 * i;
        SetTableEntry(out, int(i), {e[2], e[1], e[0]});
    }
    const size_t dstOffset = kHeadersSize + 4 * size_t(maxColours);
    for (int row = 0; row < height; ++row) {
        // Stored rows are bottom-up unless the height is negative.
        const int srcRow = rawHeight > 0 ? row : height - 1 - row;
        std::memcpy(out.data() + dstOffset + size_t(row) * rowBytes,
                    p + offBits + size_t(srcRow) * rowBytes, rowBytes);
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
