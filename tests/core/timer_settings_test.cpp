/*
 * Checks CalculateTimerSettings against worked rows, against refusals whose order decides which
 * fault wins, against exceptions for absurd inputs, and against the refusal texts. Each row's
 * inputs go through ParseNumber and the unit scaling, so the table also covers how the typed
 * number and unit become hertz and seconds. Expected MaxPeriod and DurationStep are compared as
 * FormatNumber texts, not as doubles.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "errors.h"
#include "number_text.h"
#include "timer_settings.h"
#include "units.h"

using namespace tirvalo;

namespace {

// A quantity as typed: the number text and the index of its unit in that unit's selector.
struct Entered {
    const char* number;
    int unit;  // position in its selector
};

// Both helpers parse the text and then scale it by the unit at that index, so each row passes
// through the same steps as typed input.
double Hertz(Entered e) { return ToHertz(ParseNumber(e.number), FrequencyUnitAt(e.unit)); }
double Seconds(Entered e) { return ToSeconds(ParseNumber(e.number), TimeUnitAt(e.unit)); }

// Selector positions. Frequencies and times share the indexes 0 to 2, so MHz and us are both 0.
constexpr int MHz = 0, kHz = 1, Hz = 2, us = 0, ms = 1, s = 2;

// In every row MaxPeriod is 1024 times DurationStep, and DurationStep is the prescaler divided by
// the clock. For example, at 4 MHz with prescaler 4 the step is 1E-6 s and the longest period is
// 0.001024 s.
struct Row {
    Entered clock, period, duration;
    bool erase, write;
    int prescaler, periodByte, durationByte, controlByte;
    const char* maxPeriod;
    const char* durationStep;
};

// Texts with the full stop, as the separator is left at "." here.
const Row kRows[] = {
    {{"4", MHz}, {"1000", us}, {"250", us}, false, false, 4, 249, 62, 36, "0.001024", "1E-6"},
    {{"20", MHz}, {"100", us}, {"10", us}, true, true, 4, 124, 12, 228, "0.0002048", "2E-7"},
    {{"1", MHz}, {"500", us}, {"15", us}, false, false, 1, 124, 3, 48, "0.001024", "1E-6"},
    {{"1", MHz}, {"500", us}, {"13", us}, false, true, 1, 124, 3, 80, "0.001024", "1E-6"},
    {{"8", MHz}, {"2", ms}, {"1", ms}, true, false, 16, 249, 125, 136, "0.002048", "2E-6"},
    {{"10", kHz}, {"50", ms}, {"12.5", ms}, false, false, 1, 124, 31, 16, "0.1024", "0.0001"},
    {{"4", MHz}, {"249", us}, {"0", us}, false, false, 1, 247, 0, 0, "0.000256", "2.5E-7"},
    {{"1024", Hz}, {"1", s}, {"0.5", s}, false, false, 4, 63, 32, 4, "4", "0.00390625"},
    {{"1023", Hz}, {"1", s}, {"0.5", s}, false, false, 1, 254, 127, 48, "1.00097751710655", "0.000977517106549365"},
    {{"4096", Hz}, {"1", s}, {"0.5", s}, false, false, 16, 63, 32, 8, "4", "0.00390625"},
    {{"4095", Hz}, {"1", s}, {"0.5", s}, false, false, 4, 254, 127, 52, "1.0002442002442", "0.000976800976800977"},
    {{"16383", Hz}, {"1", s}, {"0.5", s}, false, false, 16, 254, 127, 56, "1.00006103888177", "0.000976622108282976"},
    {{"4", MHz}, {"0", us}, {"0", us}, false, false, 1, 255, 0, 0, "0.000256", "2.5E-7"},
    {{"4", MHz}, {"0.5", us}, {"0.1", us}, false, false, 1, 0, 0, 0, "0.000256", "2.5E-7"},
    {{"3", Hz},
     {"341.3333333333333", s},
     {"0", s},
     false,
     false,
     1,
     255,
     0,
     0,
     "341.333333333333",
     "0.333333333333333"},
    {{"1", Hz}, {"0.0000000000000001", s}, {"0", s}, false, false, 1, 255, 0, 0, "1024", "1"},
};

}  // namespace

// The control bytes in the table break down as 0x80 for erase, 0x40 for write, 0x04 or 0x08 for
// prescaler 4 or 16, and the two low duration bits at bits 4 and 5. Row 2 works out as 10 µs × 20
// MHz / 4 = 50 ticks, DurationByte 50 >> 2 = 12, low bits 2 giving 0x20, so 0x80|0x40|0x20|0x04 =
// 228.
TEST(CalculateTimerSettings, WorkedExamples) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::string(r.clock.number) + " / " + r.period.number + " / " + r.duration.number);
        const TimerResult result =
            CalculateTimerSettings(Hertz(r.clock), Seconds(r.period), Seconds(r.duration), r.erase, r.write);
        // ASSERT returns from the whole test, so rows after a refused one are not run.
        ASSERT_TRUE(std::holds_alternative<TimerSettings>(result));
        const auto& t = std::get<TimerSettings>(result);
        EXPECT_EQ(t.Prescaler, r.prescaler);
        EXPECT_EQ(t.PeriodByte, r.periodByte);
        EXPECT_EQ(t.DurationByte, r.durationByte);
        EXPECT_EQ(t.ControlByte, r.controlByte);
        EXPECT_EQ(FormatNumber(t.MaxPeriod), r.maxPeriod);
        EXPECT_EQ(FormatNumber(t.DurationStep), r.durationStep);
    }
}

// Row 2 expects prescaler 4 with PeriodByte 124 and DurationByte 12, and row 3 expects
// DurationByte 3 with low bits 3. The double arithmetic below gives 123, 49 ticks and 14 ticks
// instead.
TEST(CalculateTimerSettings, ThreeRowsTellTheExtendedStepsFromDoubleOnes) {
    // The same rows with microseconds scaled by the double nearest 1e-6, and
    // with the prescaler taken from the product rounded to double, give the
    // wrong bytes: proof that the rows above discriminate.
    EXPECT_EQ(static_cast<int>(100 * 1e-6 * 20e6 / 16 - 1), 123);
    EXPECT_EQ(static_cast<int>(10 * 1e-6 * 20e6 / 4), 49);
    EXPECT_EQ(static_cast<int>(15 * 1e-6 * 1e6), 14);
    // As doubles, T × 3 rounds up to exactly 1024, but the extended product stays below it. The 3
    // Hz row therefore expects a result with PeriodByte 255.
    const double T = ParseNumber("341.3333333333333");
    EXPECT_EQ(static_cast<double>(T * Extended(3)), 1024.0);
    EXPECT_LT(T * Extended(3), Extended(1024));
}

// Each case may hold several faults, and the expected refusal shows which one wins. A zero clock,
// even -0.0, wins over everything. Then come negative values, then a period that is too long, then
// a duration that is too long. A duration equal to MaxPeriod is refused, and D×F past the double
// range is refused as DurationTooLong rather than thrown.
TEST(CalculateTimerSettings, RefusalsInTheirOrder) {
    const struct {
        double F, T, D;
        Refusal refusal;
    } cases[] = {
        {0, 1e-3, 1e-4, Refusal::ZeroClock},
        {-0.0, -1, -1, Refusal::ZeroClock},
        {-4e6, 1e-3, 1e-4, Refusal::NegativeValue},
        {4e6, -1e-3, 1e-4, Refusal::NegativeValue},
        {4e6, 1e-3, -1e-4, Refusal::NegativeValue},
        {4e6, 1e12, -1, Refusal::NegativeValue},
        {16384, 1, 0.5, Refusal::PeriodTooLong},
        {4e6, 1e12, 1e300, Refusal::PeriodTooLong},
        {4e6, 1e-3, 1.024e-3, Refusal::DurationTooLong},  // exactly MaxPeriod
        {4e6, 1e-3, 1, Refusal::DurationTooLong},
        {4e6, 1e-3, 1e300, Refusal::DurationTooLong},
        {4e6, 1e-3, INFINITY, Refusal::DurationTooLong},
        // D*F beyond the double range: refused, not an overflow.
        {4e6, 1e-3, 1e303, Refusal::DurationTooLong},
        {4e6, 1e-3, 1e305, Refusal::DurationTooLong},
        {4e6, 1e-3, DBL_MAX, Refusal::DurationTooLong},
        {4e6, 1e-3, -1e305, Refusal::NegativeValue},
        {4e6, 1e12, 1e305, Refusal::PeriodTooLong},
        {4e6, INFINITY, 0, Refusal::PeriodTooLong},
    };
    // ASSERT stops the whole test at the first case that returns settings.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.F);
        const TimerResult result = CalculateTimerSettings(c.F, c.T, c.D, false, false);
        ASSERT_TRUE(std::holds_alternative<Refusal>(result));
        EXPECT_EQ(std::get<Refusal>(result), c.refusal);
    }
}

// Negative zero does not count as negative. A zero period gives PeriodByte 255, as in the 4 MHz, 0
// µs row.
TEST(CalculateTimerSettings, NegativeZeroIsAccepted) {
    const TimerResult result = CalculateTimerSettings(4e6, -0.0, -0.0, false, false);
    ASSERT_TRUE(std::holds_alternative<TimerSettings>(result));
    EXPECT_EQ(std::get<TimerSettings>(result).PeriodByte, 255);
}

// 1023.5 ticks truncate to W = 1023, which is still below the 1024 ticks of MaxPeriod. So
// DurationByte is 1023 >> 2 = 255 and the low bits 3 give 0x30.
TEST(CalculateTimerSettings, DurationJustBelowTheLongestPeriodFitsTenBits) {
    // W = 1023: byte 3 all ones and both low bits in byte 1.
    const double F = 4e6, D = 1023.5 / F;
    // std::get throws if the result is a refusal, and gtest reports that as a failure.
    const auto t = std::get<TimerSettings>(CalculateTimerSettings(F, 1e-5, D, false, false));
    EXPECT_EQ(t.DurationByte, 255);
    EXPECT_EQ(t.ControlByte, 0x30);
}

// These inputs throw instead of returning a refusal: a tiny clock throws OverflowError, and a NaN
// clock or an infinite clock with a zero period throws InvalidOperationError.
TEST(CalculateTimerSettings, AbsurdInputsOverflowOrAreInvalid) {
    EXPECT_THROW(CalculateTimerSettings(4e-306, 1e-3, 0, false, false), OverflowError);
    EXPECT_THROW(CalculateTimerSettings(NAN, 1e-3, 0, false, false), InvalidOperationError);
    EXPECT_THROW(CalculateTimerSettings(INFINITY, 0, 0, false, false), InvalidOperationError);
}

// The messages are compared byte for byte, including the newlines and the leading space of some
// second lines. All four refusals share one title.
TEST(Refusals, MessagesAndTitles) {
    EXPECT_STREQ(RefusalMessage(Refusal::ZeroClock),
                 "Ну и что ты хочешь увидеть?\nПо твоему тактовая частота,\nравная нулю, - это нормально?");
    EXPECT_STREQ(RefusalMessage(Refusal::PeriodTooLong),
                 "Период больше максимально возможного,\n попробуй тактовую частоту уменьшить");
    EXPECT_STREQ(RefusalMessage(Refusal::DurationTooLong),
                 "Длительность больше максимально возможной,\n попробуй длительность уменьшить");
    EXPECT_STREQ(RefusalMessage(Refusal::NegativeValue), "Частота, период и длительность\nне бывают отрицательными");
    for (Refusal r : {Refusal::ZeroClock, Refusal::NegativeValue, Refusal::PeriodTooLong, Refusal::DurationTooLong})
        EXPECT_STREQ(RefusalTitle(r), "Error");
}
