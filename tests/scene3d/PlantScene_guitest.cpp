// The 3D window among many sample plants: the garden drawn from faces cut to where their
// pictures show gives the very pixels of the whole faces, from the ground among the plants,
// up close and from above, under both texture filters.
#include "Host3DFixture.h"

#include "../support/NewPlant.h"
#include "catalogue/CPlantCatalog.h"
#include "platform/rm/ScenePass.h"

#include <random>

namespace {

using host_testing::Host3D;
using host_testing::Picture;

class PlantScene : public Host3D {
protected:
    // `count` plants of every sample species in turn around the plot's centre, where the
    // first camera stands, at growths from 20 to 99 %.
    void AddPlants(int count, float halfSide) {
        g_strObjectsFolder = wxString::FromUTF8((std::filesystem::path(HORTIVO_SAMPLE_DATA) / "Obiekty").string());
        if (g_plantCatalog.m_nCount == 0) g_plantCatalog.LoadIndex(g_strAppFolder);
        ASSERT_GT(g_plantCatalog.m_nCount, 0);
        std::mt19937 random(11);
        std::uniform_real_distribution<float> along(-halfSide, halfSide);
        for (int i = 0; i < count; ++i) {
            PlantRecord record;
            ASSERT_TRUE(g_plantCatalog.ReadRecordAt(i % g_plantCatalog.m_nCount, record));
            const float x = along(random), z = along(random);
            doc->m_elements.AddTail(testing_support::NewPlant(record, x, z, 20 + i % 80));
        }
    }
    // The garden pass over a cleared view, from one draw list.
    Picture DrawGarden(bool cutToOpaque) {
        C3DWindow* view = host->Get3DWindow();
        const rm::ViewportPtr& viewport = view->Manager().GetViewport();
        const rm::DevicePtr& device = view->Manager().GetDevice();
        rm::DrawList list;
        rm::ScenePass::Build(*view->Manager().GetScene(), *viewport, list, cutToOpaque);
        if (!viewport->Clear2(rm::CLEAR_ALL) || !device->Draw(list)) return {};
        Picture p{device->ReadPixels(), device->GetWidth(), device->GetHeight()};
        if (!p.Ok()) p.w = p.h = 0;
        return p;
    }
};

TEST_F(PlantScene, CuttingThePlantFacesToTheirPicturesKeepsEveryPixel) {
    ASSERT_TRUE(Running());
    ASSERT_TRUE(Draw().Ok());  // the window's own frame: field of view, fog, filter
    const Picture bare = DrawGarden(false);
    AddPlants(400, 9.0f);
    struct View {
        const char* name;
        float x, y, z, dx, dy, dz;
    };
    const View views[] = {
        {"the first camera, among the plants", 0, 0, 0, 0, 0, 0},
        {"low, looking across", 4.0f, 0.6f, -7.0f, -0.5f, 0.05f, 1.0f},
        {"up close to a plant", -2.0f, 1.2f, 2.0f, 0.3f, -0.2f, -1.0f},
        {"from above", 0.0f, 14.0f, -18.0f, 0.0f, -0.6f, 1.0f},
    };
    const rm::FramePtr& camera = host->Get3DWindow()->Manager().GetCamera();
    const rm::FramePtr& scene = host->Get3DWindow()->Manager().GetScene();
    for (const View& v : views) {
        if (v.dz != 0) {
            camera->SetPosition(scene, v.x, v.y, v.z);
            camera->SetOrientation(scene, v.dx, v.dy, v.dz, 0, 1, 0);
        }
        for (const bool linear : {false, true}) {
            SCOPED_TRACE(v.name);
            SCOPED_TRACE(linear ? "linear filter" : "nearest filter");
            g_bLinearFiltering = linear;
            host->Get3DWindow()->ApplyTextureQuality();
            const Picture cut = DrawGarden(true), whole = DrawGarden(false);
            ASSERT_TRUE(cut.Ok() && whole.Ok());
            // The rasteriser works each face's depth and texture planes out from its own corners,
            // so a cut face's planes differ from the whole one's in the last bits: where two
            // faces meet at all but the same depth, or a texture coordinate lies on a rounding
            // step of the filter, a pixel may come out otherwise (about one in 70,000 over a
            // range of views of 2,000 plants). Anything cut wrongly costs rows of pixels.
            EXPECT_LE(cut.DifferentPixels(whole), whole.w * whole.h / 10000);
            if (v.dz == 0) {
                EXPECT_GT(whole.DifferentPixels(bare), whole.w * whole.h / 4);  // the plants fill the view
                if (linear) {
                    EXPECT_TRUE(cut.ToImage().SaveFile(HORTIVO_BINARY_DIR "/3d-plants.png", wxBITMAP_TYPE_PNG));
                }
            }
        }
    }
    g_bLinearFiltering = true;
}

}  // namespace
