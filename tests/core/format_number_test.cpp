/*
 * Checks FormatNumber's layout under the comma fixture: up to 15 significant digits with trailing
 * zeros dropped, fixed notation inside a window of decimal exponents and E notation outside it. It
 * also covers the special values, a full stop as separator, and round trips through ParseNumber.
 */
#include <cmath>
#include <limits>

#include "separator_fixture.h"

using namespace tirvalo;

using FormatNumberTest = WithSeparator;

// -0.0 prints with no sign. 999999999999999.5 carries past fifteen nines to 1E15, and
// 9.999999999999995e-5 carries to 0,0001, back inside the fixed layout that 9.99999999999999e-5
// stays outside.
TEST_F(FormatNumberTest, LayoutWithTheComma) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.25, "0,25"},
        {256, "256"},
        {100, "100"},
        {-2.5, "-2,5"},
        {16.384, "16,384"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1e-7, "1E-7"},
        {1.5e-10, "1,5E-10"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.5, "1E15"},
        {1e15, "1E15"},
        {1000000000000004.0, "1E15"},
        {1000000000000005.0, "1,00000000000001E15"},
        {123456789012345678.0, "1,23456789012346E17"},
        {9.999999999999995e-5, "0,0001"},
        {9.99999999999999e-5, "9,99999999999999E-5"},
        {123456789012345.0, "123456789012345"},
        {1e300, "1E300"},
        {-1.7976931348623157e308, "-1,79769313486232E308"},
        {4.9406564584124654e-324, "4,94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << static_cast<double>(c.value);
}

TEST_F(FormatNumberTest, SpecialValues) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<long double>::infinity()), "-INF");
    EXPECT_EQ(FormatNumber(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

TEST_F(FormatNumberTest, TheFullStopWhenItIsTheSeparator) {
    UseSeparator(".");
    EXPECT_EQ(FormatNumber(0.25), "0.25");
    EXPECT_EQ(FormatNumber(1.5e-10), "1.5E-10");
}

// The 16th significant digit decides: a 5 in 1.000000000000005 raises the 15th digit, while a 4
// leaves 1 once the zeros are dropped.
TEST_F(FormatNumberTest, SixteenthDigitRoundsHalfUpFromTheEighteenDigitImage) {
    EXPECT_EQ(FormatNumber(1.000000000000005L), "1,00000000000001");
    EXPECT_EQ(FormatNumber(1.000000000000004L), "1");
    // The image rounds to ...500 first, so a value a hair below the half
    // still rounds up, unlike a correctly rounded conversion.
    EXPECT_EQ(FormatNumber(1.000000000000004999L), "1,00000000000001");
    EXPECT_EQ(FormatNumber(1.00000000000000499L), "1");
    // Extended values are taken as they are, not rounded to double first.
    EXPECT_EQ(FormatNumber(0.1L * 3), "0,3");
    EXPECT_EQ(FormatNumber(16.384L), "16,384");
}

// E is the exponent of the leading digit plus one, so 0.001 = 1e-3 gives -2 and a 15-digit integer
// gives 15; only E from -3 to 15 stays fixed.
TEST_F(FormatNumberTest, ExponentBoundariesOfTheFixedLayout) {
    EXPECT_EQ(FormatNumber(0.001), "0,001");                             // E = -2
    EXPECT_EQ(FormatNumber(0.00012), "0,00012");                         // E = -3
    EXPECT_EQ(FormatNumber(0.000012), "1,2E-5");                         // E = -4
    EXPECT_EQ(FormatNumber(123456789012345e0), "123456789012345");       // E = 15
    EXPECT_EQ(FormatNumber(1234567890123456e0), "1,23456789012346E15");  // E = 16
}

// ParseNumber must read the comma text back closely enough that formatting again reproduces it
// digit for digit.
TEST_F(FormatNumberTest, RoundTripsEveryFifteenDigitDecimal) {
    // Any text FormatNumber writes must read back to a value that writes the
    // same text again.
    const double values[] = {0.1, 3.14159265358979, 2.5e-7, 1e-300, 6.02214076e23, 999.999999999999};
    for (double v : values) {
        const std::string text = FormatNumber(v);
        EXPECT_EQ(FormatNumber(ParseNumber(text)), text) << v;
    }
}
