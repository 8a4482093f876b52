// Exactly the worked examples written in core/number_text.h and
// core/timer_settings.h, so that those comments can never go stale.
#include <gtest/gtest.h>

#include "controller_format.h"
#include "errors.h"
#include "exponent_text.h"
#include "separator_fixture.h"
#include "timer_settings.h"
#include "units.h"

using namespace tirvalo;

using HeaderExamples = WithSeparator;

TEST_F(HeaderExamples, NumberText) {
    const struct {
        long double value;
        const char* text;
    } formatted[] = {
        {0.25, "0,25"},
        {1.0L / 3, "0,333333333333333"},
        {-2.5, "-2,5"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-10, "1,5E-10"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E15"},
        {1000000000000005.0, "1,00000000000001E15"},
        {-0.0, "0"},
    };
    for (const auto& c : formatted) EXPECT_EQ(FormatNumber(c.value), c.text);

    // Parsing trims surrounding spaces, accepts a leading plus, reads a bare E as exponent 0 and a
    // lone comma as 0, and lets 1e-400 underflow to 0 rather than fail.
    const struct {
        const char* text;
        double value;
    } parsed[] = {
        {" 12,5 ", 12.5}, {"+7", 7}, {"-3,25E+2", -325}, {"1E", 1}, {",", 0}, {",5", 0.5}, {"1e-400", 0},
    };
    for (const auto& c : parsed) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
    EXPECT_THROW(ParseNumber("1e400"), OverflowError);
    // Too large a value throws OverflowError. Empty text, a bare sign, a full stop while the comma
    // is the separator, a grouping space and an exponent with no mantissa all throw ConvertError.
    for (const char* text : {"", "-", "12.5", "1 000", "E5"}) EXPECT_THROW(ParseNumber(text), ConvertError) << text;
    try {
        ParseNumber("12.5");
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'12.5' is not a valid floating point value");
    }

    EXPECT_EQ(FormatHex(36), "24");
    EXPECT_EQ(FormatHex(5), "05");
    EXPECT_EQ(FormatBinary8(36), "00100100");
    const struct {
        double seconds;
        const char *number, *unit;
    } times[] = {
        {0.001024, "1024", "мкc"},
        {0.1024, "102,4", "мc"},
        {341.5, "341,5", "c"},
    };
    for (const auto& t : times) {
        EXPECT_EQ(FormatAutoRangedTime(t.seconds).number, t.number);
        EXPECT_EQ(FormatAutoRangedTime(t.seconds).unit, t.unit);
    }
}

// from is where the exponent marker may start and End is just past what was read. In "-3,25E+2",
// index 5 is the E and 8 the length; from at the end of "2,5" gives exponent 0; and "1e5000" stops
// after three digits, giving 500 with End 5.
TEST(HeaderExamplesOfExponents, ExponentText) {
    const struct {
        const char* text;
        std::size_t from;
        int exponent;
        std::size_t end;
    } cases[] = {
        {"-3,25E+2", 5, 2, 8}, {"2,5", 3, 0, 3}, {"1e-400", 1, -400, 6}, {"1E", 1, 0, 2}, {"1e5000", 1, 500, 5},
    };
    for (const auto& c : cases) {
        const ExponentPart e = ExponentAt(c.text, c.from);
        EXPECT_EQ(e.Exponent, c.exponent) << c.text;
        EXPECT_EQ(e.End, c.end) << c.text;
    }
}

// 0x24 is 0010 0100, which splits over bits 7, 6, 5..4, 3..2 and 1..0 into the 0, 0, 10, 01 and 00
// the text shows; 0x2C differs only in a prescaler field of 11.
TEST_F(HeaderExamples, ControlByteText) {
    EXPECT_EQ(ControlByteText(0x24),
              "Байт 1: бит 7 стереть EEPROM = 0, бит 6 записать EEPROM = 0, биты 5..4 младшие биты длительности = "
              "10, биты 3..2 предделитель = 01 (1:4), биты 1..0 = 00");
    EXPECT_NE(ControlByteText(0x2C).find("предделитель = 11 (нет)"), std::string::npos);
}

// At 4 MHz with prescaler 4, the period byte is 1000 us * 4e6 / 16 - 1 = 249. A duration count of
// 250 us * 4e6 / 4 = 250 matches DurationByte 62, since 62 * 4 + 2 = 250, with the 2 as the 10 in
// control bits 5..4. MaxPeriod is 256 * 16 / 4e6 = 1024 us.
TEST_F(HeaderExamples, ControllerBytes) {
    const auto s = std::get<TimerSettings>(CalculateTimerSettings(ToHertz(4, FrequencyUnit::Megahertz),
                                                                  ToSeconds(1000, TimeUnit::Microsecond),
                                                                  ToSeconds(250, TimeUnit::Microsecond), false, false));
    EXPECT_EQ(s.Prescaler, 4);
    EXPECT_EQ(s.ControlByte, 0x24);
    EXPECT_EQ(s.PeriodByte, 249);
    EXPECT_EQ(s.DurationByte, 62);
    EXPECT_EQ(FormatAutoRangedTime(s.MaxPeriod).number, "1024");
    EXPECT_EQ(FormatAutoRangedTime(s.DurationStep).number, "1");
}
