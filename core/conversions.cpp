#include "conversions.h"

#include "errors.h"

namespace tirvalo {
namespace {

double Reciprocal(double value) {
    if (value == 0) throw ZeroDivideError();
    return RoundToDouble(1.0L / value);
}

double Thousandfold(double value) { return static_cast<double>(value * 1000.0L); }

}  // namespace

Frequency PeriodToFrequency(double period, TimeUnit unit) {
    Frequency f{Reciprocal(period), FrequencyUnitAt(static_cast<int>(unit))};
    if (f.value < 1 && f.unit == FrequencyUnit::Megahertz) {
        f.value = Thousandfold(f.value);
        f.unit = FrequencyUnit::Kilohertz;
    }
    if (f.value < 1 && f.unit == FrequencyUnit::Kilohertz) {
        f.value = Thousandfold(f.value);
        f.unit = FrequencyUnit::Hertz;
    }
    return f;
}

Period FrequencyToPeriod(double frequency, FrequencyUnit unit) {
    Period p{Reciprocal(frequency), TimeUnitAt(static_cast<int>(unit))};
    if (p.value < 1 && p.unit == TimeUnit::Second) {
        p.value = Thousandfold(p.value);
        p.unit = TimeUnit::Millisecond;
    }
    if (p.value < 1 && p.unit == TimeUnit::Millisecond) {
        p.value = Thousandfold(p.value);
        p.unit = TimeUnit::Microsecond;
    }
    return p;
}

std::optional<double> ComputeDutyRatio(double period, TimeUnit periodUnit, double duration,
                                       TimeUnit durationUnit) {
    const double P = ToSeconds(period, periodUnit);
    const double D = ToSeconds(duration, durationUnit);
    if (D == 0) return std::nullopt;
    return RoundToDouble(static_cast<long double>(P) / D);
}

}  // namespace tirvalo
