#include "units.h"

#include "errors.h"

namespace tirvalo {

int UnitFromSelection(int itemIndex) {
    if (itemIndex == -1 || itemIndex == 0) return 0;
    if (itemIndex == 1) return 1;
    return 2;
}

double ToSeconds(double value, TimeUnit unit) {
    // The extended factors, not the doubles nearest 1e-6 and 1e-3: the
    // timer bytes truncate, so the last bit of a period matters.
    switch (unit) {
        case TimeUnit::Microsecond: return RoundToDouble(value * 1e-6L);
        case TimeUnit::Millisecond: return RoundToDouble(value * 1e-3L);
        case TimeUnit::Second: break;
    }
    return value;
}

double ToHertz(double value, FrequencyUnit unit) {
    switch (unit) {
        case FrequencyUnit::Megahertz: return RoundToDouble(value * 1e6L);
        case FrequencyUnit::Kilohertz: return RoundToDouble(value * 1e3L);
        case FrequencyUnit::Hertz: break;
    }
    return value;
}

}  // namespace tirvalo
