/*
 * Turns one Case's clock, period (or frequency) and duration texts into either a Result or a
 * Failure, checking them in the same order as the window does. Calculate wraps CalculateOrThrow
 * and turns four error classes into a Failure whose kind is the class name. UsageError from
 * ExpectKind and any other exception pass through. CalculateOrThrow converts the clock to hertz
 * and the period and duration to seconds. It hands them to CalculateTimerSettings, then derives
 * the achieved timing and its deviations from the counts of the settings it gets back.
 */
#include "calculation.h"

#include "conversions.h"
#include "errors.h"
#include "number_text.h"
#include "quantity.h"
#include "quoted_text.h"

using namespace tirvalo;

namespace tirvalo::cli {
namespace {

// Gives Failure::kind for a refusal. The empty string at the end is only reached by a value
// outside the four enumerators.
const char* RefusalName(Refusal r) {
    switch (r) {
        case Refusal::ZeroClock: return "ZeroClock";
        case Refusal::NegativeValue: return "NegativeValue";
        case Refusal::PeriodTooLong: return "PeriodTooLong";
        case Refusal::DurationTooLong: return "DurationTooLong";
    }
    return "";
}

const char kEmptyClock[] = "Тактовую частоту введи!";

// Throws UsageError when the quantity's kind is not the one asked for. The English text carries
// `what` as given and the local text carries Tr(what); both quote the escaped whole text of the
// quantity.
void ExpectKind(const Quantity& q, const QuantityText& text, bool frequency, const char* what) {
    if (q.isFrequency == frequency) return;
    throw UsageError(Text(frequency ? N_("%1 '%2' needs a frequency unit") : N_("%1 '%2' needs a time unit"),
                          {what, tirvalo::EscapeForMessage(text.whole)},
                          {Tr(what), tirvalo::EscapeForMessage(text.whole)}));
}

// The period the window's period field shows after the frequency was typed
// into its own field: the reciprocal, written as text and read back.
Quantity PeriodFromFrequency(const Quantity& f) {
    // The reciprocal is written with a full stop and read back. This way the period carries the
    // rounding of the window's displayed text rather than the full-precision reciprocal, and it
    // keeps the unit FrequencyToPeriod chose.
    const Period p = FrequencyToPeriod(f.value, FrequencyUnitAt(f.unit));
    const NumberStyle style(".");
    return {ParseNumber(FormatNumber(p.value, style), style), false, static_cast<int>(p.unit)};
}

// In the window's order: the clock's text, its number, the zero clock, its
// unit and scaling; then the period and the duration, each number before its
// unit; then the calculation's refusals.
std::variant<Result, Failure> CalculateOrThrow(const Case& c) {
    const QuantityText clockText = SplitQuantity(c.clock);
    // Tested on the whole text before parsing, so an empty clock is reported as EmptyClock and
    // never reaches ParseAmount.
    if (clockText.whole.empty()) return Failure{"EmptyClock", kEmptyClock};
    const double clockValue = ParseAmount(clockText);
    // A zero clock is refused before WithUnit and ExpectKind, so a zero with a time unit reports
    // ZeroClock rather than a wrong kind.
    if (clockValue == 0) return Failure{RefusalName(Refusal::ZeroClock), RefusalMessage(Refusal::ZeroClock)};
    const Quantity clock = WithUnit(clockText, clockValue);
    ExpectKind(clock, clockText, true, N_("clock"));
    Result r;
    r.F = ToHertz(clock.value, FrequencyUnitAt(clock.unit));

    const QuantityText periodText = SplitQuantity(c.periodOrFrequency);
    // The period has no kind check: a frequency is accepted here and turned into a period just
    // below.
    Quantity period = WithUnit(periodText, ParseAmount(periodText));
    if (period.isFrequency) period = PeriodFromFrequency(period);
    r.T = ToSeconds(period.value, TimeUnitAt(period.unit));

    const QuantityText durationText = SplitQuantity(c.duration);
    const Quantity duration = WithUnit(durationText, ParseAmount(durationText));
    ExpectKind(duration, durationText, false, N_("duration"));
    r.D = ToSeconds(duration.value, TimeUnitAt(duration.unit));

    const TimerResult result = CalculateTimerSettings(r.F, r.T, r.D, c.erase, c.write);
    if (const auto* refusal = std::get_if<Refusal>(&result))
        return Failure{RefusalName(*refusal), RefusalMessage(*refusal)};
    r.settings = std::get<TimerSettings>(result);
    // Achieved timing is computed from the integer counts of the settings, not from T and D, so
    // the two deviations show the rounding the counts bring.
    r.achieved = Achieve(CountsOf(r.settings), r.F);
    r.period = DeviationOf(r.achieved.Period, r.T);
    r.duration = DeviationOf(r.achieved.Duration, r.D);
    return r;
}

}  // namespace

// Only these four error classes become a Failure; UsageError and anything else propagate to the
// caller.
std::variant<Result, Failure> Calculate(const Case& c) {
    try {
        return CalculateOrThrow(c);
    } catch (const ConvertError& e) {
        return Failure{"ConvertError", e.what()};
    } catch (const OverflowError& e) {
        return Failure{"OverflowError", e.what()};
    } catch (const ZeroDivideError& e) {
        return Failure{"ZeroDivideError", e.what()};
    } catch (const InvalidOperationError& e) {
        return Failure{"InvalidOperationError", e.what()};
    }
}

}  // namespace tirvalo::cli
