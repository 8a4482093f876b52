#include "units.h"

#include "errors.h"

namespace tirvalo {
namespace {

// The extended values nearest to 1e-6 and 1e-3: one rounding each.
const Extended kMicro = Extended(1) / 1000000, kMilli = Extended(1) / 1000;

}  // namespace

int UnitFromSelection(int itemIndex) {
    if (itemIndex == -1 || itemIndex == 0) return 0;
    if (itemIndex == 1) return 1;
    return 2;
}

double ToSeconds(double value, TimeUnit unit) {
    // The extended factors, not the doubles nearest 1e-6 and 1e-3: the
    // timer bytes truncate, so the last bit of a period matters.
    switch (unit) {
        case TimeUnit::Microsecond: return RoundToDouble(value * kMicro);
        case TimeUnit::Millisecond: return RoundToDouble(value * kMilli);
        case TimeUnit::Second: break;
    }
    return value;
}

double ToHertz(double value, FrequencyUnit unit) {
    switch (unit) {
        case FrequencyUnit::Megahertz: return RoundToDouble(value * Extended(1000000));
        case FrequencyUnit::Kilohertz: return RoundToDouble(value * Extended(1000));
        case FrequencyUnit::Hertz: break;
    }
    return value;
}

}  // namespace tirvalo
