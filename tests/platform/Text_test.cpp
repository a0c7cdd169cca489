/*
 * Checks the text helpers through which strings, lines and numbers pass: conversion between
 * wxString and code page 1250, splitting and writing lines, and printf-like and scanf-like calls.
 * Each test builds its own input and compares the result with fixed values, so the tests can run
 * in any order. The exception to this isolation is the C locale, which belongs to the whole
 * process; the fixture changes it before its test and restores it afterwards.
 */
#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

TEST(Cp1250, EveryByteRoundTrips) {
    // The bytes include 0 and the few codes that page 1250 leaves unassigned. The conversion
    // therefore has to go by length, not stop at a zero, and give every byte a character of its
    // own.
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const wxString wide = text::FromCp1250(all);
    ASSERT_EQ(wide.length(), 256u);
    bool lossless = false;
    EXPECT_EQ(text::ToCp1250(wide, &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(Cp1250, PolishTextRoundTrips) {
    struct Case { const char* utf8; const char* cp1250; };
    // The literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: without the break, the d1 after \xF3 would become part of the number.
    const Case cases[] = {
        {"Ogród1", "Ogr\xF3" "d1"},
        {"Niewłaściwe umiejscowienie rośliny.", "Niew\xB3" "a\x9C" "ciwe umiejscowienie ro\x9C" "liny."},
        {"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
    };
    for (const Case& c : cases) {
        const wxString s = wxString::FromUTF8(c.utf8);
        EXPECT_EQ(text::ToCp1250(s), c.cp1250) << c.utf8;
        EXPECT_EQ(text::FromCp1250(c.cp1250), s) << c.utf8;
    }
}

TEST(Cp1250, CharacterOutsideThePageIsReported) {
    bool lossless = true;
    // The euro sign has a place in the page, 0x80. The Chinese character has none and becomes a
    // single question mark, which clears the flag.
    EXPECT_EQ(text::ToCp1250(wxString::FromUTF8("a€b\u4E2D"), &lossless), "a\x80" "b?");
    EXPECT_FALSE(lossless);
}

TEST(Lines, CrLfAndLfReadTheSame) {
    for (const char* data : {"a\r\nb\r\n\r\nlast", "a\nb\n\nlast"}) {
        text::LineReader reader{std::string(data)};
        std::string line;
        std::vector<std::string> lines;
        while (reader.ReadLine(line)) lines.push_back(line);
        // The empty line in the middle is kept, and the last line is delivered although no line
        // end follows it.
        EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "last"})) << data;
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(Lines, WriterEndsEveryLineWithCrLf) {
    text::LineWriter writer;
    writer.WriteLine("one");
    writer.WriteLine("");
    EXPECT_EQ(writer.Data(), "one\r\n\r\n");
}

TEST(Format, Table) {
    EXPECT_EQ(text::Format("%d", 42), "42");
    EXPECT_EQ(text::Format("%i|%d", -7, 0), "-7|0");
    EXPECT_EQ(text::Format("%x %X", 255, 255), "ff FF");
    EXPECT_EQ(text::Format("%x", -1), "ffffffff");
    EXPECT_EQ(text::Format("%f", 1.0), "1.000000");
    // 2.25 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(text::Format("%.1f", 2.25), "2.2");
    EXPECT_EQ(text::Format("%.2f", 50.0f), "50.00");
    // The double nearest to 0.005 lies slightly above it, so this is no tie and rounds away from
    // zero.
    EXPECT_EQ(text::Format("%.2f", -0.005), "-0.01");
    EXPECT_EQ(text::Format("%f", -3.5f), "-3.500000");
    EXPECT_EQ(text::Format("%5d|%-5d|%05d", 3, 3, -3), "    3|3    |-0003");
    EXPECT_EQ(text::Format("%s=%c%%", "a", 'b'), "a=b%");
    // A field with no argument left stays in the output as written.
    EXPECT_EQ(text::Format("%d %d", 1), "1 %d");
}

// Runs the check under a locale whose decimal point is a comma, as a Polish desktop has.
class PolishLocale : public ::testing::Test {
protected:
    // A locale that can be set need not use a comma, so each candidate is tried by printing 1.5.
    // If none prints 1,5, the C locale is put back and active stays false, which makes the test
    // skip.
    void SetUp() override {
        for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%.1f", 1.5);
                if (std::string(buf) == "1,5") {
                    active = true;
                    return;
                }
            }
        }
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
    bool active = false;
};

TEST_F(PolishLocale, NumbersStayInTheCLocale) {
    if (!active) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(text::Format("%f", 1.0), "1.000000");
    EXPECT_EQ(text::Format("%.2f", 50.0), "50.00");
    double v = 0;
    EXPECT_EQ(text::Scan("1.000000", "%f", &v), 1);
    EXPECT_DOUBLE_EQ(v, 1.0);
    // A conversion that followed the locale would stop at the point and return 2.
    EXPECT_DOUBLE_EQ(text::ToDouble("2.5"), 2.5);
}

TEST(Scan, FieldsAndTheScanfRule) {
    int a = -1, b = -1;
    float f = -1;
    EXPECT_EQ(text::Scan("12 34", "%d %d", &a, &b), 2);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 34);

    a = 5; b = 6;
    EXPECT_EQ(text::Scan("7 x", "%d %d", &a, &b), 1);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 6) << "a field that does not parse leaves its target";

    a = 9;
    EXPECT_EQ(text::Scan("abc", "%d", &a), 0);
    EXPECT_EQ(a, 9);
    // Input that ends before the first field gives -1, as with scanf, while text that does not
    // match gives 0. Blanks alone count as no input.
    EXPECT_EQ(text::Scan("", "%d", &a), -1);
    EXPECT_EQ(text::Scan("   ", "%d", &a), -1);

    EXPECT_EQ(text::Scan("0,8", "%f", &f), 1);
    EXPECT_FLOAT_EQ(f, 0.0f) << "a comma ends the number";
    f = 3;
    EXPECT_EQ(text::Scan("inf", "%f", &f), 0);
    EXPECT_EQ(text::Scan("nan", "%f", &f), 0);
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_EQ(text::Scan("-1.5e2", "%f", &f), 1);
    EXPECT_FLOAT_EQ(f, -150.0f);

    unsigned x = 0;
    EXPECT_EQ(text::Scan("ff", "%x", &x), 1);
    EXPECT_EQ(x, 255u);
    // With %i the prefix selects the base: 0x1A is 16 + 10 = 26.
    EXPECT_EQ(text::Scan("0x1A", "%i", &a), 1);
    EXPECT_EQ(a, 26);

    std::string word;
    EXPECT_EQ(text::Scan("Object{ 1", "Object{ %d", &a), 1);
    EXPECT_EQ(a, 1);
    // A blank in the format also matches no blank at all, so the scan gets as far as the x and
    // fails there on the number.
    EXPECT_EQ(text::Scan("Object{x", "Object{ %d", &a), 0);
    EXPECT_EQ(text::Scan("name rest", "%s", &word), 1);
    EXPECT_EQ(word, "name");
}

// A number beyond what its target holds is no number for it (the scanf rule keeps the target):
// a float never becomes infinite or an out-of-range conversion.
TEST(Scan, ValuesTheTargetCannotHoldDoNotParse) {
    struct Case {
        const char* input;
        bool forFloat, forDouble, forInt;  // whether the field parses into each target
    };
    // The limits are about 3.4028e38 for float, 1.798e308 for double, and -2147483648 to
    // 2147483647 for int. A number too small to represent, such as 1e-400, still parses.
    const Case cases[] = {
        {"3.4e38", true, true, false},      {"3.5e38", false, true, false},  {"-1e39", false, true, false},
        {"1e308", false, true, false},      {"1e400", false, false, false},  {"-1e400", false, false, false},
        {"2147483647", true, true, true},   {"2147483648", true, true, false}, {"-2147483648.0", true, true, true},
        {"-2147483649", true, true, false}, {"1e-400", true, true, true},
    };
    for (const Case& c : cases) {
        float f = 7.0f;
        double d = 7.0;
        int i = 7;
        EXPECT_EQ(text::Scan(c.input, "%f", &f), c.forFloat ? 1 : 0) << c.input;
        EXPECT_EQ(text::Scan(c.input, "%lf", &d), c.forDouble ? 1 : 0) << c.input;
        // The format says %f but the target is an int: the target's type sets the range, and
        // -2147483648.0 is accepted.
        EXPECT_EQ(text::Scan(c.input, "%f", &i), c.forInt ? 1 : 0) << c.input;
        if (!c.forFloat) EXPECT_EQ(f, 7.0f) << c.input;
        if (!c.forDouble) EXPECT_EQ(d, 7.0) << c.input;
        if (!c.forInt) EXPECT_EQ(i, 7) << c.input;
        EXPECT_TRUE(std::isfinite(f) && std::isfinite(d)) << c.input;
    }
    float x = 1.0f, y = 2.0f;
    EXPECT_EQ(text::Scan("5 1e39", "%f %f", &x, &y), 1);
    EXPECT_EQ(y, 2.0f);
    EXPECT_FALSE(text::ParseFloat("1e39", x));
}

}  // namespace
