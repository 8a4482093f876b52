#include "conversions.h"

#include "errors.h"

namespace tirvalo {
namespace {

struct Stepped {
    double value;
    int position;
};

// The reciprocal at the same unit position, then the two steps toward the
// smaller units (from the end of the list at `first`, one position in
// direction `toward` each), each taken once while the value is below 1.
// Every product is rounded on its own, and one beyond the range is an
// overflow whatever its sign.
Stepped SteppedReciprocal(double value, int position, int first, int toward) {
    if (value == 0) throw ZeroDivideError();
    Stepped r{RoundToDouble(Extended(1) / value), position};
    for (int from = first; from != first + 2 * toward; from += toward) {
        if (r.value < 1 && r.position == from) {
            r.value = RoundToDouble(r.value * Extended(1000));
            r.position = from + toward;
        }
    }
    return r;
}

}  // namespace

Frequency PeriodToFrequency(double period, TimeUnit unit) {
    const Stepped r = SteppedReciprocal(period, static_cast<int>(unit), static_cast<int>(FrequencyUnit::Megahertz), +1);
    return {r.value, FrequencyUnitAt(r.position)};
}

Period FrequencyToPeriod(double frequency, FrequencyUnit unit) {
    const Stepped r = SteppedReciprocal(frequency, static_cast<int>(unit), static_cast<int>(TimeUnit::Second), -1);
    return {r.value, TimeUnitAt(r.position)};
}

std::optional<double> ComputeDutyRatio(double period, TimeUnit periodUnit, double duration, TimeUnit durationUnit) {
    const double P = ToSeconds(period, periodUnit);
    const double D = ToSeconds(duration, durationUnit);
    if (D == 0) return std::nullopt;
    return RoundToDouble(static_cast<Extended>(P) / D);
}

}  // namespace tirvalo
