// The 3D window of a new project drawn under Mesa: sky above, terrain below, a hill raised by
// the height grid, the sky picture and the winter textures taking effect. Keeps the picture in the
// build tree (3d-terrain.png).
#include "app/CVerdelApp.h"
#include "document/CVerdelDoc.h"
#include "document/HeightLine.h"
#include "platform/rm/Root.h"
#include "platform/ui/MessageBox.h"
#include "resources/Folders.h"
#include "scene3d/CSkyDome.h"
#include "scene3d/CTerrainMesh.h"
#include "view3d/CD3DRMWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <cmath>
#include <filesystem>

namespace {

constexpr int kW = 480, kH = 320;

// The scene build of the garden window, on a new 50 x 50 m project with one hill.
class GardenWindow : public CD3DRMWindow {
public:
    static inline int s_cleanupsWithScene = 0;

    GardenWindow(wxWindow* parent, CVerdelDoc& doc) : CD3DRMWindow(parent), m_doc(doc) {}
    ~GardenWindow() override { Cleanup(); }

    CTerrainMesh terrain;
    CSkyDome sky;

protected:
    bool BuildScene(rm::Root* root, const rm::DevicePtr&, const rm::ViewportPtr& viewport, const rm::FramePtr& scene,
                    const rm::FramePtr& camera) override {
        scene->SetSceneBackgroundRGB(0.4f, 0.5f, 0.6f);
        scene->AddLight(root->CreateLightRGB(rm::LIGHT_AMBIENT, 0.55f, 0.55f, 0.55f));
        rm::FramePtr sun = root->CreateFrame(scene);
        sun->SetOrientation(scene, 0.4f, -1.0f, 0.6f, 0, 0, 1);
        sun->AddLight(root->CreateLightRGB(rm::LIGHT_DIRECTIONAL, 0.6f, 0.6f, 0.6f));
        viewport->SetBack(1500.0f);
        camera->SetPosition(scene, 0, 6, -24);
        camera->SetOrientation(scene, 0, -0.12f, 1, 0, 1, 0);

        sky.Create(root, scene, 800.0f, &m_doc);
        terrain.Create(root, scene, m_doc.m_nGridNodesX, m_doc.m_nGridNodesY, m_doc.m_fPlotWidth,
                       m_doc.m_fPlotLength, &m_doc);
        terrain.LoadInnerTexture(true);
        terrain.BuildBorder();
        terrain.SetQuality(rm::RENDER_GOURAUD);
        sky.SetGroundTexture(terrain.OuterName());
        terrain.UpdateHeights();
        return true;
    }
    void Cleanup() override {
        if (Manager().GetScene()) ++s_cleanupsWithScene;
        terrain.ReleaseAll();
        sky.ReleaseAll();
    }

private:
    CVerdelDoc& m_doc;
};

struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    std::uint32_t At(int x, int y) const { return px[std::size_t(y) * w + x]; }
    static int R(std::uint32_t c) { return (c >> 16) & 0xFF; }
    static int G(std::uint32_t c) { return (c >> 8) & 0xFF; }
    static int B(std::uint32_t c) { return c & 0xFF; }
    // Mean colour of a band of rows.
    void Mean(int y0, int y1, int& r, int& g, int& b) const {
        long sr = 0, sg = 0, sb = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; x += 3, ++n) {
                sr += R(At(x, y)), sg += G(At(x, y)), sb += B(At(x, y));
            }
        r = int(sr / n), g = int(sg / n), b = int(sb / n);
    }
    // The first row from the top in column x that is not sky (blue over red).
    int GroundTop(int x) const {
        for (int y = 0; y < h; ++y)
            if (B(At(x, y)) <= R(At(x, y))) return y;
        return h;
    }
};

class Terrain3D : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the program's application object links it in, so the toolkit is up.
        ASSERT_TRUE(wxTheApp && &wxGetApp());
        const std::filesystem::path data = HORTIVO_SAMPLE_DATA;
        g_strAppFolder = wxString::FromUTF8(data.string());
        g_strTexturesFolder = wxString::FromUTF8((data / "Tekstury").string());
        doc = std::make_unique<CVerdelDoc>();
        doc->OnNewDocument();
        doc->ResetPlan();
        // One height point: a hill 9 m high at the plot centre, 30 cells wide.
        doc->AddHeightPoint(64, 64, 900.0f, 30.0f, terrain::kRoleSingle, terrain::kShapeHill);
        doc->ComputeHeightField();
        frame = new wxFrame(nullptr, wxID_ANY, "3D");
        window = new GardenWindow(frame, *doc);
        frame->SetClientSize(kW, kH);
        frame->Show();
        for (int i = 0; i < 400 && !window->IsRunning(); ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    void TearDown() override {
        if (frame) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
        }
        doc.reset();
    }
    Picture Draw() {
        EXPECT_EQ(window->Render(0.0f), D3DRM_OK);
        const rm::DevicePtr& device = window->Manager().GetDevice();
        Picture p{device->ReadPixels(), device->GetWidth(), device->GetHeight()};
        EXPECT_EQ(p.px.size(), std::size_t(p.w) * p.h);
        if (p.px.size() != std::size_t(p.w) * p.h) p.w = p.h = 0;
        return p;
    }

    std::unique_ptr<CVerdelDoc> doc;
    wxFrame* frame = nullptr;
    GardenWindow* window = nullptr;
    ui::MessageCapture messages;
};

TEST_F(Terrain3D, NewProjectShowsSkyAboveAndTerrainBelowWithTheHillRaised) {
    ASSERT_TRUE(window->IsRunning());
    const Picture p = Draw();
    ASSERT_GT(p.h, 200);
    const int kW = p.w, kH = p.h;

    int r, g, b;
    p.Mean(0, 40, r, g, b);  // "Słoneczne": blue sky
    EXPECT_GT(b, r + 40);
    EXPECT_GT(b, 150);
    p.Mean(kH - 40, kH, r, g, b);  // grass of the default terrain picture
    EXPECT_GT(g, r);
    EXPECT_GT(g, b + 20);

    // The hill in the middle reaches well above the far ground at the sides.
    const int middle = p.GroundTop(kW / 2), side = std::min(p.GroundTop(20), p.GroundTop(kW - 20));
    EXPECT_LT(middle, side - 25) << middle << " " << side;

    // Ground a thousand metres off, far behind the dome's depth from the sky pass, is drawn
    // over the sky: the depth of the sky pass does not hide the garden.
    rm::Vector4 far = window->Manager().GetViewport()->Transform({-350, -2.5f, 1000});
    const int fx = int(far.x / far.w), fy = int(far.y / far.w) + 1;
    ASSERT_TRUE(fx > 0 && fx < kW && fy > 0 && fy < kH) << fx << " " << fy;
    EXPECT_LE(Picture::B(p.At(fx, fy)), Picture::R(p.At(fx, fy))) << fx << " " << fy;

    wxImage shot(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            shot.SetRGB(x, y, Picture::R(p.At(x, y)), Picture::G(p.At(x, y)), Picture::B(p.At(x, y)));
    // Kept in the build tree; doc/screenshots holds a copy taken by hand.
    EXPECT_TRUE(shot.SaveFile(HORTIVO_BINARY_DIR "/3d-terrain.png", wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(Terrain3D, SkyPictureFollowsSetTextures) {
    ASSERT_TRUE(window->IsRunning());
    int r, g, b;
    ASSERT_GT(Draw().h, 200);
    Draw().Mean(0, 40, r, g, b);
    const int day = r + g + b;
    window->sky.SetTextures(52, 0);  // "Noc"
    Draw().Mean(0, 40, r, g, b);
    EXPECT_LT(r + g + b, day / 3);
    EXPECT_LT(r + g + b, 150);
    EXPECT_EQ(doc->m_nSkyId, 52);
}

TEST_F(Terrain3D, WinterFlagPutsTheWinterPicturesOn) {
    ASSERT_TRUE(window->IsRunning());
    CTerrainMesh& terrain = window->terrain;
    terrain.m_bWinter = true;
    terrain.SetTextures(terrain.m_strWinterInner, terrain.m_strWinterOuter);
    terrain.LoadInnerTexture(false);
    window->sky.SetGroundTexture(terrain.OuterName());
    int r, g, b;
    const Picture p = Draw();
    ASSERT_GT(p.h, 200);
    p.Mean(p.h - 40, p.h, r, g, b);  // snow
    EXPECT_GT(r, 150);
    EXPECT_GT(b, 170);
    EXPECT_LT(std::abs(g - b), 40);
}

}  // namespace

namespace {

TEST_F(Terrain3D, DestroyCleansUpWhileTheSceneStillExists) {
    ASSERT_TRUE(window->IsRunning());
    const rm::FramePtr scene = window->Manager().GetScene();
    GardenWindow::s_cleanupsWithScene = 0;
    frame->Destroy();
    frame = nullptr;
    wxTheApp->ProcessIdle();
    EXPECT_EQ(GardenWindow::s_cleanupsWithScene, 1);
    // The terrain and sky took their frames out of the scene before it went.
    EXPECT_TRUE(scene->GetChildren().size() <= 2u);  // the camera and the sun stay
    for (const rm::FramePtr& child : scene->GetChildren()) EXPECT_TRUE(child->GetVisuals().empty());
}

}  // namespace
