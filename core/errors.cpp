/*
 * Narrows an Extended result to double, turning a finite value that rounds to infinity into
 * OverflowError.
 */
#include "errors.h"

#include <cmath>

namespace tirvalo {

double RoundToDouble(Extended value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && !isinf(value)) throw OverflowError();
    return rounded;
}

}  // namespace tirvalo
