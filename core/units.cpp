#include "units.h"

#include "errors.h"
#include "unit_table.h"

namespace tirvalo {

int UnitFromSelection(int itemIndex) {
    if (itemIndex == -1 || itemIndex == 0) return 0;
    if (itemIndex == 1) return 1;
    return 2;
}

// The factors are the unit table's: the extended values nearest 10^-6 and
// 10^-3, not the doubles, since the timer bytes truncate and the last bit of
// a period matters. Seconds and hertz pass unchanged.
double ToSeconds(double value, TimeUnit unit) {
    if (unit == TimeUnit::Second) return value;
    return RoundToDouble(value * UnitFactor(UnitOf(unit)));
}

double ToHertz(double value, FrequencyUnit unit) {
    if (unit == FrequencyUnit::Hertz) return value;
    return RoundToDouble(value * UnitFactor(UnitOf(unit)));
}

}  // namespace tirvalo
