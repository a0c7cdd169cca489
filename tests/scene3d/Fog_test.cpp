/*
 * Drives the scene fog on bare frames, with no window or device. One test applies a setting and
 * reads back the scene's fog and the colour and material mode of the two child frames, then
 * applies it switched off; the other checks the colour helpers at the range limits and a call with
 * null frames.
 */
#include "scene3d/SceneFog.h"

#include <gtest/gtest.h>

namespace {

TEST(Fog, OnSetsTheSceneFogAndDrawsSkyAndGroundInItsGrey) {
    rm::FramePtr scene = rm::Frame::Create();
    rm::FramePtr sky = rm::Frame::Create(scene);
    rm::FramePtr ground = rm::Frame::Create(scene);
    scenefog::ApplyFog(*scene, sky.get(), ground.get(), {true, 200, 60});

    const rm::SceneFog& fog = scene->GetSceneFog();
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(fog.method, rm::FOGMETHOD_ANY);
    EXPECT_EQ(fog.mode, rm::FOG_LINEAR);
    EXPECT_FLOAT_EQ(fog.start, 0.0f);
    EXPECT_FLOAT_EQ(fog.end, 60.0f);
    EXPECT_FLOAT_EQ(fog.density, 0.0f);
    // Grey 200 is 0xC8, repeated in each channel; the scene's colour has a zero top byte, the
    // frames' 0xFF.
    EXPECT_EQ(fog.color, 0x00C8C8C8u);
    for (const rm::FramePtr& f : {sky, ground}) {
        EXPECT_EQ(f->GetColor(), 0xFFC8C8C8u);
        EXPECT_EQ(f->GetMaterialMode(), rm::MATERIAL_FROMFRAME);
    }

    scenefog::ApplyFog(*scene, sky.get(), ground.get(), {false, 200, 60});
    EXPECT_FALSE(scene->GetSceneFog().enabled);
    for (const rm::FramePtr& f : {sky, ground}) EXPECT_EQ(f->GetMaterialMode(), rm::MATERIAL_FROMMESH);
}

TEST(Fog, ColourFollowsTheGreyAtBothEndsOfItsRange) {
    EXPECT_EQ(scenefog::FogColour(scenefog::kGreyMin), 0x002D2D2Du);
    EXPECT_EQ(scenefog::FrameColour(scenefog::kGreyMax), 0xFFFFFFFFu);
    // Without a dome or ground plane only the scene changes.
    rm::FramePtr scene = rm::Frame::Create();
    scenefog::ApplyFog(*scene, nullptr, nullptr, {true, 235, 40});
    EXPECT_FLOAT_EQ(scene->GetSceneFog().end, 40.0f);
    EXPECT_EQ(scene->GetSceneFog().color, 0x00EBEBEBu);
}

}  // namespace
