/*
 * Checks the reciprocals PeriodToFrequency and FrequencyToPeriod, which return a value together
 * with the unit they step to. It also checks their failures on zero input and on results beyond
 * the double range. Last comes ComputeDutyRatio, which divides period by duration once both are in
 * seconds. Expected values are compared as FormatNumber text, and units as enum values.
 */
#include <gtest/gtest.h>

#include "conversions.h"
#include "errors.h"
#include "number_text.h"

using namespace tirvalo;

namespace {
// Short unit names keep the case tables one line each.
constexpr TimeUnit us = TimeUnit::Microsecond, ms = TimeUnit::Millisecond, s = TimeUnit::Second;
constexpr FrequencyUnit MHz = FrequencyUnit::Megahertz, kHz = FrequencyUnit::Kilohertz, Hz = FrequencyUnit::Hertz;
}  // namespace

TEST(PeriodToFrequency, ReciprocalWithUnitSteps) {
    const struct {
        double period;
        TimeUnit unit;
        const char* value;
        FrequencyUnit result;
    } cases[] = {
        {1, us, "1", MHz},
        {0.5, us, "2", MHz},
        {4, us, "250", kHz},
        {3, us, "333.333333333333", kHz},
        {1000, us, "1", kHz},
        {2000, us, "500", Hz},
        {0.0001, us, "10000", MHz},
        {5, ms, "200", Hz},
        {0.1, ms, "10", kHz},
        {1500, ms, "0.666666666666667", Hz},
        {3, s, "0.333333333333333", Hz},
        {0.0000005, s, "2000000", Hz},
        {-2, us, "-500000", Hz},
    };
    // 4 мкс gives 1/4 = 0.25 МГц, which is below 1, so it steps to 250 кГц. 2000 мкс gives 0.0005
    // МГц and steps twice to 500 Гц. 0.0001 мкс gives 10000 МГц and stays there, since no larger
    // unit exists.
    for (const auto& c : cases) {
        const Frequency f = PeriodToFrequency(c.period, c.unit);
        EXPECT_EQ(FormatNumber(f.value), c.value) << c.period;
        EXPECT_EQ(f.unit, c.result) << c.period;
    }
}

TEST(FrequencyToPeriod, ReciprocalWithUnitSteps) {
    const struct {
        double frequency;
        FrequencyUnit unit;
        const char* value;
        TimeUnit result;
    } cases[] = {
        {50, Hz, "20", ms},   {5000, Hz, "200", us},  {0.5, Hz, "2", s},
        {1, Hz, "1", s},      {2, MHz, "0.5", us},    {3, kHz, "333.333333333333", us},
        {0.25, kHz, "4", ms}, {2000, kHz, "0.5", us}, {0.0004, MHz, "2500", us},
    };
    // 50 Гц gives 0.02 с, which steps to 20 мс. 2 МГц gives 0.5 мкс, which stays, since мкс is the
    // smallest unit. 0.5 Гц gives 2 с, which is not below 1, so it does not step.
    for (const auto& c : cases) {
        const Period p = FrequencyToPeriod(c.frequency, c.unit);
        EXPECT_EQ(FormatNumber(p.value), c.value) << c.frequency;
        EXPECT_EQ(p.unit, c.result) << c.frequency;
    }
}

TEST(PeriodToFrequency, EachStepRoundsToDouble) {
    // 3 мкс: 1/3 rounded to double, then times 1000 rounded again.
    const double third = static_cast<double>(Extended(1) / 3);
    // The expected value repeats the same two roundings, so the equality holds to the bit.
    EXPECT_EQ(PeriodToFrequency(3, us).value, static_cast<double>(third * Extended(1000)));
}

TEST(Conversions, ZeroAndTinyInputsFail) {
    EXPECT_THROW(PeriodToFrequency(0, us), ZeroDivideError);
    EXPECT_THROW(FrequencyToPeriod(0, Hz), ZeroDivideError);
    // 4e-309 is a subnormal double, and its reciprocal, about 2.5e308, exceeds the largest double,
    // about 1.8e308.
    EXPECT_THROW(PeriodToFrequency(4e-309, s), OverflowError);
    EXPECT_THROW(FrequencyToPeriod(-4e-309, Hz), OverflowError);
}

TEST(Conversions, AThousandfoldStepBeyondTheRangeOverflowsWhateverTheSign) {
    // Negative reciprocals are below 1 and take every step open to them.
    const struct {
        double value;
        int unit;
    } cases[] = {
        {-1e-306, 0}, {-1e-306, 1}, {-1e-303, 0}, {-1.5e-303, 0}, {-2e-306, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_THROW(PeriodToFrequency(c.value, TimeUnitAt(c.unit)), OverflowError);
        EXPECT_THROW(FrequencyToPeriod(c.value, FrequencyUnitAt(2 - c.unit)), OverflowError);
    }
    // One step short of the range still gives a value.
    EXPECT_EQ(FormatNumber(PeriodToFrequency(-1e-300, us).value), "-1E306");
    // -1e-300 Гц gives -1e300 с, which steps through мс to -1e306 мкс.
    EXPECT_EQ(FrequencyToPeriod(-1e-300, Hz).unit, us);
}

TEST(ComputeDutyRatio, PeriodOverDurationInSeconds) {
    const struct {
        double p;
        TimeUnit pu;
        double d;
        TimeUnit du;
        const char* ratio;
    } cases[] = {
        {100, us, 25, us, "4"}, {1, ms, 300, us, "3.33333333333333"}, {20, ms, 1, s, "0.02"}, {1, s, 0.5, ms, "2000"},
        {0, us, 5, us, "0"},
    };
    // 1 мс over 300 мкс is 0.001 / 0.0003 = 3.333…, and 1 с over 0.5 мс is 2000. A zero period
    // gives the ratio 0, not an absent ratio.
    for (const auto& c : cases) {
        const auto r = ComputeDutyRatio(c.p, c.pu, c.d, c.du);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(FormatNumber(*r), c.ratio);
    }
    // A zero duration gives no ratio rather than throwing.
    EXPECT_FALSE(ComputeDutyRatio(10, us, 0, ms).has_value());
    EXPECT_FALSE(ComputeDutyRatio(10, us, 1e-320, us).has_value());  // underflows to zero seconds
    // 1e300 / 1e-300 = 1e600, which is past the double range, so the call throws instead of
    // returning infinity.
    EXPECT_THROW(ComputeDutyRatio(1e300, s, 1e-300, s), OverflowError);
}
