// Sweeps read from texts: every row is the single case typed with the row's
// text, the rows run to the stop exactly, whatever binary sums would do.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "byte_texts.h"
#include "extended.h"
#include "quantity_text.h"
#include "sweep.h"

using namespace tirvalo;

namespace {

SweepTexts PeriodTexts(const char* start, const char* stop, const char* step, const char* duration,
                       const char* clock = "4МГц") {
    SweepTexts t;
    t.Clock = clock;
    t.Start = start, t.Stop = stop, t.Step = step;
    t.Duration = duration;
    return t;
}

// Unwraps FromTexts, throwing the report's message when the texts are refused.
Sweep Made(const SweepTexts& texts) {
    auto made = Sweep::FromTexts(texts);
    if (auto* error = std::get_if<ErrorReport>(&made)) throw std::runtime_error(error->Message);
    return std::get<Sweep>(std::move(made));
}

// Throws with the row's text and refusal message, so a wrongly refused row names itself.
const CaseResult& ResultOf(const SweepRow& row) {
    if (!row.Case.Result()) throw std::runtime_error(row.WantedText + ": " + row.Case.Error()->Message);
    return *row.Case.Result();
}

// Row k against the single case of its own text.
void ExpectTheSingleCase(const SweepTexts& t, const SweepRow& row) {
    const Evaluation single = EvaluateTexts({t.Clock, row.WantedText, t.Duration, t.Erase, t.Write});
    ASSERT_EQ(single.Result() != nullptr, row.Case.Result() != nullptr) << row.WantedText;
    EXPECT_EQ(std::memcmp(&single.Input.T, &row.Case.Input.T, sizeof(double)), 0) << row.WantedText;
    EXPECT_EQ(single.Input.D, row.Case.Input.D) << row.WantedText;
    EXPECT_EQ(single.Input.WantedFrequency, row.Case.Input.WantedFrequency) << row.WantedText;
    if (const CaseResult* r = single.Result()) {
        EXPECT_EQ(r->Calculated.Bytes, ResultOf(row).Calculated.Bytes) << row.WantedText;
        EXPECT_EQ(r->Nearest.Bytes, ResultOf(row).Nearest.Bytes) << row.WantedText;
        EXPECT_EQ(r->Nearest.Warnings, ResultOf(row).Nearest.Warnings) << row.WantedText;
    } else {
        EXPECT_EQ(single.Error()->Kind, row.Case.Error()->Kind) << row.WantedText;
    }
}

}  // namespace

TEST(SweepTexts, RowsRunToTheStopAsTyped) {
    // Binary sums of these steps miss the stop (or a threshold) by a hair.
    const struct {
        const char *start, *stop, *step;
        std::uint64_t rows;
        const char* last;
    } cases[] = {
        {"250мкс", "260мкс", "1мкс", 11, "260 мкс"},
        {"0,1мс", "0,3мс", "0,1мс", 3, "0.3 мс"},  // 0.1 + 0.2 > 0.3 in binary
        {"1000мкс", "1100мкс", "0,1мс", 2, "1100 мкс"},
        {"0.0001 s", "0.0007 s", "0.0001 s", 7, "0.0007 s"},
        {"0,25мс", "251мкс", "0,5мкс", 3, "0.251 мс"},  // mixed units: the start's
        {"250 us", "0,26 ms", "1 us", 11, "260 us"},
        {"-2мкс", "2мкс", "1,5мкс", 3, "1 мкс"},
        {"1e2мкс", "1,2e2мкс", "1e1мкс", 3, "120 мкс"},
    };
    for (const auto& c : cases) {
        const SweepTexts t = PeriodTexts(c.start, c.stop, c.step, "10мкс");
        const Sweep sweep = Made(t);
        EXPECT_EQ(sweep.RowCount(), c.rows) << c.start;
        EXPECT_EQ(sweep.WantedText(sweep.RowCount() - 1), c.last) << c.start;
        // Every row must match its single case.
        for (std::uint64_t k = 0; k < sweep.RowCount(); ++k) ExpectTheSingleCase(t, sweep.Row(k));
    }
}

TEST(SweepTexts, TheRowsOfTheIssue) {
    const SweepTexts top = PeriodTexts("4094мкс", "4098мкс", "2мкс", "4000мкс");
    // Row 1 is 4096 мкс with a 4000 мкс duration; its calculated and nearest bytes must be equal.
    const SweepRow r4096 = Made(top).Row(1);
    EXPECT_EQ(r4096.WantedText, "4096 мкс");
    EXPECT_EQ(BytesAsHex(ResultOf(r4096).Calculated.Bytes), "08 FF FA");
    EXPECT_EQ(BytesAsHex(ResultOf(r4096).Nearest.Bytes), "08 FF FA");

    const Sweep across = Made(PeriodTexts("1020мкс", "1030мкс", "1мкс", "10мкс"));
    const SweepRow r1024 = across.Row(4);
    EXPECT_EQ(r1024.WantedText, "1024 мкс");
    // 1024 мкс is still prescaler 4, and the change is marked on row 5, 1025 мкс, as at row 825 of
    // the numeric sweep from 200 мкс.
    EXPECT_EQ(ResultOf(r1024).Nearest.Settings.Prescaler, 4);
    EXPECT_EQ(BytesAsHex(ResultOf(r1024).Calculated.Bytes), "24 FF 02");
    EXPECT_FALSE(r1024.PrescalerChange);
    EXPECT_TRUE(across.Row(5).PrescalerChange);
    // Started from 1000 мкс the change is at 1025 мкс all the same.
    const Sweep from1000 = Made(PeriodTexts("1000мкс", "1030мкс", "1мкс", "10мкс"));
    std::vector<std::string> changes;
    SweepCursor cursor(from1000, 0);
    SweepRow row;
    while (cursor.Next(row))
        if (row.PrescalerChange) changes.push_back(row.WantedText);
    EXPECT_EQ(changes, std::vector<std::string>{"1025 мкс"});
}

TEST(SweepTexts, FrequencySweepsOnTheTypedFrequencies) {
    const struct {
        const char *start, *stop, *step;
        std::uint64_t rows;
        const char* text1;  // row 1
    } cases[] = {
        {"1кГц", "1,002кГц", "1Гц", 3, "1.001 кГц"},
        {"0,3кГц", "0,9кГц", "0,3кГц", 3, "0.6 кГц"},
        {"120Гц", "122Гц", "1Гц", 3, "121 Гц"},
        {"0,0001МГц", "0,0003МГц", "0,0001МГц", 3, "0.0002 МГц"},
    };
    for (const auto& c : cases) {
        // The start's frequency unit makes the sweep a frequency sweep without setting Of. Row 1
        // is written in the start's unit.
        SweepTexts t = PeriodTexts(c.start, c.stop, c.step, "0мкс", "1,8432МГц");
        const Sweep sweep = Made(t);
        EXPECT_EQ(sweep.Settings().Of, SweepOf::Frequency);
        ASSERT_EQ(sweep.RowCount(), c.rows) << c.start;
        const SweepRow row = sweep.Row(1);
        EXPECT_EQ(row.WantedText, c.text1);
        // The frequency as the single case reads the text, the period its
        // reciprocal rounded once.
        const QuantityValue q = std::get<QuantityValue>(ReadQuantity(c.text1));
        // ToBase converts the read quantity to hertz, and the period must be 1/f in Extended,
        // rounded once.
        const double f = ToBase(q.Value, q.Of);
        EXPECT_EQ(row.Wanted, f) << c.start;
        EXPECT_EQ(row.Case.Input.WantedFrequency, f) << c.start;
        EXPECT_EQ(row.Case.Input.T, static_cast<double>(Extended(1) / f)) << c.start;
        for (std::uint64_t k = 0; k < sweep.RowCount(); ++k) ExpectTheSingleCase(t, sweep.Row(k));
    }
    // 120 Гц at 1,8432 МГц: exactly 120 Hz.
    const SweepRow r120 = Made(PeriodTexts("120Гц", "122Гц", "1Гц", "0мкс", "1,8432МГц")).Row(0);
    EXPECT_EQ(BytesAsHex(ResultOf(r120).Nearest.Bytes), "08 EF 00");
}

TEST(SweepTexts, AFixedDutyRatioDividesTheRowsPeriod) {
    // With an empty duration and a duty ratio of 3, each sampled row's duration is its period/3 in
    // Extended, rounded once. Its nearest bytes must equal a direct Evaluate at 4 МГц.
    SweepTexts t = PeriodTexts("100мкс", "3000мкс", "7мкс", "");
    t.Holds = SweepHolds::DutyRatio;
    t.DutyRatio = 3;
    const Sweep sweep = Made(t);
    for (std::uint64_t k = 0; k < sweep.RowCount(); k += 37) {
        const SweepRow row = sweep.Row(k);
        EXPECT_EQ(row.Case.Input.D, static_cast<double>(static_cast<Extended>(row.Case.Input.T) / 3));
        const Evaluation single = Evaluate({4e6, row.Case.Input.T, row.Case.Input.D});
        EXPECT_EQ(single.Result()->Nearest.Bytes, ResultOf(row).Nearest.Bytes);
    }
}

TEST(SweepTexts, UsageErrorsAndReports) {
    const struct {
        const char *clock, *start, *stop, *step, *duration;
        ErrorKind kind;
    } cases[] = {
        {"4МГц", "1,000000000000000000000000000001мкс", "2мкс", "1мкс", "1мкс", ErrorKind::TooManyDigits},
        {"4МГц", "1мкс", "2мкс", "0,1000000000000000000000000000001мкс", "1мкс", ErrorKind::TooManyDigits},
        {"4МГц", "1e-300мкс", "1e101мкс", "1e100мкс", "1мкс", ErrorKind::TooManyDigits},
        {"4МГц", "1мкс", "2мкс", "0мкс", "1мкс", ErrorKind::BadStep},
        {"4МГц", "1мкс", "2мкс", "-1мкс", "1мкс", ErrorKind::BadStep},
        {"4МГц", "2мкс", "1999нс", "1мкс", "1мкс", ErrorKind::UnknownUnit},
        {"4МГц", "2мкс", "1,999мкс", "1мкс", "1мкс", ErrorKind::StopBeforeStart},
        {"4МГц", "1мкс", "2кГц", "1мкс", "1мкс", ErrorKind::WrongUnitKind},
        {"4мкс", "1мкс", "2мкс", "1мкс", "1мкс", ErrorKind::WrongUnitKind},
        {"4МГц", "1мкс", "2мкс", "1мкс", "1кГц", ErrorKind::WrongUnitKind},
        {"4МГц", "1", "2мкс", "1мкс", "1мкс", ErrorKind::MissingUnit},
        {"МГц", "1мкс", "2мкс", "1мкс", "1мкс", ErrorKind::EmptyClock},
        {"4МГц", "1,,5мкс", "2мкс", "1мкс", "1мкс", ErrorKind::ConvertError},
        {"4МГц", "1мкс", "2мкс", "1мкс", "x,5мкс", ErrorKind::ConvertError},
        {"4МГц", "1e400мкс", "2e400мкс", "1мкс", "1мкс", ErrorKind::OverflowError},
        {"4МГц", "0мкс", "1с", "0,001мкс", "1мкс", ErrorKind::TooManyRows},
    };
    for (const auto& c : cases) {
        const auto made = Sweep::FromTexts(PeriodTexts(c.start, c.stop, c.step, c.duration, c.clock));
        ASSERT_TRUE(std::holds_alternative<ErrorReport>(made)) << c.start << " " << c.step;
        EXPECT_EQ(std::get<ErrorReport>(made).Kind, c.kind) << c.start << " " << c.step;
    }
    // Thirty digits are still read exactly.
    const Sweep thirty = Made(PeriodTexts("1,00000000000000000000000000001мкс", "2мкс", "1мкс", "1мкс"));
    // Start + 1 мкс passes the 2 мкс stop, so only one row remains.
    EXPECT_EQ(thirty.RowCount(), 1u);
    EXPECT_EQ(thirty.WantedText(0), "1.00000000000000000000000000001 мкс");
    // The duty ratio.
    SweepTexts duty = PeriodTexts("1мкс", "2мкс", "1мкс", "");
    duty.Holds = SweepHolds::DutyRatio;
    // A duty ratio of zero or below is BadDutyRatio, and infinity is NotFinite.
    for (double q : {0.0, -1.0}) {
        duty.DutyRatio = q;
        EXPECT_EQ(std::get<ErrorReport>(Sweep::FromTexts(duty)).Kind, ErrorKind::BadDutyRatio);
    }
    duty.DutyRatio = std::numeric_limits<double>::infinity();
    EXPECT_EQ(std::get<ErrorReport>(Sweep::FromTexts(duty)).Kind, ErrorKind::NotFinite);
    // A zero clock is the rows' refusal, not the sweep's.
    const Sweep zero = Made(PeriodTexts("1мкс", "2мкс", "1мкс", "1мкс", "0МГц"));
    EXPECT_EQ(zero.Row(0).Case.Error()->Kind, ErrorKind::ZeroClock);
}

TEST(SweepTexts, TheLimitOfRowsAndAnyRowAlone) {
    // Exactly 10^9 rows is allowed, one more is not.
    EXPECT_EQ(Made(PeriodTexts("1мкс", "1000000000мкс", "1мкс", "1мкс")).RowCount(), 1000000000u);
    EXPECT_EQ(std::get<ErrorReport>(Sweep::FromTexts(PeriodTexts("0мкс", "1000000000мкс", "1мкс", "1мкс"))).Kind,
              ErrorKind::TooManyRows);
    // 1e6/0.002 + 1 = 500000001 rows. Row k is k·0.002 мкс; for example, row 128000 is 256 мкс.
    const SweepTexts t = PeriodTexts("0мкс", "1000000мкс", "0,002мкс", "10мкс");
    const Sweep sweep = Made(t);
    EXPECT_EQ(sweep.RowCount(), 500000001u);
    EXPECT_EQ(sweep.WantedText(499999999), "999999.998 мкс");
    for (std::uint64_t k : {std::uint64_t{0}, std::uint64_t{127999}, std::uint64_t{128000}, std::uint64_t{512001},
                            std::uint64_t{2048000}, std::uint64_t{499999999}})
        ExpectTheSingleCase(t, sweep.Row(k));
    // Where the plain decimal needs more than 30 digits, an exponent.
    const Sweep tiny = Made(PeriodTexts("1e-40с", "3e-40с", "1e-40с", "0мкс"));
    EXPECT_EQ(tiny.WantedText(2), "3e-40 с");
}

TEST(SweepTexts, RandomSweepsAreTheirSingleCases) {
    // The fixed seed makes the 60 sweeps repeatable. Starts run from 1 to 9000 мкс, printed with
    // four decimals in мкс, or divided by 1000 in мс. Steps run from 0,1 to 20 мкс, printed with a
    // decimal comma.
    std::mt19937_64 random(23);
    const char* units[] = {"мкс", "мс"};
    for (int i = 0; i < 60; ++i) {
        const int startUnit = static_cast<int>(random() % 2);
        const double scale = startUnit ? 1000 : 1;
        const long startMicros = 1 + static_cast<long>(random() % 9000);
        const long stepTenths = 1 + static_cast<long>(random() % 200);
        char start[64], stop[64], step[64];
        std::snprintf(start, sizeof start, "%.4f%s", startMicros / scale, units[startUnit]);
        // 40·stepTenths/10 мкс is forty steps exactly, so each sweep has 41 rows.
        std::snprintf(stop, sizeof stop, "%ldмкс", startMicros + 40 * stepTenths / 10);
        std::snprintf(step, sizeof step, "%ld,%ldмкс", stepTenths / 10, stepTenths % 10);
        const SweepTexts t = PeriodTexts(start, stop, step, "100мкс");
        const Sweep sweep = Made(t);
        SweepCursor cursor(sweep, 0);
        SweepRow row;
        while (cursor.Next(row)) ExpectTheSingleCase(t, row);
    }
}
