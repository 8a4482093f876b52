/*
 * Checks ParseNumber against the fixture's comma separator and against separators set with
 * UseSeparator: which texts it accepts and their values, and the exact message of a refusal.
 * Values past the double range but within extended range give OverflowError, and ConvertError
 * beyond that. It also covers signed zero, the smallest subnormal, and cases where its rounding
 * deliberately differs from strtod's.
 */
#include <cmath>
#include <cstdlib>

#include "errors.h"
#include "separator_fixture.h"

using namespace tirvalo;

using ParseNumberTest = WithSeparator;

// Accepted shapes: surrounding spaces, a sign, and an exponent marker with no digits, read as no
// exponent ("1E" is 1). A lone separator reads as 0, padded exponent digits are fine, and an
// underflow gives 0 rather than an error.
TEST_F(ParseNumberTest, AcceptedTextsWithTheComma) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 12,5 ", 12.5}, {"+7", 7},  {"-3,25E+2", -325}, {"1e5", 100000}, {"1e0005", 100000},
        {"1E", 1},        {"1e+", 1}, {",", 0},           {"5,", 5},       {",5", 0.5},
        {"1e-400", 0},    {"000", 0}, {"0,1", 0.1},       {"1e-5", 1e-5},  {"123456789012345678", 123456789012345678.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

// Only outer spaces are trimmed, so a leading tab, an inner space, the full stop, two separators
// and trailing text all refuse. The message quotes the whole input, not its bad part.
TEST_F(ParseNumberTest, RejectedTextsQuoteTheWholeText) {
    const char* cases[] = {"",       "   ", "-",      "- 5",  "E5",  "12.5", "1 000",
                           "12,5,3", "\t5", "1e5000", "1,,5", "5 a", "1e5 5"};
    for (const char* text : cases) {
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST_F(ParseNumberTest, BeyondTheDoubleRangeOverflowsBeyondExtendedIsInvalid) {
    EXPECT_THROW(ParseNumber("1e400"), OverflowError);
    EXPECT_THROW(ParseNumber("-1e400"), OverflowError);
    try {
        ParseNumber("1e400");
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    // Past the extended range the text is invalid rather than an overflow.
    EXPECT_THROW(ParseNumber("1e4999"), ConvertError);
    // The largest double itself and a hair above it that still rounds to it.
    EXPECT_EQ(ParseNumber("1,7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_THROW(ParseNumber("1,7976931348623159e308"), OverflowError);
}

TEST_F(ParseNumberTest, TheLargestDoubleShownInFifteenDigitsCannotBeReadBack) {
    // Its fifteen digits round up past the double range.
    const std::string shown = FormatNumber(1.7976931348623157e308);
    // FormatNumber writes fifteen significant digits with the comma and an upper-case E, so the
    // trailing 57 rounds up and the text exceeds the largest double.
    EXPECT_EQ(shown, "1,79769313486232E308");
    EXPECT_THROW(ParseNumber(shown), OverflowError);
    // A value already fifteen digits long is written as it is and reads back within range.
    EXPECT_NO_THROW(ParseNumber(FormatNumber(1.79769313486231e308)));
}

TEST_F(ParseNumberTest, NegativeZeroAndSubnormals) {
    const double z = ParseNumber("-0");
    // -0 compares equal to 0, so only signbit shows that the sign is kept.
    EXPECT_EQ(z, 0);
    EXPECT_TRUE(std::signbit(z));
    EXPECT_EQ(ParseNumber("4,9406564584124654e-324"), 4.9406564584124654e-324);
}

TEST_F(ParseNumberTest, TheFullStopWhenItIsTheSeparator) {
    // UseSeparator switches the window's separator, and ParseNumber without a style then follows
    // it.
    UseSeparator(".");
    EXPECT_EQ(ParseNumber("12.5"), 12.5);
    EXPECT_THROW(ParseNumber("12,5"), ConvertError);
}

TEST_F(ParseNumberTest, AMultiByteSeparator) {
    UseSeparator("\u066B");
    EXPECT_EQ(ParseNumber("2\u066B5"), 2.5);
    EXPECT_THROW(ParseNumber("2,5"), ConvertError);
}

TEST_F(ParseNumberTest, AnythingButOneCharacterFallsBackToTheFullStop) {
    UseSeparator("");
    EXPECT_EQ(DecimalSeparator(), ".");
    UseSeparator(",,");
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
}

TEST_F(ParseNumberTest, ExtendedStepsThenOneRoundingToDouble) {
    // Each of these lands one ulp away from the correctly rounded double:
    // the extended quotient (k = -15, -23, -34) or the split power
    // (10^4 * 10^32, 10^18 * 10^64) is rounded to 64 bits before it is
    // rounded to 53.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"20192942839946598e-15", 0x1.43164b3b39168p+4},
        {"2481436741006689e-23", 0x1.aa4ebdf49202ep-26},
        {"29472293511097426e-34", 0x1.b2ef2d456442ap-59},
        {"94044657132438352e36", 0x1.f6b7ee6787692p+175},
        // Fifteen digits, as FormatNumber writes them, scaled by 10^18 * 10^64.
        {"929428399224606e82", 0x1.167b6b863def8p+322},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
        // Requiring strtod to differ keeps each case one where the double-rounded result is not
        // what the C library returns.
        EXPECT_NE(std::strtod(c.text, nullptr), c.value) << c.text;
    }
}
