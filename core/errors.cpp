#include "errors.h"

#include <cmath>
#include <limits>

namespace tirvalo {

// The calculation is defined in the 80-bit extended format; without it every
// result would be subtly wrong, so the build stops here instead.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 extended format with a 64-bit significand");

double RoundToDouble(long double value) {
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && !std::isinf(value)) throw OverflowError();
    return rounded;
}

}  // namespace tirvalo
