#pragma once
// The type the core computes in: the x87 80-bit extended format, with a
// 64-bit significand, rounding to nearest even on every operation.
#include <cfloat>

namespace tirvalo {

using Extended = long double;
constexpr bool kNativeExtended = true;

}  // namespace tirvalo
