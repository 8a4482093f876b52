#pragma once
// Period <-> frequency with unit stepping, and the duty ratio.
#include <optional>

#include "units.h"

namespace tirvalo {

struct Frequency {
    double value;
    FrequencyUnit unit;
};
struct Period {
    double value;
    TimeUnit unit;
};

// The reciprocal in the unit at the same position, stepped to smaller units
// while below 1. Throws ZeroDivideError for 0 and OverflowError when the
// reciprocal is beyond the double range.
Frequency PeriodToFrequency(double period, TimeUnit unit);
Period FrequencyToPeriod(double frequency, FrequencyUnit unit);

// Period over duration, both in seconds; no result for a zero duration.
std::optional<double> ComputeDutyRatio(double period, TimeUnit periodUnit, double duration, TimeUnit durationUnit);

}  // namespace tirvalo
