#include "controls/FloatRangeField.h"

#include <gtest/gtest.h>

namespace {

TEST(FloatRangeField, TakesDecimalNumbersInsideTheRangeOnly) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case cases[] = {
        {"0.1", true, 0.1f}, {"10", true, 10.0f}, {" 2,5 ", true, 2.5f}, {"0.09", false, 7.0f}, {"10.01", false, 7.0f},
        {"-1", false, 7.0f}, {"1.5m", false, 7.0f}, {"", false, 7.0f},   {".", false, 7.0f},    {"1.2.3", false, 7.0f},
        {"+3", true, 3.0f},
    };
    for (const Case& c : cases) {
        float value = 7.0f;
        EXPECT_EQ(floatfield::Read(c.text, 0.1f, 10.0f, value), c.ok) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(floatfield::RangeMessage(0.1f, 10.0f), wxString::FromUTF8("Wprowadź liczbę z zakresu od 0.1 do 10."));
    EXPECT_EQ(floatfield::Show(2.5f), "2.5");
    EXPECT_EQ(floatfield::Show(-3.0f), "-3");
}

}  // namespace
