// Clock lists, the crystal search, the clock tolerance and calibration.
#include <gtest/gtest.h>

#include <cmath>

#include "byte_texts.h"
#include "calibration.h"
#include "clock_list.h"
#include "crystal_search.h"
#include "tolerance.h"
#include "units.h"

using namespace tirvalo;

namespace {

// These helpers convert microseconds to seconds and megahertz to hertz through the library's own
// converters, so expected values round the same way as the code under test; Us(1000) is one
// millisecond.
double Us(double v) { return ToSeconds(v, TimeUnit::Microsecond); }
double MHz(double v) { return ToHertz(v, FrequencyUnit::Megahertz); }

// Parses a clock list and throws the report's message on a ClockListError, so a test that expects
// success fails naming the bad line instead of with a bare bad_variant_access.
std::vector<ClockEntry> Clocks(const char* text) {
    auto parsed = ParseClockList(text);
    if (auto* e = std::get_if<ClockListError>(&parsed)) throw std::runtime_error(e->Report.Message);
    return std::get<std::vector<ClockEntry>>(parsed);
}

}  // namespace

// Only the four clock lines become entries. The byte order mark, CR LF, blank, whitespace-only and
// indented comment lines are all skipped but still counted when numbering lines.
TEST(ClockList, OneClockALine) {
    const auto clocks = Clocks(
        "\xEF\xBB\xBF# Common crystals\n"
        "3,6864МГц\r\n"
        "\n"
        "   \t\n"
        "  11.0592 MHz  \n"
        "  # indented comment\n"
        "32768 Гц\n"
        "0 кГц");  // no line feed at the end; a zero clock is the calculation's to refuse
    ASSERT_EQ(clocks.size(), 4u);
    EXPECT_EQ(clocks[0].Hz, MHz(3.6864));
    // Text is the line as typed, decimal comma and unit included, without its CR LF ending.
    EXPECT_EQ(clocks[0].Text, "3,6864МГц");
    EXPECT_EQ(clocks[0].Line, 2);
    EXPECT_EQ(clocks[1].Hz, MHz(11.0592));
    EXPECT_EQ(clocks[1].Line, 5);
    EXPECT_EQ(clocks[2].Hz, 32768);
    EXPECT_EQ(clocks[2].Line, 7);
    // The parser takes a zero clock; the crystal search below puts it among the refused with
    // ZeroClock.
    EXPECT_EQ(clocks[3].Hz, 0);
    EXPECT_EQ(clocks[3].Line, 8);
}

TEST(ClockList, ABadLineNamedByItsNumber) {
    const struct {
        const char* text;
        int line;
        ErrorKind cause;
        const char* quoted;
    } cases[] = {
        {"4 МГц\n# x\n4 мс\n", 3, ErrorKind::WrongUnitKind, "строка 3: «4 мс»"},
        {"4 МГц\n1,,5 МГц\n", 2, ErrorKind::ConvertError, "'1,,5' is not a valid floating point value"},
        {"4\n", 1, ErrorKind::MissingUnit, "строка 1: «4»"},
        {"4 МГц\r\n\r\n8 mhzz\r\n", 3, ErrorKind::UnknownUnit, "«mhzz»"},
        {"1e400 Гц\n", 1, ErrorKind::OverflowError, "Floating point overflow"},
        {"1e303 МГц\n", 1, ErrorKind::OverflowError, "строка 1"},
        {"4\x01МГц\n", 1, ErrorKind::UnknownUnit, "«4\\x01МГц»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseClockList(c.text);
        ASSERT_TRUE(std::holds_alternative<ClockListError>(parsed));
        const ClockListError& e = std::get<ClockListError>(parsed);
        EXPECT_EQ(e.Report.Kind, ErrorKind::BadClockList);
        EXPECT_TRUE(IsUsageError(e.Report.Kind));
        EXPECT_EQ(e.Line, c.line);
        EXPECT_EQ(e.Cause.Kind, c.cause);
        // The message is only searched for the quoted fragment, so the wording around it may
        // change.
        EXPECT_NE(e.Report.Message.find(c.quoted), std::string::npos) << e.Report.Message;
    }
    // A list with no clock lines (empty text, only comments and blanks, or a lone BOM) is
    // EmptyClockList, not BadClockList.
    for (const char* empty : {"", "# nothing\n\n", "\xEF\xBB\xBF"}) {
        const auto parsed = ParseClockList(empty);
        ASSERT_TRUE(std::holds_alternative<ClockListError>(parsed));
        EXPECT_EQ(std::get<ClockListError>(parsed).Report.Kind, ErrorKind::EmptyClockList);
    }
}

TEST(ClockList, TheShippedListHoldsTheCommonCrystals) {
    // Thirty-seven clocks in megahertz, in the order the shipped list must hold them.
    const double common[] = {1,      1.8432,   2,       2.4576, 3.2768, 3.579545, 3.6864, 4,       4.096,   4.194304,
                             4.9152, 5,        6,       6.144,  7.3728, 8,        9.8304, 10,      11.0592, 12,
                             12.288, 14.31818, 14.7456, 16,     18.432, 19.6608,  20,     22.1184, 24,      24.576,
                             25,     27,       32,      33.333, 36,     36.864,   40};
    const auto& shipped = ShippedClockList();
    ASSERT_EQ(shipped.size(), std::size(common));
    // Exact double comparison: each shipped entry must convert to the same double as MHz() of the
    // literal.
    for (std::size_t i = 0; i < shipped.size(); ++i) EXPECT_EQ(shipped[i].Hz, MHz(common[i])) << shipped[i].Text;
    // The built-in text is the file itself, read by the same parser.
    EXPECT_NE(ShippedClockListText().find("3,6864 МГц\n"), std::string_view::npos);
    EXPECT_EQ(std::get<std::vector<ClockEntry>>(ParseClockList(ShippedClockListText())).size(), shipped.size());
}

TEST(CrystalSearch, ExactFirstThenByScoreTiesByTheLowerClock) {
    const auto clocks = Clocks("20 МГц\n10 МГц\n5 МГц\n4 МГц\n0 Гц\n2 МГц\n4 МГц\n");
    const CrystalSearch s = SearchCrystals(Us(1000), Us(250), false, false, clocks);
    ASSERT_EQ(s.Ranked.size(), 5u);
    const int lines[] = {6, 4, 7, 3, 2};  // 2, 4, 4 (list order), 5, 10 МГц
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.Ranked[i].Clock.Line, lines[i]) << i;
    // Three clocks are exact: 2 МГц and both 4 МГц entries, since duplicates are not merged.
    EXPECT_EQ(s.ExactCount, 3);
    EXPECT_TRUE(s.Ranked[2].Exact);
    EXPECT_FALSE(s.Ranked[3].Exact);
    // 5 and 10 МГц both lose 0.0016 of period and duration: a tie.
    EXPECT_EQ(s.Ranked[3].Score, s.Ranked[4].Score);
    // The score equals the absolute relative deviation of the calculated period. Result() is
    // dereferenced because every ranked clock has a result.
    EXPECT_EQ(s.Ranked[3].Score, std::fabs(*s.Ranked[3].Case.Result()->Calculated.Exact.Period.Relative));
    ASSERT_EQ(s.Refused.size(), 2u);
    EXPECT_EQ(s.Refused[0].Clock.Line, 1);
    EXPECT_EQ(s.Refused[0].Case.Error()->Kind, ErrorKind::PeriodTooLong);
    EXPECT_EQ(s.Refused[1].Case.Error()->Kind, ErrorKind::ZeroClock);
}

TEST(CrystalSearch, AZeroDurationCountsOnlyThePeriod) {
    // With a zero duration, only the period deviation can make up the score, and the ranking is
    // still ascending.
    const CrystalSearch s = SearchCrystals(Us(1000), 0, false, false, Clocks("5 МГц\n3 МГц\n"));
    ASSERT_EQ(s.Ranked.size(), 2u);
    for (const RankedClock& r : s.Ranked)
        EXPECT_EQ(r.Score, std::fabs(*r.Case.Result()->Calculated.Exact.Period.Relative));
    EXPECT_LE(s.Ranked[0].Score, s.Ranked[1].Score);
}

TEST(CrystalSearch, TheShippedListPutsTheExactClocksFirst) {
    // At 1000/250 мкс, eight shipped clocks give exact bytes with score 0, listed by ascending
    // clock. Every other ranked clock follows with a positive, non-decreasing score.
    const CrystalSearch s = SearchCrystals(Us(1000), Us(250), false, false, ShippedClockList());
    EXPECT_EQ(s.ExactCount, 8);
    const char* exact[] = {"1 МГц", "2 МГц", "4 МГц", "4,096 МГц", "6,144 МГц", "8 МГц", "12,288 МГц", "16 МГц"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s.Ranked[i].Clock.Text, exact[i]);
        EXPECT_EQ(s.Ranked[i].Score, 0);
    }
    for (std::size_t i = 8; i < s.Ranked.size(); ++i) {
        EXPECT_GT(s.Ranked[i].Score, 0);
        EXPECT_LE(s.Ranked[i - 1].Score, s.Ranked[i].Score);
    }
    // Every shipped clock ends up either ranked or refused; none is dropped.
    EXPECT_EQ(s.Ranked.size() + s.Refused.size(), ShippedClockList().size());
    EXPECT_EQ(s.Refused.front().Clock.Text, "18,432 МГц");
}

TEST(Tolerance, TheBandAtBothBounds) {
    // For 4 МГц and 50 ppm the bounds are 4e6 ∓ 4e6·50e-6 = 4e6 ∓ 200 Гц, that is 3999800 and
    // 4000200.
    const ToleranceBand b = std::get<ToleranceBand>(ToleranceFor({MHz(4), Us(1000), Us(250)}, 50));
    EXPECT_EQ(BytesAsHex(b.Bytes), "24 F9 3E");
    EXPECT_EQ(b.Low.Clock, 3999800);
    EXPECT_EQ(b.High.Clock, 4000200);
    // Each bound is the band's count evaluated with Achieve at that bound's clock, so the same
    // loaded bytes are judged at the shifted clocks.
    EXPECT_EQ(b.Low.At.Achieved.Period, Achieve(b.Count, 3999800).Period);
    EXPECT_EQ(b.High.At.Achieved.Duration, Achieve(b.Count, 4000200).Duration);
    EXPECT_GT(b.Low.At.Achieved.Period, b.High.At.Achieved.Period);  // the slower clock, the longer period
    // The slow bound's period comes out longer than wanted, so its deviation is positive; the fast
    // bound's is negative.
    EXPECT_GT(b.Low.At.Exact.Period.Value, 0);
    EXPECT_LT(b.High.At.Exact.Period.Value, 0);
    EXPECT_EQ(b.Low.At.Exact.Period.Value, DeviationOf(b.Low.At.Achieved.Period, Us(1000)).Value);
    // 3 ppm of 3,6864 МГц: the bound formed in extended, rounded once.
    const double F = MHz(3.6864);
    const ToleranceBand c = std::get<ToleranceBand>(ToleranceFor({F, Us(1000), Us(250)}, 3));
    // The test recomputes (1e6 − ppm)·F/1e6 in long double in the same order and rounds once; a
    // different order could differ in the last bit.
    EXPECT_EQ(c.Low.Clock, static_cast<double>((1e6L - 3) * F / 1e6L));
    EXPECT_EQ(c.High.Clock, static_cast<double>((1e6L + 3) * F / 1e6L));
    // No tolerance: both bounds are the nominal clock.
    const ToleranceBand none = std::get<ToleranceBand>(ToleranceFor({F, Us(1000), Us(250)}, 0));
    // At 0 ppm both bounds are exactly the nominal clock.
    EXPECT_EQ(none.Low.Clock, F);
    EXPECT_EQ(none.High.Clock, F);
}

TEST(Tolerance, UsageErrorsAndRefusals) {
    // The ppm must be at least 0 and below 1e6. Negative values, 1e6, 2e6 and NaN are BadPpm,
    // while 999999.9 still yields a band.
    for (double ppm : {-1.0, 1e6, 2e6, std::nan("")}) {
        const auto r = ToleranceFor({MHz(4), Us(1000), Us(250)}, ppm);
        ASSERT_TRUE(std::holds_alternative<ErrorReport>(r)) << ppm;
        EXPECT_EQ(std::get<ErrorReport>(r).Kind, ErrorKind::BadPpm);
    }
    // A period the nominal calculation refuses passes its refusal through instead of forming a
    // band.
    EXPECT_EQ(std::get<ErrorReport>(ToleranceFor({MHz(4), Us(5000), Us(250)}, 50)).Kind, ErrorKind::PeriodTooLong);
    EXPECT_TRUE(std::holds_alternative<ToleranceBand>(ToleranceFor({MHz(4), Us(1000), Us(250)}, 999999.9)));
    // Bytes already known, at a clock no calculation would take.
    const Counts c{4, 249, 250};
    // With counts already given, ClockTolerance checks the clock itself: 0 gives ZeroClock and −1
    // gives NegativeValue.
    EXPECT_EQ(std::get<ErrorReport>(ClockTolerance(c, false, false, 0, Us(1000), Us(250), 50)).Kind,
              ErrorKind::ZeroClock);
    EXPECT_EQ(std::get<ErrorReport>(ClockTolerance(c, false, false, -1, Us(1000), Us(250), 50)).Kind,
              ErrorKind::NegativeValue);
    // Counts {3, 0, 0} are refused as BadByte, even at an ordinary clock of 1 МГц.
    EXPECT_EQ(std::get<ErrorReport>(ClockTolerance({3, 0, 0}, false, false, 1e6, Us(1000), Us(250), 50)).Kind,
              ErrorKind::BadByte);
    // A clock so small that the longest period is beyond the double range.
    EXPECT_EQ(std::get<ErrorReport>(ClockTolerance(c, false, false, 1e-306, 1, 1, 50)).Kind, ErrorKind::OverflowError);
}

TEST(Calibration, TheAchievedPeriodGivesTheNominalClockAgain) {
    // Every clock is paired with every period, the duration a quarter of the period. Combinations
    // the calculation refuses are skipped. Each achieved period, frequency and duration is then
    // fed back as a measurement.
    for (double clockMHz : {1.0, 3.6864, 4.0, 11.0592, 14.31818, 20.0})
        for (double t : {10.0, 333.0, 999.0, 1000.0, 2047.0, 3000.0}) {
            const double F = MHz(clockMHz), T = Us(t), D = Us(t / 4);
            const Evaluation nominal = Evaluate({F, T, D});
            if (!nominal.Result()) continue;
            const CaseResult& r = *nominal.Result();
            for (Measured what : {Measured::Period, Measured::Frequency, Measured::Duration}) {
                CalibrationInput in;
                in.Loaded = r.Calculated.Count;
                in.NominalClock = F;
                in.T = T, in.D = D;
                in.What = what;
                in.Value = what == Measured::Period      ? r.Calculated.Achieved.Period
                           : what == Measured::Frequency ? r.Calculated.Achieved.Frequency
                                                         : r.Calculated.Achieved.Duration;
                const Calibration c = std::get<Calibration>(Calibrate(in));
                // Up to the rounding of the achieved value to double.
                EXPECT_LE(std::fabs(c.RealClock - F), F * 0x1p-52) << clockMHz << " " << t;
                ASSERT_TRUE(c.Corrected.Result());
                // Bytes are compared only when the clock came back bit for bit.
                if (c.RealClock == F) {
                    EXPECT_EQ(c.Corrected.Result()->Calculated.Bytes, r.Calculated.Bytes);
                }
            }
        }
}

TEST(Calibration, ASlowClockAndTheBytesForIt) {
    CalibrationInput in;
    // At a nominal 4 МГц, a 1000 мкс period spans 4e6·1e-3 = 4000 clocks. Measuring 1002 мкс gives
    // 4000/1.002e-3 ≈ 3.992 МГц, below nominal, so ClockError is negative.
    in.Loaded = {4, 249, 250};
    in.NominalClock = MHz(4);
    in.T = Us(1000), in.D = Us(250);
    in.Value = Us(1002);
    const Calibration c = std::get<Calibration>(Calibrate(in));
    EXPECT_EQ(c.RealClock, static_cast<double>(4000.0L / Us(1002)));
    EXPECT_LT(c.ClockError.Value, 0);
    // The loaded counts evaluated at the real clock reproduce the measured 1002 мкс exactly.
    EXPECT_EQ(std::get<BytesOutcome>(c.Loaded).Achieved.Period, Us(1002));
    // Corrected is a fresh calculation at RealClock, and its bytes differ from the loaded ones.
    EXPECT_EQ(BytesAsHex(c.Corrected.Result()->Calculated.Bytes), "14 F8 3E");
    EXPECT_EQ(c.Corrected.Input.F, c.RealClock);
    // From the measured duration: W*P / Dm.
    in.What = Measured::Duration;
    in.Value = Us(250.5);
    // Here 1000 is 4e6·250e-6 clocks, and 1000/250.5e-6 is again about 3.992 МГц.
    EXPECT_EQ(std::get<Calibration>(Calibrate(in)).RealClock, static_cast<double>(1000.0L / Us(250.5)));
}

TEST(Calibration, UsageErrors) {
    CalibrationInput in;
    in.Loaded = {4, 249, 250};
    in.NominalClock = MHz(4);
    in.T = Us(1000), in.D = Us(250);
    const struct {
        Counts loaded;
        Measured what;
        double value;
        ErrorKind kind;
    } cases[] = {
        {{4, 249, 250}, Measured::Period, 0, ErrorKind::BadMeasured},
        {{4, 249, 250}, Measured::Period, -1e-3, ErrorKind::BadMeasured},
        {{4, 249, 250}, Measured::Frequency, std::nan(""), ErrorKind::BadMeasured},
        {{4, 249, 0}, Measured::Duration, 1e-4, ErrorKind::NoDurationCount},
        {{3, 249, 250}, Measured::Period, 1e-3, ErrorKind::BadByte},
    };
    for (const auto& c : cases) {
        // One input is reused; each case overwrites Loaded, What and Value, while NominalClock, T
        // and D stay.
        in.Loaded = c.loaded, in.What = c.what, in.Value = c.value;
        const auto r = Calibrate(in);
        ASSERT_TRUE(std::holds_alternative<ErrorReport>(r)) << ErrorKindName(c.kind);
        EXPECT_EQ(std::get<ErrorReport>(r).Kind, c.kind);
        EXPECT_TRUE(IsUsageError(c.kind));
    }
    // The corrected calculation's own refusal is no usage error.
    in.Loaded = {1, 0, 0}, in.What = Measured::Period, in.Value = 1e-9;  // a clock of 4 ГГц
    const Calibration fast = std::get<Calibration>(Calibrate(in));
    // The real clock is still computed. The refusal is carried inside Corrected, not as the
    // variant's ErrorReport.
    EXPECT_EQ(fast.RealClock, static_cast<double>(4.0L / 1e-9));
    ASSERT_TRUE(fast.Corrected.Error());
    EXPECT_EQ(fast.Corrected.Error()->Kind, ErrorKind::PeriodTooLong);
}
