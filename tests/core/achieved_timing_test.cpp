/*
 * Checks the timing core against worked numbers: the period 4·P·(N+1)/F and the duration P·W/F
 * that a prescaler P, period count N and duration count W give at clock F. It also checks their
 * deviation from the wanted values, the counts one step either side, and the warnings for bytes
 * that miss what was asked. Three controller bytes are decoded back into flags and counts, and
 * results are checked as rough and copyable texts. Wanted values enter through SettingsFor, which
 * runs the real calculation, so each case checks the counts that calculation picks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "achieved_timing.h"
#include "byte_texts.h"
#include "decode_bytes.h"
#include "number_text.h"
#include "units.h"

using namespace tirvalo;

namespace {

struct Entered {
    double clockMHz, periodUs, durationUs;
};

// The converted values go back through F, T and D, so each case compares against exactly the
// numbers the calculation saw; std::get throws, failing the test, if the calculation returned
// anything but settings.
TimerSettings SettingsFor(const Entered& e, double* F, double* T, double* D) {
    *F = ToHertz(e.clockMHz, FrequencyUnit::Megahertz);
    *T = ToSeconds(e.periodUs, TimeUnit::Microsecond);
    *D = ToSeconds(e.durationUs, TimeUnit::Microsecond);
    return std::get<TimerSettings>(CalculateTimerSettings(*F, *T, *D, false, false));
}

std::string Text(double v) { return FormatNumber(v); }
std::string Text(const std::optional<double>& v) { return v ? FormatNumber(*v) : "none"; }

}  // namespace

TEST(AchievedTiming, FromTheCountsRoundedOnce) {
    const struct {
        Entered entered;
        const char *period, *frequency, *duration, *ratio, *periodDeviation, *periodRelative, *durationDeviation;
    } cases[] = {
        // The bytes give exactly what was asked.
        {{4, 1000, 250}, "0.001", "1000", "0.00025", "4", "0", "0", "0"},
        // Truncation loses a step: 999 мкс gives 996 мкс.
        {{4, 999, 250},
         "0.000996",
         "1004.01606425703",
         "0.00025",
         "3.984",
         "-3.00000000000018E-6",
         "-0.00300300300300318",
         "0"},
        // The period a hair below 249 мкс truncates twice.
        {{4, 249, 0}, "0.000248", "4032.25806451613", "0", "none", "-9.9999999999997E-7", "-0.00401606425702799", "0"},
        {{1, 500, 15}, "0.0005", "2000", "1.5E-5", "33.3333333333333", "0", "0", "0"},
    };
    // For 999 мкс at 4 МГц with 1:4, N + 1 = 999e-6·4e6/16 = 249.75 truncates to 249, giving
    // 4·4·249/4e6 = 996 мкс, which is 3 мкс or about 0.3 % short. 500 мкс at 1 МГц with 1:1 gives
    // N 124 and W 15, a duty ratio of 500/15.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered.periodUs);
        double F, T, D;
        const Counts counts = CountsOf(SettingsFor(c.entered, &F, &T, &D));
        const AchievedTiming a = Achieve(counts, F);
        EXPECT_EQ(Text(a.Period), c.period);
        EXPECT_EQ(Text(a.Frequency), c.frequency);
        EXPECT_EQ(Text(a.Duration), c.duration);
        EXPECT_EQ(Text(a.DutyRatio), c.ratio);
        EXPECT_EQ(Text(DeviationOf(a.Period, T).Value), c.periodDeviation);
        EXPECT_EQ(Text(DeviationOf(a.Period, T).Relative), c.periodRelative);
        EXPECT_EQ(Text(DeviationOf(a.Duration, D).Value), c.durationDeviation);
        // Each value is the exact quotient rounded once.
        EXPECT_EQ(a.Period, static_cast<double>(4.0L * counts.Prescaler * (counts.Period + 1) / F));
        EXPECT_EQ(a.Frequency, static_cast<double>(F / (4.0L * counts.Prescaler * (counts.Period + 1))));
    }
}

TEST(AchievedTiming, DeviationFromAZeroWantedValueHasNoRelativeFigure) {
    const Deviation d = DeviationOf(0.00025, 0);
    EXPECT_EQ(d.Value, 0.00025);
    EXPECT_FALSE(d.Relative.has_value());
    // The difference is kept in extended precision until the one rounding.
    const double a = 1.0, w = 1.0 - 0x1p-53;
    EXPECT_EQ(DeviationOf(a, w).Value, 0x1p-53);
    EXPECT_EQ(*DeviationOf(a, w).Relative, static_cast<double>(0x1p-53L / w));
}

TEST(AchievedTiming, NeighboursOneCountEitherSide) {
    const double F = 4e6;
    const struct {
        Counts counts;
        const char *pBelow, *pAbove, *dBelow, *dAbove;
    } cases[] = {
        {{4, 249, 250}, "0.000996", "0.001004", "0.000249", "0.000251"},
        {{1, 0, 0}, "none", "2E-6", "none", "2.5E-7"},
        {{16, 255, 1023}, "0.00408", "none", "0.004088", "none"},
    };
    // One period count is 4·P/F and one duration count is P/F, so for {4, 249, 250} the period
    // neighbours are 4·4·249/4e6 and 4·4·251/4e6. N 0 and W 0 have no neighbour below; N 255 and W
    // 1023 have none above.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts.Period);
        const Neighbours p = PeriodNeighbours(c.counts, F), d = DurationNeighbours(c.counts, F);
        EXPECT_EQ(Text(p.Below), c.pBelow);
        EXPECT_EQ(Text(p.Above), c.pAbove);
        EXPECT_EQ(Text(d.Below), c.dBelow);
        EXPECT_EQ(Text(d.Above), c.dAbove);
    }
}

TEST(DecodeBytes, FlagsPrescalerAndCounts) {
    const struct {
        std::uint8_t b1, b2, b3;
        bool erase, write;
        int P, N, W;
    } cases[] = {
        {0x24, 0xF9, 0x3E, false, false, 4, 249, 250}, {0xE4, 124, 12, true, true, 4, 124, 50},
        {0x30, 124, 3, false, false, 1, 124, 15},      {0x88, 249, 125, true, false, 16, 249, 500},
        {0x30, 0, 255, false, false, 1, 0, 1023},
    };
    // By these cases byte 1 holds erase in bit 7, write in bit 6, two duration bits in bits 5–4,
    // the prescaler code in bits 3–2 (0 for 1:1, 1 for 1:4, 2 for 1:16) and zeros in bits 1–0.
    // Byte 2 is N and byte 3 the duration's upper eight bits, as in 0x3E·4 + 2 = 250.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.b1));
        const auto decoded = DecodeBytes(c.b1, c.b2, c.b3);
        ASSERT_TRUE(std::holds_alternative<DecodedBytes>(decoded));
        const DecodedBytes& d = std::get<DecodedBytes>(decoded);
        EXPECT_EQ(d.Erase, c.erase);
        EXPECT_EQ(d.Write, c.write);
        EXPECT_EQ(d.Count.Prescaler, c.P);
        EXPECT_EQ(d.Count.Period, c.N);
        EXPECT_EQ(d.Count.Duration, c.W);
    }
    EXPECT_EQ(Text(Achieve(std::get<DecodedBytes>(DecodeBytes(0x24, 0xF9, 0x3E)).Count, 4e6).Period), "0.001");
}

TEST(DecodeBytes, BytesNoCalculationGivesAreRefused) {
    const struct {
        std::uint8_t b1;
        DecodeFault fault;
    } cases[] = {
        {0x0C, DecodeFault::PrescalerCode11}, {0xFC, DecodeFault::PrescalerCode11}, {0x25, DecodeFault::LowBitsSet},
        {0x26, DecodeFault::LowBitsSet},      {0x0F, DecodeFault::LowBitsSet},
    };
    // Prescaler code 3 and set low bits are refused with distinct faults; 0x0F has both and
    // reports the low bits.
    for (const auto& c : cases) {
        const auto decoded = DecodeBytes(c.b1, 0, 0);
        ASSERT_TRUE(std::holds_alternative<DecodeFault>(decoded)) << int(c.b1);
        EXPECT_EQ(std::get<DecodeFault>(decoded), c.fault) << int(c.b1);
        EXPECT_STRNE(DecodeFaultMessage(c.fault), "");
    }
}

TEST(Warnings, BytesThatDoNotDoWhatWasAsked) {
    using W = Warning;
    const struct {
        Entered entered;
        std::vector<Warning> warnings;
    } cases[] = {
        {{4, 1000, 250}, {}},
        // 249 мкс lies a hair below 249 periods' worth: truncated to N 247,
        // while N 248 makes it exactly.
        {{4, 249, 0}, {W::NearestIsExact, W::NoPulse}},
        {{4, 0, 0}, {W::NoPulse, W::PeriodWraps}},
        {{4, 100, 100}, {W::DurationNotShorter}},
        {{4, 100, 150}, {W::DurationNotShorter}},
        {{4, 0.5, 0.1}, {W::NoPulse}},
    };
    // 0.1 мкс is under the smallest duration count, 1/4e6 = 0.25 мкс, so W is 0 and NoPulse is
    // raised. A duration equal to or longer than the period warns DurationNotShorter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered.periodUs);
        double F, T, D;
        const Counts counts = CountsOf(SettingsFor(c.entered, &F, &T, &D));
        EXPECT_EQ(WarningsFor(counts, F, T, D), c.warnings);
    }
    // Bytes from elsewhere, beside wanted values they were not made for.
    EXPECT_EQ(WarningsFor({4, 100, 10}, 4e6, 1e-3, 2.5e-4),
              (std::vector<Warning>{W::PeriodBeyondAStep, W::DurationBeyondAStep}));
    for (Warning w : {W::NoPulse, W::DurationNotShorter, W::PeriodWraps, W::PeriodBeyondAStep, W::DurationBeyondAStep,
                      W::NearestIsExact})
        EXPECT_STRNE(WarningMessage(w), "");
}

TEST(FormatRough, SixDigitsInTheProgramsNumberText) {
    const struct {
        double seconds;
        const char *number, *unit;
    } cases[] = {
        {-3.00000000000018e-6, "-3", "мкc"},
        {0, "0", "c"},
        {2.5e-4, "250", "мкc"},
        {-0.0125, "-12.5", "мc"},
        {12.3456789, "12.3457", "c"},
        {1e-13, "1E-7", "мкc"},
        {1.234567e20, "1.23457E20", "c"},
    };
    // -0.0125 с becomes -12.5 мс and 2.5e-4 с becomes 250 мкс; 12.3456789 с rounds to six digits,
    // 12.3457; 1e-13 с goes no lower than мкс, so it reads 1E-7.
    for (const auto& c : cases) {
        const TimeText t = FormatRoughTime(c.seconds);
        EXPECT_EQ(t.number, c.number) << c.seconds;
        EXPECT_EQ(t.unit, c.unit) << c.seconds;
    }
    // To six digits this is -0.300300, and the trailing zeros are dropped.
    EXPECT_EQ(FormatRough(-0.300300300300318L), "-0.3003");
}

TEST(ByteTexts, TheThreeCopyFormats) {
    const struct {
        ControllerBytes bytes;
        const char *hex, *c, *binary;
    } cases[] = {
        {{0x24, 0xF9, 0x3E}, "24 F9 3E", "{0x24, 0xF9, 0x3E}", "00100100 11111001 00111110"},
        {{0x00, 0x07, 0xFF}, "00 07 FF", "{0x00, 0x07, 0xFF}", "00000000 00000111 11111111"},
    };
    // Hex keeps leading zeros and upper case, the C initializer writes 0x before each byte, and
    // binary gives all eight bits of each.
    for (const auto& c : cases) {
        EXPECT_EQ(BytesAsHex(c.bytes), c.hex);
        EXPECT_EQ(BytesAsCInitializer(c.bytes), c.c);
        EXPECT_EQ(BytesAsBinary(c.bytes), c.binary);
    }
}
