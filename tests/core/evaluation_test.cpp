// One case evaluated once: the same figures as the building blocks, every
// error a value with its kind, and the texts read in the window's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "byte_texts.h"
#include "conversions.h"
#include "evaluation.h"
#include "extended.h"
#include "nearest.h"
#include "number_text.h"
#include "units.h"

using namespace tirvalo;

namespace {

// These convert to seconds and hertz, the units Evaluate takes and Input holds.
double Us(double v) { return ToSeconds(v, TimeUnit::Microsecond); }
double MHz(double v) { return ToHertz(v, FrequencyUnit::Megahertz); }

// A copy: the evaluation is often a temporary.
CaseResult ResultOf(const Evaluation& e) {
    // Throwing with the refusal message makes a refused case fail with its reason, instead of
    // dereferencing a null result.
    if (!e.Result()) throw std::runtime_error("refused: " + e.Error()->Message);
    return *e.Result();
}

// Both the value and the relative figure must match exactly, not within a tolerance.
void ExpectSame(const Deviation& a, const Deviation& b) {
    EXPECT_EQ(a.Value, b.Value);
    EXPECT_EQ(a.Relative, b.Relative);
}

}  // namespace

TEST(Evaluation, TheFiguresOfTheBuildingBlocks) {
    const struct {
        double clockMHz, periodUs, durationUs;
        bool erase, write;
    } cases[] = {
        {4, 1000, 250, false, false}, {4, 999, 250, false, false},  {20, 100, 10, true, true},
        {1, 500, 15, false, false},   {8, 2000, 1000, true, false}, {4, 249, 0, false, false},
        {4, 0, 0, false, false},      {4, 100, 150, false, true},   {3.6864, 1000, 1, false, false},
        {4, 1000, 1, false, false},   {4, 1000, 999, false, false},
    };
    // Each case recomputes the figures from the separate functions and expects Evaluate to match
    // every one exactly. The cases include a zero duration, a zero period, a duration longer than
    // the period and a 3.6864 МГц clock. All must be accepted, since ResultOf throws on a refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.periodUs);
        const double F = MHz(c.clockMHz), T = Us(c.periodUs), D = Us(c.durationUs);
        const CaseResult r = ResultOf(Evaluate({F, T, D, c.erase, c.write}));
        const TimerSettings s = std::get<TimerSettings>(CalculateTimerSettings(F, T, D, c.erase, c.write));
        const Counts counts = CountsOf(s);
        const AchievedTiming a = Achieve(counts, F);
        EXPECT_EQ(r.Calculated.Bytes, BytesOf(s));
        EXPECT_EQ(r.Calculated.Count, counts);
        EXPECT_EQ(r.Calculated.Settings.MaxPeriod, s.MaxPeriod);
        EXPECT_EQ(r.Calculated.Achieved.Period, a.Period);
        EXPECT_EQ(r.Calculated.Achieved.Frequency, a.Frequency);
        EXPECT_EQ(r.Calculated.Achieved.DutyRatio, a.DutyRatio);
        ExpectSame(r.Calculated.Exact.Period, DeviationOf(a.Period, T));
        ExpectSame(r.Calculated.Exact.Duration, DeviationOf(a.Duration, D));
        ExpectSame(r.Calculated.Shown.Period, ShownDeviationOf(a.Period, T));
        ExpectSame(r.Calculated.Shown.Duration, ShownDeviationOf(a.Duration, D));
        // The wanted frequency and duty ratio as the details window forms them.
        if (T > 0) {
            // The wanted frequency is 1/T, divided in long double and rounded once to double. A
            // zero period has no wanted frequency, so no frequency deviation is formed.
            const double f = static_cast<double>(1.0L / T);
            EXPECT_EQ(r.Wanted.Frequency, f);
            ExpectSame(*r.Calculated.Exact.Frequency, DeviationOf(a.Frequency, f));
            ExpectSame(*r.Calculated.Shown.Frequency, ShownDeviationOf(a.Frequency, f));
        } else {
            EXPECT_FALSE(r.Wanted.Frequency);
            EXPECT_FALSE(r.Calculated.Exact.Frequency);
        }
        if (D > 0 && a.DutyRatio) {
            // The wanted ratio is T/D in long double, rounded once. There is no ratio when the
            // duration is zero or when Achieve gives no duty ratio.
            const double q = static_cast<double>(static_cast<long double>(T) / D);
            ExpectSame(*r.Calculated.Exact.DutyRatio, DeviationOf(*a.DutyRatio, q));
            ExpectSame(*r.Calculated.Shown.DutyRatio, ShownDeviationOf(*a.DutyRatio, q));
        } else {
            EXPECT_FALSE(r.Calculated.Exact.DutyRatio);
        }
        EXPECT_EQ(r.PeriodNeighbours.Below, PeriodNeighbours(counts, F).Below);
        EXPECT_EQ(r.DurationNeighbours.Above, DurationNeighbours(counts, F).Above);
        EXPECT_EQ(r.Warnings, WarningsFor(counts, F, T, D));
        const TimerSettings n = std::get<TimerSettings>(NearestTimerSettings(F, T, D, c.erase, c.write));
        EXPECT_EQ(r.Nearest.Bytes, BytesOf(n));
        EXPECT_EQ(r.Nearest.Achieved.Period, Achieve(CountsOf(n), F).Period);
        // NearestSame holds exactly when the nearest settings encode to the calculated bytes.
        EXPECT_EQ(r.NearestSame, BytesOf(n) == BytesOf(s));
    }
}

TEST(Evaluation, TheHeaderCases) {
    // At 4 МГц, the bytes 24 F9 3E mean prescaler 4 and N 249. That is 4·4·250 = 4000 cycles, and
    // 4000 / 4e6 = 0.001 s exactly, so every deviation is zero and the nearest bytes are the same.
    const CaseResult exact = ResultOf(Evaluate({MHz(4), Us(1000), Us(250)}));
    EXPECT_EQ(BytesAsHex(exact.Calculated.Bytes), "24 F9 3E");
    EXPECT_EQ(exact.Calculated.Achieved.Period, 0.001);
    EXPECT_EQ(exact.Calculated.Achieved.Frequency, 1000);
    EXPECT_EQ(exact.Calculated.Achieved.Duration, 0.00025);
    EXPECT_EQ(exact.Calculated.Achieved.DutyRatio, 4);
    for (const Deviation* d : {&exact.Calculated.Exact.Period, &exact.Calculated.Exact.Duration,
                               &*exact.Calculated.Exact.Frequency, &*exact.Calculated.Exact.DutyRatio})
        EXPECT_EQ(d->Value, 0);
    EXPECT_TRUE(exact.NearestSame);
    EXPECT_TRUE(exact.Warnings.empty());

    // Here N drops to 0xF8 = 248, giving 4·4·249 = 3984 cycles, or 996 мкс, which is 3 мкс short
    // of 999. The nearest bytes 24 F9 3E give 1000 мкс, only 1 мкс over.
    const CaseResult short999 = ResultOf(Evaluate({MHz(4), Us(999), Us(250)}));
    EXPECT_EQ(BytesAsHex(short999.Calculated.Bytes), "24 F8 3E");
    EXPECT_EQ(short999.Calculated.Achieved.Period, 0.000996);
    EXPECT_EQ(BytesAsHex(short999.Nearest.Bytes), "24 F9 3E");
    EXPECT_EQ(short999.Nearest.Achieved.Period, 0.001);
    EXPECT_FALSE(short999.NearestSame);
}

TEST(Evaluation, RoundingNoiseShownAsZeroKeptExactBeside) {
    // 1000 мкс over 1 мкс: the wanted ratio is formed from two doubles.
    const CaseResult r = ResultOf(Evaluate({MHz(4), Us(1000), Us(1)}));
    // The exact deviation keeps the tiny difference between the achieved ratio and the double
    // quotient. The shown deviation rounds it to zero, in both value and relative figure.
    EXPECT_NE(r.Calculated.Exact.DutyRatio->Value, 0);
    EXPECT_EQ(r.Calculated.Shown.DutyRatio->Value, 0);
    EXPECT_EQ(r.Calculated.Shown.DutyRatio->Relative, 0.0);
}

TEST(Evaluation, ErrorsAreValuesWithTheirKind) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        CaseInput input;
        ErrorKind kind;
    } cases[] = {
        {{0, Us(1000), Us(250)}, ErrorKind::ZeroClock},
        {{MHz(4), -Us(1000), Us(250)}, ErrorKind::NegativeValue},
        {{MHz(4), Us(5000), Us(250)}, ErrorKind::PeriodTooLong},
        {{MHz(4), Us(1000), Us(1024)}, ErrorKind::DurationTooLong},
        {{MHz(4), Us(1000), 1e308}, ErrorKind::DurationTooLong},
        // The longest period of so small a clock is beyond the double range.
        {{1e-306, 1e-310, 0}, ErrorKind::OverflowError},
        {{MHz(4), nan, Us(250)}, ErrorKind::InvalidOperationError},
    };
    // 5000 мкс is longer than the longest period at 4 МГц, which is 4·16·256 = 16384 cycles, or
    // 4.096 мс. A duration of 1024 мкс is refused, while the warnings sweep below accepts up to
    // 1023. A NaN period gives InvalidOperationError.
    for (const auto& c : cases) {
        const Evaluation e = Evaluate(c.input);
        ASSERT_TRUE(e.Error()) << ErrorKindName(c.kind);
        EXPECT_EQ(e.Error()->Kind, c.kind);
        EXPECT_FALSE(e.Error()->Message.empty());
        // None of these refusals is a usage error, unlike BadByte or a duration typed without a
        // unit.
        EXPECT_FALSE(IsUsageError(e.Error()->Kind));
    }
    // The refusal text for a zero clock is the one RefusalMessage gives for Refusal::ZeroClock.
    EXPECT_EQ(Evaluate({0, 1, 1}).Error()->Message, RefusalMessage(Refusal::ZeroClock));
    EXPECT_STREQ(ErrorKindName(ErrorKind::PeriodTooLong), "PeriodTooLong");
}

TEST(EvaluationFromTexts, TheWindowsOrder) {
    using K = ErrorKind;
    const struct {
        const char *clock, *period, *duration;
        ErrorKind kind;
        const char* message;  // the whole message, where it is fixed
    } cases[] = {
        // The zero clock comes before an overflowing period ...
        {"0МГц", "1e400мкс", "1мкс", K::ZeroClock, nullptr},
        // ... and the clock's unit before the period's number.
        {"1e303МГц", "1,,5мкс", "1мкс", K::OverflowError, "Floating point overflow"},
        {"4МГц", "1,,5мкс", "1e400мкс", K::ConvertError, "'1,,5' is not a valid floating point value"},
        {"4МГц", "1000мкс", "1,000.5мкс", K::ConvertError, "'1,000.5' is not a valid floating point value"},
        {"1,,5МГц", "1e400мкс", "x", K::UnknownUnit, nullptr},  // usage errors first
        {"МГц", "1000мкс", "1мкс", K::EmptyClock, "Тактовую частоту введи!"},
        {"4МГц", "мкс", "1мкс", K::ConvertError, "'' is not a valid floating point value"},
        {"4МГц", "1e400мкс", "1мкс", K::OverflowError, "Floating point overflow"},
        {"4МГц", "1000", "1мкс", K::MissingUnit, nullptr},
        {"4мкс", "1000мкс", "1мкс", K::WrongUnitKind, nullptr},
        {"4МГц", "1000мкс", "1кГц", K::WrongUnitKind, nullptr},
        {"4МГц", "0кГц", "1мкс", K::ZeroDivideError, "Floating point division by zero"},
        {"4МГц", "5000мкс", "1мкс", K::PeriodTooLong, nullptr},
        {"-4МГц", "1000мкс", "1мкс", K::NegativeValue, nullptr},
    };
    // An empty clock number is EmptyClock, while an empty period number is ConvertError with ''.
    // 1e400 exceeds the double range, giving OverflowError. 0 кГц as a period has no reciprocal,
    // giving ZeroDivideError. A time unit on the clock or a frequency unit on the duration is
    // WrongUnitKind.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + " " + c.period + " " + c.duration);
        const Evaluation e = EvaluateTexts({c.clock, c.period, c.duration});
        ASSERT_TRUE(e.Error());
        EXPECT_EQ(e.Error()->Kind, c.kind) << e.Error()->Message;
        // The message is compared only for rows that pin it; the others check just the kind.
        if (c.message) {
            EXPECT_EQ(e.Error()->Message, c.message);
        }
    }
}

TEST(EvaluationFromTexts, OutsideBytesQuotedEscapedInputsAsFarAsReached) {
    // The period text is 9 bytes: 1, NUL, 5 and мкс in six bytes. The adjacent literals join into
    // one literal, and the explicit length keeps the NUL.
    const Evaluation nul = EvaluateTexts({"4МГц",
                                          std::string("1\0"
                                                      "5мкс",
                                                      9),
                                          "1мкс"});
    ASSERT_TRUE(nul.Error());
    EXPECT_EQ(nul.Error()->Message, "'1\\x005' is not a valid floating point value");
    // Input carries what was read before the failure: the clock, 4e6 Гц, but NaN for the period
    // that failed.
    EXPECT_EQ(nul.Input.F, 4e6);
    EXPECT_TRUE(std::isnan(nul.Input.T));
    // A zero clock ends the reading, so T and D are left NaN.
    const Evaluation zero = EvaluateTexts({"0 кГц", "1мкс", "1мкс"});
    EXPECT_EQ(zero.Input.F, 0);
    EXPECT_TRUE(std::isnan(zero.Input.T) && std::isnan(zero.Input.D));
    // The usage error (the duration has no unit) is found before any number is read, so even F
    // stays NaN.
    const Evaluation usage = EvaluateTexts({"4МГц", "1мкс", "1"});
    EXPECT_TRUE(IsUsageError(usage.Error()->Kind));
    EXPECT_TRUE(std::isnan(usage.Input.F));
}

TEST(EvaluationFromTexts, TheSameAsTheNumbers) {
    // Comma and dot both serve as the separator, and 0.25 мс converts as ToSeconds does. A4 F8 3E
    // is the 999 мкс result 24 F8 3E with the erase bit 0x80 added.
    const Evaluation e = EvaluateTexts({"4 МГц", "999,0 мкс", "0.25мс", true, false});
    EXPECT_EQ(e.Input.F, MHz(4));
    EXPECT_EQ(e.Input.T, Us(999));
    EXPECT_EQ(e.Input.D, ToSeconds(0.25, TimeUnit::Millisecond));
    EXPECT_TRUE(e.Input.Erase);
    EXPECT_EQ(ResultOf(e).Calculated.Bytes, ResultOf(Evaluate(e.Input)).Calculated.Bytes);
    EXPECT_EQ(BytesAsHex(ResultOf(e).Calculated.Bytes), "A4 F8 3E");
}

TEST(EvaluationFromTexts, AFrequencyStaysAFrequency) {
    // The period is 1/f rounded once, not the window's 15-digit text of it,
    // and the frequency deviation is measured against f as typed.
    const struct {
        const char* frequency;
        double hertz;
    } cases[] = {
        {"1 кГц", 1000}, {"3кГц", 3000}, {"5000 Гц", 5000}, {"0,0004 МГц", 400}, {"7 Мгц", 7e6}, {"250Гц", 250},
    };
    // Each T is 1/f in extended precision, rounded once to double, and WantedFrequency keeps f
    // itself. The lower-case г in "7 Мгц" is accepted.
    for (const auto& c : cases) {
        const Evaluation e = EvaluateTexts({"4МГц", c.frequency, "1мкс"});
        EXPECT_EQ(e.Input.T, static_cast<double>(Extended(1) / c.hertz)) << c.frequency;
        EXPECT_EQ(e.Input.WantedFrequency, c.hertz) << c.frequency;
        const CaseResult r = ResultOf(e);
        EXPECT_EQ(r.Wanted.Frequency, c.hertz) << c.frequency;
        ExpectSame(*r.Calculated.Exact.Frequency, DeviationOf(r.Calculated.Achieved.Frequency, c.hertz));
    }
    // 333.333333333333 мкс differs from 1/3000 с by a relative 1e-15, which is more than one
    // double step, so it gives a different T.
    EXPECT_NE(EvaluateTexts({"4МГц", "3кГц", "1мкс"}).Input.T, Us(333.333333333333));
    // A period typed stays a period: no wanted frequency of its own.
    EXPECT_FALSE(EvaluateTexts({"4МГц", "1000мкс", "1мкс"}).Input.WantedFrequency);
}

TEST(EvaluationFromTexts, FrequenciesThatDivideTheClock) {
    // Each is 4*P*(N+1) clock cycles: the frequency is made exactly, and so
    // the bytes to load (the nearest) make it with no deviation.
    const struct {
        const char* clock;
        const char* frequency;
        const char* calculated;
        const char* nearest;
    } cases[] = {
        {"1,8432МГц", "120Гц", "08 EF 00", "08 EF 00"},    // 15360 cycles: P 16, N 239
        {"11,0592МГц", "9600Гц", "04 47 00", "04 47 00"},  // 1152: P 4, N 71
        {"16МГц", "62,5кГц", "00 3F 00", "00 3F 00"},      // 256: P 1, N 63
        {"3,6864МГц", "300Гц", "08 BF 00", "08 BF 00"},    // 12288: P 16, N 191
        {"4МГц", "1кГц", "04 F9 00", "04 F9 00"},          // 4000: P 4, N 249
    };
    // A 0 мкс duration leaves the third byte and the control byte's duration bits zero, so only
    // the prescaler code and N show in the bytes.
    for (const auto& c : cases) {
        const CaseResult r = ResultOf(EvaluateTexts({c.clock, c.frequency, "0мкс"}));
        EXPECT_EQ(BytesAsHex(r.Calculated.Bytes), c.calculated) << c.clock << " " << c.frequency;
        EXPECT_EQ(BytesAsHex(r.Nearest.Bytes), c.nearest) << c.clock << " " << c.frequency;
        EXPECT_EQ(r.Nearest.Exact.Frequency->Value, 0) << c.clock << " " << c.frequency;
    }
    // 1024 cycles at 12 МГц: P 1 with N 255 and P 4 with N 63 both make it.
    const CaseResult r = ResultOf(EvaluateTexts({"12МГц", "11718,75Гц", "0мкс"}));
    EXPECT_EQ(r.Nearest.Achieved.Frequency, 11718.75);
}

TEST(EvaluationFromTexts, EveryWholeHertzTheControllerMakesTheNearestBytesMake) {
    // Over the shipped clocks: wherever some N of the chosen prescaler gives
    // f exactly, the nearest bytes are those.
    int exact = 0;
    for (const double F : {1e6, 1.8432e6, 2e6, 2.4576e6, 3.6864e6, 4e6, 4.9152e6, 6e6, 7.3728e6, 8e6, 11.0592e6, 12e6,
                           14.7456e6, 16e6}) {
        for (int f = 1; f <= 20000; ++f) {
            // T is formed as EvaluateTexts forms it from a typed frequency: 1/f, rounded once.
            const Evaluation e = Evaluate({F, static_cast<double>(Extended(1) / f), 0, false, false, double(f)});
            const CaseResult* r = e.Result();
            if (!r) continue;
            const double cycles = F / f;
            const int P = r->Calculated.Settings.Prescaler;
            // A case counts only when F/f is a whole number of cycles, divisible by 4P, with N+1 =
            // cycles/(4P) at most 256. For example, 4e6 / 1000 = 4000 = 16 · 250 with P 4.
            if (cycles != std::floor(cycles) || std::fmod(cycles, 4 * P) != 0 || cycles / (4 * P) > 256) continue;
            ++exact;
            EXPECT_EQ(r->Nearest.Achieved.Frequency, f) << F << " " << f;
        }
    }
    // This guards against the filter skipping every case, which would let the test pass without
    // checking anything.
    EXPECT_GT(exact, 0);
}

TEST(Warnings, NearestIsExactWhereTheCalculationFallsAStepShort) {
    // At 4 МГц: the whole-microsecond durations at 1000 мкс and the
    // whole-microsecond periods that come out a step short.
    const double F = MHz(4);
    std::vector<int> durations, periods;
    // Only the first warning of each result is checked for NearestIsExact.
    for (int d = 1; d <= 1023; ++d) {
        const CaseResult r = ResultOf(Evaluate({F, Us(1000), Us(d)}));
        if (!r.Warnings.empty() && r.Warnings.front() == Warning::NearestIsExact) durations.push_back(d);
    }
    // Periods are swept with a zero duration, so only the period can raise the warning.
    for (int t = 1; t < 4096; ++t) {
        const CaseResult r = ResultOf(Evaluate({F, Us(t), 0}));
        if (!r.Warnings.empty() && r.Warnings.front() == Warning::NearestIsExact) periods.push_back(t);
    }
    // The counts pin the whole sets, so a warning gained or lost at any value fails here.
    EXPECT_EQ(durations.size(), 20u);
    EXPECT_EQ(periods.size(), 6u);
    for (int d : {249, 251, 489}) EXPECT_NE(std::find(durations.begin(), durations.end(), d), durations.end()) << d;
    EXPECT_NE(std::find(periods.begin(), periods.end(), 996), periods.end());
    // Each warned case: the nearest bytes make the value exactly, the
    // calculated ones miss it by one step.
    for (int d : durations) {
        const CaseResult r = ResultOf(Evaluate({F, Us(1000), Us(d)}));
        EXPECT_EQ(r.Nearest.Achieved.Duration, Us(d));
        // The nearest duration count is the calculated one plus one.
        EXPECT_EQ(r.Nearest.Count.Duration - r.Calculated.Count.Duration, 1);
    }
    // Every warning needs a text the window can show.
    EXPECT_STRNE(WarningMessage(Warning::NearestIsExact), "");
}
