// The GL half of the 3D layer on Mesa: what is drawn into the off-screen framebuffer and read
// back pixel by pixel.
#include "RmTestWindow.h"
#include "platform/rm/Root.h"
#include "platform/rm/ScenePass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Renders small scenes into a 128 by 96 frame and compares chosen pixels with colours worked out
// by hand. The fixture owns a window, a device on its canvas, a scene with a camera at its origin
// and a viewport; the tests add meshes through Square and Show and then call Draw, which clears,
// renders and reads back. DrawList takes another path: it builds the draw list itself and hands it
// to the device, so that two ways of building can be compared. Most squares are unlit, so their
// group colour reaches the frame unchanged unless light, fog or blending is what is being tested.
constexpr int kW = 128, kH = 96;

struct Rgb {
    int r, g, b;
};

Rgb Split(std::uint32_t p) { return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}; }

// The default tolerance of 3 absorbs rounding in lighting and blending; a tolerance of 0 is used
// where the untouched background is expected.
void ExpectColor(std::uint32_t pixel, int r, int g, int b, int tol = 3) {
    const Rgb c = Split(pixel);
    EXPECT_NEAR(c.r, r, tol);
    EXPECT_NEAR(c.g, g, tol);
    EXPECT_NEAR(c.b, b, tol);
}

class RmRender : public ::testing::Test {
protected:
    // The order matters: the device needs the window's canvas, and the viewport needs the device
    // and the camera. If the window is not ready the assertion ends SetUp and googletest skips the
    // test body.
    void SetUp() override {
        window = std::make_unique<rm_testing::GlWindow>(kW, kH);
        ASSERT_TRUE(window->Ready());
        device = root.CreateDevice(window->Canvas(), kW, kH);
        camera = root.CreateFrame(scene);
        view = root.CreateViewport(device, camera, 0, 0, kW, kH);
        view->SetBack(100.0f);
        scene->SetSceneBackground(0xFF204060);
    }
    // Releases in the reverse order of creation, so the device is let go while its window still
    // exists. Resetting an empty pointer is harmless, so this also works after a SetUp that
    // stopped early.
    void TearDown() override {
        view.reset();
        device.reset();
        window.reset();
    }

    // A square of half side `half` at depth z, clockwise as the camera sees it.
    rm::MeshPtr Square(float z, float half, rm::Color color = 0xFFFFFFFF, bool clockwise = true) {
        auto mesh = root.CreateMesh();
        const unsigned cw[] = {0, 1, 2, 0, 2, 3};
        // The same two triangles with their last two corners swapped, which turns the winding
        // round.
        const unsigned ccw[] = {0, 2, 1, 0, 3, 2};
        mesh->AddGroup(4, 2, 3, clockwise ? cw : ccw);
        const rm::Vector p[4] = {{-half, -half, z}, {-half, half, z}, {half, half, z}, {half, -half, z}};
        const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        rm::Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].position = p[i];
            v[i].normal = {0, 0, -1};
            v[i].tu = uv[i][0];
            v[i].tv = uv[i][1];
        }
        mesh->SetVertices(0, 0, 4, v);
        mesh->SetGroupColor(0, color);
        // Unlit by default; tests that need light set another quality on the returned mesh.
        mesh->SetGroupQuality(0, rm::RENDER_UNLITFLAT);
        return mesh;
    }
    // Leaves the frame at z = 0, so a square's depth is the z its mesh was built with until the
    // caller moves the returned frame.
    rm::FramePtr Show(const rm::VisualPtr& visual, float x = 0) {
        auto f = root.CreateFrame(scene);
        f->AddVisual(visual);
        f->SetPosition(scene, x, 0, 0);
        return f;
    }
    std::vector<std::uint32_t> Draw() {
        EXPECT_TRUE(view->Clear2(rm::CLEAR_ALL));
        EXPECT_TRUE(view->Render(*scene));
        EXPECT_TRUE(device->Update());
        auto pixels = device->ReadPixels();
        EXPECT_EQ(pixels.size(), std::size_t(kW) * kH);
        // A failed read has already been reported above; the zero-filled buffer keeps the callers'
        // pixel lookups within bounds.
        if (pixels.empty()) pixels.resize(std::size_t(kW) * kH);
        return pixels;
    }
    // The scene drawn from one draw list, its keyed faces cut to their pictures or whole.
    std::vector<std::uint32_t> DrawList(bool cutToOpaque, rm::DrawList* list = nullptr) {
        rm::DrawList own;
        // A caller that wants to inspect the batches passes its own list; otherwise a local one
        // lives just for this draw.
        rm::DrawList& l = list ? *list : own;
        rm::ScenePass::Build(*scene, *view, l, cutToOpaque);
        EXPECT_TRUE(view->Clear2(rm::CLEAR_ALL));
        EXPECT_TRUE(device->Draw(l));
        return device->ReadPixels();
    }
    // Row 0 is the top of the picture, the reverse of the texture rows.
    static std::uint32_t At(const std::vector<std::uint32_t>& px, int x, int y) { return px[std::size_t(y) * kW + x]; }

    rm::Root root;
    std::unique_ptr<rm_testing::GlWindow> window;
    // Initialised from root, so root has to be declared before it.
    rm::FramePtr scene = root.CreateFrame(nullptr);
    rm::FramePtr camera;
    rm::DevicePtr device;
    rm::ViewportPtr view;
};

TEST_F(RmRender, ClearAndReadBackGiveTheBackground) {
    const auto px = Draw();
    // A step of 97 does not divide the row width of 128, so the samples wander over all parts of
    // the rows instead of staying in one column.
    for (std::size_t i = 0; i < px.size(); i += 97) ExpectColor(px[i], 0x20, 0x40, 0x60, 0);
}

TEST_F(RmRender, LitTexturedQuadShowsTexelsTimesLightWithRowZeroAtVZero) {
    // Row 0 of the buffer: red, green; row 1: blue, white.
    std::uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    rm::Image image{2, 2, texels};
    auto mesh = Square(1.0f, 0.6f);  // larger than the view: fills it
    mesh->SetGroupTexture(0, root.CreateTexture(image));
    mesh->SetGroupQuality(0, rm::RENDER_GOURAUD);
    scene->AddLight(root.CreateLightRGB(rm::LIGHT_AMBIENT, 0.3f, 0.3f, 0.3f));
    auto sun = root.CreateFrame(scene);
    // The light runs along +z against a normal of -z, so the full 0.2 is added to the ambient 0.3.
    sun->SetOrientation(scene, 0, 0, 1, 0, 1, 0);  // straight at the quad
    sun->AddLight(root.CreateLightRGB(rm::LIGHT_DIRECTIONAL, 0.2f, 0.2f, 0.2f));
    Show(mesh);
    const auto px = Draw();
    const int lit = 128;  // 255 x (0.3 + 0.2)
    ExpectColor(At(px, 10, kH - 10), lit, 0, 0);      // v = 0 is the bottom: red on the left
    ExpectColor(At(px, kW - 10, kH - 10), 0, lit, 0);
    ExpectColor(At(px, 10, 10), 0, 0, lit);
    ExpectColor(At(px, kW - 10, 10), lit, lit, lit);
}

TEST_F(RmRender, ALightAddedOrTakenAwayAfterTheFirstFrameChangesTheNextOne) {
    auto mesh = Square(1.0f, 0.6f);
    mesh->SetGroupQuality(0, rm::RENDER_GOURAUD);
    Show(mesh);
    scene->AddLight(root.CreateLightRGB(rm::LIGHT_AMBIENT, 0.3f, 0.3f, 0.3f));
    const auto ambientOnly = Draw();
    // 255 x 0.3 = 76.5, rounded to 77.
    ExpectColor(At(ambientOnly, kW / 2, kH / 2), 77, 77, 77);
    // A sun two frames down, straight at the quad, switched on and taken away between frames.
    auto holder = root.CreateFrame(scene);
    auto sun = root.CreateFrame(holder);
    sun->SetOrientation(scene, 0, 0, 1, 0, 1, 0);
    sun->AddLight(root.CreateLightRGB(rm::LIGHT_DIRECTIONAL, 0.2f, 0.2f, 0.2f));
    const auto sunlit = Draw();
    ExpectColor(At(sunlit, kW / 2, kH / 2), 128, 128, 128);
    // The local pointer keeps the holder and its sun alive while they are out of the scene, so the
    // same subtree can be put back below.
    scene->DeleteChild(holder);
    // Whole frames are compared exactly: removing the sun must leave no trace of it.
    EXPECT_EQ(Draw(), ambientOnly);
    scene->AddChild(holder);
    EXPECT_EQ(Draw(), sunlit);
}

TEST_F(RmRender, ColourKeyHidesBlackTexels) {
    std::uint32_t texels[2] = {0xFF000000, 0xFFFF0000};
    rm::Image image{2, 1, texels};
    auto texture = root.CreateTexture(image);
    auto mesh = Square(2.0f, 0.5f);
    mesh->SetGroupTexture(0, texture);
    Show(mesh);
    auto px = Draw();
    // Without the key the left texel is drawn as solid black.
    ExpectColor(At(px, kW / 2 - 10, kH / 2), 0, 0, 0);
    // Switched on after the texture has already been drawn once, so the next frame must pick up
    // the change.
    texture->SetDecalTransparency(true);
    px = Draw();
    ExpectColor(At(px, kW / 2 - 10, kH / 2), 0x20, 0x40, 0x60, 0);
    ExpectColor(At(px, kW / 2 + 10, kH / 2), 255, 0, 0);
}

TEST_F(RmRender, FogTintsDistantPixels) {
    // In x / z this square spans -0.75 to -0.25 and the next one 0.25 to 0.75, so both look
    // equally large and never overlap.
    Show(Square(4.0f, 1.0f, 0xFFFF0000), -2.0f);
    Show(Square(40.0f, 10.0f, 0xFFFF0000), 20.0f);
    scene->SetSceneFogEnable(true);
    scene->SetSceneFogParams(0.0f, 50.0f, 0.0f);
    scene->SetSceneFogColor(0xFFFFFFFF);
    auto px = Draw();
    const Rgb nearPx = Split(At(px, kW / 8, kH / 2));
    const Rgb farPx = Split(At(px, kW * 3 / 4 + 10, kH / 2));
    // The squares have no green and the fog is white, so green measures the fog alone: 20 at depth
    // 4 and 204 at depth 40. Red is 255 in both colours and stays put.
    EXPECT_NEAR(nearPx.g, 255 * 4 / 50, 6);   // 8 % fog
    EXPECT_NEAR(farPx.g, 255 * 40 / 50, 6);   // 80 % fog
    EXPECT_GT(farPx.r, 250);
    scene->SetSceneFogEnable(false);
    px = Draw();
    ExpectColor(At(px, kW * 3 / 4 + 10, kH / 2), 255, 0, 0);
}

TEST_F(RmRender, BlendedFaceBehindAnOpaqueOneIsHiddenAndInFrontIsMixed) {
    device->SetRenderMode(rm::RENDERMODE_BLENDEDTRANSPARENCY | rm::RENDERMODE_SORTEDTRANSPARENCY |
                          rm::RENDERMODE_DISABLESORTEDALPHAZWRITE);
    Show(Square(5.0f, 1.0f, 0xFFFF0000));
    // Spans 4 / 8 = 0.5 to each side against 1 / 5 = 0.2 for the red square, so the frame's
    // corners show glass over the background.
    auto glass = Show(Square(8.0f, 4.0f, 0x800000FF));
    auto px = Draw();
    ExpectColor(At(px, kW / 2, kH / 2), 255, 0, 0);
    ExpectColor(At(px, 2, 2), 0x20 / 2, 0x40 / 2, (0x60 + 255) / 2, 3);
    glass->SetPosition(scene, 0, 0, -6);  // now at z = 2, in front
    px = Draw();
    // Alpha 0x80 is 128 / 255: blue gives 128 and red keeps 127.
    ExpectColor(At(px, kW / 2, kH / 2), 127, 0, 128, 3);
}

TEST_F(RmRender, BackFacesAreCulledUnlessCullingIsOff) {
    Show(Square(3.0f, 1.0f, 0xFF00FF00, false));
    auto px = Draw();
    ExpectColor(At(px, kW / 2, kH / 2), 0x20, 0x40, 0x60, 0);
    device->SetCullMode(rm::CullMode::None);
    px = Draw();
    ExpectColor(At(px, kW / 2, kH / 2), 0, 255, 0);
}

TEST_F(RmRender, RenderKeepsDepthUntilCleared) {
    // The sky pass: something drawn near stays in front of a later, farther render.
    Show(Square(3.0f, 1.0f, 0xFF00FF00));
    ASSERT_TRUE(view->Clear2(rm::CLEAR_ALL));
    ASSERT_TRUE(view->Render(*scene));
    // A second tree with its own root; the camera stays in the first scene, and the same viewport
    // renders both.
    auto far = root.CreateFrame(nullptr);
    auto farSquare = root.CreateFrame(far);
    farSquare->AddVisual(Square(6.0f, 3.0f, 0xFFFF00FF));
    ASSERT_TRUE(view->Render(*far));
    auto px = device->ReadPixels();
    // The magenta square is drawn later and covers the centre too, so green survives only if the
    // depth of the first render is still there. The corner below proves that the second render did
    // draw.
    ExpectColor(At(px, kW / 2, kH / 2), 0, 255, 0);
    ExpectColor(At(px, 2, 2), 255, 0, 255);
}

TEST_F(RmRender, WireframeDrawsEdgesOnly) {
    auto mesh = Square(2.0f, 0.5f, 0xFFFFFFFF);
    mesh->SetGroupQuality(0, rm::FILL_WIREFRAME | rm::LIGHT_OFF | rm::SHADE_FLAT);
    Show(mesh);
    const auto px = Draw();
    // This point is inside the square but away from its sides and from the diagonal between the
    // two triangles.
    ExpectColor(At(px, kW / 2 + 20, kH / 2 - 5), 0x20, 0x40, 0x60, 0);
    int white = 0;
    for (int x = 0; x < kW; ++x) white += Split(At(px, x, kH / 2)).r == 255;
    // The middle row crosses at least the left and the right side.
    EXPECT_GE(white, 2);
}

TEST_F(RmRender, KeyedFacesCutToWhereTheirPictureShowsDrawTheSamePixels) {
    // 8 x 8 pictures, black hidden, each texel about 12 pixels on a face seen at a slant.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> seen;  // visible texels (column, row)
        double cutArea;  // at most this much of the picture is left to draw
    };
    const Case cases[] = {
        {"a blob in the middle", {{3, 3}, {4, 3}, {3, 4}, {4, 4}}, 0.25},
        {"a blob on the bottom edge: the picture repeats into the top", {{3, 0}, {4, 0}, {3, 1}}, 0.5},
        {"texels on every edge", {{0, 2}, {7, 5}, {4, 0}, {2, 7}}, 1.0},
        {"one corner texel", {{0, 0}}, 1.0},
        {"a thin stalk off the middle", {{5, 1}, {5, 2}, {5, 3}}, 0.25},
        {"nothing visible", {}, 0.0},
    };
    device->SetCullMode(rm::CullMode::None);
    scene->AddLight(root.CreateLightRGB(rm::LIGHT_AMBIENT, 0.8f, 0.8f, 0.8f));
    scene->SetSceneFogEnable(true);
    scene->SetSceneFogParams(0.0f, 6.0f, 0.0f);
    scene->SetSceneFogColor(0xFFE0E0E0);
    auto mesh = Square(0.0f, 1.4f);
    mesh->SetGroupQuality(0, rm::RENDER_FLAT);
    auto face = Show(mesh);
    face->SetPosition(scene, 0.2f, -0.1f, 2.2f);
    face->SetOrientation(scene, 0.6f, 0.25f, 0.76f, 0.1f, 1.0f, 0.0f);
    // Linear filtering mixes neighbouring texels, so the picture reaches a little beyond its
    // visible texels and the cut has to leave room for that.
    for (const rm::TextureQuality filter : {rm::TEXTURE_NEAREST, rm::TEXTURE_LINEAR})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(filter == rm::TEXTURE_LINEAR ? "linear" : "nearest");
            std::vector<std::uint32_t> texels(64, 0xFF000000);
            // Gives each visible texel its own colour, so a shifted texture coordinate would show.
            // Texel (5, 5), for example, has red 0x20 + 5 x 0x1F = 0xBB and blue 0x40 + 5 x 0x1F =
            // 0xDB.
            for (const auto& [x, y] : c.seen) texels[std::size_t(y) * 8 + x] = 0xFF20C040 + std::uint32_t(x * 0x1F0000 + y * 0x1F);
            rm::Image image{8, 8, texels.data()};
            auto texture = root.CreateTexture(image);
            texture->SetDecalTransparency(true);
            mesh->SetGroupTexture(0, texture);
            device->SetTextureQuality(filter);

            rm::DrawList cut;
            const auto cutPixels = DrawList(true, &cut);
            const auto wholePixels = DrawList(false);
            ASSERT_EQ(cutPixels.size(), wholePixels.size());
            int different = 0, drawn = 0;
            for (std::size_t i = 0; i < cutPixels.size(); ++i) {
                different += cutPixels[i] != wholePixels[i];
                // Counts pixels that are neither the background nor as blue as the full fog
                // colour.
                drawn += wholePixels[i] != 0xFF204060 && (wholePixels[i] & 0xFF) != 0xE0;
            }
            EXPECT_EQ(different, 0);
            // What is left of the picture to draw.
            double area = 0;
            for (const rm::DrawBatch& b : cut.opaque)
                for (std::size_t i = 0; i + 2 < b.vertices.size(); i += 3) {
                    const rm::DrawVertex* v = &b.vertices[i];
                    // Half the cross product of two edges in texture coordinates. The uncut face
                    // gives two triangles of 1/2, so 1 is the whole picture.
                    area += std::fabs((v[1].u - v[0].u) * (v[2].v - v[0].v) - (v[2].u - v[0].u) * (v[1].v - v[0].v)) / 2;
                }
            // The middle blob covers 4 of 64 texels; its limit of 0.25 is 16 texels, a margin of
            // one texel on each side.
            EXPECT_LE(area, c.cutArea + 1e-6);
            if (c.seen.empty()) {
                EXPECT_EQ(drawn, 0);
            } else {
                // Keeps the comparison from passing just because both frames are empty.
                EXPECT_GT(drawn, 20);
            }
        }
}

}  // namespace
