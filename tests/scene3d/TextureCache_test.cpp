// The shared texture cache: users per picture, keys by folder or archive, archive entries
// decoded in memory, failures kept out.
#include "scene3d/CTextureCache.h"

#include "../support/TestSupport.h"
#include "../support/ZipFixture.h"
#include "document/ScenePointers.h"
#include "platform/imagecodec/ImageCodec.h"
#include "platform/resources/ImageHandlers.h"
#include "platform/rm/Root.h"
#include "scene3d/CTextureImage.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace {

std::string Bmp(unsigned char r, unsigned char g, unsigned char b, int w = 16, int h = 32) {
    resources::EnsureImageHandlers();
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_BMP);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { g_pD3DRM = &root; }
    void TearDown() override {
        cache.RemoveAll();
        g_pD3DRM = nullptr;
    }
    wxString File(const char* name) const { return wxString::FromUTF8((dir / name).string()); }

    rm::Root root;
    CTextureCache cache;
    testing_support::TempDir dir;
};

TEST_F(TextureCacheTest, UsersShareOneTextureUntilTheLastLetsGo) {
    dir.Write("acer.bmp", Bmp(255, 0, 0));
    rm::TexturePtr a, b;
    ASSERT_TRUE(cache.GetTexture(File("acer.bmp"), &a));
    ASSERT_TRUE(cache.GetTexture(File("acer.bmp"), &b));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(cache.Find(File("acer.bmp")));
    EXPECT_EQ(cache.Find(File("acer.bmp"))->UseCount(), 2);
    EXPECT_EQ(a->Pixels()[0], 0xFF0000u);

    cache.ReleaseTexture(File("acer.bmp"));
    EXPECT_EQ(cache.Count(), 1u);
    cache.ReleaseTexture(File("acer.bmp"));
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(a->GetWidth(), 16);  // a mesh holding it keeps the texture itself

    cache.ReleaseTexture(File("never.bmp"));
    cache.ReleaseTexture(File("acer.bmp"));
    EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(TextureCacheTest, KeysAreTheFolderAndTheExactName) {
    dir.Write("one/wood.jpg.bmp", Bmp(200, 0, 0));
    dir.Write("two/wood.jpg.bmp", Bmp(0, 0, 200));
    dir.Write("one/Acer.bmp", Bmp(1, 2, 3));
    dir.Write("one/acer.bmp", Bmp(1, 2, 3));
    rm::TexturePtr first, second, upper, lower;
    ASSERT_TRUE(cache.GetTexture(File("one/wood.jpg.bmp"), &first));
    ASSERT_TRUE(cache.GetTexture(File("two/wood.jpg.bmp"), &second));
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Pixels()[0], 0xC80000u);
    EXPECT_EQ(second->Pixels()[0], 0x0000C8u);
    ASSERT_TRUE(cache.GetTexture(File("one/Acer.bmp"), &upper));
    ASSERT_TRUE(cache.GetTexture(File("one/acer.bmp"), &lower));
    EXPECT_NE(upper, lower);
    EXPECT_EQ(cache.Count(), 4u);

    cache.RemoveAll();
    EXPECT_EQ(cache.Count(), 0u);
    cache.ReleaseTexture(File("one/Acer.bmp"));  // gone already: nothing happens
}

TEST_F(TextureCacheTest, FailuresAreReportedAndNotKept) {
    dir.Write("broken.bmp", "not a picture");
    dir.Write("fine.bmp", Bmp(9, 9, 9));
    rm::TexturePtr out = root.CreateTexture(rm::Image{});
    EXPECT_FALSE(cache.GetTexture(File("missing.bmp"), &out));
    EXPECT_FALSE(out);
    EXPECT_FALSE(cache.GetTexture(File("broken.bmp"), &out));
    // Without a scene no texture can be made: a failure, not pixels in the cache.
    g_pD3DRM = nullptr;
    EXPECT_FALSE(cache.GetTexture(File("fine.bmp"), &out));
    EXPECT_EQ(cache.Count(), 0u);
}

TEST_F(TextureCacheTest, ArchiveEntriesAreFoundIgnoringCaseAndKeptPerArchive) {
    const std::string cwd = wxGetCwd().utf8_string();
    ASSERT_TRUE(testing_support::WriteZip(dir / "plants.dat", {{"Acer_B.bmp", Bmp(0, 255, 0)}, {"Rosa_H.bmp", Bmp(1, 1, 1)}}));
    ASSERT_TRUE(testing_support::WriteZip(dir / "plants2.dat", {{"Acer_B.bmp", Bmp(0, 0, 255)}}));
    const wxString plants = File("plants.dat"), plants2 = File("plants2.dat");

    rm::TexturePtr lower, upper, other;
    ASSERT_TRUE(cache.GetTextureFromArchive(plants, "acer_b.bmp", &lower));
    EXPECT_EQ(lower->Pixels()[0], 0x00FF00u);
    ASSERT_TRUE(cache.GetTextureFromArchive(plants, "Acer_B.bmp", &upper));
    EXPECT_NE(lower, upper);  // two keys, one entry
    ASSERT_TRUE(cache.GetTextureFromArchive(plants2, "Acer_B.bmp", &other));
    EXPECT_EQ(other->Pixels()[0], 0x0000FFu);

    rm::TexturePtr again;
    ASSERT_TRUE(cache.GetTextureFromArchive(plants, "acer_b.bmp", &again));
    EXPECT_EQ(again, lower);
    EXPECT_EQ(cache.Find(plants, "acer_b.bmp")->UseCount(), 2);
    cache.ReleaseTexture(plants, "acer_b.bmp");
    cache.ReleaseTexture(plants, "acer_b.bmp");
    EXPECT_FALSE(cache.Find(plants, "acer_b.bmp"));

    // A missing entry is not served by any earlier one, a missing archive is a plain failure.
    EXPECT_FALSE(cache.GetTextureFromArchive(plants2, "Rosa_H.bmp", &again));
    EXPECT_FALSE(again);
    EXPECT_FALSE(cache.GetTextureFromArchive(File("none.dat"), "Acer_B.bmp", &again));
    dir.Write("damaged.dat", "PK\x03\x04 not really");
    EXPECT_FALSE(cache.GetTextureFromArchive(File("damaged.dat"), "Acer_B.bmp", &again));
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(wxGetCwd().utf8_string(), cwd);
}

// A load of many plants opens each archive once and looks for a missing picture once: what the
// cache learnt of an archive holds until it is emptied at the next plan reset.
TEST_F(TextureCacheTest, AnArchiveIsReadOnceUntilTheCacheIsEmptied) {
    ASSERT_TRUE(testing_support::WriteZip(dir / "plants.dat", {{"Acer_B.bmp", Bmp(0, 255, 0)}}));
    const wxString plants = File("plants.dat");
    EXPECT_EQ(cache.ResolveArchive(wxString::FromUTF8(dir.Path().string()), "PLANTS.DAT"), plants);
    EXPECT_EQ(cache.ResolveArchive(wxString::FromUTF8(dir.Path().string()), "none.dat"), wxString());

    rm::TexturePtr acer, rosa;
    ASSERT_TRUE(cache.GetTextureFromArchive(plants, "Acer_B.bmp", &acer));
    EXPECT_FALSE(cache.GetTextureFromArchive(plants, "Rosa_H.bmp", &rosa));
    // The archive gains the picture meanwhile: this load keeps what it found.
    ASSERT_TRUE(testing_support::WriteZip(dir / "plants.dat", {{"Acer_B.bmp", Bmp(0, 255, 0)}, {"Rosa_H.bmp", Bmp(1, 1, 1)}}));
    EXPECT_FALSE(cache.GetTextureFromArchive(plants, "Rosa_H.bmp", &rosa));

    cache.RemoveAll();
    ASSERT_TRUE(cache.GetTextureFromArchive(plants, "Rosa_H.bmp", &rosa));
    EXPECT_EQ(rosa->Pixels()[0], 0x010101u);
}

TEST(TextureImage, TextureFollowsThePixelsAndOutlivesThePicture) {
    rm::Root root;
    testing_support::TempDir dir;
    dir.Write("p.bmp", Bmp(10, 20, 30, 3, 3));
    auto image = std::make_unique<CTextureImage>();
    image->SetRoot(&root);
    rm::TexturePtr texture;
    ASSERT_TRUE(image->LoadFromFile(wxString::FromUTF8((dir / "p.bmp").string()), &texture));
    ASSERT_EQ(texture, image->Texture());
    EXPECT_EQ(texture->GetWidth(), 4);
    EXPECT_EQ(texture->Pixels()[0], 0x0A141Eu);

    const unsigned revision = texture->Revision();
    image->Pixels()[0] = 0xFF123456u;
    image->Changed(CTextureImage::kChangedPixels);
    EXPECT_EQ(texture->Pixels()[0], 0x123456u);
    EXPECT_GT(texture->Revision(), revision);

    image.reset();
    texture->Changed(rm::TEXTURE_CHANGED_PIXELS);  // must not read the freed pixels
    EXPECT_EQ(texture->Pixels()[0], 0x123456u);
}

// Pictures of a texture's sides skip the toolkit's image on their way in: every depth must give
// the pixels the toolkit's way gives, row for row (bottom first), the reserved fourth byte of a
// 32-bit pixel not taken.
TEST(TextureImage, APictureOfTextureSidesGivesThePixelsTheToolkitImageGives) {
    for (const int bits : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bits);
        imagecodec::Block block = imagecodec::MakeBlock(8, 4, bits);
        imagecodec::DibInfo info;
        ASSERT_TRUE(imagecodec::ReadInfo(block, info));
        for (int i = 0; i < info.colours; ++i)
            imagecodec::SetTableEntry(block, i, {uint8_t(40 * i + 7), uint8_t(255 - 9 * i), uint8_t(13 * i)});
        for (size_t i = info.pixelOffset; i < block.size(); ++i) block[i] = uint8_t(i * 37 + 11);

        const std::string bytes(block.begin(), block.end());
        wxImage expected;
        ASSERT_TRUE(imagecodec::ToImage(imagecodec::Decode(bytes), expected));
        CTextureImage image;
        ASSERT_TRUE(image.LoadFromMemory(bytes));
        ASSERT_EQ(image.Width(), 8);
        ASSERT_EQ(image.Height(), 4);
        for (int row = 0; row < 4; ++row)
            for (int x = 0; x < 8; ++x) {
                const int y = 3 - row;
                const std::uint32_t want = 0xFF000000u | (std::uint32_t(expected.GetRed(x, y)) << 16) |
                                           (std::uint32_t(expected.GetGreen(x, y)) << 8) | expected.GetBlue(x, y);
                EXPECT_EQ(image.Pixels()[row * 8 + x], want) << x << ", " << row;
            }
    }
}

}  // namespace
