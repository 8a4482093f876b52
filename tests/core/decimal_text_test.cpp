/*
 * Checks ReadDecimal and the DecimalNumber it returns. It reads signed text with a comma or dot
 * separator and an optional exponent, exactly. DecimalText writes the number back plainly up to 30
 * integer digits or 29 decimal places, and in exponent form beyond. Also covered are
 * SignificantDigits and exact addition, subtraction, integer multiplication, comparison and
 * power-of-ten scaling.
 */
#include <gtest/gtest.h>

#include "decimal_text.h"

using namespace tirvalo;

namespace {

// Throwing makes a text that fails to read stop the case with the text named, instead of
// dereferencing an empty optional.
DecimalNumber D(const char* text) {
    const auto d = ReadDecimal(text);
    if (!d) throw std::runtime_error(std::string("no number: ") + text);
    return *d;
}

}  // namespace

TEST(DecimalText, ReadExactlyAndWrittenBack) {
    const struct {
        const char* text;
        const char* written;
        int significant;
    } cases[] = {
        {"0,0250", "0.025", 2},
        {"-1.5E2", "-150", 2},
        {"1e-3", "0.001", 1},
        {"000", "0", 0},
        {"+7", "7", 1},
        {",5", "0.5", 1},
        {"1E", "1", 1},
        {" 12,5 ", "12.5", 3},
        {"1e40", "1e40", 1},
        {"123e-32", "1.23e-30", 3},
        {"100000000000000000000000000000", "100000000000000000000000000000", 1},  // 30 digits: plain
        {"1000000000000000000000000000000", "1e30", 1},
        {"0,00000000000000000000000000001", "0.00000000000000000000000000001", 1},
        {"0,000000000000000000000000000001", "1e-30", 1},
        {"-0", "0", 0},
    };
    // Trailing and leading zeros are not significant: "0,0250" has 2 significant digits and any
    // zero has none. "-0" is written without its sign.
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(D(c.text)), c.written) << c.text;
        EXPECT_EQ(SignificantDigits(D(c.text)), c.significant) << c.text;
    }
    EXPECT_EQ(DecimalText(D("2,5"), ","), "2,5");
    // The refused texts are: an empty text, a sign or an exponent without digits, a space inside
    // the number, two separators in a row, and a comma mixed with a dot.
    for (const char* bad : {"", "-", "E5", "1 000", "1,,5", "1,000.5", "x"}) EXPECT_FALSE(ReadDecimal(bad)) << bad;
}

TEST(DecimalText, ExactArithmetic) {
    EXPECT_EQ(DecimalText(D("0.1") + D("0.2")), "0.3");
    EXPECT_EQ(Compare(D("0.1") + D("0.2"), D("0.3")), 0);
    EXPECT_EQ(DecimalText(D("250") + D("1") * 10), "260");
    EXPECT_EQ(DecimalText(D("-2") + D("1.5") * 3), "2.5");
    EXPECT_EQ(DecimalText(D("1") - D("1")), "0");
    EXPECT_EQ(DecimalText(D("0.002") * 499999999), "999999.998");
    // (1e30 - 1) × (1e18 - 1) = 1e48 - 1e30 - 1e18 + 1. All 48 digits are kept and written in
    // exponent form.
    EXPECT_EQ(DecimalText(D("999999999999999999999999999999") * 999999999999999999ULL),
              "9.99999999999999998999999999999000000000000000001e47");
    EXPECT_EQ(Compare(D("1e-30"), D("0")), 1);
    EXPECT_EQ(Compare(D("-1e-30"), D("0")), -1);
    EXPECT_EQ(Compare(D("1.0000000000000000000000000001"), D("1")), 1);
    EXPECT_EQ(DecimalText(ScaledByPowerOfTen(D("251"), -3)), "0.251");
    // HighestPosition is the power of ten of the leading digit: 251 leads with hundreds (2), and
    // 0.025 leads with hundredths (-2).
    EXPECT_EQ(HighestPosition(D("251")), 2);
    EXPECT_EQ(HighestPosition(D("0.025")), -2);
}
