/*
 * Turns one case, given as numbers or as quantity texts, into either the report that stops it or a
 * CaseResult. EvaluateTexts resolves the units, reads the fields in the window's order into the
 * Evaluation's Input, then hands that input to Evaluate. Evaluate runs CalculateTimerSettings, and
 * ResultOf builds the calculated and nearest BytesOutcome through OutcomeOfSettings, which chains
 * WantedOf, DeviationsOf and ShownOf. OutcomeOf builds one BytesOutcome from counts alone, and
 * MeasureOf ranks deviations. Thrown errors in Evaluate, OutcomeOf and EvaluateTexts are caught
 * and kept as the report.
 */
#include "evaluation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "byte_texts.h"
#include "conversions.h"
#include "errors.h"
#include "extended.h"
#include "nearest.h"
#include "number_text.h"
#include "quantity_text.h"
#include "quoted_text.h"
#include "window_order.h"

namespace tirvalo {
namespace {

// NaN marks each input that EvaluateTexts has not reached, so an early report shows which figures
// were read.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A quotient rounded once, or none where it is beyond the double range.
std::optional<double> QuotientIfFinite(Extended numerator, double denominator) {
    // Dividing in extended and converting once keeps a single rounding; an infinite or NaN result
    // is given as none instead of being passed on.
    const Extended q = numerator / denominator;
    const double rounded = static_cast<double>(q);
    if (std::isinf(rounded) || std::isnan(rounded)) return std::nullopt;
    return rounded;
}

WantedValues WantedOf(double T, double D, const std::optional<double>& frequency) {
    WantedValues w{T, D, std::nullopt, std::nullopt};
    // A typed frequency is preferred over 1/T, so 120 Hz is measured against 120 itself and not
    // against the reciprocal of its rounded period.
    if (frequency)
        w.Frequency = frequency;
    else if (T > 0)
        w.Frequency = QuotientIfFinite(Extended(1), T);
    // Duty ratio is T/D: 1000 µs over 250 µs gives 4. A D of zero or less leaves it none and
    // avoids dividing by zero.
    if (D > 0) w.DutyRatio = QuotientIfFinite(static_cast<Extended>(T), D);
    return w;
}

Deviations DeviationsOf(const AchievedTiming& a, const WantedValues& w) {
    Deviations d{DeviationOf(a.Period, w.Period), DeviationOf(a.Duration, w.Duration), std::nullopt, std::nullopt};
    if (w.Frequency) d.Frequency = DeviationOf(a.Frequency, *w.Frequency);
    // The duty ratio deviation needs both sides, since the achieved ratio may also be none; the
    // frequency deviation needs only the wanted value.
    if (w.DutyRatio && a.DutyRatio) d.DutyRatio = DeviationOf(*a.DutyRatio, *w.DutyRatio);
    return d;
}

// ShownDeviationOf for each, from the exact figures already formed: zero
// where it is rounding noise, the exact deviation otherwise.
Deviation Shown(const Deviation& exact, double achieved, double wanted) {
    // The deviation becomes zero only when the difference is rounding noise; the relative part
    // stays none where the exact one had none.
    if (!IsRoundingNoise(achieved, wanted)) return exact;
    return {0.0, exact.Relative ? std::optional<double>(0.0) : std::nullopt};
}

Deviations ShownOf(const Deviations& exact, const AchievedTiming& a, const WantedValues& w) {
    Deviations d{Shown(exact.Period, a.Period, w.Period), Shown(exact.Duration, a.Duration, w.Duration), std::nullopt,
                 std::nullopt};
    // Shown keeps the presence of Exact, and Exact has DutyRatio only where both the achieved and
    // wanted ratios exist, so the dereferences below are guarded.
    if (exact.Frequency) d.Frequency = Shown(*exact.Frequency, a.Frequency, *w.Frequency);
    if (exact.DutyRatio) d.DutyRatio = Shown(*exact.DutyRatio, *a.DutyRatio, *w.DutyRatio);
    return d;
}

BytesOutcome OutcomeOfSettings(const TimerSettings& s, double F, const WantedValues& w,
                               const std::optional<Counts>& nearest = std::nullopt) {
    // Throws where a value is beyond the double range; the callers report it.
    BytesOutcome o;
    // Each step uses the one before: counts and bytes from the settings, the achieved timing from
    // the counts at F, exact deviations against the wanted values, then the shown ones.
    o.Settings = s;
    o.Count = CountsOf(s);
    o.Bytes = BytesOf(s);
    o.Achieved = Achieve(o.Count, F);
    o.Exact = DeviationsOf(o.Achieved, w);
    o.Shown = ShownOf(o.Exact, o.Achieved, w);
    // With nearest counts, the overload that also takes the achieved timing and those counts is
    // used; OutcomeOf passes none and gets the shorter one.
    o.Warnings = nearest ? WarningsFor(o.Count, F, w.Period, w.Duration, o.Achieved, *nearest)
                         : WarningsFor(o.Count, F, w.Period, w.Duration);
    return o;
}

CaseResult ResultOf(const TimerSettings& settings, const CaseInput& in) {
    CaseResult r;
    r.Wanted = WantedOf(in.T, in.D, in.WantedFrequency);
    // Formed once: the nearest bytes, and what both warnings compare with.
    const Counts nearestCounts = NearestCounts(in.F, in.T, in.D, settings.Prescaler);
    // The calculated outcome keeps the settings exactly as the calculation returned them; only its
    // warnings use the nearest counts.
    r.Calculated = OutcomeOfSettings(settings, in.F, r.Wanted, nearestCounts);
    r.PeriodNeighbours = PeriodNeighbours(r.Calculated.Count, in.F);
    r.DurationNeighbours = DurationNeighbours(r.Calculated.Count, in.F);
    // Copying the whole settings keeps the prescaler, MaxPeriod and DurationStep the
    // calculation's. Only the three bytes are replaced, encoded from the nearest counts with the
    // same erase and write flags.
    TimerSettings nearest = settings;
    const ControllerBytes bytes = EncodeControllerData(nearestCounts, in.Erase, in.Write);
    nearest.ControlByte = bytes[0];
    nearest.PeriodByte = bytes[1];
    nearest.DurationByte = bytes[2];
    r.Nearest = OutcomeOfSettings(nearest, in.F, r.Wanted, nearestCounts);
    // Example: at 4 MHz, 999 µs, 250 µs the calculated bytes are 24 F8 3E and the nearest 24 F9
    // 3E, so this is false; at 1000 µs both are 24 F9 3E.
    r.NearestSame = r.Nearest.Bytes == r.Calculated.Bytes;
    r.Warnings = r.Calculated.Warnings;
    return r;
}

}  // namespace

Evaluation Evaluate(const CaseInput& input) {
    // The empty report only gives the variant a value; every path below overwrites it.
    Evaluation e{input, ErrorReport{ErrorKind::InvalidOperationError, ""}};
    try {
        const TimerResult result = CalculateTimerSettings(input.F, input.T, input.D, input.Erase, input.Write);
        // A refusal is an expected answer, reported without throwing; anything thrown by the
        // calculation or by ResultOf is caught below.
        if (const auto* refusal = std::get_if<Refusal>(&result))
            e.Outcome = ReportOf(*refusal);
        else
            e.Outcome = ResultOf(std::get<TimerSettings>(result), input);
    } catch (...) {
        e.Outcome = ReportOfCurrentException();
    }
    return e;
}

double MeasureOf(const Deviations& d) {
    // A missing relative deviation counts as 0. Example: 998.4 µs for 1000 µs and 249.6 µs for 250
    // µs both give 0.0016.
    const auto magnitude = [](const std::optional<double>& r) { return r ? std::fabs(*r) : 0.0; };
    return std::max(magnitude(d.Period.Relative), magnitude(d.Duration.Relative));
}

std::variant<BytesOutcome, ErrorReport> OutcomeOf(const Counts& counts, bool erase, bool write, double F, double T,
                                                  double D, std::optional<double> wantedFrequency) {
    try {
        // An invalid_argument, as for counts outside the byte format, is reported below as
        // BadByte.
        const ControllerBytes bytes = EncodeControllerData(counts, erase, write);
        TimerSettings s;
        s.Prescaler = counts.Prescaler;
        s.ControlByte = bytes[0];
        s.PeriodByte = bytes[1];
        s.DurationByte = bytes[2];
        // MaxPeriod is 1024·P/F and DurationStep P/F, each formed in extended and rounded once: at
        // 4 MHz with P 4 they are 0.001024 s and 1 µs.
        s.MaxPeriod = RoundToDouble(Extended(1024) * Extended(counts.Prescaler) / F);
        s.DurationStep = RoundToDouble(static_cast<Extended>(counts.Prescaler) / F);
        return OutcomeOfSettings(s, F, WantedOf(T, D, wantedFrequency));
    } catch (const std::invalid_argument&) {
        return ErrorReport{ErrorKind::BadByte, "Счёты вне формата байтов управления"};
    } catch (...) {
        return ReportOfCurrentException();
    }
}

namespace {

struct ResolvedTexts {
    // The three quantity texts, each split into its number text and unit; EvaluateTexts reads them
    // only after ResolveUnits returned none.
    QuantityParts Clock, Period, Duration;
};

// The usage errors first: a quantity whose unit is missing, unknown or of
// the wrong kind.
std::optional<ErrorReport> ResolveUnits(const CaseTexts& texts, ResolvedTexts& r) {
    r.Clock = SplitQuantity(texts.Clock);
    r.Period = SplitQuantity(texts.PeriodOrFrequency);
    r.Duration = SplitQuantity(texts.Duration);
    // The texts are checked clock, period, duration, so the first one without a usable unit is
    // reported.
    const std::pair<const std::string*, const QuantityParts*> all[] = {
        {&texts.Clock, &r.Clock}, {&texts.PeriodOrFrequency, &r.Period}, {&texts.Duration, &r.Duration}};
    for (const auto& [text, parts] : all)
        if (!parts->Of) return UnitErrorOf(*text, *parts);
    // Kinds are tested only once all three units exist; the second quantity may be a time or a
    // frequency, so it is not tested.
    if (r.Clock.Of->Kind != UnitKind::Frequency) return WrongUnitKindOf(texts.Clock, UnitKind::Frequency);
    if (r.Duration.Of->Kind != UnitKind::Time) return WrongUnitKindOf(texts.Duration, UnitKind::Time);
    return std::nullopt;
}

// A number text of a quantity, with either separator; its error as the
// window's fields throw it, quoting the text escaped.
double ReadEitherSeparator(const std::string& text) {
    auto n = ReadNumberEitherSeparator(text);
    if (const auto* error = std::get_if<ErrorReport>(&n)) {
        // Overflow keeps its own kind; every other read failure becomes a ConvertError that quotes
        // the escaped original text.
        if (error->Kind == ErrorKind::OverflowError) throw OverflowError();
        throw ConvertError(EscapeForMessage(text));
    }
    return std::get<double>(n);
}

}  // namespace

std::optional<ErrorReport> ReadWantedPeriod(const std::string& numberText, Unit unit, CaseInput& input) {
    auto n = ReadNumberEitherSeparator(numberText);
    // Here a read error is returned as it stands, while ReadEitherSeparator throws it.
    if (auto* error = std::get_if<ErrorReport>(&n)) return std::move(*error);
    try {
        const double value = ToBase(std::get<double>(n), unit);
        if (unit.Kind == UnitKind::Time) {
            input.T = value;
            return std::nullopt;
        }
        // A frequency of zero would make the period infinite, so it stops the case as a
        // ZeroDivideError.
        if (value == 0) throw ZeroDivideError();
        // Example: 120 Hz gives T = 1/120 formed in extended and rounded once, and WantedFrequency
        // 120.
        input.T = RoundToDouble(Extended(1) / value);
        input.WantedFrequency = value;
        return std::nullopt;
    } catch (...) {
        return ReportOfCurrentException();
    }
}

Evaluation EvaluateTexts(const CaseTexts& texts) {
    // The flags come from the texts at once; F, T and D stay NaN until RunWindowOrder fills them.
    Evaluation e{{kNaN, kNaN, kNaN, texts.Erase, texts.Write}, ErrorReport{ErrorKind::InvalidOperationError, ""}};
    ResolvedTexts r;
    // Unit errors are reported before any number is read.
    if (auto usage = ResolveUnits(texts, r)) {
        e.Outcome = std::move(*usage);
        return e;
    }
    const FieldTexts fields{r.Clock.NumberText, r.Period.NumberText, r.Duration.NumberText,
                            *r.Clock.Of,        *r.Period.Of,        *r.Duration.Of};
    try {
        // A report returned by RunWindowOrder or an error it throws both stop the case, leaving
        // the inputs not reached as NaN.
        if (auto stop = RunWindowOrder(fields, ReadEitherSeparator, e.Input)) {
            e.Outcome = std::move(*stop);
            return e;
        }
    } catch (...) {
        e.Outcome = ReportOfCurrentException();
        return e;
    }
    // Only a fully read input gets here; Evaluate returns a new Evaluation that carries the same
    // input.
    return Evaluate(e.Input);
}

}  // namespace tirvalo
