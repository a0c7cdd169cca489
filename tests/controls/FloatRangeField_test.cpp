// A decimal number typed into a dialog field: only a number, only inside its range, the point
// as separator; and how a value is shown again.
#include "controls/FloatRangeField.h"

#include <gtest/gtest.h>

namespace {

TEST(FloatRangeField, TakesOnlyANumberInsideTheRange) {
    struct Case {
        const char* text;
        bool ok;
        float value;  // 7 when refused
    } const cases[] = {
        {"0.1", true, 0.1f},  {" 2.5 ", true, 2.5f}, {"10", true, 10.0f}, {"0.05", false, 7},
        {"10.01", false, 7},  {"", false, 7},        {"2m", false, 7},    {"2,5", true, 2.5f},
        {"nan", false, 7},    {"inf", false, 7},     {"-1", false, 7},    {"1e1", false, 7},
    };
    for (const Case& c : cases) {
        float value = 7;
        EXPECT_EQ(floatfield::Read(c.text, 0.1, 10.0, value), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
    double angle = 0;
    EXPECT_TRUE(floatfield::Read("-180", -180, 180, angle));
    EXPECT_EQ(angle, -180);
    EXPECT_FALSE(floatfield::Read("200", -180, 180, angle));
    EXPECT_EQ(angle, -180);
    EXPECT_EQ(floatfield::RangeMessage(0.1, 10), wxString::FromUTF8("Wprowadź liczbę z zakresu od 0.1 do 10."));
}

TEST(FloatRangeField, ShowsAValueWithoutTrailingZeros) {
    EXPECT_EQ(floatfield::Show(2.0, 6), "2");
    EXPECT_EQ(floatfield::Show(0.82f, 6), "0.82");
    EXPECT_EQ(floatfield::Show(-0.0, 6), "0");
    EXPECT_EQ(floatfield::Show(-30.5, 6), "-30.5");
}

}  // namespace
