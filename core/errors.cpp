#include "errors.h"

#include <cmath>

namespace tirvalo {

double RoundToDouble(long double value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && !std::isinf(value)) throw OverflowError();
    return rounded;
}

}  // namespace tirvalo
