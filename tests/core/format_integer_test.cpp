/*
 * Pins integer and time formatting to exact texts, including out-of-range inputs whose unusual
 * output is expected as it stands. The time cases run under the WithSeparator fixture, whose comma
 * is the decimal separator in every expected number.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "separator_fixture.h"

using namespace tirvalo;

TEST(FormatDecimal, SignAndNoPadding) {
    EXPECT_EQ(FormatDecimal(0), "0");
    EXPECT_EQ(FormatDecimal(249), "249");
    EXPECT_EQ(FormatDecimal(-17), "-17");
    // INT32_MIN is the one int32 whose magnitude does not fit in int32.
    EXPECT_EQ(FormatDecimal(INT32_MIN), "-2147483648");
}

TEST(FormatHex, AtLeastTwoUpperCaseDigits) {
    // Negative values print as 32-bit two's complement, so -1 gives eight F digits, and values
    // below 0x10 get a leading 0.
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "00"}, {10, "0A"}, {36, "24"}, {255, "FF"}, {300, "12C"}, {-1, "FFFFFFFF"}, {0x7FFFFFFF, "7FFFFFFF"}};
    for (const auto& c : cases) EXPECT_EQ(FormatHex(c.value), c.text) << c.value;
}

TEST(FormatBinary8, EightPositionsForAByte) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{0, "00000000"},   {1, "00000001"},   {5, "00000101"}, {128, "10000000"},
                 {170, "10101010"}, {255, "11111111"}, {36, "00100100"}};
    for (const auto& c : cases) EXPECT_EQ(FormatBinary8(c.value), c.text) << c.value;
}

// The first position holds value / 128 added to '0'. For example, 300 = 2 * 128 + 44 gives '2'
// then 0101100, while 26624 = 208 * 128 wraps 48 + 208 to code 0, which yields the empty text;
// 26752 = 209 * 128 gives code 1 and keeps eight characters.
TEST(FormatBinary8, OutOfRangeValuesFollowTheDivisionSteps) {
    EXPECT_EQ(FormatBinary8(256), "20000000");
    EXPECT_EQ(FormatBinary8(300), "20101100");
    EXPECT_EQ(FormatBinary8(26624), "");  // first position comes to code 0
    EXPECT_EQ(FormatBinary8(26751), "");
    EXPECT_EQ(FormatBinary8(26752).size(), 8u);
    EXPECT_EQ(FormatBinary8(-1), std::string("0000000") + static_cast<char>('0' - 1));
}

using FormatAutoRangedTimeTest = WithSeparator;

// The limits are strict: exactly 10 s shows as 10000 ms and exactly 0.01 s as 10000 us, while
// anything just above either moves up a unit. Zero, negative and NaN all fall to microseconds.
TEST_F(FormatAutoRangedTimeTest, UnitChosenBySizeWithStrictThresholds) {
    const std::string s = "c", ms = "\u043Cc", us = "\u043C\u043Ac";
    const struct {
        double t;
        const char* number;
        std::string unit;
    } cases[] = {
        {20.48, "20,48", s},
        {10.000000000000002, "10", s},
        {10, "10000", ms},
        {0.5, "500", ms},
        {0.016384, "16,384", ms},
        {0.01, "10000", us},
        {std::nextafter(0.01, 1.0), "10", ms},
        {0.004096, "4096", us},
        {0.000256, "256", us},
        {2.5e-7, "0,25", us},
        {0, "0", us},
        {-1, "-1000000", us},
    };
    for (const auto& c : cases) {
        const TimeText text = FormatAutoRangedTime(c.t);
        EXPECT_EQ(text.number, c.number) << c.t;
        EXPECT_EQ(text.unit, c.unit) << c.t;
    }
    EXPECT_EQ(FormatAutoRangedTime(NAN).unit, us);
}

TEST_F(FormatAutoRangedTimeTest, ProductStaysExtended) {
    // Rounded to double before formatting, these would end in 7, 6 and 9.
    EXPECT_EQ(FormatAutoRangedTime(8.970166683516565).number, "8970,16668351656");
    EXPECT_EQ(FormatAutoRangedTime(4.7218560995403651).number, "4721,85609954037");
    EXPECT_EQ(FormatAutoRangedTime(0.0051374501695401848).number, "5137,45016954018");
}
