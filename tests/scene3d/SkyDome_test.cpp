// The sky dome from the sample resource library: its size and place, the drift of the clouds,
// its pictures and its release.
#include "scene3d/CSkyDome.h"

#include "document/CVerdelDoc.h"
#include "platform/rm/Root.h"
#include "resources/Folders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test builds its own Sky. The folder globals are set before the document and the dome are
// created, and they keep their values after the test ends, so every constructor sets both again.
struct Sky {
    Sky() {
        g_strAppFolder = wxString::FromUTF8(HORTIVO_SAMPLE_DATA);
        g_strTexturesFolder = wxString::FromUTF8((std::filesystem::path(HORTIVO_SAMPLE_DATA) / "Tekstury").string());
        doc = std::make_unique<CVerdelDoc>();
        scene = root.CreateFrame(nullptr);
        sky.Create(&root, scene, 800.0f, doc.get());
    }
    rm::Box WorldBox() const {
        // The box starts inside out, so the first vertex replaces both corners. A mesh group
        // without vertices would return it still inverted.
        rm::Box box{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
        for (const rm::Vertex& v : sky.SkyMesh()->GetGroup(0)->vertices) {
            const rm::Vector p = sky.SkyFrame()->Transform(v.position);
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
        }
        return box;
    }

    // Members are destroyed in reverse order, so the dome goes before the document, scene and root
    // that Create was given. Keep sky last.
    rm::Root root;
    rm::FramePtr scene;
    std::unique_ptr<CVerdelDoc> doc;
    CSkyDome sky;
};

TEST(SkyDome, StandsUprightFarOutsideTheGarden) {
    Sky s;
    ASSERT_TRUE(s.sky.SkyMesh());
    const rm::Box mesh = s.sky.SkyMesh()->GetBox();
    EXPECT_NEAR(mesh.max.x - mesh.min.x, 800, 0.01);
    EXPECT_NEAR(mesh.max.y - mesh.min.y, 800, 0.01);
    EXPECT_NEAR(mesh.max.z - mesh.min.z, 400 * 0.58823526, 0.01);  // the dome's height
    EXPECT_NEAR((mesh.min.x + mesh.max.x) / 2, 15000, 0.01);
    EXPECT_EQ(s.sky.SkyMesh()->GetGroup(0)->quality, rm::RENDER_UNLITFLAT);

    const rm::Box world = s.WorldBox();
    EXPECT_NEAR((world.min.x + world.max.x) / 2, 15000, 1);
    // The rim near the ground (-1.57 is a little short of a right angle, which lifts the far
    // side by some metres), the top up.
    EXPECT_NEAR(world.min.y, -3, 15);
    // The mesh's z extent has become the world's height: 400 * 0.58823526 is about 235.3.
    EXPECT_NEAR(world.max.y - world.min.y, 235.3, 1);
    EXPECT_NEAR((world.min.z + world.max.z) / 2, -15000, 20);

    // The sky camera of the 3D window stands inside it.
    EXPECT_LT(world.min.x, 15000);
    EXPECT_GT(world.max.y, 20);
}

TEST(SkyDome, CloudsDriftOnEveryMoveAndWrapAtOne) {
    Sky s;
    CSkyDome::SetCloudOffset(0.0f);
    // The drift hangs on the scene frame's Move, not on a call to the dome. The step is 0.003 per
    // call whatever the argument: Move(0) and Move(1) each add the same amount.
    s.scene->Move(0.0f);
    EXPECT_FLOAT_EQ(CSkyDome::CloudOffset(), 0.003f);
    s.scene->Move(1.0f);
    EXPECT_FLOAT_EQ(CSkyDome::CloudOffset(), 0.006f);

    const rm::Box box = s.sky.SkyMesh()->GetBox();
    const float xext = box.max.x - box.min.x, yext = box.max.y - box.min.y;
    for (const rm::Vertex& v : s.sky.SkyMesh()->GetGroup(0)->vertices) {
        // At x = 15000 with an extent of 800, tu is 18.75 - 0.006 = 18.744. The tolerance is
        // smaller than one 0.003 step, so a missed update of the vertices shows.
        EXPECT_NEAR(v.tu, v.position.x / xext - 0.006f, 1e-3);
        EXPECT_NEAR(v.tv, v.position.y / yext - 0.5f, 1e-3);
    }

    // One step gives 1.001, past the limit, and the offset restarts at exactly 0 instead of
    // keeping the 0.001 left over.
    CSkyDome::SetCloudOffset(0.998f);
    s.scene->Move(0.0f);
    EXPECT_EQ(CSkyDome::CloudOffset(), 0.0f);
}

TEST(SkyDome, PicturesComeFromTheResourceLibrary) {
    Sky s;
    ASSERT_TRUE(s.sky.SkyTexture());
    EXPECT_EQ(s.sky.SkyTexture()->GetWidth(), 256);
    const rm::TexturePtr sunny = s.sky.SkyTexture();
    s.sky.SetTextures(52, 0);  // "Noc"
    EXPECT_EQ(s.sky.SkyId(), 52);
    EXPECT_EQ(s.doc->m_nSkyId, 52);
    ASSERT_NE(s.sky.SkyTexture(), sunny);
    EXPECT_EQ(s.sky.SkyMesh()->GetGroup(0)->texture, s.sky.SkyTexture());
    EXPECT_NE(sunny->Pixels(), s.sky.SkyTexture()->Pixels());

    s.sky.SetTextures(0, 0);  // nothing changes
    EXPECT_EQ(s.doc->m_nSkyId, 52);

    // This reference is taken before the texture calls and read again after them, so the last
    // checks rely on group 0 staying the same object.
    const auto& ground = *s.sky.GroundMesh()->GetGroup(0);
    EXPECT_FALSE(ground.texture);
    s.sky.SetGroundTexture("");
    EXPECT_FALSE(s.sky.GroundMesh()->GetGroup(0)->texture);
    s.sky.SetGroundTexture("SNIEG.jpg");  // found ignoring case
    EXPECT_TRUE(s.sky.GroundMesh()->GetGroup(0)->texture);
    EXPECT_EQ(ground.vertices[2].position, rm::Vector(8000, -2.5f, 8000));
    EXPECT_EQ(ground.vertices[2].tu, 800.0f);
    EXPECT_EQ(ground.quality, rm::RENDER_FLAT);
}

TEST(SkyDome, ReleaseStopsTheDriftAndCanRunTwice) {
    Sky s;
    s.sky.ReleaseAll();
    s.sky.ReleaseAll();
    EXPECT_TRUE(s.scene->GetChildren().empty());
    // The offset is static and outlives the release. A callback still attached to the scene would
    // move it to 0.503.
    CSkyDome::SetCloudOffset(0.5f);
    s.scene->Move(0.0f);
    EXPECT_EQ(CSkyDome::CloudOffset(), 0.5f);
}

TEST(SkyDome, WithoutTheLibraryThereIsGroundButNoDome) {
    // The Sky struct can't be used here, because its constructor would point the folder back at
    // the sample data. Create still reports success without a dome, so callers must check SkyMesh
    // themselves.
    g_strAppFolder = "/nonexistent-hortivo";
    CVerdelDoc doc;
    rm::Root root;
    CSkyDome sky;
    EXPECT_TRUE(sky.Create(&root, root.CreateFrame(nullptr), 800.0f, &doc));
    EXPECT_FALSE(sky.SkyMesh());
    EXPECT_TRUE(sky.GroundMesh());
}

}  // namespace
