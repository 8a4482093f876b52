#include "calculation.h"

#include "conversions.h"
#include "errors.h"
#include "number_text.h"
#include "quantity.h"

using namespace tirvalo;

namespace tirvalo::cli {
namespace {

const char* RefusalName(Refusal r) {
    switch (r) {
        case Refusal::ZeroClock: return "ZeroClock";
        case Refusal::NegativeValue: return "NegativeValue";
        case Refusal::PeriodTooLong: return "PeriodTooLong";
        case Refusal::DurationTooLong: return "DurationTooLong";
    }
    return "";
}

Quantity Expect(const std::string& text, bool frequency, const char* what) {
    const Quantity q = ParseQuantity(text);
    if (q.isFrequency != frequency)
        throw UsageError(std::string(what) + " '" + text + "' needs a " + (frequency ? "frequency" : "time") + " unit");
    return q;
}

// The period the window's period field shows after the frequency was typed
// into its own field: the reciprocal, written as text and read back.
Quantity PeriodFromFrequency(const Quantity& f) {
    const Period p = FrequencyToPeriod(f.value, FrequencyUnitAt(f.unit));
    const std::string shown = FormatNumber(p.value);
    SetDecimalSeparator(".");
    return {ParseNumber(shown), false, static_cast<int>(p.unit)};
}

std::variant<Result, Failure> CalculateOrThrow(const Case& c) {
    const Quantity clock = Expect(c.clock, true, "clock");
    Quantity period = ParseQuantity(c.periodOrFrequency);
    if (period.isFrequency) period = PeriodFromFrequency(period);
    const Quantity duration = Expect(c.duration, false, "duration");
    if (clock.value == 0) return Failure{RefusalName(Refusal::ZeroClock), RefusalMessage(Refusal::ZeroClock)};

    Result r;
    r.F = ToHertz(clock.value, FrequencyUnitAt(clock.unit));
    r.T = ToSeconds(period.value, TimeUnitAt(period.unit));
    r.D = ToSeconds(duration.value, TimeUnitAt(duration.unit));
    const TimerResult result = CalculateTimerSettings(r.F, r.T, r.D, c.erase, c.write);
    if (const auto* refusal = std::get_if<Refusal>(&result))
        return Failure{RefusalName(*refusal), RefusalMessage(*refusal)};
    r.settings = std::get<TimerSettings>(result);
    r.achieved = Achieve(CountsOf(r.settings), r.F);
    r.period = DeviationOf(r.achieved.Period, r.T);
    r.duration = DeviationOf(r.achieved.Duration, r.D);
    return r;
}

}  // namespace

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
