/*
 * Checks how the ground picture and the flower beds are painted into one terrain texture.
 * ComposeTexture tiles the ground over the whole target and then paints the beds, while
 * TileTexture and PaintPatch do these parts singly and TexturePixel converts plot metres to the
 * pixels that bed corners are given in. Pictures are made in memory, so each expected pixel is
 * known exactly.
 */
#include "document/TerrainTextureComposer.h"
#include "scene3d/CTextureImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The width is widened before the multiplication, so the pixel count is not computed in int.
std::unique_ptr<CTextureImage> Solid(int w, int h, std::uint32_t colour) {
    auto image = std::make_unique<CTextureImage>();
    image->SetPixels(w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * h, colour));
    return image;
}

// Sixteen different pixels.
std::unique_ptr<CTextureImage> Numbered4x4() {
    std::vector<std::uint32_t> px(16);
    // Counting from 1 makes each pixel differ from the others, so a shifted or mirrored tile is
    // noticed.
    for (int i = 0; i < 16; ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i + 1);
    auto image = std::make_unique<CTextureImage>();
    image->SetPixels(4, 4, std::move(px));
    return image;
}

// Pixels lie row by row, so v selects the row and u the place in it.
std::uint32_t Px(const CTextureImage& t, int u, int v) { return t.Pixels()[v * t.Width() + u]; }

TEST(TerrainTextureComposer, GroundPictureRepeatsOverTheTarget) {
    auto target = Solid(64, 32, 0);
    auto ground = Numbered4x4();
    terrain::TileTexture(*target, *ground);
    for (int v = 0; v < 32; ++v)
        for (int u = 0; u < 64; ++u) ASSERT_EQ(Px(*target, u, v), Px(*ground, u % 4, v % 4));
}

TEST(TerrainTextureComposer, BedCornersMapToTexturePixels) {
    // A 30 x 80 plot on a 1024 x 1024 texture; corners are metres from the plot centre.
    struct Case { float x, y; int u, v; };
    // Worked for (-7.5, 20): (-7.5 + 15) / 30 * 1024 = 256 and (20 + 40) / 80 * 1024 = 768. The
    // far corner would give 1024 and is held at 1023, as are points beyond the plot.
    for (const Case c : {Case{-15, -40, 0, 0}, Case{15, 40, 1023, 1023}, Case{0, 0, 512, 512},
                         Case{-20, -50, 0, 0}, Case{20, 50, 1023, 1023}, Case{-7.5f, 20, 256, 768}}) {
        EXPECT_EQ(terrain::TexturePixel(c.x, c.y, 30, 80, 1024, 1024), wxPoint(c.u, c.v))
            << c.x << "," << c.y;
    }
    // The target's own size decides the scale.
    EXPECT_EQ(terrain::TexturePixel(0, 0, 30, 80, 256, 128), wxPoint(128, 64));
    EXPECT_EQ(terrain::TexturePixel(15, 40, 30, 80, 256, 128), wxPoint(255, 127));
}

TEST(TerrainTextureComposer, EarlierBedWinsWhereBedsOverlap) {
    auto target = Solid(32, 32, 0);
    auto ground = Solid(4, 4, 0xFF111111u);
    auto sand = Solid(4, 4, 0xFF222222u);
    auto soil = Solid(8, 8, 0xFF333333u);
    const std::vector<terrain::GroundPatch> beds = {
        {{{4, 4}, {16, 4}, {16, 16}, {4, 16}}, sand.get()},
        {{{10, 10}, {24, 10}, {24, 24}, {10, 24}}, soil.get()},
    };
    terrain::ComposeTexture(*target, *ground, beds);
    EXPECT_EQ(Px(*target, 5, 5), 0xFF222222u);
    EXPECT_EQ(Px(*target, 12, 12), 0xFF222222u);  // both: the first bed
    EXPECT_EQ(Px(*target, 20, 20), 0xFF333333u);
    EXPECT_EQ(Px(*target, 16, 5), 0xFF111111u);   // the even-odd rule leaves the right edge out
    EXPECT_EQ(Px(*target, 30, 2), 0xFF111111u);
}

TEST(TerrainTextureComposer, OnePatchChangesOnlyItsOwnPixels) {
    auto target = Solid(16, 16, 0);
    terrain::TileTexture(*target, *Numbered4x4());
    // A copy of all 16 * 16 pixels, since painting changes the target in place.
    const std::vector<std::uint32_t> old(target->Pixels(), target->Pixels() + 256);
    auto bed = Solid(4, 4, 0xFFABCDEFu);
    terrain::PaintPatch(*target, {{{2, 2}, {6, 2}, {6, 6}, {2, 6}}, bed.get()});
    for (int v = 0; v < 16; ++v)
        for (int u = 0; u < 16; ++u) {
            // Left and top edges belong to the patch, right and bottom ones do not: 4 * 4 pixels
            // change.
            const bool inside = u >= 2 && u < 6 && v >= 2 && v < 6;
            ASSERT_EQ(Px(*target, u, v), inside ? 0xFFABCDEFu : old[v * 16 + u]) << u << "," << v;
        }
}

TEST(TerrainTextureComposer, TargetWithoutPixelsIsLeftAlone) {
    CTextureImage target;
    // A new image has no pixel buffer, so composing must return before it writes anything.
    terrain::ComposeTexture(target, *Solid(4, 4, 1), {});
    EXPECT_FALSE(target.HasPixels());
}

}  // namespace
