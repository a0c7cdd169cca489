/*
 * Checks how the document composes the terrain's inner texture from a repeated ground picture with
 * flower-bed pictures laid over it. The fixture writes small pictures to a temporary folder and
 * points the global folder name and g_pTerrainMesh at its own objects. A test then adds beds to
 * the document, calls RebuildTerrainTexture or PaintAreaIntoTerrainTexture, and reads the result
 * back from terrain.inner. Expected pixels are calculated from the picture's seed, so a wrong
 * picture, a shifted tile or a flipped row shows up as a different colour.
 */
#include "document/CVerdelDoc.h"

#include "../support/TestSupport.h"
#include "document/CTerrainTextures.h"
#include "document/ScenePointers.h"
#include "elements/CBedGround.h"
#include "elements/CPlanElement.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "scene3d/CTextureImage.h"

#include <gtest/gtest.h>
#include <wx/image.h>

namespace {

// The terrain as the composition sees it: names, the winter flag and the inner image.
class TestTerrain : public CTerrainTextures {
public:
    // Hands out the member itself, so the pixels the document paints are the ones Px and Snapshot
    // read.
    CTextureImage* GetInnerImage() override { return &inner; }
    CTextureImage inner;
};

// A flower bed as the composition reads it: a square outline and two picture names.
class TestBed : public CPlanElement, public CBedGround {
public:
    TestBed(float x0, float y0, float x1, float y1, const wxString& ground, const wxString& winter)
        : m_outline{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, m_ground(ground), m_winter(winter) {
        m_nKind = kKindFlowerBed;
        m_nType = kTypeFlowerBed;
    }
    const CPointFArray& GetOutline() const override { return m_outline; }
    const wxString& GetGroundTexture() const override { return m_ground; }
    const wxString& GetWinterTexture() const override { return m_winter; }

private:
    CPointFArray m_outline;
    wxString m_ground, m_winter;
};

// The colour of picture pixel (x, row) of a picture file, rows top first; `seed` tells
// pictures apart.
unsigned char Channel(int x, int row, int seed) { return static_cast<unsigned char>(seed * 60 + row * 4 + x); }
// Packs opaque alpha, then c, 255 - c and the seed, the same three channels Picture stores. Seeds
// 1 to 4 keep c within a byte: the largest is 4 * 60 + 3 * 4 + 3 = 255, and a higher seed would
// wrap.
std::uint32_t FilePixel(int x, int row, int seed) {
    const unsigned char c = Channel(x, row, seed);
    return 0xFF000000u | (std::uint32_t(c) << 16) | (std::uint32_t(255 - c) << 8) | seed;
}

// A 64 x 64 texture over a 64 m x 64 m plot: one texture pixel per metre, a bed corner at
// (x, y) metres from the centre is pixel (x + 32, y + 32).
class TerrainGroundTexture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
        g_strTexturesFolder = wxString::FromUTF8(dir.Path().string());
        std::filesystem::create_directories(dir / "terrain");
        Picture("trawa01.jpg", 1);
        Picture("snieg.jpg", 2);
        Picture("piasek01.jpg", 3);
        Picture("ziemia2.jpg", 4);
        doc.m_fPlotWidth = 64;
        doc.m_fPlotLength = 64;
        // The texture starts opaque black, a colour none of the pictures contains, so an unpainted
        // pixel cannot pass for a painted one.
        terrain.inner.SetPixels(64, 64, std::vector<std::uint32_t>(64 * 64, 0xFF000000u));
        g_pTerrainMesh = &terrain;
    }
    // The global points into this fixture, so it has to be cleared before terrain is destroyed.
    void TearDown() override { g_pTerrainMesh = nullptr; }

    // A 4 x 4 picture (PNG data, whatever the name says) with sixteen different pixels.
    void Picture(const char* name, int seed) {
        wxImage image(4, 4);
        for (int row = 0; row < 4; ++row)
            for (int x = 0; x < 4; ++x) {
                const unsigned char c = Channel(x, row, seed);
                image.SetRGB(x, row, c, 255 - c, seed);
            }
        // PNG is lossless, which the exact pixel comparisons depend on; real JPEG data would
        // change the colours.
        ASSERT_TRUE(image.SaveFile((dir / "terrain" / name).string(), wxBITMAP_TYPE_PNG));
    }

    // What the texture holds at (u, v) when that picture is repeated there: rows bottom first.
    static std::uint32_t Tiled(int u, int v, int seed) { return FilePixel(u % 4, 3 - v % 4, seed); }

    std::uint32_t Px(int u, int v) const { return terrain.inner.Pixels()[v * 64 + u]; }
    // Returns a copy, so later painting does not alter the state a test compares with.
    std::vector<std::uint32_t> Snapshot() const {
        return {terrain.inner.Pixels(), terrain.inner.Pixels() + 64 * 64};
    }

    // The order of calls matters, since the earlier bed wins an overlap. The returned pointer is
    // the one placed in the list, so a test can still change the bed afterwards.
    TestBed* AddBed(float x0, float y0, float x1, float y1, const wxString& ground = "piasek01.jpg",
                    const wxString& winter = "snieg.jpg") {
        auto* bed = new TestBed(x0, y0, x1, y1, ground, winter);
        doc.m_elements.AddTail(bed);
        return bed;
    }

    testing_support::TempDir dir;
    TestTerrain terrain;
    CVerdelDoc doc;
};

TEST_F(TerrainGroundTexture, WithoutBedsTheSeasonsGroundPictureRepeats) {
    doc.RebuildTerrainTexture();
    for (int v = 0; v < 64; ++v)
        for (int u = 0; u < 64; ++u) ASSERT_EQ(Px(u, v), Tiled(u, v, 1)) << u << "," << v;
    EXPECT_EQ(terrain.inner.PendingChanges(), CTextureImage::kChangedPixels);

    // The season is read at the rebuild: the same terrain now has to show seed 2 where it showed
    // seed 1.
    terrain.m_bWinter = true;
    doc.RebuildTerrainTexture();
    for (int v = 0; v < 64; ++v)
        for (int u = 0; u < 64; ++u) ASSERT_EQ(Px(u, v), Tiled(u, v, 2)) << u << "," << v;
}

TEST_F(TerrainGroundTexture, EarlierBedWinsWhereBedsOverlap) {
    // Adding 32 to the metres gives the pixels: sand covers 12..31 and soil 22..41 in both
    // directions, so they share 22..31.
    TestBed* sand = AddBed(-20, -20, 0, 0);
    TestBed* soil = AddBed(-10, -10, 10, 10, "ziemia2.jpg");
    doc.RebuildTerrainTexture();
    // Column 15 % 4 = 3 and file row 3 - 15 % 4 = 0 give channel 3 * 60 + 0 + 3 = 183 for the sand
    // picture.
    EXPECT_EQ(Px(15, 15), Tiled(15, 15, 3));  // sand only
    EXPECT_EQ(Px(25, 25), Tiled(25, 25, 3));  // both: the first bed
    EXPECT_EQ(Px(35, 35), Tiled(35, 35, 4));  // soil only
    EXPECT_EQ(Px(50, 50), Tiled(50, 50, 1));  // ground
    EXPECT_EQ(Px(32, 25), Tiled(32, 25, 4));  // sand's right edge stays outside it
    // The beds' own test agrees with what was painted.
    EXPECT_EQ(sand->GetTexturePolygon(), (IntPolygon{{12, 12}, {32, 12}, {32, 32}, {12, 32}}));
    for (int v = 0; v < 64; ++v)
        for (int u = 0; u < 64; ++u) {
            // Asks sand first because it was added first; swapping the two questions would expect
            // soil in the overlap.
            const int expected = sand->GridPolygonContains(u, v) ? 3 : soil->GridPolygonContains(u, v) ? 4 : 1;
            ASSERT_EQ(Px(u, v), Tiled(u, v, expected)) << u << "," << v;
        }

    terrain.m_bWinter = true;
    doc.RebuildTerrainTexture();
    EXPECT_EQ(Px(25, 25), Tiled(25, 25, 2));  // the beds' winter picture
}

TEST_F(TerrainGroundTexture, InactiveBedIsNotDrawnUntilItIsActiveAgain) {
    TestBed* bed = AddBed(-20, -20, 0, 0);
    bed->SetActive(false);
    doc.RebuildTerrainTexture();
    EXPECT_EQ(Px(15, 15), Tiled(15, 15, 1));
    bed->SetActive(true);
    doc.RebuildTerrainTexture();
    EXPECT_EQ(Px(15, 15), Tiled(15, 15, 3));
}

// The wording tells the two failures apart: a missing ground picture is reported with the Polish
// suffix, a missing bed picture with the German one. In the second case the ground picture does
// exist, so the texture must stay untouched until the bed pictures have been found as well.
TEST_F(TerrainGroundTexture, MissingPicturesLeaveTheTextureAsItWasAndNameTheFile) {
    struct Case {
        const char* groundName;
        const char* bedName;
        const char* missing;
        const char* suffix;
    };
    for (const Case c : {Case{"brak.jpg", "piasek01.jpg", "brak.jpg", "   nie znaleziono!!!"},
                         Case{"trawa01.jpg", "brak2.jpg", "brak2.jpg", "   nicht gefunden!!!"}}) {
        // Drops the previous case's bed, so that the single expected message can come from this
        // case alone.
        doc.m_elements.RemoveAll();
        AddBed(-20, -20, 0, 0, c.bedName);
        terrain.m_strSummerInner = c.groundName;
        // Pending flags left by earlier pixel changes would otherwise hide whether this rebuild
        // marked anything.
        terrain.inner.ClearPendingChanges();
        const auto before = Snapshot();
        ui::MessageCapture messages;
        doc.RebuildTerrainTexture();
        EXPECT_EQ(Snapshot(), before) << c.missing;
        EXPECT_EQ(terrain.inner.PendingChanges(), 0);
        ASSERT_EQ(messages.Calls().size(), 1u);
        const wxString expected =
            wxString::FromUTF8((dir / "terrain" / c.missing).string()) + c.suffix;
        EXPECT_EQ(messages.Calls()[0].text, expected);
    }
}

TEST_F(TerrainGroundTexture, OneBedPaintedOverTheTextureChangesOnlyItsPixels) {
    doc.RebuildTerrainTexture();
    const auto before = Snapshot();
    // The bed joins the list after the rebuild and the snapshot, so `before` holds plain ground
    // and the 20 x 20 pixels of the bed are the whole expected difference.
    TestBed* bed = AddBed(-20, -20, 0, 0);
    terrain.inner.ClearPendingChanges();
    doc.PaintAreaIntoTerrainTexture(*bed);
    for (int v = 0; v < 64; ++v)
        for (int u = 0; u < 64; ++u) {
            const bool inside = u >= 12 && u < 32 && v >= 12 && v < 32;
            ASSERT_EQ(Px(u, v), inside ? Tiled(u, v, 3) : before[v * 64 + u]) << u << "," << v;
        }
    EXPECT_EQ(terrain.inner.PendingChanges(), CTextureImage::kChangedPixels);
}

// Both calls must return quietly even though a bed is waiting to be drawn: first the image has no
// pixels, then there is no terrain object. Neither case shows a message or creates pixels.
TEST_F(TerrainGroundTexture, TargetWithoutPixelsOrTerrainIsLeftAlone) {
    AddBed(-20, -20, 0, 0);
    terrain.inner.Release();
    ui::MessageCapture messages;
    doc.RebuildTerrainTexture();
    EXPECT_FALSE(terrain.inner.HasPixels());
    g_pTerrainMesh = nullptr;
    doc.RebuildTerrainTexture();
    EXPECT_TRUE(messages.Calls().empty());
}

}  // namespace
