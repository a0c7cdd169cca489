// The layout of a public BMP test suite, made here as small files: every depth with and without
// run-length coding, bit fields with each kind of mask, top-down rows, short and old-style
// colour tables, and files that lie about themselves. Each goes through both loading paths
// (the picture codec and the 3D texture); the good ones must give a known decoding, the bad
// ones a failure, and none may touch memory it does not own.
#include "platform/imagecodec/BmpFile.h"
#include "platform/imagecodec/ImageCodec.h"
#include "scene3d/CTextureImage.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace imagecodec;

namespace {

// The low byte goes out first by explicit shifts, so the files come out the same on a host of
// either byte order. Bits above the sixteenth are dropped.
void Le16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
// Low half first, so 0x01020304 is stored as 04 03 02 01. Negative numbers arrive already
// converted to unsigned and keep their two's complement: a height of -4 becomes FC FF FF FF.
void Le32(std::string& s, uint32_t v) {
    Le16(s, v & 0xFFFF);
    Le16(s, v >> 16);
}

// Describes a file without checking it, so the bad cases can combine fields that contradict each
// other. The defaults alone give an 8 x 4, 8-bit, uncompressed picture, and each case changes just
// what it is about.
struct Layout {
    int width = 8;
    int height = 4;
    int bits = 8;
    uint32_t compression = 0;
    std::vector<uint32_t> masks;  // written after the 40-byte header
    std::vector<Rgb> table;
    // Two places must agree on this flag: File negates the stored height, and Rows writes the top
    // row first.
    bool topDown = false;
    bool coreHeader = false;  // the old 12-byte header with three-byte table entries
};

// A whole file: headers, masks, table, then `pixels` as they are given.
std::string File(const Layout& l, const std::string& pixels) {
    // The headers, masks and table are built before the 14-byte file header because that header
    // stores their total size as the offset of the pixels. With 4 colours and no masks the offset
    // is 14 + 40 + 16 = 70.
    std::string head;
    if (l.coreHeader) {
        Le32(head, 12);
        Le16(head, uint32_t(l.width));
        Le16(head, uint32_t(l.height));
        Le16(head, 1);
        Le16(head, uint32_t(l.bits));
    } else {
        Le32(head, 40);
        Le32(head, uint32_t(l.width));
        // A negative height is how the format marks rows stored top first.
        Le32(head, uint32_t(l.topDown ? -l.height : l.height));
        Le16(head, 1);
        Le16(head, uint32_t(l.bits));
        Le32(head, l.compression);
        Le32(head, uint32_t(pixels.size()));
        Le32(head, 2835);
        Le32(head, 2835);
        // The number of colours really written, so a table of 5 entries in an 8-bit file announces
        // itself as short.
        Le32(head, uint32_t(l.table.size()));
        Le32(head, 0);
        for (uint32_t m : l.masks) Le32(head, m);
    }
    for (const Rgb& c : l.table) {
        // Table entries are stored blue first, with a fourth filler byte only after the 40-byte
        // header.
        head += char(c.b);
        head += char(c.g);
        head += char(c.r);
        if (!l.coreHeader) head += char(0);
    }
    std::string file = "BM";
    Le32(file, uint32_t(14 + head.size() + pixels.size()));
    Le32(file, 0);
    Le32(file, uint32_t(14 + head.size()));
    return file + head + pixels;
}

// Uncompressed rows of values (top row first in `values`), packed and padded as stored.
std::string Rows(const Layout& l, const std::function<uint32_t(int, int)>& value) {
    std::string out;
    for (int i = 0; i < l.height; ++i) {
        // Here y counts picture rows from the top, while i counts rows in stored order. In a
        // bottom-up picture of height 4 the first stored row is y = 3.
        const int y = l.topDown ? i : l.height - 1 - i;
        std::string row;
        uint32_t acc = 0;
        int filled = 0;
        for (int x = 0; x < l.width; ++x) {
            const uint32_t v = value(x, y);
            if (l.bits < 8) {
                // The leftmost pixel ends up in the highest bits: 4-bit values 1 and 2 make 0x12.
                // Nothing masks v, so it must fit in l.bits or it would spill into its neighbour.
                acc = (acc << l.bits) | v;
                filled += l.bits;
                // The test for exactly 8 works because the depths used below 8, which are 1 and 4,
                // divide a byte evenly.
                if (filled == 8) {
                    row += char(acc);
                    acc = 0;
                    filled = 0;
                }
            } else {
                // Lowest byte first, so a 24-bit value 0xRRGGBB is stored as blue, green, red.
                for (int b = 0; b < l.bits / 8; ++b) row += char((v >> (8 * b)) & 0xFF);
            }
        }
        // A half-filled last byte keeps its pixels in the high bits: in a 7-pixel row at 4 bits,
        // the last value moves to the upper half of the fourth byte. Rows are then padded to a
        // multiple of four bytes, as the format demands, so five 24-bit pixels take 16 bytes
        // instead of 15.
        if (filled) row += char(acc << (8 - filled));
        while (row.size() % 4) row += '\0';
        out += row;
    }
    return out;
}

// Up to 256 entries are all different, because 37 is odd and i * 37 doesn't repeat modulo 256. A
// wrong index therefore shows as a wrong colour. Entry 0 is (0, 255, 0) and not black, so a pixel
// left as zeroed colour can't pass for index 0.
std::vector<Rgb> Palette(int n) {
    std::vector<Rgb> table;
    for (int i = 0; i < n; ++i) table.push_back({uint8_t(i * 37), uint8_t(255 - i * 11), uint8_t(i * 91)});
    return table;
}

// Stretches 0..2^bits-1 onto 0..255 and rounds to nearest: 5 of 7 gives 182.14, so 182. It is
// worked out here in floating point, without ScaleChannel, so the expected colours don't depend on
// the code under test. Zero bits would divide by zero.
int Scaled(uint32_t v, int bits) { return int(std::lround(v * 255.0 / double((1u << bits) - 1))); }

// An empty `expected` is what tells CheckBothPaths that the file must be refused. Only then is
// `error` looked at.
struct Case {
    std::string name;
    std::string file;
    int width = 0, height = 0;
    std::vector<Rgb> expected;  // top row first; empty for a file that must be refused
    int error = kOk;
};

// Takes the layout by value, so the caller can go on changing its own copy for the next case.
Case Indexed(const std::string& name, Layout l, int colours) {
    l.table = Palette(colours);
    // The modulo keeps indexes inside the table however short it is: with 5 colours the pixel at
    // (2, 1) gets (2 + 3) % 5 = 0. The same function makes both the stored rows and the expected
    // colours.
    auto index = [&](int x, int y) { return uint32_t((x + 3 * y) % colours); };
    Case c{name, File(l, Rows(l, index)), l.width, l.height, {}};
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) c.expected.push_back(l.table[index(x, y)]);
    return c;
}

// Packed pixels whose channels lie under `masks` (red, green, blue).
Case Packed(const std::string& name, Layout l, std::vector<uint32_t> masks, bool writeMasks) {
    // Without written masks the file says nothing about its channels, so the masks given must be
    // the ones the format implies for that depth.
    if (writeMasks) {
        l.compression = 3;
        l.masks = masks;
    }
    // Gives a channel value in its own range, before it is shifted into place. Mask 0x07E0 has
    // shift 5 and top 63, so green at (0, 0) is 71 % 64 = 7. The mask must be non-zero and one
    // unbroken run of bits.
    auto channel = [](int x, int y, int c, uint32_t mask) {
        const int shift = std::countr_zero(mask);
        const uint32_t top = mask >> shift;
        return uint32_t((x * 97 + y * 53 + c * 71) % (top + 1));
    };
    // For 5-6-5 the pixel at (0, 0) has red 0, green 7 and blue 142 % 32 = 14, which packs to 7 <<
    // 5 | 14 = 0x00EE.
    auto value = [&](int x, int y) {
        uint32_t v = 0;
        for (int c = 0; c < 3; ++c) v |= channel(x, y, c, masks[size_t(c)]) << std::countr_zero(masks[size_t(c)]);
        return v;
    };
    Case c{name, File(l, Rows(l, value)), l.width, l.height, {}};
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
            // The bit count of an unbroken mask is the channel's width, so that green 7 of 63 is
            // expected as 28 and the blue 14 of 31 as 115.
            int rgb[3];
            for (int k = 0; k < 3; ++k)
                rgb[k] = Scaled(channel(x, y, k, masks[size_t(k)]), std::popcount(masks[size_t(k)]));
            c.expected.push_back({uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2])});
        }
    return c;
}

// A run-length coded picture written out by hand, with the indexes it stands for (top row first).
Case Runs(const std::string& name, Layout l, const std::string& runs, const std::vector<std::vector<int>>& rows) {
    l.table = Palette(l.bits == 4 ? 16 : 10);
    l.compression = l.bits == 4 ? 2 : 1;
    // The size comes from the expected rows, so all rows must be as long as the first. The indexes
    // must also stay below the table size, 16 or 10.
    l.width = int(rows.front().size());
    l.height = int(rows.size());
    Case c{name, File(l, runs), l.width, l.height, {}};
    for (const auto& row : rows)
        for (int i : row) c.expected.push_back(l.table[size_t(i)]);
    return c;
}

Case Rle8() {
    // The explicit lengths matter: the data holds zero bytes, and a string built from the bare
    // literal would stop at the first one. The three literal pixels are followed by a filler zero,
    // since literal runs are padded to an even number of bytes.
    const std::string runs = std::string("\x03\x05", 2) + std::string("\x00\x03\x01\x02\x03\x00", 6) +  // 5 5 5 1 2 3
                             std::string("\x00\x00", 2) + std::string("\x00\x02\x02\x00", 4) +          // move 2 right
                             std::string("\x02\x07", 2) + std::string("\x00\x02\x01\x01", 4) +          // 7 7, then up
                             std::string("\x01\x09", 2) + std::string("\x00\x01", 2);
    // Runs start at the bottom row, which is listed last here. The second move goes from column 4
    // in the middle row to column 5 in the top one, where the 9 lands. Pixels that were jumped
    // over count as index 0.
    return Runs("rle8-runs-absolute-delta", Layout{}, runs, {{0, 0, 0, 0, 0, 9}, {0, 0, 7, 7, 0, 0}, {5, 5, 5, 1, 2, 3}});
}

Case Rle4() {
    Layout l;
    l.bits = 4;
    // A 4-bit run alternates the two halves of its byte, so 05 12 gives 1 2 1 2 1. The three
    // literals fill one and a half bytes, and the last half byte is filler.
    const std::string runs = std::string("\x05\x12\x00\x00", 4) +  // 1 2 1 2 1
                             std::string("\x00\x03\x34\x50", 4) +  // 3 4 5
                             std::string("\x02\x66\x00\x01", 4);   // 6 6
    return Runs("rle4-runs-absolute", l, runs, {{3, 4, 5, 6, 6}, {1, 2, 1, 2, 1}});
}

std::vector<Case> GoodCases() {
    std::vector<Case> cases;
    for (int bits : {1, 4, 8}) {
        Layout l;
        l.bits = bits;
        cases.push_back(Indexed("pal" + std::to_string(bits), l, 1 << bits));
        l.topDown = true;
        cases.push_back(Indexed("pal" + std::to_string(bits) + "-topdown", l, 1 << bits));
    }
    {
        Layout l;
        cases.push_back(Indexed("pal8-short-table", l, 5));
        l.width = 5;
        cases.push_back(Indexed("pal8-padded-rows", l, 7));
        l.bits = 4;
        l.width = 7;
        cases.push_back(Indexed("pal4-odd-width", l, 3));
        // The 12-byte header has no field for the number of colours, so this case writes the full
        // 256 entries.
        Layout core;
        core.coreHeader = true;
        cases.push_back(Indexed("pal8-os2-header", core, 256));
    }
    cases.push_back(Rle8());
    cases.push_back(Rle4());
    struct PackedCase {
        const char* name;
        int bits, width;
        bool topDown, fields;
        std::vector<uint32_t> masks;
    };
    // Masks are listed red, green, blue. Uneven widths such as 2-3-1 show whether each channel is
    // scaled by its own bit count, and masks at the top of the word show whether it is shifted
    // down by its own distance.
    const PackedCase packed[] = {
        {"rgb16-555", 16, 8, false, false, {0x7C00, 0x03E0, 0x001F}},
        {"rgb16-555-fields", 16, 8, false, true, {0x7C00, 0x03E0, 0x001F}},
        {"rgb16-565", 16, 8, false, true, {0xF800, 0x07E0, 0x001F}},
        {"rgb16-444", 16, 8, false, true, {0x0F00, 0x00F0, 0x000F}},
        {"rgb16-231", 16, 8, false, true, {0x0030, 0x000E, 0x0001}},
        {"rgb16-565-topdown", 16, 8, true, true, {0xF800, 0x07E0, 0x001F}},
        {"rgb24", 24, 8, false, false, {0xFF0000, 0xFF00, 0xFF}},
        {"rgb24-padded-rows", 24, 5, false, false, {0xFF0000, 0xFF00, 0xFF}},
        {"rgb32", 32, 8, false, false, {0xFF0000, 0xFF00, 0xFF}},
        {"rgb32-fields", 32, 8, false, true, {0xFF0000, 0xFF00, 0xFF}},
        {"rgb32-101010", 32, 8, false, true, {0x3FF00000, 0x000FFC00, 0x000003FF}},
        {"rgb32-bgr-order", 32, 8, false, true, {0x0000FF00, 0x00FF0000, 0xFF000000}},
        {"rgb32-7bit", 32, 8, true, true, {0x7F000000, 0x007F0000, 0x00007F00}},
    };
    for (const PackedCase& p : packed) {
        Layout l;
        l.bits = p.bits;
        l.width = p.width;
        l.topDown = p.topDown;
        cases.push_back(Packed(p.name, l, p.masks, p.fields));
    }
    return cases;
}

std::vector<Case> BadCases() {
    std::vector<Case> cases;
    // The size stays 0 x 0 and the colours empty, which marks the case as one to refuse.
    auto add = [&](std::string name, std::string file, int error) { cases.push_back({std::move(name), std::move(file), 0, 0, {}, error}); };
    Layout rle;
    rle.compression = 1;
    rle.table = Palette(2);
    // 20000 x 20000 claimed by a kilobyte of runs: refused from the header.
    {
        Layout big = rle;
        big.width = big.height = 20000;
        std::string runs;
        // The 500 runs of 255 pixels cover 127,500 of the 400 million claimed.
        for (int i = 0; i < 500; ++i) runs += std::string("\xFF\x01", 2);
        add("rle8-huge-claim", File(big, runs), kNoMemory);
        big.bits = 4;
        big.compression = 2;
        add("rle4-huge-claim", File(big, runs), kNoMemory);
    }
    // Sizes and fields that cannot be.
    auto patched = [](std::string file, size_t at, uint32_t value) {
        // Overwrites four bytes at an offset from the start of the file. The depth at 28 is only
        // two bytes wide, so patching it also clears the low half of the compression field at 30.
        for (int i = 0; i < 4; ++i) file[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
        return file;
    };
    Layout l;
    l.table = Palette(4);
    // A sound file of 102 bytes, 70 before the pixels and 32 of pixels, from which each case below
    // spoils a field or cuts the end.
    const std::string good = File(l, Rows(l, [](int x, int) { return uint32_t(x % 4); }));
    add("width-zero", patched(good, 18, 0), kCorrupt);
    add("width-negative", patched(good, 18, uint32_t(-8)), kCorrupt);
    add("width-wider-than-data", patched(good, 18, 4000), kCorrupt);
    add("height-taller-than-data", patched(good, 22, 4000), kCorrupt);
    add("bits-7", patched(good, 28, 7), kCorrupt);  // and no compression
    add("pixels-past-end", patched(good, 10, 100000), kCorrupt);
    add("colours-used-257", patched(good, 46, 257), kCorrupt);
    add("truncated", good.substr(0, good.size() - 3), kCorrupt);
    add("header-only", good.substr(0, 40), kCorrupt);
    // The depth has to be patched first, because writing it afterwards would set the compression
    // back to zero.
    add("rle8-with-4-bits", patched(patched(good, 28, 4), 30, 1), kCorrupt);
    {
        Layout top = rle;
        top.topDown = true;
        add("rle8-top-down", File(top, std::string("\x02\x01\x00\x01", 4)), kCorrupt);
        Layout fields;
        fields.bits = 16;
        fields.compression = 3;
        // The 64 bytes of pixels are just what 8 x 4 at 16 bits needs, so the mask is the only
        // reason to refuse.
        fields.masks = {0x7C00, 0x03E0, 0x0015};  // blue's bits are not one run
        add("rgb16-mask-with-gaps", File(fields, std::string(64, '\0')), kCorrupt);
        fields.masks = {0x7C0000, 0x03E0, 0x001F};  // red beyond the 16 bits
        add("rgb16-mask-too-wide", File(fields, std::string(64, '\0')), kCorrupt);
        fields.compression = 4;  // a JPEG inside
        fields.masks.clear();
        add("embedded-jpeg", File(fields, std::string(64, '\0')), kUnknownFormat);
    }
    return cases;
}

// Run-length data that reaches outside the picture: everything inside decodes, nothing else.
std::vector<Case> HostileRuns() {
    Layout l;
    l.width = 5;
    l.height = 2;
    l.compression = 1;
    l.table = Palette(4);
    // Expected indexes are listed top row first, though the runs fill the bottom row first.
    auto withRuns = [&](const std::string& name, std::string runs, const std::vector<int>& topFirst, int bits = 8) {
        Layout m = l;
        if (bits == 4) {
            m.bits = 4;
            m.compression = 2;
            m.table = Palette(16);
        }
        Case c{name, File(m, runs), 5, 2, {}};
        for (int i : topFirst) c.expected.push_back(m.table[size_t(i)]);
        return c;
    };
    // In the first case 255 pixels are announced for a row of 5. The surplus must not wrap into
    // the next row, so after the end of line the two 2s start the top row. A literal run longer
    // than the remaining data adds no pixels, so only the 3 before it shows.
    return {
        withRuns("rle8-run-past-row", std::string("\xFF\x01\x00\x00\x02\x02", 6), {2, 2, 0, 0, 0, 1, 1, 1, 1, 1}),
        withRuns("rle8-rows-past-top", std::string("\x00\x00\x00\x00\x00\x00\x05\x03", 8), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        withRuns("rle8-delta-far", std::string("\x01\x01\x00\x02\xFF\xFF\x09\x02", 8), {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}),
        withRuns("rle8-absolute-past-data", std::string("\x01\x03\x00\xFF\x01", 5), {0, 0, 0, 0, 0, 3, 0, 0, 0, 0}),
        withRuns("rle8-ends-early", std::string("\x02\x01", 2), {0, 0, 0, 0, 0, 1, 1, 0, 0, 0}),
        withRuns("rle4-run-past-row", std::string("\xFF\x12\x00\x00\x00\x09\x34\x56\x78\x9A\xBC\x00", 12),
                 {3, 4, 5, 6, 7, 1, 2, 1, 2, 1}, 4),
    };
}

// Loads the file through the codec and the texture; both must agree with `c`.
void CheckBothPaths(const testing_support::TempDir& dir, const Case& c) {
    SCOPED_TRACE(c.name);
    const auto path = dir.Write(c.name + ".bmp", c.file);
    const Block block = Load(kBmp, path);
    CTextureImage texture;
    // The texture is loaded before the branch, so refused files go through both loaders too, and
    // the expected error must still be set after the second one.
    const bool textureLoaded = texture.LoadFromFile(wxString::FromUTF8(path.string()));
    if (c.expected.empty()) {
        EXPECT_TRUE(block.empty());
        EXPECT_EQ(LastError(), c.error);
        EXPECT_FALSE(textureLoaded);
        return;
    }
    DibInfo info;
    ASSERT_TRUE(ReadInfo(block, info)) << LastError();
    ASSERT_EQ(info.width, c.width);
    // The expected height is positive for top-down files as well.
    ASSERT_EQ(info.height, c.height);
    // PixelColour counts rows from the bottom, the expected colours from the top, hence the
    // flipped row.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(PixelColour(block, info, x, c.height - 1 - y), c.expected[size_t(y * c.width + x)])
                << "codec at " << x << "," << y;

    ASSERT_TRUE(textureLoaded);
    // The texture is the picture cut to powers of two by taking the nearest pixel.
    const int tw = texture.Width(), th = texture.Height();
    ASSERT_EQ(tw, CTextureImage::PowerOfTwoSide(c.width));
    ASSERT_EQ(th, CTextureImage::PowerOfTwoSide(c.height));
    // Pixels are compared only where nothing was resampled, as with 8 x 4 pictures. A 5 x 2 one
    // stops here after its size has been checked.
    if (tw != c.width || th != c.height) return;
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            const Rgb want = c.expected[size_t(y * c.width + x)];
            // Opaque alpha on top, then red, green and blue: palette entry 1, (37, 244, 91),
            // becomes 0xFF25F45B.
            const uint32_t word = 0xFF000000u | uint32_t(want.r) << 16 | uint32_t(want.g) << 8 | want.b;
            ASSERT_EQ(texture.Pixels()[size_t((th - 1 - y) * tw + x)], word) << "texture at " << x << "," << y;
        }
}

TEST(BmpSuite, GoodFilesDecodeAsKnownThroughBothPaths) {
    testing_support::TempDir dir;
    for (const Case& c : GoodCases()) CheckBothPaths(dir, c);
}

TEST(BmpSuite, RunsOutsideThePictureAreDroppedThroughBothPaths) {
    testing_support::TempDir dir;
    for (const Case& c : HostileRuns()) CheckBothPaths(dir, c);
}

TEST(BmpSuite, BadFilesAreRefusedThroughBothPaths) {
    testing_support::TempDir dir;
    for (const Case& c : BadCases()) CheckBothPaths(dir, c);
}

// The largest channel value of every depth is white, not 248.
TEST(BmpSuite, ChannelsReachTheFullRange) {
    // Both ends of the range must be exact at every depth listed, including 16 bits, where the
    // value has to be narrowed instead of widened.
    for (int bits : {1, 2, 4, 5, 6, 7, 8, 10, 16}) {
        EXPECT_EQ(ScaleChannel((1u << bits) - 1, bits), 255) << bits;
        EXPECT_EQ(ScaleChannel(0, bits), 0) << bits;
    }
    EXPECT_EQ(ScaleChannel(16, 5), 132);  // 16 * 255 / 31, rounded
}

// A packed model's picture is decoded from memory by the same code.
TEST(BmpSuite, PicturesInMemoryTakeTheSameChecks) {
    for (const Case& c : BadCases()) {
        CTextureImage texture;
        EXPECT_FALSE(texture.LoadFromMemory(c.file)) << c.name;
    }
    const Case good = Rle4();
    CTextureImage texture;
    ASSERT_TRUE(texture.LoadFromMemory(good.file));
    // The picture is 5 pixels wide, and its texture side is the power of two below that.
    EXPECT_EQ(texture.Width(), 4);
}

}  // namespace
