#pragma once
// The type the core computes in: the x87 80-bit extended format, with a
// 64-bit significand, rounding to nearest even on every operation.
//
// Where long double is that format, Extended is long double. Elsewhere, or
// with TIRVALO_SOFT_EXTENDED defined, it is SoftExtended, the same format in
// software, so that every machine gives the same bits.
//
// Code written for both:
//     Extended(4) * P * (n + 1) / F      integer constants: Extended(k)
//     Extended(1) / 1000000              the extended nearest to 1e-6
//     ExtendedFromParts(0xCCCCCCCCCCCCCCCD, -67)    an exact constant (0.1L)
//     static_cast<double>(x), static_cast<long double>(x), static_cast<int>(x)
//     fabs(x), floor(x), rint(x), frexp(x, &e), ldexp(x, e), isnan(x), isinf(x),
//     isfinite(x), signbit(x)
//                                        unqualified, not std::fabs(x)
// Never a long double literal (1e-6L) or a long double variable: on arm64
// and WebAssembly that is binary128 and rounds elsewhere.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "soft_extended.h"

#if !defined(TIRVALO_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#define TIRVALO_NATIVE_EXTENDED 1
#endif

namespace tirvalo {

#ifdef TIRVALO_NATIVE_EXTENDED
using Extended = long double;
constexpr bool kNativeExtended = true;
#else
using Extended = SoftExtended;
constexpr bool kNativeExtended = false;
#endif

// Called unqualified, these take a double as before and an Extended either
// way: SoftExtended brings its own, found by argument-dependent lookup.
using std::fabs;
using std::floor;
using std::frexp;
using std::isfinite;
using std::isinf;
using std::isnan;
using std::ldexp;
using std::rint;
using std::signbit;

// significand * 2^exponent, exact for any value within the range.
inline Extended ExtendedFromParts(std::uint64_t significand, int exponent) {
    return ldexp(static_cast<Extended>(significand), exponent);
}

}  // namespace tirvalo
