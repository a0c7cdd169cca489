// Plants in the 3D view and on the plan: billboards with the season's pictures from the sample
// data's picture archives standing on the terrain, and circles on the plan. The picture of
// both is kept in the build tree as plants.png.
#include "PlanBesideView.h"

#include "catalogue/CPlantCatalog.h"
#include "elements/CPlanObject.h"
#include "../support/NewPlant.h"

#include <algorithm>

namespace {

using host_testing::Host3D;
using host_testing::Picture;

class Plants : public Host3D {
protected:
    void SetUp() override {
        Host3D::SetUp();
        g_plantCatalog.LoadIndex(wxString::FromUTF8(std::filesystem::path(HORTIVO_SAMPLE_DATA).string()));
        CPlanElement::SetCurrentDocument(doc.get());
        doc->m_nMonth = 6;
    }
    void TearDown() override {
        Host3D::TearDown();
        CPlanElement::SetCurrentDocument(nullptr);
    }

    CPlanObject* Plant(int species, float x, float z, int growth) {
        PlantRecord record;
        EXPECT_TRUE(g_plantCatalog.ReadRecordAt(g_plantCatalog.FindIndex(species), record)) << species;
        CPlanObject* plant = testing_support::NewPlant(record, x, z, growth);
        doc->m_elements.AddTail(plant);
        return plant;
    }

    wxPoint ScreenOf(const rm::Vector& world) const {
        const rm::Vector4 s = host->Get3DWindow()->Manager().GetViewport()->Transform(world);
        return wxPoint(int(s.x / s.w), int(s.y / s.w));
    }
};

TEST_F(Plants, StandAsBillboardsIn3DAndAsCirclesOnThePlan) {
    ASSERT_TRUE(Running());
    // The camera a few metres behind the plot centre, looking along the plot's length.
    CameraPreset& camera = *g_cameraSet.GetCurrent();
    const float eye[3] = {0.0f, 4.5f, -7.0f}, look[3] = {0.0f, -0.2f, 1.0f};
    std::copy(eye, eye + 3, camera.position);
    std::copy(look, look + 3, camera.direction);
    host->Get3DWindow()->RefreshScene();
    const Picture bare = Draw();
    ASSERT_TRUE(bare.Ok());

    CPlanObject* maple = Plant(10, -5, 14, 30);
    CPlanObject* spruce = Plant(110, 6, 18, 25);
    CPlanObject* lilac = Plant(170, 3, 5, 70);
    CPlanObject* coneflower = Plant(360, -1.2f, -1, 100);
    Plant(460, 1.0f, -2, 100);  // one picture, from the second archive
    Plant(500, -0.2f, 0.5f, 100);
    Plant(240, -3, 3, 100);
    host->Get3DWindow()->RefreshScene();
    const Picture shown = Draw();
    ASSERT_TRUE(shown.Ok());
    EXPECT_TRUE(messages.Calls().empty());

    // Each plant covers ground where its picture is, and lets the ground show through its
    // black surroundings: inside its quad some pixels change, others stay as they were.
    for (CPlanObject* plant : {maple, spruce, lilac, coneflower}) {
        const rm::Vector p = plant->GetPosition(), size = plant->GetSize();
        const wxPoint top = ScreenOf({p.x, p.y + size.y / 2, p.z}), bottom = ScreenOf({p.x, p.y - size.y / 2, p.z});
        const wxPoint left = ScreenOf({p.x - size.x / 2, p.y, p.z}), right = ScreenOf({p.x + size.x / 2, p.y, p.z});
        int changed = 0, kept = 0;
        for (int y = std::max(top.y, 0); y < std::min(bottom.y, shown.h); ++y)
            for (int x = std::max(left.x, 0); x < std::min(right.x, shown.w); ++x)
                (shown.At(x, y) != bare.At(x, y) ? changed : kept)++;
        EXPECT_GT(changed, 20) << plant->m_nSpeciesId;
        EXPECT_GT(kept, 5) << plant->m_nSpeciesId;
    }

    // In December the perennial has gone under the ground.
    doc->m_nMonth = 12;
    doc->m_elements.UpdateSeason();
    EXPECT_LT(coneflower->GetPosition().y, -900.0f);
    doc->m_nMonth = 6;
    doc->m_elements.UpdateSeason();
    const Picture june = Draw();

    // The plan: a circle per plant, the selected one in the selection colours.
    maple->Select(true);
    const wxImage plan = element_testing::DrawPlan(*doc);
    auto edgeOf = [&](CPlanObject* plant) {
        return wxPoint(plant->m_rcPixel.left, (plant->m_rcPixel.top + plant->m_rcPixel.bottom) / 2);
    };
    const wxPoint spruceEdge = edgeOf(spruce), mapleEdge = edgeOf(maple);
    // Green outline for a plant, blue for the selected one.
    EXPECT_GT(plan.GetGreen(spruceEdge.x, spruceEdge.y), plan.GetRed(spruceEdge.x, spruceEdge.y) + 50);
    EXPECT_GT(plan.GetBlue(mapleEdge.x, mapleEdge.y), plan.GetRed(mapleEdge.x, mapleEdge.y) + 50);
    EXPECT_EQ(spruce->m_rcPixel.right - spruce->m_rcPixel.left, 2 * int(14.0f * spruce->GetSize().x / 2));

    // The 3D view beside the plan, both as the program shows them.
    EXPECT_TRUE(element_testing::SavePlanBesideView(plan, june, "plants.png"));
}

}  // namespace
