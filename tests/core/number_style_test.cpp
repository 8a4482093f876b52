// A separator passed in leaves the window's separator alone.
#include <gtest/gtest.h>

#include "errors.h"
#include "separator_fixture.h"

using namespace tirvalo;

using NumberStyles = WithSeparator;  // the window's separator is ","

// The fixture makes the window's separator ","; every call above its last three checks names a
// style, so each text follows that style, and those three checks confirm that neither the window's
// separator nor the style CurrentNumberStyle returns was changed.
TEST_F(NumberStyles, PassedInNotSwitched) {
    const NumberStyle stop("."), comma(",");
    EXPECT_EQ(FormatNumber(2.5L, stop), "2.5");
    EXPECT_EQ(FormatNumber(2.5L, comma), "2,5");
    EXPECT_EQ(FormatNumber(1.5e-10L, stop), "1.5E-10");
    EXPECT_EQ(ParseNumber("2.5", stop), 2.5);
    // A comma text is refused under the "." style even though the window uses the comma.
    EXPECT_THROW(ParseNumber("2,5", stop), ConvertError);
    EXPECT_EQ(FormatAutoRangedTime(0.1024, stop).number, "102.4");
    EXPECT_EQ(FormatAutoRangedFrequency(999.5, stop).number, "999.5");
    EXPECT_EQ(FormatRough(-1.5e-7L, stop), "-1.5E-7");
    EXPECT_EQ(FormatRoughTime(0.0000015, stop).number, "1.5");
    // The window's separator is untouched by all of that.
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(FormatNumber(2.5L), "2,5");
    EXPECT_EQ(CurrentNumberStyle().Separator(), ",");
}

TEST_F(NumberStyles, SameTextsAsTheWindowsSeparator) {
    const NumberStyle comma(",");
    // The values include 1/3, a negative, zero, and the sixteen-digit 1000000000000005 and
    // 9.999999999999995e-5. A style equal to the window's must give the same texts as the
    // overloads without one.
    for (long double v : {0.25L, 1.0L / 3, -2.5L, 1e15L, 1000000000000005.0L, 9.999999999999995e-5L, 0.0L}) {
        EXPECT_EQ(FormatNumber(v, comma), FormatNumber(v));
        EXPECT_EQ(FormatRough(v, comma), FormatRough(v));
    }
    for (double s : {20.48, 10.0, 0.016384, 2.5e-7}) {
        EXPECT_EQ(FormatAutoRangedTime(s, comma).number, FormatAutoRangedTime(s).number);
        EXPECT_EQ(FormatAutoRangedTime(s, comma).unit, FormatAutoRangedTime(s).unit);
    }
    // A lone separator and the underflowing "1e-400" are among the texts both overloads must read
    // alike.
    for (const char* text : {" 12,5 ", "-3,25E+2", ",", "1e-400"})
        EXPECT_EQ(ParseNumber(text, comma), ParseNumber(text));
}

TEST_F(NumberStyles, OneCharacterOrTheFullStop) {
    // Anything but one character falls back to the full stop. Two commas are refused while the
    // two-byte sequence below is kept, so the length is counted in characters, not bytes.
    EXPECT_EQ(NumberStyle("").Separator(), ".");
    EXPECT_EQ(NumberStyle(",,").Separator(), ".");
    EXPECT_EQ(NumberStyle("\xD9\xAB").Separator(), "\xD9\xAB");  // the Arabic decimal separator
    EXPECT_EQ(FormatNumber(2.5L, NumberStyle("\xD9\xAB")),
              "2\xD9\xAB"
              "5");
    EXPECT_EQ(NumberStyle().Separator(), ".");
}

TEST_F(NumberStyles, FrequencyWithItsUnit) {
    const struct {
        double hertz;
        const char *number, *unit;
    } cases[] = {
        {4e6, "4", "МГц"},     {1e6, "1", "МГц"},        {999999, "999,999", "кГц"},
        {250e3, "250", "кГц"}, {1000, "1", "кГц"},       {999.5, "999,5", "Гц"},
        {0, "0", "Гц"},        {-5e6, "-5000000", "Гц"}, {3.6864e6, "3,6864", "МГц"},
    };
    // At 1e6 the text already reads 1 МГц, while 999999 stays 999,999 кГц. A negative value is not
    // ranged, so -5e6 stays -5000000 Гц.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAutoRangedFrequency(c.hertz).number, c.number) << c.hertz;
        EXPECT_EQ(FormatAutoRangedFrequency(c.hertz).unit, c.unit) << c.hertz;
    }
}
