#include "window_order.h"

#include "conversions.h"
#include "number_text.h"

namespace tirvalo {

std::optional<ErrorReport> RunWindowOrder(const FieldTexts& t, const NumberReader& read, CaseInput& input) {
    if (t.Clock.empty()) return ErrorReport{ErrorKind::EmptyClock, "Тактовую частоту введи!"};
    const double clock = read(t.Clock);
    if (clock == 0) {
        input.F = 0;
        return ReportOf(Refusal::ZeroClock);
    }
    input.F = ToBase(clock, t.ClockUnit);
    double period = read(t.Period);
    Unit periodUnit = t.PeriodUnit;
    if (periodUnit.Kind == UnitKind::Frequency) {
        static const NumberStyle kFullStop(".");
        const Period p = FrequencyToPeriod(period, FrequencyUnitAt(periodUnit.Position));
        period = ParseNumber(FormatNumber(p.value, kFullStop), kFullStop);
        periodUnit = UnitOf(p.unit);
    }
    input.T = ToBase(period, periodUnit);
    input.D = ToBase(read(t.Duration), t.DurationUnit);
    return std::nullopt;
}

}  // namespace tirvalo
