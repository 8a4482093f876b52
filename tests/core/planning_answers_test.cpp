// The planning answers are the bytes to load: the calibration's advice
// among its three candidates, crystals exact by the nearest bytes, and the
// warnings that go with every answer.
#include <gtest/gtest.h>

#include "byte_texts.h"
#include "calibration.h"
#include "crystal_search.h"
#include "sweep.h"
#include "tolerance.h"
#include "units.h"

using namespace tirvalo;

namespace {

double Us(double v) { return ToSeconds(v, TimeUnit::Microsecond); }
double MHz(double v) { return ToHertz(v, FrequencyUnit::Megahertz); }

CalibrationInput Loaded249(double T, double D, double measured) {
    CalibrationInput in;
    in.Loaded = {4, 249, 250};  // 24 F9 3E: 1000 мкс and 250 мкс at 4 МГц
    in.NominalClock = MHz(4);
    in.T = T, in.D = D, in.Value = measured;
    return in;
}

bool Has(const std::vector<Warning>& warnings, Warning w) {
    return std::find(warnings.begin(), warnings.end(), w) != warnings.end();
}

}  // namespace

TEST(CalibrationAdvice, TheCandidateOfLeastMeasureTiesToTheLoaded) {
    const struct {
        const char* what;
        double T, D, measured;
        Candidate advice;
        const char* advised;
    } cases[] = {
        // The loaded bytes are the nearest at the real clock: a tie, loaded.
        {"1002", Us(1000), Us(250), Us(1002), Candidate::Loaded, "24 F9 3E"},
        {"1000", Us(1000), Us(250), Us(1000), Candidate::Loaded, "24 F9 3E"},
        // A clock 1 % slow: the nearest beat the calculation.
        {"1010", Us(1000), Us(250), Us(1010), Candidate::Nearest, "04 F7 3E"},
        {"990", Us(1000), Us(250), Us(990), Candidate::Nearest, "14 FC 3F"},
        // At 8 МГц the calculation is exact: nearest and calculated tie, the
        // nearest is advised.
        {"500", Us(1000), Us(250), Us(500), Candidate::Nearest, "18 7C 1F"},
        // The quotient rounds to a half exactly where the exact one lies
        // below it: the nearest go up a count, the truncation is a hair
        // closer.
        {"half", 0.00085145998079999997, 0, 0.0009923776, Candidate::Calculated, ""},
    };
    for (const auto& c : cases) {
        const Calibration cal = std::get<Calibration>(Calibrate(Loaded249(c.T, c.D, c.measured)));
        ASSERT_TRUE(cal.LoadedCandidate && cal.NearestCandidate && cal.CalculatedCandidate) << c.what;
        ASSERT_EQ(cal.Advice, c.advice) << c.what;
        if (*c.advised) {
            EXPECT_EQ(BytesAsHex(cal.Advised()->At.Bytes), c.advised) << c.what;
        }
        // Never worse than any candidate.
        for (Candidate k : {Candidate::Loaded, Candidate::Nearest, Candidate::Calculated})
            EXPECT_LE(cal.Advised()->Measure, cal.CandidateFor(k)->Measure) << c.what;
        EXPECT_EQ(cal.CandidateFor(Candidate::Nearest)->At.Bytes, cal.Corrected.Result()->Nearest.Bytes);
        EXPECT_EQ(cal.CandidateFor(Candidate::Calculated)->At.Bytes, cal.Corrected.Result()->Calculated.Bytes);
    }
    EXPECT_STREQ(CandidateName(Candidate::Loaded), "loaded");
    EXPECT_STREQ(CandidateName(Candidate::Nearest), "nearest");
    EXPECT_STREQ(CandidateName(Candidate::Calculated), "calculated");
}

TEST(CalibrationAdvice, NeverWorseThanTheLoadedBytes) {
    // Over many clocks off by up to ±3 %, loaded bytes of many periods.
    int loadedAdvised = 0;
    for (int t = 100; t <= 4000; t += 97)
        for (int offPermille = -30; offPermille <= 30; offPermille += 7) {
            const double T = Us(t), D = Us(t / 3.0);
            const Evaluation nominal = Evaluate({MHz(4), T, D});
            if (!nominal.Result()) continue;
            CalibrationInput in;
            in.Loaded = nominal.Result()->Calculated.Count;
            in.NominalClock = MHz(4);
            in.T = T, in.D = D;
            in.Value = nominal.Result()->Calculated.Achieved.Period * (1 + offPermille / 1000.0);
            const Calibration cal = std::get<Calibration>(Calibrate(in));
            ASSERT_TRUE(cal.Advised());
            EXPECT_LE(cal.Advised()->Measure, cal.LoadedCandidate->Measure) << t << " " << offPermille;
            loadedAdvised += cal.Advice == Candidate::Loaded;
        }
    EXPECT_GT(loadedAdvised, 0);
}

TEST(CalibrationAdvice, GivenBytesAndARefusalAtTheRealClock) {
    CalibrationInput in = Loaded249(Us(1000), Us(250), Us(1002));
    in.Loaded = {1, 0, 0};                               // replaced by the bytes given
    in.LoadedBytes = ControllerBytes{0xA4, 0xF9, 0x3E};  // erase set
    const Calibration given = std::get<Calibration>(Calibrate(in));
    EXPECT_EQ(given.Advice, Candidate::Loaded);
    EXPECT_EQ(BytesAsHex(given.LoadedCandidate->At.Bytes), "A4 F9 3E");
    EXPECT_EQ(BytesAsHex(given.CalculatedCandidate->At.Bytes), "94 F8 3E");  // the flags of the bytes given
    for (ControllerBytes bad : {ControllerBytes{0x2C, 0, 0}, ControllerBytes{0x25, 0, 0}}) {
        in.LoadedBytes = bad;
        EXPECT_EQ(std::get<ErrorReport>(Calibrate(in)).Kind, ErrorKind::BadByte);
    }
    // 100 мкс measured: a clock of 40 МГц, too fast for 1000 мкс. Only the
    // loaded candidate is left, and it is the advice.
    const Calibration fast = std::get<Calibration>(Calibrate(Loaded249(Us(1000), Us(250), Us(100))));
    ASSERT_TRUE(fast.Corrected.Error());
    EXPECT_EQ(fast.Corrected.Error()->Kind, ErrorKind::PeriodTooLong);
    EXPECT_FALSE(fast.NearestCandidate || fast.CalculatedCandidate);
    EXPECT_EQ(fast.Advice, Candidate::Loaded);
    // A duration typed in мс instead of мкс: the loaded bytes carry their
    // warnings at the real clock.
    CalibrationInput ms = Loaded249(Us(1000), 0.25, Us(1002));
    const Calibration wrongUnit = std::get<Calibration>(Calibrate(ms));
    EXPECT_TRUE(Has(wrongUnit.LoadedCandidate->At.Warnings, Warning::DurationBeyondAStep));
}

TEST(CrystalAnswers, ExactByTheNearestBytesOnly) {
    const struct {
        const char *period, *duration;
        const char* exact;  // the exact clocks, in rank order
    } cases[] = {
        {"996мкс", "249мкс", "1 МГц;4 МГц;16 МГц;"},
        {"300Гц", "0мкс", "1,8432 МГц;2,4576 МГц;3,6864 МГц;"},
        {"1000мкс", "250мкс", "1 МГц;2 МГц;4 МГц;4,096 МГц;6,144 МГц;8 МГц;12,288 МГц;16 МГц;"},
    };
    for (const auto& c : cases) {
        const Evaluation e = EvaluateTexts({"1МГц", c.period, c.duration});
        const CrystalSearch s =
            SearchCrystals(e.Input.T, e.Input.D, false, false, ShippedClockList(), e.Input.WantedFrequency);
        std::string exact;
        for (int i = 0; i < s.ExactCount; ++i) {
            exact += s.Ranked[i].Clock.Text + ";";
            EXPECT_TRUE(s.Ranked[i].Exact);
            EXPECT_EQ(s.Ranked[i].Answer().Exact.Period.Value, 0);
            EXPECT_EQ(s.Ranked[i].Answer().Exact.Duration.Value, 0);
        }
        EXPECT_EQ(exact, c.exact) << c.period;
        for (std::size_t i = 1; i < s.Ranked.size(); ++i)
            EXPECT_LE(s.Ranked[i - 1].Score, s.Ranked[i].Score) << c.period;
    }
    // 996 мкс, 249 мкс: every exact clock has calculated bytes a count short.
    const CrystalSearch s = SearchCrystals(Us(996), Us(249), false, false, ShippedClockList());
    for (int i = 0; i < s.ExactCount; ++i) {
        const CaseResult& r = *s.Ranked[i].Case.Result();
        EXPECT_FALSE(r.NearestSame) << s.Ranked[i].Clock.Text;
        EXPECT_NE(r.Calculated.Exact.Period.Value, 0) << s.Ranked[i].Clock.Text;
        EXPECT_TRUE(Has(r.Calculated.Warnings, Warning::NearestIsExact)) << s.Ranked[i].Clock.Text;
        EXPECT_TRUE(r.Nearest.Warnings.empty()) << s.Ranked[i].Clock.Text;
    }
}

TEST(PlanningWarnings, GoWithEveryAnswer) {
    // A sweep row with a 200 мкс pulse in a 100 мкс period.
    SweepTexts t;
    t.Clock = "4МГц";
    t.Start = "100мкс", t.Stop = "110мкс", t.Step = "10мкс", t.Duration = "200мкс";
    const Sweep sweep = std::get<Sweep>(Sweep::FromTexts(t));
    EXPECT_TRUE(Has(sweep.Row(0).Case.Result()->Nearest.Warnings, Warning::DurationNotShorter));
    EXPECT_TRUE(Has(sweep.Row(0).Case.Result()->Calculated.Warnings, Warning::DurationNotShorter));
    // A zero duration: no pulse, at both ends of the tolerance band too.
    const ToleranceBand band = std::get<ToleranceBand>(ToleranceFor({MHz(4), Us(1000), 0}, 50));
    EXPECT_TRUE(Has(band.Low.At.Warnings, Warning::NoPulse));
    EXPECT_TRUE(Has(band.High.At.Warnings, Warning::NoPulse));
    // The band of 999 мкс: the nearest bytes, the calculation's beside with
    // its warning that the nearest make 1000 мкс exactly.
    const ToleranceBand b999 = std::get<ToleranceBand>(ToleranceFor({MHz(4), Us(999), Us(250)}, 0));
    ASSERT_TRUE(b999.Calculated);
    EXPECT_EQ(b999.Low.At.Achieved.Period, Us(1000));
    EXPECT_EQ(b999.Calculated->Low.At.Achieved.Period, Us(996));
    // A crystal whose calculation wraps the period: 0 мкс at 4 МГц.
    const CrystalSearch s = SearchCrystals(0, 0, false, false, {ClockEntry{MHz(4), "4 МГц", 1}});
    ASSERT_EQ(s.Ranked.size(), 1u);
    EXPECT_TRUE(Has(s.Ranked[0].Case.Result()->Calculated.Warnings, Warning::PeriodWraps));
    EXPECT_TRUE(Has(s.Ranked[0].Answer().Warnings, Warning::NoPulse));
}
