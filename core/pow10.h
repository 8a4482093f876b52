#pragma once
// x * 10^k in extended precision, the power applied in up to three factors
// (10^a, 10^(32b), 10^(512c)), each the extended value nearest to the exact
// power and each step rounded to extended.

#include "extended.h"

namespace tirvalo {

Extended ScaleByPowerOfTen(Extended x, int k);

}  // namespace tirvalo
