// The grid settings dialog's rules on OK without a window: a free spacing against half its
// plot side, the snap radius against half the smaller spacing, a square grid's Y from X.
#include "planview/CGridSettingsDlg.h"

#include <gtest/gtest.h>

namespace {

using Settings = CGridSettingsDlg::Settings;

// Builds settings for a square grid, with the spacing in metres and the radius in centimetres. The
// y of 1 is only a starting value, since CheckSettings replaces it with x unless the grid is
// rectangular.
Settings Square(float x, float radius) {
    Settings s;
    s.x = x;
    s.y = 1.0f;
    s.xChoice = CGridSettingsDlg::ChoiceOf(x);
    s.radius = radius;
    return s;
}

// The radius limit is half the smaller spacing, turned into centimetres: 0.125 m / 2 = 6.25 cm, so
// 10 is refused and 6 passes. The plot's width limits a free X and its length a free Y, hence
// 25.00 for a 50 m width and 20.00 for a 40 m length. A spacing of 0 leaves a largest radius of 0.
TEST(GridSettings, OkRefusesWhatTheGridCannotHold) {
    Settings rectangular = Square(1.0f, 10.0f);
    rectangular.rectangular = true;
    rectangular.y = 30.0f;
    rectangular.yChoice = CGridSettingsDlg::kFreeChoice;
    struct Case {
        const char* what;
        Settings settings;
        float width, length;
        const char* message;
        int field;
    } const cases[] = {
        {"0,125 square with 10 cm", Square(0.125f, 10.0f), 50, 50,
         "Maksymalny promień przyciągania do siatki dla bieżących ustawień wynosi 6.25 cm", CGridSettingsDlg::kRadius},
        {"0,125 square with 6 cm", Square(0.125f, 6.0f), 50, 50, "", 0},
        {"a free X of 30 m on a 50 m plot", Square(30.0f, 10.0f), 50, 50,
         "Odległość między węzłami siatki musi\nmieścić się w przedziale 0.1 - 25.00", CGridSettingsDlg::kXSpacing},
        {"a free Y of 30 m on a 40 m long plot", rectangular, 50, 40,
         "Odległość między węzłami siatki musi\nmieścić się w przedziale 0.1 - 20.00", CGridSettingsDlg::kYSpacing},
        {"a free X of 25 m: half the side is allowed", Square(25.0f, 10.0f), 50, 50, "", 0},
        {"a zero spacing: no radius fits", Square(0.0f, 1.0f), 50, 50,
         "Maksymalny promień przyciągania do siatki dla bieżących ustawień wynosi 0.00 cm", CGridSettingsDlg::kRadius},
    };
    for (const Case& c : cases) {
        // Works on a copy, because the table is const and CheckSettings may change the settings it
        // is given.
        Settings s = c.settings;
        // Accepted settings expect the field to be 0 still after the call.
        int field = 0;
        EXPECT_EQ(CGridSettingsDlg::CheckSettings(s, c.width, c.length, &field), wxString::FromUTF8(c.message)) << c.what;
        EXPECT_EQ(field, c.field) << c.what;
    }
    // A square grid takes Y from X; a rectangular one keeps its own.
    Settings square = Square(0.5f, 5.0f);
    square.y = 7.0f;
    EXPECT_TRUE(CGridSettingsDlg::CheckSettings(square, 50, 50).empty());
    EXPECT_EQ(square.y, 0.5f);
    Settings own = Square(0.5f, 5.0f);
    own.rectangular = true;
    own.y = 2.0f;
    EXPECT_TRUE(CGridSettingsDlg::CheckSettings(own, 50, 50).empty());
    EXPECT_EQ(own.y, 2.0f);
}

// The four listed steps are powers of two and exact as floats, so an exact comparison finds them
// at 0 to 3. Nothing is rounded to the nearest step: 1.0001 already counts as a free spacing.
TEST(GridSettings, TheChoiceOfASpacingIsAnExactStep) {
    EXPECT_EQ(CGridSettingsDlg::ChoiceOf(0.125f), 0);
    EXPECT_EQ(CGridSettingsDlg::ChoiceOf(0.25f), 1);
    EXPECT_EQ(CGridSettingsDlg::ChoiceOf(0.5f), 2);
    EXPECT_EQ(CGridSettingsDlg::ChoiceOf(1.0f), 3);
    EXPECT_EQ(CGridSettingsDlg::ChoiceOf(1.0001f), CGridSettingsDlg::kFreeChoice);
    EXPECT_EQ(CGridSettingsDlg::ChoiceOf(2.0f), CGridSettingsDlg::kFreeChoice);
}

}  // namespace
