/*
 * Compares the nearest timer settings with the calculated ones: for the same clock and prescaler,
 * nearest counts round the period and duration quotients half up and clamp them to their ranges,
 * where the calculated ones truncate. Both share MaxPeriod and DurationStep, each bad input gives
 * its Refusal, and a sweep over clocks checks that rounding never lands farther from the
 * quotients.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "achieved_timing.h"
#include "byte_texts.h"
#include "nearest.h"
#include "units.h"

using namespace tirvalo;

namespace {

double Us(double v) { return ToSeconds(v, TimeUnit::Microsecond); }

}  // namespace

// A zero period gives x = -1, which the calculated period shows as 255 while nearest clamps to 0.
// At 1023.5/1024, x = 1023.5/4 - 1 = 254.875 rounds to 255, and y = 1023.5 rounds to 1024, which
// is kept at 1023.
TEST(Nearest, HalvesUpClampsAtTheEnds) {
    // At 1024 Гц and P 1 the quotients are exact binary fractions:
    // x = T*1024/4 - 1, y = D*1024.
    const struct {
        double F, T, D;
        Counts calculated, nearest;
    } cases[] = {
        {1024, 46.0 / 1024, 10.5 / 1024, {1, 10, 10}, {1, 11, 11}},            // x 10.5, y 10.5: halves up
        {1024, 45.996 / 1024, 10.49 / 1024, {1, 10, 10}, {1, 10, 10}},         // just below the halves
        {1024, 45.0 / 1024, 9.75 / 1024, {1, 10, 9}, {1, 10, 10}},             // x 10.25, y 9.75
        {1024, 0, 0, {1, 255, 0}, {1, 0, 0}},                                  // zero period: 0, not the wrap
        {1024, 1.0 / 1024, 0, {1, 0, 0}, {1, 0, 0}},                           // x -0.75 kept at 0
        {1024, 1023.5 / 1024, 1023.5 / 1024, {1, 254, 1023}, {1, 255, 1023}},  // W 1024 kept at 1023
        {1024, 1023.99 / 1024, 0.4 / 1024, {1, 254, 0}, {1, 255, 0}},          // N up to 255
        // The worked examples, in microseconds at 4 МГц.
        {4e6, Us(999), Us(250), {4, 248, 250}, {4, 249, 250}},
        {4e6, Us(1000), Us(250), {4, 249, 250}, {4, 249, 250}},
        {4e6, Us(1002), Us(250.5), {4, 249, 250}, {4, 250, 251}},
        {4e6, Us(1023), Us(1023.9), {4, 254, 1023}, {4, 255, 1023}},
        {1e6, Us(1023.9), Us(10), {1, 254, 10}, {1, 255, 10}},
    };
    for (const auto& c : cases) {
        // Labels every failure in this iteration with T * F, the clock cycles in the period, since
        // the case table has no name field.
        SCOPED_TRACE(c.T * c.F);
        const TimerSettings s = std::get<TimerSettings>(CalculateTimerSettings(c.F, c.T, c.D, false, false));
        EXPECT_EQ(CountsOf(s), c.calculated);
        // NearestCounts gets the calculator's prescaler, so the two differ only in rounding; the
        // equal MaxPeriod and DurationStep show NearestTimerSettings picked that prescaler too.
        EXPECT_EQ(NearestCounts(c.F, c.T, c.D, s.Prescaler), c.nearest);
        const TimerSettings n = std::get<TimerSettings>(NearestTimerSettings(c.F, c.T, c.D, false, false));
        EXPECT_EQ(CountsOf(n), c.nearest);
        EXPECT_EQ(n.MaxPeriod, s.MaxPeriod);
        EXPECT_EQ(n.DurationStep, s.DurationStep);
    }
}

TEST(Nearest, TheCalculationsFlagsAndRefusals) {
    const TimerSettings n = std::get<TimerSettings>(NearestTimerSettings(4e6, Us(999), Us(250), true, true));
    // With both flags true and 999 us rounded to 249, the bytes match the 1000 us example except
    // that the control byte is 0x24 with bits 7 and 6 also set.
    EXPECT_EQ(BytesAsHex(BytesOf(n)), "E4 F9 3E");
    const struct {
        double F, T, D;
        Refusal refusal;
    } refused[] = {
        {0, Us(1), Us(1), Refusal::ZeroClock},
        {4e6, Us(5000), Us(1), Refusal::PeriodTooLong},
        {4e6, Us(1000), Us(1024), Refusal::DurationTooLong},
        {4e6, Us(1000), -Us(1), Refusal::NegativeValue},
    };
    for (const auto& r : refused)
        EXPECT_EQ(std::get<Refusal>(NearestTimerSettings(r.F, r.T, r.D, false, false)), r.refusal);
}

TEST(Nearest, NeverFartherThanTheTruncatedCounts) {
    // Over a grid of clocks, periods and durations: the nearest count is
    // within half a step of the quotient and no farther from it than the
    // truncated one.
    for (double clockMHz : {1.0, 3.6864, 4.0, 11.0592, 20.0})
        for (double t = 1; t < 4096; t += 37.3)
            for (double d = 0; d < t; d += t / 7) {
                const double F = clockMHz * 1e6, T = Us(t), D = Us(d);
                const auto r = CalculateTimerSettings(F, T, D, false, false);
                if (!std::holds_alternative<TimerSettings>(r)) continue;
                const TimerSettings& s = std::get<TimerSettings>(r);
                const Counts c = CountsOf(s), n = NearestCounts(F, T, D, s.Prescaler);
                // x is the period quotient T*F/(4P) - 1 and y the duration quotient D*F/P, each
                // built from a long double product rounded once to double and then divided in long
                // double.
                const double x = static_cast<double>(
                    static_cast<long double>(static_cast<double>(T * 1.0L * F)) / (4 * s.Prescaler) - 1);
                const double y =
                    static_cast<double>(static_cast<long double>(static_cast<double>(D * 1.0L * F)) / s.Prescaler);
                ASSERT_LE(std::fabs(n.Duration - y), 0.5) << t << " " << d;
                ASSERT_LE(std::fabs(n.Duration - y), std::fabs(c.Duration - y));
                // A negative x is below one step and nearest clamps it to 0, which can be more
                // than half from x, so the period checks apply only from x >= 0.
                if (x >= 0) {
                    ASSERT_LE(std::fabs(n.Period - x), 0.5) << t;
                    ASSERT_LE(std::fabs(n.Period - x), std::fabs(c.Period - x));
                }
            }
}
