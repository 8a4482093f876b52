/*
 * Applies the window's fixed order of reads and checks, writing each value into input as soon as
 * it is known. A stop or a throw therefore leaves F, T and D set only as far as the order got.
 */
#include "window_order.h"

namespace tirvalo {

std::optional<ErrorReport> RunWindowOrder(const FieldTexts& t, const NumberReader& read, CaseInput& input) {
    if (t.Clock.empty()) return ErrorReport{ErrorKind::EmptyClock, "Тактовую частоту введи!"};
    const double clock = read(t.Clock);
    // Tested on the raw number, before the unit is applied, so a zero clock stops ahead of the
    // period and duration reads and leaves F at 0.
    if (clock == 0) {
        input.F = 0;
        return ReportOf(Refusal::ZeroClock);
    }
    input.F = ToBase(clock, t.ClockUnit);
    // For a frequency unit, ReadWantedPeriod sets T and may return the report that stops the case.
    if (t.PeriodUnit.Kind == UnitKind::Frequency) {
        // Only a case's texts give a frequency here; their rule for it.
        if (auto stop = ReadWantedPeriod(t.Period, t.PeriodUnit, input)) return stop;
    } else {
        input.T = ToBase(read(t.Period), t.PeriodUnit);
    }
    input.D = ToBase(read(t.Duration), t.DurationUnit);
    return std::nullopt;
}

}  // namespace tirvalo
