// The in-memory picture: a complete BMP file image in one block (14-byte file header,
// 40-byte information header, 2/16/256 colour entries for 1/4/8 bits, bottom-up rows padded
// to 4 bytes). Every loader produces this layout and every saver takes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class wxImage;

namespace imagecodec {

using Block = std::vector<uint8_t>;

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;  // 54

// Largest side accepted from a file or asked for by a resize; keeps every size computation
// far from overflow.
constexpr int kMaxSide = 32768;
// Largest picture any loader accepts, width times height, checked from the file's header before
// anything is allocated for it: a small file may claim a huge picture.
constexpr uint64_t kMaxPixels = uint64_t(1) << 25;
// Largest block we allocate (a stretched background picture can be big, but not this big).
constexpr size_t kMaxBlockBytes = size_t(1) << 29;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Whether a picture of these sides may be loaded (both above 0, at most kMaxPixels in all).
bool WithinPixelLimit(int64_t width, int64_t height);

// Bytes of one padded row; 0 for an unknown bit count or a width out of range.
size_t RowBytes(int bitCount, int width);
// 2^bits for up to 8 bits, else 0.
int PaletteSize(int bitCount);
bool IsValidBitCount(int bitCount);

struct DibInfo {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    int colours = 0;      // colour-table entries
    size_t rowBytes = 0;
    size_t pixelOffset = 0;
};

// Reads and checks the headers of a block: known bit count, sides in range, the block large
// enough for its colour table and rows. False for anything else.
bool ReadInfo(const Block& block, DibInfo& info);

// A zero-filled block with complete headers; empty when the sizes are out of range.
Block MakeBlock(int width, int height, int bitCount);

uint16_t Get16(const uint8_t* p);
uint32_t Get32(const uint8_t* p);
void Put16(uint8_t* p, uint16_t v);
void Put32(uint8_t* p, uint32_t v);

// Colour-table entry i of a block with a table (B, G, R, 0).
Rgb TableEntry(const Block& block, int i);
void SetTableEntry(Block& block, int i, Rgb c);

// A channel of `bits` bits widened to 0..255, so that its largest value gives 255.
uint8_t ScaleChannel(uint32_t value, int bits);

// Pixel (x, row) where row counts from the bottom, as stored.
Rgb PixelColour(const Block& block, const DibInfo& info, int x, int row);
// Raw value of a 1/4/8-bit pixel.
int PixelIndex(const uint8_t* rowPtr, int bitCount, int x);
void SetPixelIndex(uint8_t* rowPtr, int bitCount, int x, int index);

// Block -> RGB wxImage (the fourth byte of 32-bit pixels is reserved and not taken).
bool ToImage(const Block& block, wxImage& image);
// wxImage -> 24-bit block, or 32-bit with its alpha when the image has one.
Block FromImage(const wxImage& image);
// wxImage with a palette whose every pixel is one of its entries -> 8-bit block; empty if not.
Block FromPaletteImage(const wxImage& image);

}  // namespace imagecodec
