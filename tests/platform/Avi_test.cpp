// Films as the writer lays them out, read back chunk by chunk: headers, frames, index, both
// compressions; and what a failed film leaves behind (nothing).
#include "platform/avi/AviReader.h"
#include "platform/avi/AviWriter.h"
#include "platform/avi/FrameEncoder.h"
#include "platform/resources/ImageHandlers.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// 7 x 5 (odd, so DIB rows are padded), one colour per frame, with a red top-left pixel.
wxImage Picture(int frame) {
    // The colour steps by 20 a frame, so frame 0 is (0, 100, 200) and frame 2 is (40, 100, 160).
    // Both moving channels stay within a byte up to frame 10, where blue reaches 0.
    wxImage image(7, 5);
    image.SetRGB(wxRect(0, 0, 7, 5), 20 * frame, 100, 200 - 20 * frame);
    image.SetRGB(0, 0, 255, 0, 0);
    return image;
}

// Frames pass one at a time through a single reused buffer: EncodeFrame fills it, WriteFrame
// stores it. The size given to Open must match Picture's 7 x 5. A false return part way skips
// Close, so the writer's destruction is what drops the half-made film.
bool WriteFilm(const fs::path& path, avi::Codec codec, int frames) {
    avi::AviWriter writer;
    if (!writer.Open(path, {7, 5, 20, codec})) return false;
    std::vector<unsigned char> bytes;
    for (int i = 0; i < frames; ++i)
        if (!avi::EncodeFrame(Picture(i), {codec, 90}, bytes) || !writer.WriteFrame(bytes.data(), bytes.size()))
            return false;
    return writer.Close();
}

// Bare names without the folder, in whatever order the file system lists them. Callers therefore
// compare a count or a list of one.
std::vector<fs::path> Files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
}

TEST(AviFilm, ThreeFramesReadBackInBothCompressions) {
    // wxImage can decode a JPEG only once a handler for it is registered, and the Mjpg pass below
    // decodes its frames that way.
    resources::EnsureImageHandlers();
    TempDir dir;
    for (avi::Codec codec : {avi::Codec::Dib, avi::Codec::Mjpg}) {
        const bool dib = codec == avi::Codec::Dib;
        const fs::path path = dir / (dib ? "dib.avi" : "mjpg.avi");
        ASSERT_TRUE(WriteFilm(path, codec, 3));
        avi::FilmInfo info;
        std::string error;
        ASSERT_TRUE(avi::ReadFilm(path, info, error)) << error;
        EXPECT_EQ(info.headerFrames, 3u);
        EXPECT_EQ(info.streamLength, 3u);
        EXPECT_EQ(info.indexEntries, 3u);
        EXPECT_EQ(info.frames.size(), 3u);
        // 1,000,000 microseconds divided by the 20 frames a second given to Open.
        EXPECT_EQ(info.microSecPerFrame, 50000u);
        EXPECT_EQ(info.rate, 20u);
        EXPECT_EQ(info.scale, 1u);
        EXPECT_EQ(info.width, 7);
        EXPECT_EQ(info.height, 5);
        EXPECT_EQ(info.bitCount, 24);
        EXPECT_EQ(info.imageSize, 24u * 5) << "rows of 21 bytes padded to 24";
        EXPECT_EQ(info.handler, dib ? "DIB " : "MJPG");
        // The same four letters as the handler, read as a little-endian number: 4D 4A 50 47 are M,
        // J, P, G. An uncompressed film has 0 here although its handler has a name.
        EXPECT_EQ(info.compression, dib ? 0u : 0x47504A4Du);
        for (const std::string& id : info.chunkIds) EXPECT_EQ(id, dib ? "00db" : "00dc");
        for (int i = 0; i < 3; ++i) {
            const std::vector<unsigned char>& frame = info.frames[i];
            // Five rows of 24 bytes make 120. The picture's top row is stored last, at 4 * 24 =
            // 96, and offset 3 is the second pixel of the bottom row, which has the frame's own
            // colour.
            if (dib) {
                ASSERT_EQ(frame.size(), 120u);
                // bottom row first, blue green red: the red pixel opens the last row
                EXPECT_EQ(frame[96 + 0], 0);
                EXPECT_EQ(frame[96 + 2], 255);
                EXPECT_EQ(frame[3 + 0], 200 - 20 * i);
                EXPECT_EQ(frame[3 + 2], 20 * i);
            } else {
                wxMemoryInputStream in(frame.data(), frame.size());
                wxImage decoded(in, wxBITMAP_TYPE_JPEG);
                ASSERT_TRUE(decoded.IsOk());
                EXPECT_EQ(decoded.GetWidth(), 7);
                // JPEG is lossy, so blue may be off by 12. The pixel is the corner farthest from
                // the red one, whose colour bleeds into its neighbours.
                EXPECT_NEAR(decoded.GetBlue(6, 4), 200 - 20 * i, 12);
            }
        }
        // Catches a film that repeats one frame under three index entries.
        EXPECT_NE(info.frames[0], info.frames[2]);
    }
    EXPECT_EQ(Files(dir.Path()).size(), 2u) << "no temporary file stays behind";
}

// RIFF chunks start on even offsets, so the 5-byte frame takes 6 bytes in the file while its
// recorded size stays 5. A lost pad byte would shift the second chunk, and a size of 6 would add a
// stray byte to the first frame. The bytes are no real JPEG: the container code carries them
// without decoding.
TEST(AviFilm, OddFramesArePaddedAndStillIndexedByTheirSize) {
    TempDir dir;
    avi::AviWriter writer;
    ASSERT_TRUE(writer.Open(dir / "odd.avi", {2, 2, 20, avi::Codec::Mjpg}));
    const unsigned char five[5] = {1, 2, 3, 4, 5}, two[2] = {6, 7};
    ASSERT_TRUE(writer.WriteFrame(five, 5));
    ASSERT_TRUE(writer.WriteFrame(two, 2));
    EXPECT_EQ(writer.FrameCount(), 2);
    ASSERT_TRUE(writer.Close());
    avi::FilmInfo info;
    std::string error;
    ASSERT_TRUE(avi::ReadFilm(dir / "odd.avi", info, error)) << error;
    ASSERT_EQ(info.frames.size(), 2u);
    EXPECT_EQ(info.frames[0], std::vector<unsigned char>(five, five + 5));
    EXPECT_EQ(info.frames[1], std::vector<unsigned char>(two, two + 2));
}

TEST(AviFilm, AFailedFilmLeavesNoFileAndSaysWhy) {
    TempDir dir;
    {
        avi::AviWriter writer;
        EXPECT_FALSE(writer.Open(dir / "missing" / "film.avi", {8, 8, 20, avi::Codec::Dib}));
        EXPECT_FALSE(writer.Error().empty());
        // A writer whose Open failed refuses the later calls too, so a caller may check just the
        // result of Close.
        EXPECT_FALSE(writer.WriteFrame("x", 1));
        EXPECT_FALSE(writer.Close());
    }
    {
        avi::AviWriter writer;
        EXPECT_FALSE(writer.Open(dir / "zero.avi", {0, 8, 20, avi::Codec::Dib}));
    }
    // Abandoned half way: neither the film nor its temporary file remains.
    {
        // No Close and no Discard here: leaving the scope has to do the cleaning up.
        avi::AviWriter writer;
        ASSERT_TRUE(writer.Open(dir / "abandoned.avi", {2, 2, 20, avi::Codec::Dib}));
        // A full 2 x 2 frame: 6 bytes a row padded to 8, times two rows, is 16.
        ASSERT_TRUE(writer.WriteFrame("abcdefghijklmnop", 16));
    }
    // The film's name is taken by a folder: the rename fails and the temporary file goes.
    fs::create_directory(dir / "taken.avi");
    // The entry inside keeps the folder from being removed as an empty one could be.
    fs::create_directory(dir / "taken.avi" / "inside");
    {
        avi::AviWriter writer;
        // Open succeeds because the clash over the name shows only when Close moves the finished
        // film into place.
        ASSERT_TRUE(writer.Open(dir / "taken.avi", {2, 2, 20, avi::Codec::Dib}));
        ASSERT_TRUE(writer.WriteFrame("abcdefghijklmnop", 16));
        EXPECT_FALSE(writer.Close());
        EXPECT_FALSE(writer.Error().empty());
    }
    // One check for the four cases above: the folder made by the test is the single entry left.
    EXPECT_EQ(Files(dir.Path()), std::vector<fs::path>{"taken.avi"});
}

TEST(AviFilm, AnOlderFilmIsReplacedOnlyByACompleteOne) {
    TempDir dir;
    const fs::path path = dir.Write("film.avi", "older film");
    {
        avi::AviWriter writer;
        ASSERT_TRUE(writer.Open(path, {2, 2, 20, avi::Codec::Dib}));
        ASSERT_TRUE(writer.WriteFrame("abcdefghijklmnop", 16));
        // Until Close the frames go to a temporary file, so dropping them leaves the older
        // contents as they were.
        writer.Discard();
    }
    EXPECT_EQ(testing_support::ReadAll(path), "older film");
    ASSERT_TRUE(WriteFilm(path, avi::Codec::Dib, 1));
    avi::FilmInfo info;
    std::string error;
    // The old text is no AVI, so a successful read proves that the new film took its place.
    EXPECT_TRUE(avi::ReadFilm(path, info, error)) << error;
}

TEST(AviFilm, TheReaderRefusesABrokenFilm) {
    TempDir dir;
    const fs::path path = dir / "film.avi";
    ASSERT_TRUE(WriteFilm(path, avi::Codec::Dib, 2));
    std::string data = testing_support::ReadAll(path);
    avi::FilmInfo info;
    std::string error;
    // With 20 bytes gone from the end, the sizes recorded in the file promise more than it holds.
    const fs::path cut = dir.Write("cut.avi", data.substr(0, data.size() - 20));
    EXPECT_FALSE(avi::ReadFilm(cut, info, error));
    EXPECT_FALSE(avi::ReadFilm(dir / "none.avi", info, error));
    EXPECT_FALSE(error.empty());
}

TEST(AviFilm, EncodingRefusesAnEmptyPicture) {
    std::vector<unsigned char> bytes;
    // A default wxImage has no pixels. The refusal must leave the output buffer empty, not half
    // filled.
    EXPECT_FALSE(avi::EncodeFrame(wxImage(), {avi::Codec::Dib, 90}, bytes));
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
