// A model read from its file in the 3D view and on the plan: a small house with a picture on
// its walls and a coloured chimney, drawn by its footprint. The picture of both is kept in the
// build tree as model.png.
#include "PlanBesideView.h"
#include "../support/TestSupport.h"
#include "../support/VrmlFixture.h"

#include "elements/CPlanObject.h"
#include "scene3d/CModelLoader.h"

#include <algorithm>

namespace {

using host_testing::Host3D;
using host_testing::Picture;

// Red bricks with pale joints.
void WriteBricks(const std::filesystem::path& file) {
    wxImage image(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool joint = y % 8 == 0 || (x + (y / 8 % 2) * 8) % 16 == 0;
            image.SetRGB(x, y, joint ? 220 : 170, joint ? 210 : 60, joint ? 200 : 40);
        }
    image.SaveFile(file.string(), wxBITMAP_TYPE_BMP);
}

testing_support::VrmlBox Box(float x0, float y0, float z0, float x1, float y1, float z1) {
    testing_support::VrmlBox box;
    box.min[0] = x0, box.min[1] = y0, box.min[2] = z0;
    box.max[0] = x1, box.max[1] = y1, box.max[2] = z1;
    return box;
}

class Models : public Host3D {
protected:
    void SetUp() override {
        Host3D::SetUp();
        CPlanElement::SetCurrentDocument(doc.get());
        CPlanObject::SetModelLoader(&CModelLoader::Load);
    }
    void TearDown() override {
        Host3D::TearDown();
        CPlanElement::SetCurrentDocument(nullptr);
    }

    testing_support::TempDir dir;
};

TEST_F(Models, AHouseFromItsFileStandsIn3DAndShowsItsFootprintOnThePlan) {
    ASSERT_TRUE(Running());
    CameraPreset& camera = *g_cameraSet.GetCurrent();
    const float eye[3] = {-3.5f, 5.0f, -4.5f}, look[3] = {0.5f, -0.33f, 1.0f};
    std::copy(eye, eye + 3, camera.position);
    std::copy(look, look + 3, camera.direction);
    host->Get3DWindow()->RefreshScene();
    const Picture bare = Draw();
    ASSERT_TRUE(bare.Ok());

    // An L-shaped house: two wings with brick walls and a grey chimney, away from the origin.
    WriteBricks(dir / "Cegla.bmp");
    testing_support::VrmlBox wing = Box(20, 0, 10, 24, 2.5f, 13);
    wing.url = "cegla.BMP";
    testing_support::VrmlBox side = Box(20, 0, 13, 22, 2.5f, 16);
    side.url = "cegla.BMP";
    testing_support::VrmlBox chimney = Box(23, 2.5f, 11, 23.5f, 3.5f, 11.5f);
    chimney.colour[0] = chimney.colour[1] = chimney.colour[2] = 0.35f;
    dir.Write("dom.wrl", testing_support::VrmlFile({testing_support::VrmlBoxShape(wing), testing_support::VrmlBoxShape(side),
                                                    testing_support::VrmlBoxShape(chimney)}));
    auto* house = new CPlanObject;
    house->SetType(kTypeModel);
    ASSERT_TRUE(house->LoadModel(wxString::FromUTF8(dir.Path().string()), "DOM.wrl", "\\houses\\dom.wrl"));
    house->SetPosition(1.0f, 4.0f);
    house->SetOrientation({0.3f, 0.0f, 1.0f});
    house->Update3D();
    doc->m_elements.AddTail(house);
    EXPECT_EQ(house->GetSize(), rm::Vector(4, 3.5f, 6));

    host->Get3DWindow()->RefreshScene();
    const Picture shown = Draw();
    ASSERT_TRUE(shown.Ok());
    EXPECT_TRUE(messages.Calls().empty());
    // The house covers a good part of the view, in the bricks' red.
    int changed = 0, brick = 0;
    for (int y = 0; y < shown.h; ++y)
        for (int x = 0; x < shown.w; ++x) {
            const auto c = shown.At(x, y);
            if (c != bare.At(x, y)) ++changed;
            if (Picture::R(c) > Picture::G(c) + 40 && Picture::R(c) > Picture::B(c) + 40) ++brick;
        }
    EXPECT_GT(changed, shown.w * shown.h / 20);
    EXPECT_GT(brick, 200);

    // The plan: the L of the footprint, filled, turned with the house.
    const wxImage plan = element_testing::DrawPlan(*doc);
    // Inside both wings the footprint is hit; the corner the L leaves out is not.
    // (The file's z runs the other way in the scene: the narrow wing lies at the house's back.)
    const rm::Vector inWing = house->m_pFrame->Transform({0.0f, 0.0f, 1.5f});
    const rm::Vector inCorner = house->m_pFrame->Transform({1.0f, 0.0f, -1.5f});
    const rm::Vector inSide = house->m_pFrame->Transform({-1.0f, 0.0f, -1.5f});
    EXPECT_TRUE(house->HitTest(inWing.x, inWing.z));
    EXPECT_TRUE(house->HitTest(inSide.x, inSide.z));
    EXPECT_FALSE(house->HitTest(inCorner.x, inCorner.z));

    EXPECT_TRUE(element_testing::SavePlanBesideView(plan, shown, "model.png"));
}

}  // namespace
