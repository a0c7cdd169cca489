#include "platform/imagecodec/BmpFile.h"
#include "platform/imagecodec/ImageCodec.h"
#include "platform/imagecodec/Palette.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace imagecodec;

namespace {

// A 17 x 9 picture (odd width, so rows are padded) of flat colour cells.
Block TestPicture() {
    Block block = MakeBlock(17, 9, 24);
    DibInfo info;
    EXPECT_TRUE(ReadInfo(block, info));
    const Rgb colours[] = {{200, 30, 40}, {20, 180, 60}, {10, 20, 230}, {250, 250, 250}};
    for (int row = 0; row < 9; ++row)
        for (int x = 0; x < 17; ++x) {
            const Rgb c = colours[(x / 8 + row / 8 * 2) % 4];
            uint8_t* p = block.data() + info.pixelOffset + row * info.rowBytes + 3 * x;
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
        }
    return block;
}

// The largest channel difference, or with `mean` the mean one.
int Difference(const Block& a, const Block& b, bool mean) {
    DibInfo ia, ib;
    if (!ReadInfo(a, ia) || !ReadInfo(b, ib) || ia.width != ib.width || ia.height != ib.height) return 999;
    int worst = 0, sum = 0;
    for (int row = 0; row < ia.height; ++row)
        for (int x = 0; x < ia.width; ++x) {
            const Rgb p = PixelColour(a, ia, x, row), q = PixelColour(b, ib, x, row);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            worst = std::max(worst, d);
            sum += d;
        }
    return mean ? sum / (ia.width * ia.height) : worst;
}

struct FormatCase {
    FileKind kind;
    const char* name;
    // JPEG is lossy: a mean difference, large because the one-pixel cells at the right and
    // bottom edges blur into their neighbours; the others must be exact.
    int tolerance;
};

class RoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RoundTrip, SavesDetectsAndLoadsTheSamePicture) {
    const FormatCase& c = GetParam();
    testing_support::TempDir dir;
    const auto path = dir / (std::string("picture.") + c.name);
    const Block original = TestPicture();
    ASSERT_TRUE(Save(c.kind, path, original, 95)) << LastError();
    EXPECT_EQ(FileType(path), c.kind);
    const Block loaded = Load(c.kind, path);
    ASSERT_FALSE(loaded.empty()) << LastError();
    EXPECT_EQ(LastError(), kOk);
    EXPECT_LE(Difference(original, loaded, c.tolerance > 0), c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(SixFormats, RoundTrip,
                         ::testing::Values(FormatCase{kBmp, "bmp", 0}, FormatCase{kGif, "gif", 0},
                                           FormatCase{kPcx, "pcx", 0}, FormatCase{kTga, "tga", 0},
                                           FormatCase{kJpg, "jpg", 40}, FormatCase{kTif, "tif", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bad files of every format: cut short, or with a header that lies. None may crash (the test
// build runs under the address sanitizer) and each gives a failure code.
class BadFile : public ::testing::TestWithParam<FormatCase> {};

TEST_P(BadFile, GivesAnErrorCode) {
    const FormatCase& c = GetParam();
    testing_support::TempDir dir;
    const auto good = dir / (std::string("good.") + c.name);
    ASSERT_TRUE(Save(c.kind, good, TestPicture(), 90));
    const std::string bytes = testing_support::ReadAll(good);

    const std::string truncated = bytes.substr(0, std::min<size_t>(bytes.size(), 20));
    std::string lying = bytes;
    // Sides of 65535 in every header layout we know, written over where each format keeps them.
    switch (c.kind) {
        case kBmp: lying[18] = lying[19] = '\xFF'; lying[20] = '\x7F'; break;
        case kGif: {
            // The image descriptor follows the header and the global colour table.
            const size_t at = 13 + ((lying[10] & 0x80) ? 3u << ((lying[10] & 7) + 1) : 0u);
            const size_t image = lying.find('\x2C', at);
            ASSERT_NE(image, std::string::npos);
            lying[image + 5] = lying[image + 6] = lying[image + 7] = lying[image + 8] = '\x7F';
            break;
        }
        case kPcx: lying[8] = lying[9] = lying[10] = lying[11] = '\xFF'; break;
        case kTga: lying[12] = lying[13] = lying[14] = lying[15] = '\xFF'; break;
        case kJpg: lying.resize(lying.size() / 3); lying.replace(lying.size() - 50, 50, 50, '\xFF'); break;
        case kTif: lying.replace(4, 4, "\xF0\xFF\xFF\x0F", 4); break;
        default: break;
    }
    for (const std::string& content : {truncated, lying}) {
        const auto path = dir / (std::string("bad.") + c.name);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
        const Block block = Load(c.kind, path);
        EXPECT_TRUE(block.empty()) << content.size();
        EXPECT_LT(LastError(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SixFormats, BadFile,
                         ::testing::Values(FormatCase{kBmp, "bmp", 0}, FormatCase{kGif, "gif", 0},
                                           FormatCase{kPcx, "pcx", 0}, FormatCase{kTga, "tga", 0},
                                           FormatCase{kJpg, "jpg", 0}, FormatCase{kTif, "tif", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCodec, MissingOrUnknownFilesFail) {
    testing_support::TempDir dir;
    EXPECT_TRUE(Load(kBmp, dir / "none.bmp").empty());
    EXPECT_EQ(LastError(), kCannotOpen);
    const auto text = dir.Write("notes.bmp", "just some words, nothing else at all");
    EXPECT_EQ(FileType(text), kUnknown);
    EXPECT_TRUE(Load(kBmp, text).empty());
    EXPECT_EQ(LastError(), kUnknownFormat);
}

// Every depth, written and read back by our own BMP code, keeps its exact bytes.
TEST(BmpFile, EveryDepthKeepsItsLayout) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        Block block = MakeBlock(9, 3, bits);
        ASSERT_FALSE(block.empty());
        DibInfo info;
        ASSERT_TRUE(ReadInfo(block, info));
        for (int i = 0; i < info.colours; ++i) SetTableEntry(block, i, {uint8_t(i), uint8_t(255 - i), 7});
        for (size_t i = info.pixelOffset; i < block.size(); ++i) block[i] = uint8_t(i * 37);
        const std::string file = WriteBmp(block);
        Block back;
        ASSERT_EQ(ReadBmp(file, back), BmpResult::Ok) << bits;
        EXPECT_EQ(back, block) << bits;
    }
}

// A file whose colour table is shorter than its depth allows (biClrUsed) gets black entries
// after it; a top-down file is stored bottom-up.
TEST(BmpFile, ShortTableAndTopDownRowsAreNormalised) {
    Block block = MakeBlock(2, 2, 8);
    SetTableEntry(block, 0, {1, 2, 3});
    SetTableEntry(block, 1, {4, 5, 6});
    DibInfo info;
    ReadInfo(block, info);
    block[info.pixelOffset] = 1;  // bottom row, left pixel
    std::string file = WriteBmp(block);
    // Keep two table entries only and make the rows top-down.
    std::string shortFile = file.substr(0, 54 + 8) + file.substr(54 + 1024, 4) + file.substr(54 + 1024 + 4);
    Put32(reinterpret_cast<uint8_t*>(&shortFile[46]), 2);
    Put32(reinterpret_cast<uint8_t*>(&shortFile[10]), 54 + 8);
    Put32(reinterpret_cast<uint8_t*>(&shortFile[22]), uint32_t(-2));
    Block back;
    ASSERT_EQ(ReadBmp(shortFile, back), BmpResult::Ok);
    DibInfo bi;
    ASSERT_TRUE(ReadInfo(back, bi));
    EXPECT_EQ(bi.colours, 256);
    EXPECT_EQ(TableEntry(back, 1), (Rgb{4, 5, 6}));
    EXPECT_EQ(TableEntry(back, 2), (Rgb{}));
    // The first stored row of a top-down file is the top one.
    EXPECT_EQ(back[bi.pixelOffset + bi.rowBytes], 1);
}

TEST(BmpFile, HostileHeadersAreRefused) {
    const std::string good = WriteBmp(MakeBlock(4, 4, 8));
    auto with = [&](size_t at, uint32_t value) {
        std::string f = good;
        Put32(reinterpret_cast<uint8_t*>(&f[at]), value);
        return f;
    };
    Block out;
    EXPECT_EQ(ReadBmp(with(18, 0x7FFFFFFF), out), BmpResult::Corrupt);  // width
    EXPECT_EQ(ReadBmp(with(22, 0x80000000), out), BmpResult::Corrupt);  // height
    EXPECT_EQ(ReadBmp(with(10, 0xFFFFFFF0), out), BmpResult::Corrupt);  // pixel offset
    EXPECT_EQ(ReadBmp(with(46, 100000), out), BmpResult::Corrupt);      // colours used
    EXPECT_EQ(ReadBmp(with(14, 0xFFFFFF), out), BmpResult::Corrupt);    // header size
    EXPECT_EQ(ReadBmp(good.substr(0, good.size() - 1), out), BmpResult::Corrupt);
    EXPECT_EQ(ReadBmp(good.substr(0, 30), out), BmpResult::Corrupt);
}

TEST(Palette, PopularityAndMedianCutFindTheDominantColours) {
    // 60 % red, 30 % green, 10 % blue.
    Block block = MakeBlock(10, 10, 24);
    DibInfo info;
    ReadInfo(block, info);
    for (int row = 0; row < 10; ++row)
        for (int x = 0; x < 10; ++x) {
            const Rgb c = row < 6 ? Rgb{255, 0, 0} : row < 9 ? Rgb{0, 255, 0} : Rgb{0, 0, 255};
            uint8_t* p = block.data() + info.pixelOffset + row * info.rowBytes + 3 * x;
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
        }
    std::vector<Rgb> popular, cut;
    ASSERT_TRUE(Popularity(block, 16, popular));
    ASSERT_TRUE(MedianCut(block, 16, cut));
    const std::vector<Rgb> expected = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    EXPECT_EQ(popular, expected);
    EXPECT_EQ(cut, expected);
    ASSERT_TRUE(MedianCut(block, 2, cut));
    EXPECT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0], (Rgb{255, 0, 0}));
    EXPECT_FALSE(Popularity(MakeBlock(2, 2, 8), 16, popular));  // palette pictures need none
}

TEST(Dib, SizesOutOfRangeMakeNoBlock) {
    EXPECT_TRUE(MakeBlock(kMaxSide + 1, 1, 24).empty());
    EXPECT_TRUE(MakeBlock(kMaxSide, kMaxSide, 32).empty());  // 4 GiB
    EXPECT_TRUE(MakeBlock(kMaxSide, kMaxSide / 2, 8).empty());  // just over the limit
    EXPECT_TRUE(MakeBlock(1, 1, 7).empty());
    EXPECT_EQ(RowBytes(1, 33), 8u);
    EXPECT_EQ(RowBytes(24, 7), 24u);
}

}  // namespace
