// Exactly the worked examples written in the headers of the controller data
// format, the unit, quantity, byte and quoted texts, the number style, the
// error reports, the evaluation of a case and the planning functions, so
// that those comments can never go stale.
#include <gtest/gtest.h>

#include "byte_text.h"
#include "byte_texts.h"
#include "calibration.h"
#include "controller_format.h"
#include "crystal_search.h"
#include "decimal_text.h"
#include "errors.h"
#include "evaluation.h"
#include "frequency_note.h"
#include "nearest.h"
#include "quantity_text.h"
#include "quoted_text.h"
#include "separator_fixture.h"
#include "sweep.h"
#include "tolerance.h"
#include "unit_table.h"
#include "units.h"

using namespace tirvalo;

namespace {

// These convert microseconds and megahertz to the seconds and hertz that Evaluate, Calibrate and
// the searches take.
double Us(double v) { return ToSeconds(v, TimeUnit::Microsecond); }
double MHz(double v) { return ToHertz(v, FrequencyUnit::Megahertz); }

std::string Hex(const ControllerBytes& b) { return BytesAsHex(b); }

}  // namespace

using PlanningHeaderExamples = WithSeparator;  // the window's separator ","

// The second byte is the period count and the third is the duration count shifted right two, so
// 250 gives 3E. Its low bits 10 sit in bits 4–5 of the first byte (0x20), beside prescaler 4's
// code 01 in bits 2–3 (0x04), 0x24 in all. Both flags add 0xC0, giving E4.
TEST_F(PlanningHeaderExamples, ControllerFormat) {
    EXPECT_EQ(Hex(EncodeControllerData({4, 249, 250}, false, false)), "24 F9 3E");
    EXPECT_EQ(Hex(EncodeControllerData({4, 124, 50}, true, true)), "E4 7C 0C");
    const auto d = std::get<DecodedBytes>(DecodeControllerData({0x24, 0xF9, 0x3E}));
    EXPECT_FALSE(d.Erase || d.Write);
    EXPECT_EQ(d.Count, (Counts{4, 249, 250}));
    // Prescaler code 11 is refused, and so is any set bit 0 or 1 of the first byte. 0x0F has code
    // 11 as well yet reports LowBitsSet, so the low-bit check comes first.
    EXPECT_EQ(std::get<DecodeFault>(DecodeControllerData({0x2C, 0, 0})), DecodeFault::PrescalerCode11);
    EXPECT_EQ(std::get<DecodeFault>(DecodeControllerData({0x25, 0, 0})), DecodeFault::LowBitsSet);
    EXPECT_EQ(std::get<DecodeFault>(DecodeControllerData({0x0F, 0, 0})), DecodeFault::LowBitsSet);
}

TEST_F(PlanningHeaderExamples, UnitsQuantitiesBytesQuotes) {
    // Index 0 is microseconds among times and megahertz among frequencies. The table below shows
    // index 1 as milliseconds and kilohertz, and index 2 as seconds and hertz.
    EXPECT_EQ(ToBase(1000, {UnitKind::Time, 0}), 0.001);
    EXPECT_EQ(ToBase(4, {UnitKind::Frequency, 0}), 4000000);
    // FindUnit matches case exactly, while ReadQuantity below accepts any case.
    EXPECT_FALSE(FindUnit("mhz"));
    EXPECT_FALSE(FindUnit("MS"));

    const struct {
        const char* text;
        double value;
        Unit unit;
    } read[] = {
        {"4МГц", 4, {UnitKind::Frequency, 0}},
        {"11.0592 MHz", 11.0592, {UnitKind::Frequency, 0}},
        {"3,6864МГц", 3.6864, {UnitKind::Frequency, 0}},
        {"1000мкc", 1000, {UnitKind::Time, 0}},
        {" 2.5 ms ", 2.5, {UnitKind::Time, 1}},
        {"1e-3 s", 0.001, {UnitKind::Time, 2}},
        {"1мкс", 1, {UnitKind::Time, 0}},
        {"4 МГц", 4, {UnitKind::Frequency, 0}},
        // Case never decides a unit: none differs from another by case alone.
        {"4mhz", 4, {UnitKind::Frequency, 0}},
        {"4 MHZ", 4, {UnitKind::Frequency, 0}},
        {"4KHz", 4, {UnitKind::Frequency, 1}},
        {"2 КГЦ", 2, {UnitKind::Frequency, 1}},
        {"250 US", 250, {UnitKind::Time, 0}},
        {"250 USEC", 250, {UnitKind::Time, 0}},
        {"1MS", 1, {UnitKind::Time, 1}},
        {"1 msec", 1, {UnitKind::Time, 1}},
        {"1 Sec", 1, {UnitKind::Time, 2}},
        {"1 МКС", 1, {UnitKind::Time, 0}},
        {"7 hz", 7, {UnitKind::Frequency, 2}},
    };
    for (const auto& r : read) {
        const auto q = std::get<QuantityValue>(ReadQuantity(r.text));
        EXPECT_EQ(q.Value, r.value) << r.text;
        EXPECT_EQ(q.Of, r.unit) << r.text;
    }
    const struct {
        const char* text;
        ErrorKind kind;
        const char* message;
    } refused[] = {
        {"1,,5мс", ErrorKind::ConvertError, "'1,,5' is not a valid floating point value"},
        {"1,000.5мкс", ErrorKind::ConvertError, "'1,000.5' is not a valid floating point value"},
        {"1 000мкс", ErrorKind::ConvertError, "'1 000' is not a valid floating point value"},
        {"1e400мкс", ErrorKind::OverflowError, "Floating point overflow"},
        {"МГц", ErrorKind::ConvertError, "'' is not a valid floating point value"},
        {"5", ErrorKind::MissingUnit, nullptr},
        {"5 furlongs", ErrorKind::UnknownUnit, nullptr},
    };
    // ConvertError quotes only the number part before the unit, so a bare unit quotes ''. A number
    // without a unit and an unknown unit get their own kinds, and the unknown unit's message names
    // it in «».
    for (const auto& r : refused) {
        const auto e = std::get<ErrorReport>(ReadQuantity(r.text));
        EXPECT_EQ(e.Kind, r.kind) << r.text;
        if (r.message) {
            EXPECT_EQ(e.Message, r.message);
        }
    }
    EXPECT_NE(std::get<ErrorReport>(ReadQuantity("5 furlongs")).Message.find("«furlongs»"), std::string::npos);

    const struct {
        const char* text;
        ByteBase base;
        int value;
    } bytes[] = {
        {"249", ByteBase::Decimal, 249}, {"0xF9", ByteBase::Decimal, 249}, {"F9", ByteBase::Hex, 249},
        {"24", ByteBase::Hex, 36},       {"24", ByteBase::Decimal, 24},    {" 7 ", ByteBase::Decimal, 7},
        {"256", ByteBase::Decimal, -1},  {"F9", ByteBase::Decimal, -1},    {"0x", ByteBase::Hex, -1},
        {"0x100", ByteBase::Hex, -1},    {"", ByteBase::Decimal, -1},      {"", ByteBase::Hex, -1},
        {"007", ByteBase::Decimal, 7},   {"0255", ByteBase::Decimal, -1},  {"0x0F9", ByteBase::Hex, -1},
    };
    // Decimal base still takes a 0x prefix, and hex base reads "24" as 36. Leading zeros pass in
    // "007", but "0255" and "0x0F9" are refused though their values fit a byte. Empty texts and
    // values over 255 are refused too.
    for (const auto& b : bytes) {
        const auto r = ParseByteText(b.text, b.base);
        if (b.value < 0) {
            EXPECT_EQ(std::get<ErrorReport>(r).Kind, ErrorKind::BadByte) << b.text;
        } else {
            EXPECT_EQ(std::get<std::uint8_t>(r), b.value) << b.text;
        }
    }
    // A hex-looking text in decimal base gets a message that suggests its 0x form.
    EXPECT_NE(std::get<ErrorReport>(ParseByteText("F9", ByteBase::Decimal)).Message.find("0xF9"), std::string::npos);

    // Control bytes, and bytes that are not valid UTF-8 such as a lone C3, become \xHH. Valid
    // UTF-8 such as Cyrillic passes unchanged.
    EXPECT_EQ(EscapeForMessage("1,,5"), "1,,5");
    EXPECT_EQ(EscapeForMessage(std::string("1\0"
                                           "5",
                                           3)),
              "1\\x005");
    EXPECT_EQ(EscapeForMessage("a\tb"), "a\\x09b");
    EXPECT_EQ(EscapeForMessage("\xC3("), "\\xC3(");
    EXPECT_EQ(EscapeForMessage("мкс"), "мкс");
}

TEST_F(PlanningHeaderExamples, NumberStyleAndFrequencies) {
    EXPECT_EQ(FormatNumber(2.5L, NumberStyle(".")), "2.5");
    EXPECT_EQ(FormatNumber(2.5L, NumberStyle(",")), "2,5");
    EXPECT_EQ(ParseNumber("2,5", NumberStyle(",")), 2.5);
    EXPECT_THROW(ParseNumber("2,5", NumberStyle(".")), ConvertError);
    const struct {
        double hertz;
        const char *number, *unit;
    } frequencies[] = {{4000000, "4", "МГц"}, {250000, "250", "кГц"}, {999.5, "999,5", "Гц"}};
    // The ranged number uses the window's comma.
    for (const auto& f : frequencies) {
        EXPECT_EQ(FormatAutoRangedFrequency(f.hertz).number, f.number);
        EXPECT_EQ(FormatAutoRangedFrequency(f.hertz).unit, f.unit);
    }
}

TEST_F(PlanningHeaderExamples, ErrorReports) {
    // The report's kind matches the refusal, its message is RefusalMessage's text, and
    // ErrorKindName gives the enumerator's own name.
    const ErrorReport r = ReportOf(Refusal::ZeroClock);
    EXPECT_EQ(r.Kind, ErrorKind::ZeroClock);
    EXPECT_EQ(r.Message, RefusalMessage(Refusal::ZeroClock));
    EXPECT_STREQ(ErrorKindName(r.Kind), "ZeroClock");
}

TEST_F(PlanningHeaderExamples, NearestAndTheWarning) {
    const struct {
        double F, t, d;
        Counts nearest;
        const char* bytes;
    } cases[] = {
        {4e6, 999, 250, {4, 249, 250}, "24 F9 3E"},      {4e6, 1000, 250, {4, 249, 250}, "24 F9 3E"},
        {4e6, 1002, 250.5, {4, 250, 251}, "34 FA 3E"},   {4e6, 0, 0, {1, 0, 0}, "00 00 00"},
        {4e6, 1023, 1023.9, {4, 255, 1023}, "34 FF FF"}, {1e6, 1023.9, 10, {1, 255, 10}, "20 FF 02"},
    };
    // Period is (N+1)·4·P/F and duration is W·P/F. So 1000 мкс at 4 МГц with P 4 is 1000·4/16 =
    // 250 periods, N 249, and 1023,9 мкс rounds to 256, N 255. The 1023,9 мкс duration comes out
    // 1023, the largest count ten bits hold.
    for (const auto& c : cases) {
        const TimerSettings n = std::get<TimerSettings>(NearestTimerSettings(c.F, Us(c.t), Us(c.d), false, false));
        EXPECT_EQ(CountsOf(n), c.nearest) << c.t;
        EXPECT_EQ(Hex(BytesOf(n)), c.bytes) << c.t;
    }
    // The calculation truncates where the nearest rounds. 999 мкс is 249,75 periods of 4 мкс,
    // giving N 248 (996 мкс) against the nearest's 249.
    EXPECT_EQ(Hex(BytesOf(std::get<TimerSettings>(CalculateTimerSettings(4e6, Us(999), Us(250), false, false)))),
              "24 F8 3E");
    // The warning's examples: a period of 249 мкс (N 247, 248 exact) and a
    // duration of 249 мкс at P 4 (W 248, 249 exact).
    const Evaluation period = Evaluate({MHz(4), Us(249), Us(100)});
    // Here 249 мкс is exactly 249 periods of 1 мкс (N 248), yet the calculation lands a count
    // short. The first warning says the nearest bytes are exact.
    EXPECT_EQ(period.Result()->Calculated.Count.Period, 247);
    EXPECT_EQ(period.Result()->Nearest.Count.Period, 248);
    EXPECT_EQ(period.Result()->Warnings.front(), Warning::NearestIsExact);
    const Evaluation duration = Evaluate({MHz(4), Us(1000), Us(249)});
    EXPECT_EQ(duration.Result()->Calculated.Count.Duration, 248);
    EXPECT_EQ(duration.Result()->Nearest.Count.Duration, 249);
    EXPECT_EQ(duration.Result()->Warnings.front(), Warning::NearestIsExact);
}

TEST_F(PlanningHeaderExamples, Evaluation) {
    const Evaluation e = Evaluate({MHz(4), Us(1000), Us(250)});
    const CaseResult& r = *e.Result();
    // DutyRatio is period over duration, 1000/250 = 4.
    EXPECT_EQ(r.Calculated.Settings.Prescaler, 4);
    EXPECT_EQ(Hex(r.Calculated.Bytes), "24 F9 3E");
    EXPECT_EQ(r.Calculated.Achieved.Period, 0.001);
    EXPECT_EQ(r.Calculated.Achieved.Frequency, 1000);
    EXPECT_EQ(r.Calculated.Achieved.Duration, 0.00025);
    EXPECT_EQ(r.Calculated.Achieved.DutyRatio, 4);
    EXPECT_TRUE(r.NearestSame);
    EXPECT_TRUE(r.Warnings.empty());
    const Evaluation short999 = Evaluate({MHz(4), Us(999), Us(250)});
    EXPECT_EQ(Hex(short999.Result()->Calculated.Bytes), "24 F8 3E");
    EXPECT_EQ(short999.Result()->Calculated.Achieved.Period, 0.000996);
    EXPECT_EQ(Hex(short999.Result()->Nearest.Bytes), "24 F9 3E");
    EXPECT_EQ(short999.Result()->Nearest.Achieved.Period, 0.001);
    // A frequency in the period field becomes 1/3000 s, computed in Extended and rounded once to
    // double.
    EXPECT_EQ(EvaluateTexts({"4МГц", "3 кГц", "1мкс"}).Input.T, static_cast<double>(Extended(1) / 3000));
    const Evaluation hz120 = EvaluateTexts({"1,8432МГц", "120Гц", "0мкс"});
    // 08 EF 00 is P 16, N 239, and 240·64/1,8432 МГц is exactly 1/120 s, so the frequency error is
    // zero.
    EXPECT_EQ(Hex(hz120.Result()->Calculated.Bytes), "08 EF 00");
    EXPECT_EQ(hz120.Result()->Wanted.Frequency, 120);
    EXPECT_EQ(hz120.Result()->Calculated.Exact.Frequency->Value, 0);
    // At 5 МГц, 1000 мкс needs P 16: 78,125 periods truncate to 78, giving 998,4 мкс, an error of
    // 1,6/1000 = 0,0016.
    EXPECT_EQ(FormatRough(MeasureOf(Evaluate({MHz(5), Us(1000), Us(250)}).Result()->Calculated.Exact)), "0,0016");
    EXPECT_EQ(EvaluateTexts({"МГц", "1мкс", "1мкс"}).Error()->Message, "Тактовую частоту введи!");
}

TEST_F(PlanningHeaderExamples, Sweep) {
    // Each row keeps the start text's unit. Both ends are included, so 250 to 260 by 1 gives 11
    // rows.
    const auto sweep = [](const char* start, const char* stop, const char* step, const char* duration) {
        SweepTexts t;
        t.Clock = "4МГц";
        t.Start = start, t.Stop = stop, t.Step = step, t.Duration = duration;
        return std::get<Sweep>(Sweep::FromTexts(t));
    };
    const Sweep s250 = sweep("250мкс", "260мкс", "1мкс", "10мкс");
    EXPECT_EQ(s250.RowCount(), 11u);
    EXPECT_EQ(s250.Row(10).WantedText, "260 мкс");
    // 4096 мкс needs P 16 (code 10 in bits 2–3, hence 08) with N 255. 4000 мкс is 1000 ticks of 4
    // мкс, written FA with low bits 00.
    const SweepRow r4096 = sweep("4094мкс", "4098мкс", "2мкс", "4000мкс").Row(1);
    EXPECT_EQ(r4096.WantedText, "4096 мкс");
    EXPECT_EQ(Hex(r4096.Case.Result()->Nearest.Bytes), "08 FF FA");
    const Sweep s1020 = sweep("1020мкс", "1030мкс", "1мкс", "10мкс");
    EXPECT_EQ(s1020.Row(4).WantedText, "1024 мкс");
    // 1024 мкс is the longest period at P 4, 256·16/4 МГц. 1025 forces the next prescaler, which
    // the row flags.
    EXPECT_EQ(s1020.Row(4).Case.Result()->Nearest.Settings.Prescaler, 4);
    EXPECT_EQ(Hex(s1020.Row(4).Case.Result()->Nearest.Bytes), "24 FF 02");
    EXPECT_TRUE(s1020.Row(5).PrescalerChange);
    EXPECT_EQ(s1020.Row(5).WantedText, "1025 мкс");
    const Sweep s200 = sweep("0,2мс", "5000мкс", "1мкс", "100мкс");
    EXPECT_EQ(s200.RowCount(), 4801u);
    // Row texts use the full stop whatever the window's separator is; WantedTextIn rewrites them
    // in a given style.
    EXPECT_EQ(s200.Row(56).WantedText, "0.256 мс");
    EXPECT_EQ(WantedTextIn(s200.Row(56).WantedText, NumberStyle(",")), "0,256 мс");

    // Values (Make): the shortest texts of the doubles, in seconds.
    SweepSettings settings;
    settings.F = MHz(4);
    settings.Start = Us(200), settings.Stop = Us(5000), settings.Step = Us(1), settings.Fixed = Us(100);
    const Sweep made = std::get<Sweep>(Sweep::Make(settings));
    EXPECT_EQ(made.RowCount(), 4801u);
    // Make's rows are written in seconds. Row 0 is 200 мкс at P 1 with N 199, and its 100 мкс
    // duration is 400 ticks, which is 0x64 after the shift.
    EXPECT_EQ(made.Row(56).WantedText, "0.000256 с");
    EXPECT_EQ(Hex(made.Row(0).Case.Result()->Nearest.Bytes), "00 C7 64");
}

TEST_F(PlanningHeaderExamples, DecimalText) {
    // Trailing zeros are dropped from Digits, so 0,0250 is 25·10^-3 with two significant digits.
    // ReadDecimal takes the full stop too, and zero has no digits.
    const DecimalNumber a = *ReadDecimal("0,0250");
    EXPECT_EQ(a.Digits, "25");
    EXPECT_EQ(a.Exponent, -3);
    EXPECT_EQ(SignificantDigits(a), 2);
    const DecimalNumber b = *ReadDecimal("-1.5E2");
    EXPECT_TRUE(b.Negative);
    EXPECT_EQ(b.Digits, "15");
    EXPECT_EQ(b.Exponent, 1);
    EXPECT_EQ(ReadDecimal("1e-3")->Exponent, -3);
    EXPECT_TRUE(ReadDecimal("000")->Digits.empty());
    // DecimalText writes the full stop, and switches to exponent form for very large or very small
    // values.
    EXPECT_EQ(DecimalText(a), "0.025");
    EXPECT_EQ(DecimalText({false, "251", 0}), "251");
    EXPECT_EQ(DecimalText({false, "1", 40}), "1e40");
    EXPECT_EQ(DecimalText({false, "123", -32}), "1.23e-30");
}

TEST_F(PlanningHeaderExamples, CrystalsToleranceCalibration) {
    const CrystalSearch s = SearchCrystals(Us(1000), Us(250), false, false, ShippedClockList());
    // Exact clocks rank first, then the rest by rising score. 3,2768 МГц scores 0,9765625/1000
    // because its nearest bytes (P 4, N 204, W 205) give 1000,9765625 мкс, while the calculated N
    // 203 is farther off.
    EXPECT_EQ(s.ExactCount, 8);
    const char* order[] = {"1 МГц",  "2 МГц",      "4 МГц",       "4,096 МГц",    "6,144 МГц",    "8 МГц", "12,288 МГц",
                           "16 МГц", "3,2768 МГц", "11,0592 МГц", "3,579545 МГц", "14,31818 МГц", "5 МГц", "10 МГц"};
    for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(s.Ranked[i].Clock.Text, order[i]);
    EXPECT_EQ(FormatRough(s.Ranked[8].Score), "0,000976562");
    EXPECT_EQ(Hex(s.Ranked[8].Answer().Bytes), "14 CC 33");
    EXPECT_EQ(Hex(s.Ranked[8].Case.Result()->Calculated.Bytes), "04 CB 33");
    EXPECT_EQ(FormatNumber(s.Ranked[8].Answer().Achieved.Period * 1e6L), "1000,9765625");
    EXPECT_EQ(FormatRough(s.Ranked[12].Score), "0,0016");
    EXPECT_EQ(s.Ranked[12].Answer().Achieved.Period, Us(998.4));
    EXPECT_EQ(s.Ranked[12].Answer().Achieved.Duration, Us(249.6));
    // 3,579545 МГц and 14,31818 МГц are exactly four times apart. P 4 on the one and P 16 on the
    // other give the same counts and an equal score.
    EXPECT_EQ(s.Ranked[10].Score, s.Ranked[11].Score);
    const auto exactClocks = [](const char* period, const char* duration) {
        const Evaluation e = EvaluateTexts({"1МГц", period, duration});
        const CrystalSearch c =
            SearchCrystals(e.Input.T, e.Input.D, false, false, ShippedClockList(), e.Input.WantedFrequency);
        std::string texts;
        for (int i = 0; i < c.ExactCount; ++i) texts += c.Ranked[i].Clock.Text + ";";
        return texts;
    };
    EXPECT_EQ(exactClocks("300Гц", "0мкс"), "1,8432 МГц;2,4576 МГц;3,6864 МГц;");
    EXPECT_EQ(exactClocks("996мкс", "249мкс"), "1 МГц;4 МГц;16 МГц;");
    // At P 16, 1000 мкс at 18,432 МГц needs 288 periods, more than the 256 an eight-bit N allows.
    EXPECT_EQ(s.Refused.front().Clock.Text, "18,432 МГц");
    EXPECT_EQ(s.Refused.front().Case.Error()->Kind, ErrorKind::PeriodTooLong);

    const ToleranceBand b = std::get<ToleranceBand>(ToleranceFor({MHz(4), Us(1000), Us(250)}, 50));
    // A tolerance of 50 moves the 4 МГц clock by 200 Гц each way, fifty parts per million. The
    // same bytes then give 1000·4/3,9998 мкс at the low end.
    EXPECT_EQ(b.Low.Clock, 3999800);
    EXPECT_EQ(b.High.Clock, 4000200);
    EXPECT_EQ(FormatNumber(b.Low.At.Achieved.Period * 1e6L), "1000,05000250013");
    EXPECT_EQ(FormatNumber(b.High.At.Achieved.Period * 1e6L), "999,950002499875");
    // Calculated is empty here, where calculation and nearest agree. It is set at 999 мкс, where
    // the calculated 24 F8 3E stands beside the nearest 24 F9 3E.
    EXPECT_FALSE(b.Calculated);
    const ToleranceBand b999 = std::get<ToleranceBand>(ToleranceFor({MHz(4), Us(999), Us(250)}, 50));
    EXPECT_EQ(Hex(b999.Bytes), "24 F9 3E");
    ASSERT_TRUE(b999.Calculated);
    EXPECT_EQ(Hex(b999.Calculated->Bytes), "24 F8 3E");
    EXPECT_EQ(b999.Low.At.Achieved.Period, b.Low.At.Achieved.Period);

    CalibrationInput in;
    in.Loaded = {4, 249, 250};
    in.NominalClock = MHz(4);
    in.T = Us(1000), in.D = Us(250), in.Value = Us(1002);
    const Calibration c = std::get<Calibration>(Calibrate(in));
    // The real clock is 4 МГц·1000/1002. At that clock the loaded bytes give 1002 мкс and 250,5
    // мкс, a measure of 2/1000.
    EXPECT_EQ(FormatNumber(c.RealClock), "3992015,96806387");
    EXPECT_EQ(Hex(c.Corrected.Result()->Calculated.Bytes), "14 F8 3E");
    EXPECT_EQ(c.Corrected.Result()->Calculated.Count, (Counts{4, 248, 249}));
    EXPECT_EQ(FormatNumber(c.LoadedCandidate->At.Achieved.Period * 1e6L), "1002");
    EXPECT_EQ(FormatNumber(c.LoadedCandidate->At.Achieved.Duration * 1e6L), "250,5");
    EXPECT_EQ(FormatRough(c.LoadedCandidate->Measure), "0,002");
    EXPECT_EQ(Hex(c.NearestCandidate->At.Bytes), "24 F9 3E");
    // The calculated N 248, W 249 give 249·16/3992015,97 = 997,992 мкс, 0,002008 off. So the
    // loaded bytes, already the nearest, stay the advice.
    EXPECT_EQ(Hex(c.CalculatedCandidate->At.Bytes), "14 F8 3E");
    EXPECT_EQ(FormatRough(c.CalculatedCandidate->At.Achieved.Period * 1e6L), "997,992");
    EXPECT_EQ(FormatRough(c.CalculatedCandidate->Measure), "0,002008");
    EXPECT_EQ(c.Advice, Candidate::Loaded);
    EXPECT_STREQ(kLoadedAlreadyNearest, "Загруженные байты уже ближайшие при этой частоте");

    in.Value = Us(1010);
    const Calibration slow = std::get<Calibration>(Calibrate(in));
    // At 1010 мкс the clock is 3960396 Гц. N 247 gives 248·16 ticks = 1001,92 мкс, 0,00192 off
    // against the loaded 0,01, so the nearest are advised.
    EXPECT_EQ(FormatNumber(slow.RealClock), "3960396,03960396");
    EXPECT_EQ(FormatRough(slow.LoadedCandidate->Measure), "0,01");
    EXPECT_EQ(Hex(slow.NearestCandidate->At.Bytes), "04 F7 3E");
    EXPECT_EQ(slow.NearestCandidate->At.Count, (Counts{4, 247, 248}));
    EXPECT_EQ(FormatRough(slow.NearestCandidate->At.Achieved.Period * 1e6L), "1001,92");
    EXPECT_EQ(FormatRough(slow.NearestCandidate->At.Achieved.Duration * 1e6L), "250,48");
    EXPECT_EQ(FormatRough(slow.NearestCandidate->Measure), "0,00192");
    EXPECT_EQ(slow.Advice, Candidate::Nearest);
}

TEST_F(PlanningHeaderExamples, FrequencyFieldNote) {
    // A period typed as 1/120 s rounded to fifteen digits calculates a step short of 08 EF 00, and
    // the note explains why.
    const Evaluation e = EvaluateTexts({"1,8432МГц", "8333,33333333333мкс", "0мкс"});
    EXPECT_EQ(Hex(e.Result()->Calculated.Bytes), "08 EE 00");
    EXPECT_EQ(FrequencyFieldNote(*e.Result(), "120", FrequencyUnit::Hertz, NumberStyle(",")),
              "Частота 120 Гц получается точно байтами 08 EF 00: в поле периода стоит 1/120 с, округлённая до 15 "
              "цифр, и расчёт даёт на шаг меньше");
    const Evaluation k1 = EvaluateTexts({"4МГц", "1000мкс", "250мкс"});
    // A typed 1 кГц already gives exact bytes, so FrequencyFieldNote returns no note.
    EXPECT_FALSE(FrequencyFieldNote(*k1.Result(), "1", FrequencyUnit::Kilohertz, NumberStyle(",")));
}
