/*
 * Tests Sweep built from numeric SweepSettings: a start, stop and step over periods or
 * frequencies, holding either a duration or a duty ratio, with every row evaluated at one clock.
 * Row(k) computes any row on its own and marks PrescalerChange and SameBytes against the nearest
 * earlier row that has bytes. ScanMarks recomputes those marks by walking every row in order.
 * ExpectMarksOfTheScan requires Row and a SweepCursor started at several rows to agree with that
 * scan. Further tests pin the prescaler thresholds, per-row refusals, Make's usage errors, a
 * million-row sweep and the texts a sweep starts from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "byte_texts.h"
#include "errors.h"
#include "sweep.h"
#include "units.h"

using namespace tirvalo;

namespace {

double Us(double v) { return ToSeconds(v, TimeUnit::Microsecond); }

// Unwraps Make, throwing the report's message when the settings are refused.
Sweep Make(const SweepSettings& settings) {
    auto made = Sweep::Make(settings);
    if (auto* error = std::get_if<ErrorReport>(&made)) throw std::runtime_error(error->Message);
    return std::get<Sweep>(made);
}

// Fixed is the held duration here; with Holds set to DutyRatio, the same field is read as the
// ratio.
SweepSettings PeriodSweep(double F, double from, double to, double step, double duration) {
    SweepSettings s;
    s.F = F;
    s.Start = from, s.Stop = to, s.Step = step;
    s.Fixed = duration;
    return s;
}

int PrescalerOf(const SweepRow& row) {
    // Refused rows give 0, which matches none of the prescalers these tests meet (1, 4, 16).
    return row.Case.Result() ? row.Case.Result()->Calculated.Settings.Prescaler : 0;
}

// The marks the slow way: every row in order, remembering the last with
// bytes (the nearest: the bytes to load).
struct Marks {
    // change[k] and same[k] are the expected marks of row k.
    std::vector<bool> change, same;
};
Marks ScanMarks(const Sweep& sweep) {
    Marks m;
    // Until a row has bytes, there is nothing to compare with, so no row can be marked.
    bool have = false;
    int prescaler = 0;
    ControllerBytes bytes{};
    for (std::uint64_t k = 0; k < sweep.RowCount(); ++k) {
        // Each row is evaluated again from its own input, so the expected marks do not come from
        // the code that sets them.
        const Evaluation e = Evaluate(sweep.Row(k).Case.Input);
        const CaseResult* r = e.Result();
        m.change.push_back(r && have && r->Nearest.Settings.Prescaler != prescaler);
        m.same.push_back(r && have && r->Nearest.Bytes == bytes);
        // A refused row leaves the remembered prescaler and bytes unchanged, so the first row
        // after a gap is compared with the last row before it.
        if (r) have = true, prescaler = r->Nearest.Settings.Prescaler, bytes = r->Nearest.Bytes;
    }
    return m;
}

// Row(k) alone, and a cursor from any row, give the marks of the scan.
void ExpectMarksOfTheScan(const Sweep& sweep) {
    const Marks m = ScanMarks(sweep);
    for (std::uint64_t k = 0; k < sweep.RowCount(); ++k) {
        const SweepRow row = sweep.Row(k);
        ASSERT_EQ(row.PrescalerChange, m.change[k]) << "row " << k;
        ASSERT_EQ(row.SameBytes, m.same[k]) << "row " << k;
    }
    // Cursors start at row 0, a third, a half and the last row. Starting mid-sweep must not lose
    // the bytes of the rows before the start.
    for (std::uint64_t first : {std::uint64_t{0}, sweep.RowCount() / 3, sweep.RowCount() / 2, sweep.RowCount() - 1}) {
        SweepCursor cursor(sweep, first);
        SweepRow row;
        std::uint64_t k = first;
        while (cursor.Next(row)) {
            ASSERT_EQ(row.Index, k);
            ASSERT_EQ(row.PrescalerChange, m.change[k]) << "cursor from " << first << ", row " << k;
            ASSERT_EQ(row.SameBytes, m.same[k]) << "cursor from " << first << ", row " << k;
            ++k;
        }
        // Next must stop exactly after the last row.
        EXPECT_EQ(k, sweep.RowCount());
    }
}

}  // namespace

TEST(Sweep, PeriodAcrossBothPrescalerThresholds) {
    // 4 МГц, 200..5000 мкс step 1 мкс, 100 мкс.
    const Sweep sweep = Make(PeriodSweep(4e6, Us(200), Us(5000), Us(1), Us(100)));
    // (5000 − 200)/1 + 1 = 4801 rows.
    ASSERT_EQ(sweep.RowCount(), 4801u);
    std::vector<std::uint64_t> changes;
    std::uint64_t firstRefused = 0;
    for (std::uint64_t k = 0; k < sweep.RowCount(); ++k) {
        const SweepRow row = sweep.Row(k);
        if (row.PrescalerChange) changes.push_back(k);
        // 0 means no refusal seen yet; this works because row 0 has bytes. From the first refused
        // row on, every row must be PeriodTooLong and unmarked.
        if (!row.Case.Result() && !firstRefused) firstRefused = k;
        if (firstRefused) {
            ASSERT_TRUE(row.Case.Error()) << k;
            ASSERT_EQ(row.Case.Error()->Kind, ErrorKind::PeriodTooLong) << k;
            ASSERT_FALSE(row.PrescalerChange || row.SameBytes);
        }
    }
    // The double of 256 мкс lies a hair below 256e-6: P stays 1 there.
    EXPECT_EQ(changes, (std::vector<std::uint64_t>{57, 825}));
    // Row 3897 is 4097 мкс, the first period beyond reach at 4 МГц.
    EXPECT_EQ(firstRefused, 3897u);
    EXPECT_EQ(PrescalerOf(sweep.Row(56)), 1);
    EXPECT_EQ(PrescalerOf(sweep.Row(57)), 4);
    EXPECT_EQ(PrescalerOf(sweep.Row(825)), 16);
    EXPECT_EQ(PrescalerOf(sweep.Row(3896)), 16);
    // The wanted value is start + k·step in long double, rounded once to double; row 57 is 257
    // мкс.
    EXPECT_EQ(sweep.Row(57).Wanted, static_cast<double>(static_cast<long double>(Us(200)) + 57.0L * Us(1)));
    EXPECT_EQ(BytesAsHex(sweep.Row(0).Case.Result()->Calculated.Bytes), "00 C7 64");
    EXPECT_EQ(BytesAsHex(sweep.Row(57).Case.Result()->Calculated.Bytes), "04 3F 19");
    EXPECT_EQ(BytesAsHex(sweep.Row(825).Case.Result()->Calculated.Bytes), "18 3F 06");
    // At P 16 a count is 16 мкс: rows 1 мкс apart share their bytes.
    EXPECT_TRUE(sweep.Row(827).SameBytes);
    // Row 0 has no earlier bytes, and row 1 already differs from it.
    EXPECT_FALSE(sweep.Row(1).SameBytes);
    // Each row is the calculation of its own period and duration.
    const SweepRow row = sweep.Row(1234);
    EXPECT_EQ(row.Case.Input.T, row.Wanted);
    EXPECT_EQ(row.Case.Input.D, Us(100));
    // The row equals a direct Evaluate at the same clock, period and duration.
    EXPECT_EQ(row.Case.Result()->Calculated.Bytes, Evaluate({4e6, row.Wanted, Us(100)}).Result()->Calculated.Bytes);
    ExpectMarksOfTheScan(sweep);
}

TEST(Sweep, FrequencyGoesThePrescalersTheOtherWay) {
    // 200..5000 Гц: 5 мс down to 200 мкс; the first rows are too long.
    SweepSettings settings = PeriodSweep(4e6, 200, 5000, 1, Us(100));
    settings.Of = SweepOf::Frequency;
    const Sweep sweep = Make(settings);
    ASSERT_EQ(sweep.RowCount(), 4801u);
    EXPECT_EQ(sweep.Row(0).Case.Error()->Kind, ErrorKind::PeriodTooLong);
    // Row 10 is 210 Гц, and its period is 1/210 in long double, rounded once.
    EXPECT_EQ(sweep.Row(10).Case.Input.T, static_cast<double>(1.0L / 210));
    std::vector<int> prescalers;
    for (std::uint64_t k = 0; k < sweep.RowCount(); ++k) {
        const SweepRow row = sweep.Row(k);
        if (row.PrescalerChange) prescalers.push_back(PrescalerOf(row));
    }
    // 16 first (no mark: no earlier bytes), then to 4, then to 1.
    EXPECT_EQ(prescalers, (std::vector<int>{4, 1}));
    ExpectMarksOfTheScan(sweep);
}

TEST(Sweep, FixedDutyRatio) {
    // Fixed = 4 is the duty ratio: each row's duration is its period/4 in long double, rounded
    // once. Every 13th row is sampled, and each must have bytes and an achieved duty ratio.
    SweepSettings settings = PeriodSweep(4e6, Us(100), Us(3000), Us(7), 4);
    settings.Holds = SweepHolds::DutyRatio;
    const Sweep sweep = Make(settings);
    for (std::uint64_t k = 0; k < sweep.RowCount(); k += 13) {
        const SweepRow row = sweep.Row(k);
        EXPECT_EQ(row.Case.Input.D, static_cast<double>(static_cast<long double>(row.Case.Input.T) / 4));
        ASSERT_TRUE(row.Case.Result());
        EXPECT_EQ(row.Case.Result()->Calculated.Achieved.DutyRatio.has_value(), true);
    }
    ExpectMarksOfTheScan(sweep);
}

TEST(Sweep, RowsRefusedInsideAPrescalerKeepTheMarks) {
    // A duration twice the period: within each prescaler the longer periods
    // are DurationTooLong, so rows with bytes come in runs with gaps.
    SweepSettings settings = PeriodSweep(4e6, Us(50), Us(4200), Us(3), 0.5);
    settings.Holds = SweepHolds::DutyRatio;
    const Sweep period = Make(settings);
    int refusedInside = 0;
    // This counts rows that are refused while the next row has bytes, i.e. the starts of runs
    // after a gap; at least two gaps are needed.
    for (std::uint64_t k = 1; k + 1 < period.RowCount(); ++k)
        if (!period.Row(k).Case.Result() && period.Row(k + 1).Case.Result()) ++refusedInside;
    EXPECT_GE(refusedInside, 2);
    ExpectMarksOfTheScan(period);

    settings.Of = SweepOf::Frequency;
    settings.Start = -300, settings.Stop = 20000, settings.Step = 37;  // through zero: refused rows first
    const Sweep frequency = Make(settings);
    // The first row, −300 Гц, is refused with NegativeValue.
    EXPECT_EQ(frequency.Row(0).Case.Error()->Kind, ErrorKind::NegativeValue);
    ExpectMarksOfTheScan(frequency);

    // A duration equal to the period: at the rounding edge of 3 Гц the
    // duration count reaches 1024 alone.
    SweepSettings edge = PeriodSweep(3, 300, 400, 0.25, 1);
    // Clock 3 Гц, periods 300 to 400 с in 0.25 с steps, ratio 1.
    edge.Holds = SweepHolds::DutyRatio;
    ExpectMarksOfTheScan(Make(edge));
}

TEST(Sweep, ClocksAndDurationsTheCalculationRefuses) {
    // Make accepts settings the calculation refuses, and the refusals show up per row. The zero
    // clock gives (200 − 100)/10 + 1 = 11 rows, each ZeroClock.
    const Sweep zero = Make(PeriodSweep(0, Us(100), Us(200), Us(10), Us(1)));
    EXPECT_EQ(zero.RowCount(), 11u);
    for (std::uint64_t k = 0; k < zero.RowCount(); ++k) EXPECT_EQ(zero.Row(k).Case.Error()->Kind, ErrorKind::ZeroClock);
    const Sweep negative = Make(PeriodSweep(4e6, Us(100), Us(200), Us(10), -Us(1)));
    EXPECT_EQ(negative.Row(3).Case.Error()->Kind, ErrorKind::NegativeValue);
    SweepSettings fromZero = PeriodSweep(4e6, 0, 100, 50, Us(1));
    fromZero.Of = SweepOf::Frequency;
    // A frequency sweep from 0 Гц has row 0 at 0 Гц, whose period 1/0 is refused with
    // ZeroDivideError.
    EXPECT_EQ(Make(fromZero).Row(0).Case.Error()->Kind, ErrorKind::ZeroDivideError);
    // One long duration: refused at P 1 and 4, bytes from P 16 on.
    const Sweep longDuration = Make(PeriodSweep(4e6, Us(200), Us(2000), Us(50), Us(1100)));
    EXPECT_EQ(longDuration.Row(0).Case.Error()->Kind, ErrorKind::DurationTooLong);
    ExpectMarksOfTheScan(longDuration);
}

TEST(Sweep, UsageErrors) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const SweepSettings good = PeriodSweep(4e6, Us(200), Us(5000), Us(1), Us(100));
    const struct {
        void (*change)(SweepSettings&);
        ErrorKind kind;
    } cases[] = {
        {[](SweepSettings& s) { s.Step = 0; }, ErrorKind::BadStep},
        {[](SweepSettings& s) { s.Step = -1e-6; }, ErrorKind::BadStep},
        {[](SweepSettings& s) { s.Stop = s.Start / 2; }, ErrorKind::StopBeforeStart},
        {[](SweepSettings& s) { s.Holds = SweepHolds::DutyRatio, s.Fixed = 0; }, ErrorKind::BadDutyRatio},
        {[](SweepSettings& s) { s.Holds = SweepHolds::DutyRatio, s.Fixed = -4; }, ErrorKind::BadDutyRatio},
        {[](SweepSettings& s) { s.Start = std::numeric_limits<double>::quiet_NaN(); }, ErrorKind::NotFinite},
        {[](SweepSettings& s) { s.Stop = std::numeric_limits<double>::infinity(); }, ErrorKind::NotFinite},
        {[](SweepSettings& s) { s.Step = 1e-300; }, ErrorKind::TooManyRows},
    };
    (void)inf, (void)nan;
    for (const auto& c : cases) {
        SweepSettings settings = good;
        c.change(settings);
        const auto made = Sweep::Make(settings);
        ASSERT_TRUE(std::holds_alternative<ErrorReport>(made)) << ErrorKindName(c.kind);
        EXPECT_EQ(std::get<ErrorReport>(made).Kind, c.kind);
        EXPECT_TRUE(IsUsageError(c.kind));
        EXPECT_FALSE(std::get<ErrorReport>(made).Message.empty());
    }
    // A stop equal to the start is one row.
    EXPECT_EQ(Make(PeriodSweep(4e6, Us(200), Us(200), Us(1), Us(1))).RowCount(), 1u);
}

TEST(Sweep, AMillionRowsAnyRowAlone) {
    // A step of (4096 − 1)/999999 мкс over 1 to 4096 мкс gives exactly 1e6 rows. Scattered rows
    // must report their index and equal WantedAt(k).
    const Sweep sweep = Make(PeriodSweep(4e6, Us(1), Us(4096), Us(4095) / 999999, Us(0.5)));
    ASSERT_EQ(sweep.RowCount(), 1000000u);
    for (std::uint64_t k : {std::uint64_t{0}, std::uint64_t{62255}, std::uint64_t{499999}, std::uint64_t{999999}}) {
        const SweepRow row = sweep.Row(k);
        EXPECT_EQ(row.Index, k);
        EXPECT_EQ(row.Wanted, sweep.WantedAt(k));
    }
}

// A sweep made from numbers starts from the shortest texts that read back
// as them, under any locale the program runs in.
TEST(Sweep, FromNumbersTheShortestTexts) {
    const struct {
        double start;
        const char* text;
    } cases[] = {
        {0.00025, "0.00025 с"},    {1e-6, "0.000001 с"}, {0.001, "0.001 с"}, {0.1 + 0.2, "0.30000000000000004 с"},
        {2.5e-4 * 3, "0.00075 с"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The stop is twice the start and the step equals the start, giving rows at start and
        // 2·start.
        const Sweep sweep = Make(PeriodSweep(4e6, c.start, c.start * 2, c.start, 1e-6));
        EXPECT_EQ(sweep.Row(0).WantedText, c.text);
        // Row 0's period is the start, bit for bit.
        EXPECT_EQ(sweep.Row(0).Case.Input.T, c.start);
    }
}
