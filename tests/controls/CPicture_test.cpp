/*
 * Checks the picture class on small pictures whose pixels are known. MakePicture builds a bitmap
 * block in memory, the fixture writes it to a temporary folder as a BMP file, and the picture is
 * loaded from there, changed and read back through At or straight from its block. This covers
 * loading, saving, depth changes, stretching, copying, locking and flipping, including what is
 * left of a picture after a refused operation.
 */
#include "controls/CPicture.h"

#include "platform/imagecodec/BmpFile.h"
#include "platform/imagecodec/ImageCodec.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

using imagecodec::Block;
using imagecodec::DibInfo;
using imagecodec::Rgb;

namespace {

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

// A w x h picture whose pixel (x, y from the top) is colour(x, y), at any depth; palette
// depths get `table` as their colour table and colour(x, y) as an index into it.
template <class F>
Block MakePicture(int w, int h, int bits, const std::vector<Rgb>& table, F colour) {
    Block block = imagecodec::MakeBlock(w, h, bits);
    DibInfo info;
    // EXPECT instead of ASSERT, because the function returns a value.
    EXPECT_TRUE(imagecodec::ReadInfo(block, info));
    // The colour count is 0 at 24 and 32 bits, so nothing is written there; surplus entries of the
    // table are ignored.
    for (size_t i = 0; i < table.size() && int(i) < info.colours; ++i) imagecodec::SetTableEntry(block, int(i), table[i]);
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom up, so with h = 3 the top row y = 0 is stored row 2. rowBytes
        // includes the padding at the end of a row.
        uint8_t* row = block.data() + info.pixelOffset + size_t(h - 1 - y) * info.rowBytes;
        for (int x = 0; x < w; ++x) {
            // Decided at compile time by what colour returns: an integer is a palette index,
            // anything else is an Rgb. The branch not taken is not compiled, which it could not be
            // for the other type.
            if constexpr (std::is_integral_v<decltype(colour(x, y))>) {
                imagecodec::SetPixelIndex(row, bits, x, colour(x, y));
            } else {
                const Rgb c = colour(x, y);
                // Three or four bytes per pixel, blue first; a fourth byte keeps what MakeBlock
                // put there.
                uint8_t* p = row + x * (bits / 8);
                p[0] = c.b;
                p[1] = c.g;
                p[2] = c.r;
            }
        }
    }
    return block;
}

// Counts y from the top, like MakePicture, whichever way the rows are stored.
Rgb At(const CPicture& picture, int x, int y) {
    const wxImage image = picture.ToImage();
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

class PictureTest : public ::testing::Test {
protected:
    wxString WriteFile(const char* name, const Block& block) {
        const auto path = m_dir.Write(name, imagecodec::WriteBmp(block));
        return wxString::FromUTF8(path.string());
    }
    wxString Path(const char* name) { return wxString::FromUTF8((m_dir / name).string()); }

    // 8-bit 4 x 3: red, green, blue, white columns (index = x).
    CPicture LoadColumns() {
        CPicture picture;
        EXPECT_TRUE(picture.Load(WriteFile("columns.bmp",
            MakePicture(4, 3, 8, {kRed, kGreen, kBlue, kWhite}, [](int x, int) { return x; }))));
        return picture;
    }

    testing_support::TempDir m_dir;
};

// Every BMP depth loads with its size, depth and colours; 1-bit pixels take their colour
// table, not black and white.
TEST_F(PictureTest, LoadsEveryBmpDepth) {
    const Rgb dark{10, 20, 30}, light{200, 210, 220};
    struct Case { int bits; int colours; };
    // 24 and 32 bits have no colour table, hence the 0.
    for (const Case c : {Case{1, 2}, Case{4, 16}, Case{8, 256}, Case{24, 0}, Case{32, 0}}) {
        // The same chequered pattern both ways, as indices 0 and 1 or as direct colours. A width
        // of 5 makes the rows need padding, for example 15 bytes filled up to 16 at 24 bits.
        const Block block = c.bits <= 8
            ? MakePicture(5, 3, c.bits, {dark, light}, [](int x, int y) { return (x + y) % 2; })
            : MakePicture(5, 3, c.bits, {}, [&](int x, int y) { return (x + y) % 2 ? light : dark; });
        CPicture picture;
        ASSERT_TRUE(picture.Load(WriteFile("depth.bmp", block))) << c.bits;
        EXPECT_EQ(picture.GetWidth(), 5);
        EXPECT_EQ(picture.GetHeight(), 3);
        EXPECT_EQ(picture.GetBitCount(), c.bits);
        EXPECT_EQ(picture.GetColourCount(), c.colours);
        EXPECT_EQ(picture.GetFileType(), imagecodec::kBmp);
        EXPECT_EQ(At(picture, 0, 0), dark) << c.bits;
        EXPECT_EQ(At(picture, 1, 0), light) << c.bits;
        // The whole block is compared, so headers, colour table and padding must survive the file
        // too.
        EXPECT_EQ(picture.Block(), block) << c.bits;
    }
}

TEST_F(PictureTest, FailedLoadsReportAndKeepOrDropTheImage) {
    CPicture picture = LoadColumns();
    // An unknown format keeps the old picture.
    EXPECT_FALSE(picture.Load(wxString::FromUTF8(m_dir.Write("x.bmp", "plain words here").string())));
    // The content decides: the name ends in ".bmp", but the bytes are of no known format.
    EXPECT_EQ(picture.GetLastError(), CPicture::kErrUnknownType);
    EXPECT_TRUE(picture.IsLoaded());
    // A known format that does not decode frees it and reports the codec's code.
    std::string broken = imagecodec::WriteBmp(picture.Block());
    // 80 bytes keep the 54 header bytes and 26 of the 1024 table bytes. The file is still
    // recognised as a BMP but cannot be decoded.
    broken.resize(80);
    EXPECT_FALSE(picture.Load(wxString::FromUTF8(m_dir.Write("broken.bmp", broken).string())));
    EXPECT_EQ(picture.GetLastError(), imagecodec::kCorrupt);
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetWidth(), 0);
}

TEST_F(PictureTest, SaveTakesTheTypeFromTheLastFourCharacters) {
    CPicture picture = LoadColumns();
    // The last four characters are "jpeg" without the dot, which names no type.
    EXPECT_FALSE(picture.Save(Path("a.jpeg")));
    EXPECT_TRUE(picture.Save(Path("b.JpG")));
    // Saving also changes the type the picture reports, here from BMP to JPG.
    EXPECT_EQ(picture.GetFileType(), imagecodec::kJpg);
    EXPECT_EQ(imagecodec::FileType(m_dir / "b.JpG"), imagecodec::kJpg);
    // A type passed in replaces the one from the name, so ".dat" is accepted.
    EXPECT_TRUE(picture.Save(Path("c.dat"), imagecodec::kTif));
    // An empty picture has nothing to save.
    EXPECT_FALSE(CPicture().Save(Path("d.bmp")));
}

TEST_F(PictureTest, PaletteToTrueColourKeepsEveryColour) {
    CPicture picture = LoadColumns();
    ASSERT_TRUE(picture.ChangeBitDepth(24));
    EXPECT_EQ(picture.GetBitCount(), 24);
    EXPECT_EQ(picture.GetColourCount(), 0);
    EXPECT_EQ(At(picture, 0, 2), kRed);
    EXPECT_EQ(At(picture, 2, 1), kBlue);
    EXPECT_EQ(At(picture, 3, 0), kWhite);
    EXPECT_TRUE(picture.ChangeBitDepth(24));  // already there
    // 7 is not a bitmap depth.
    EXPECT_FALSE(picture.ChangeBitDepth(7));
}

// 24 -> 8 by popularity and by median cut: the table holds the picture's dominant colours and
// every pixel keeps its colour; 24 -> 4 by the fixed palette maps to its nearest entries.
TEST_F(PictureTest, TrueColourToPaletteByEachMethod) {
    // 16 x 10: 60 % red, 30 % green, 10 % blue.
    const Block block = MakePicture(16, 10, 24, {}, [](int, int y) { return y < 6 ? kRed : y < 9 ? kGreen : kBlue; });
    for (int method : {CPicture::kPopularity, CPicture::kMedianCut}) {
        CPicture picture;
        ASSERT_TRUE(picture.Load(WriteFile("three.bmp", block)));
        // Must be set before the depth change that uses it.
        picture.SetPaletteMethod(method);
        ASSERT_TRUE(picture.ChangeBitDepth(8)) << method;
        EXPECT_EQ(picture.GetBitCount(), 8);
        EXPECT_EQ(picture.GetColourCount(), 256);
        // The table is ordered by share of the picture: red 60 %, green 30 %, blue 10 %.
        EXPECT_EQ(imagecodec::TableEntry(picture.Block(), 0), kRed) << method;
        EXPECT_EQ(imagecodec::TableEntry(picture.Block(), 1), kGreen) << method;
        EXPECT_EQ(imagecodec::TableEntry(picture.Block(), 2), kBlue) << method;
        // Collects the distinct indices from the raw bytes, one per pixel at this depth. Stopping
        // at the width leaves the row padding out.
        std::set<int> used;
        DibInfo info;
        ASSERT_TRUE(imagecodec::ReadInfo(picture.Block(), info));
        for (int row = 0; row < info.height; ++row)
            for (int x = 0; x < info.width; ++x)
                used.insert(picture.Block()[info.pixelOffset + row * info.rowBytes + x]);
        // Three colours must use exactly three entries, although the table has 256.
        EXPECT_EQ(used.size(), 3u) << method;
        EXPECT_EQ(At(picture, 0, 9), kBlue);
        // And back.
        ASSERT_TRUE(picture.ChangeBitDepth(24));
        EXPECT_EQ(At(picture, 5, 0), kRed);
        EXPECT_EQ(At(picture, 5, 7), kGreen);
    }
    CPicture fixed;
    ASSERT_TRUE(fixed.Load(WriteFile("soft.bmp", MakePicture(4, 1, 24, {}, [](int x, int) {
        return x < 2 ? Rgb{250, 10, 5} : Rgb{140, 150, 160}; }))));
    ASSERT_TRUE(fixed.ChangeBitDepth(4));
    EXPECT_EQ(fixed.GetColourCount(), 16);
    // (250, 10, 5) goes to pure red, and (140, 150, 160) to the grey 150, which differs by 10 in
    // red and blue and by nothing in green.
    EXPECT_EQ(At(fixed, 0, 0), kRed);
    EXPECT_EQ(At(fixed, 3, 0), (Rgb{150, 150, 150}));
}

// A 256-colour picture cut down to 1 bit keeps only the first two entries of its table.
TEST_F(PictureTest, PaletteIntoSmallerPaletteStaysInsideIt) {
    CPicture picture = LoadColumns();
    ASSERT_TRUE(picture.ChangeBitDepth(1));
    EXPECT_EQ(picture.GetColourCount(), 2);
    // 54 header bytes, two table entries of 4 bytes and three rows of 4 bytes make 74; four 1-bit
    // pixels fit in one byte, padded to 4.
    EXPECT_EQ(picture.Block().size(), 54u + 8u + 3u * 4u);
    EXPECT_EQ(At(picture, 0, 0), kRed);
    EXPECT_EQ(At(picture, 1, 0), kGreen);
}

TEST_F(PictureTest, StretchIsNearestNeighbourWithFreshHeaders) {
    for (int bits : {1, 4, 8, 24, 32}) {
        const Block block = bits <= 8
            ? MakePicture(2, 2, bits, {kRed, kBlue}, [](int x, int y) { return (x + y) % 2; })
            : MakePicture(2, 2, bits, {}, [](int x, int y) { return (x + y) % 2 ? kBlue : kRed; });
        CPicture picture;
        ASSERT_TRUE(picture.Load(WriteFile("s.bmp", block)));
        ASSERT_TRUE(picture.Stretch(5, 4)) << bits;
        EXPECT_EQ(picture.GetWidth(), 5);
        EXPECT_EQ(picture.GetHeight(), 4);
        // Column j takes source column j * 2 / 5: 0,0,0,1,1; row i takes i * 2 / 4.
        EXPECT_EQ(At(picture, 2, 1), kRed) << bits;
        // Column 3 takes source 3 * 2 / 5 = 1 and row 1 takes 1 * 2 / 4 = 0; 1 + 0 is odd, so
        // blue. In row 2 the source row is 1, the sum 2 is even, and the pixel is red.
        EXPECT_EQ(At(picture, 3, 1), kBlue) << bits;
        EXPECT_EQ(At(picture, 3, 2), kRed) << bits;
        const Block& b = picture.Block();
        const uint32_t image = uint32_t(CPicture::RowBytes(bits, 5) * 4);
        // Offset 34 holds the image size and offset 2 the file size. At 24 bits a row of 5 pixels
        // takes 16 bytes, so the image is 64 bytes and the block 54 + 64 = 118.
        EXPECT_EQ(imagecodec::Get32(&b[34]), image);
        EXPECT_EQ(imagecodec::Get32(&b[2]), b.size());
        EXPECT_EQ(b.size(), 54 + 4 * size_t(picture.GetColourCount()) + image);
    }
    CPicture picture = LoadColumns();
    const Block before = picture.Block();
    // The size it already has counts as success and leaves the block unchanged.
    EXPECT_TRUE(picture.Stretch(4, 3));
    EXPECT_EQ(picture.Block(), before);
    // Too large: refused before anything is allocated, the picture stays.
    EXPECT_FALSE(picture.Stretch(imagecodec::kMaxSide, imagecodec::kMaxSide));
    EXPECT_EQ(picture.GetLastError(), CPicture::kErrNoMemory);
    // One past the largest side is refused even when the other side is 1.
    EXPECT_FALSE(picture.Stretch(imagecodec::kMaxSide + 1, 1));
    EXPECT_FALSE(picture.Stretch(0, 3));
    EXPECT_EQ(picture.Block(), before);
}

TEST_F(PictureTest, CopiesAreDeep) {
    CPicture original = LoadColumns();
    CPicture copy;
    copy.Copy(original);
    CPicture constructed(original);
    int row = 0, target = 0;
    uint8_t* bits = copy.LockBits(&row, 8, &target);
    ASSERT_NE(bits, nullptr);
    // 54 header bytes and 256 table entries of 4 bytes come before the pixels, so this is the
    // first stored pixel, bottom left. Index 3 is white.
    bits[54 + 1024] = 3;
    copy.UnlockBits();
    EXPECT_EQ(At(copy, 0, 2), kWhite);
    // Neither the source nor the second copy may see the change, which they would if the blocks
    // were shared.
    EXPECT_EQ(At(original, 0, 2), kRed);
    EXPECT_EQ(At(constructed, 0, 2), kRed);
    EXPECT_EQ(copy.GetFileName(), original.GetFileName());
    // The copy must outlive the release of its source.
    original.Free();
    EXPECT_TRUE(copy.IsLoaded());
    copy = copy;  // self-assignment keeps it
    EXPECT_TRUE(copy.IsLoaded());
}

TEST_F(PictureTest, LockBitsHandsTexturesTwentyFourBits) {
    CPicture picture = LoadColumns();
    int row = 0, target = 0;
    const uint8_t* bits = picture.LockBits(&row, 24, &target, 8);
    ASSERT_NE(bits, nullptr);
    // The picture itself is converted; the caller does not get a separate buffer at the new depth.
    EXPECT_EQ(picture.GetBitCount(), 24);
    // 4 pixels of 3 bytes make 12, already a multiple of 4, so there is no padding.
    EXPECT_EQ(row, 12);
    EXPECT_EQ(target, 24);
    // Bottom-left pixel of 24-bit data at offset 54, blue first.
    EXPECT_EQ(bits[54], 0);
    EXPECT_EQ(bits[56], 255);
    // An empty picture gives a null pointer, which callers have to check for.
    EXPECT_EQ(CPicture().LockBits(&row, 24, &target), nullptr);
}

TEST_F(PictureTest, FlipSwapsOuterRowsAndKeepsTheMiddle) {
    CPicture picture;
    ASSERT_TRUE(picture.Load(WriteFile("rows.bmp",
        MakePicture(3, 3, 24, {}, [](int, int y) { return y == 0 ? kRed : y == 1 ? kGreen : kBlue; }))));
    // An odd number of rows leaves a middle one that has no partner to swap with.
    ASSERT_TRUE(picture.FlipVertical());
    EXPECT_EQ(At(picture, 1, 0), kBlue);
    EXPECT_EQ(At(picture, 1, 1), kGreen);
    EXPECT_EQ(At(picture, 1, 2), kRed);
}

TEST(Picture, NearestColourAndFixedPalette) {
    const auto fixed = CPicture::FixedPalette(16);
    EXPECT_EQ(CPicture::NearestColor(254, 254, 254, fixed), 0);
    EXPECT_EQ(CPicture::NearestColor(128, 128, 128, fixed), 5);
    const auto big = CPicture::FixedPalette(256);
    // Fatal, because the checks below index into the table.
    ASSERT_EQ(big.size(), 256u);
    // Entry 0 is white and entry 16 is 16 darker in each channel, 255 - 16 = 239.
    EXPECT_EQ(big[16], (Rgb{239, 239, 239}));
    EXPECT_EQ(big[0], kWhite);
    EXPECT_EQ(CPicture::FixedPalette(2).size(), 2u);
    EXPECT_EQ(CPicture::TypeFromExtension("x.TgA"), imagecodec::kTga);
    // The last four characters are "tiff" without the dot, so there is no match, as with "a.jpeg"
    // in the save test.
    EXPECT_EQ(CPicture::TypeFromExtension("x.tiff"), -1);
}

}  // namespace
