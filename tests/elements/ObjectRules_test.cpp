// The element type a model's path gives, and the arithmetic of the object property dialogs.
#include "elements/CPlanElement.h"
#include "elements/ElementPlacement.h"
#include "elements/ObjectPropertyRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each word is looked for in the whole path, file name included and in any letter case, and a
// fixed ranking decides between two: photos/solids/x.wrc is a solid although photos stands first.
// A path with none of the words is a plain model.
TEST(ModelType, ComesFromTheWordsOfThePathInTheirOrder) {
    const struct {
        const char* path;
        int type;
    } cases[] = {
        {"/data/Obiekty/Landscape2.wrc", kTypeLandscape},
        {"/data/Obiekty/lamps/latarnia.wrc", kTypeLamp},
        {"/data/Obiekty/solids/szescian.wrc", kTypeSolid},
        {"/data/Obiekty/photos/ramka.wrc", kTypePhoto},
        {"/data/Obiekty/photos/solids/x.wrc", kTypeSolid},
        {"/data/LANDSCAPE/lamps/solids/x.wrc", kTypeLandscape},
        {"/data/Obiekty/LAMPS/x.WRC", kTypeLamp},
        {"/data/Obiekty/houses/dom1.wrc", kTypeModel},
        {"/home/user/import/fontanna.wrl", kTypeModel},
    };
    for (const auto& c : cases) EXPECT_EQ(placement::ModelTypeOfPath(c.path), c.type) << c.path;
}

// Attenuation falls as brightness rises, but not as 100 / b: that would turn 5.0 into 20, where
// the next test expects 1.
TEST(LampBrightness, EveryValueComesBackUnchangedAndTheEndsMeetTheAttenuation) {
    EXPECT_FLOAT_EQ(objprops::AttenuationFromBrightness(100), 1.0f);
    EXPECT_FLOAT_EQ(objprops::AttenuationFromBrightness(50), 2.0f);
    for (int b = 1; b <= 100; ++b) {
        // Through the light (a float) and the project file ("%f") and back.
        const float attenuation = objprops::AttenuationFromBrightness(b);
        char text[32];
        // "%f" keeps six decimals, so the way back must absorb the lost digits and still land on
        // the same whole number.
        std::snprintf(text, sizeof text, "%f", attenuation);
        EXPECT_EQ(objprops::BrightnessFromAttenuation(std::strtof(text, nullptr)), b) << b;
    }
}

TEST(LampBrightness, AttenuationOutsideTheSliderIsHeldToItsRange) {
    EXPECT_EQ(objprops::BrightnessFromAttenuation(0.2f), 100);
    EXPECT_EQ(objprops::BrightnessFromAttenuation(5.0f), 1);
    // NaN fails every ordered comparison, so a range check alone can let it through; it has to end
    // at full brightness.
    EXPECT_EQ(objprops::BrightnessFromAttenuation(NAN), 100);
    EXPECT_FLOAT_EQ(objprops::AttenuationFromBrightness(0), objprops::AttenuationFromBrightness(1));
}

TEST(ObjectTurn, WholeDegreesFromTheFrameAndScalingMultipliesEveryTime) {
    // The cosine alone cannot tell 45 from -45 degrees, both 0.707; the sign of m[0][2] decides.
    // Near 179 degrees acos magnifies float rounding about 57 times, hence the tolerance.
    for (int degrees : {0, 30, 90, 179, -45, -120}) {
        const double a = degrees * objprops::kRadiansPerDegree;
        rm::Matrix m;
        m.m[0][0] = float(std::cos(a));
        m.m[0][2] = float(std::sin(a));
        EXPECT_NEAR(objprops::TurnAngle(m), a, 1e-5) << degrees;
    }
    // A matrix entry a rounding above 1 is no angle for acos: held to its domain, it gives 0.
    rm::Matrix rounded;
    rounded.m[0][0] = 1.0000001f;
    EXPECT_EQ(objprops::TurnAngle(rounded), 0.0);
    rounded.m[0][0] = -1.0000001f;
    EXPECT_NEAR(objprops::TurnAngle(rounded), 3.14159265358979, 1e-9);
    // Scaling starts from the dimensions passed in, so doubling twice gives four times the size:
    // height 2 becomes 4, then 8.
    const objprops::Dimensions once = objprops::Scaled({1.0f, 2.0f, 0.5f}, 2.0f);
    const objprops::Dimensions twice = objprops::Scaled(once, 2.0f);
    EXPECT_FLOAT_EQ(twice.width, 4.0f);
    EXPECT_FLOAT_EQ(twice.height, 8.0f);
    EXPECT_FLOAT_EQ(twice.depth, 2.0f);
}

}  // namespace
