/*
 * Pictures of known colours are written to a temporary folder, loaded through CTextureImage and
 * checked as raw 32-bit words. The checks cover the sides a picture is cut to, the order of rows
 * and channels, and the state left by a failed load. SavePicture makes the files and Near compares
 * words where a format loses some colour precision. Image handlers are registered on the first
 * save, so a test that loads must save a picture first or expect failure.
 */
#include "scene3d/CTextureImage.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

wxString SavePicture(const testing_support::TempDir& dir, const char* name, const wxImage& image,
                     wxBitmapType type, int bmpFormat = 0) {
    // A missing JPEG handler is taken as the sign that none of the handlers are registered yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxInitAllImageHandlers();
    wxImage copy = image;
    if (bmpFormat) copy.SetOption(wxIMAGE_OPTION_BMP_FORMAT, bmpFormat);
    const wxString path = (dir / name).string();
    EXPECT_TRUE(copy.SaveFile(path, type));
    return path;
}

// Every channel within `tolerance`.
bool Near(std::uint32_t got, std::uint32_t want, int tolerance) {
    // The bytes become int before the subtraction, since an unsigned difference would wrap round
    // below zero.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

TEST(TextureImagePixels, SidesAreCutToPowersOfTwo) {
    // A side becomes the largest power of two not above it, held between 4 and 1024: 1000 gives
    // 512, 1 gives 4 and 2048 gives 1024.
    const int sides[] = {1, 3, 4, 7, 8, 15, 16, 63, 64, 255, 256, 511, 512, 1000, 1023, 1024, 2048};
    const int cut[] = {4, 4, 4, 4, 8, 8, 16, 32, 64, 128, 256, 256, 512, 512, 512, 1024, 1024};
    for (size_t i = 0; i < std::size(sides); ++i)
        EXPECT_EQ(CTextureImage::PowerOfTwoSide(sides[i]), cut[i]) << sides[i];

    testing_support::TempDir dir;
    struct Case { int w, h, tw, th; };
    // Each side is cut on its own, so proportions may change: 1000 by 700 becomes a square of 512.
    // One flat colour keeps the expected word the same after scaling.
    for (const Case c : {Case{1000, 700, 512, 512}, Case{2048, 64, 1024, 64}, Case{3, 3, 4, 4}}) {
        wxImage image(c.w, c.h);
        image.SetRGB(wxRect(0, 0, c.w, c.h), 10, 20, 30);
        CTextureImage texture;
        ASSERT_TRUE(texture.LoadFromFile(SavePicture(dir, "p.png", image, wxBITMAP_TYPE_PNG)));
        EXPECT_EQ(texture.Width(), c.tw);
        EXPECT_EQ(texture.Height(), c.th);
        EXPECT_EQ(texture.Record().bytesPerLine, 4 * c.tw);
        EXPECT_EQ(texture.UseCount(), 1);
        EXPECT_EQ(texture.Pixels()[0], 0xFF0A141Eu);
    }
}

TEST(TextureImagePixels, BottomRowComesFirstAsOpaqueRgbWords) {
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), 0, 255, 0);
    image.SetRGB(wxRect(0, 0, 4, 1), 255, 0, 0);  // top row red
    image.SetRGB(wxRect(0, 3, 4, 1), 0, 0, 255);  // bottom row blue
    testing_support::TempDir dir;
    for (const int format : {24, 8}) {  // 8: a palette picture is converted first
        CTextureImage texture;
        ASSERT_TRUE(texture.LoadFromFile(SavePicture(dir, "rows.bmp", image, wxBITMAP_TYPE_BMP,
                                                     format == 8 ? wxBMP_8BPP : wxBMP_24BPP)));
        ASSERT_EQ(texture.Width(), 4);
        // The 8-bit writer quantises the colours a little.
        const int tolerance = format == 8 ? 8 : 0;
        // Words run from the bottom left: 0 is in the blue bottom row, 12 = 3 * 4 starts the red
        // top row, and 5 is the second pixel of the second row, green.
        EXPECT_PRED3(Near, texture.Pixels()[0], 0xFF0000FFu, tolerance) << format;
        EXPECT_PRED3(Near, texture.Pixels()[12], 0xFFFF0000u, tolerance) << format;
        EXPECT_PRED3(Near, texture.Pixels()[5], 0xFF00FF00u, tolerance) << format;
        // The tolerance above would let alpha drift too, so it is checked exactly here.
        for (int i = 0; i < 16; ++i) EXPECT_EQ(texture.Pixels()[i] >> 24, 0xFFu);
    }
}

TEST(TextureImagePixels, MissingOrBrokenPicturesHoldNothing) {
    testing_support::TempDir dir;
    // One object takes both failures, and its use count stays 0, where a loaded picture has 1.
    CTextureImage texture;
    EXPECT_FALSE(texture.LoadFromFile((dir / "none.jpg").string()));
    dir.Write("broken.jpg", "not a picture");
    EXPECT_FALSE(texture.LoadFromFile((dir / "broken.jpg").string()));
    EXPECT_FALSE(texture.HasPixels());
    EXPECT_EQ(texture.UseCount(), 0);
}

}  // namespace
