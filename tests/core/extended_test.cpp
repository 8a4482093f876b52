// The type the core computes in behaves as the x87 extended format on
// every build: native where long double is that format, software elsewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "extended.h"

using namespace tirvalo;

namespace {

struct X87Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

X87Bits BitsOf(const Extended& x) {
    if constexpr (kNativeExtended) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &x, sizeof x);
        X87Bits b{};
        std::memcpy(&b.significand, bytes, 8);
        std::memcpy(&b.signExponent, bytes + 8, 2);
        return b;
    } else {
        const SoftExtended s(x);
        return {s.SignExponent(), s.Significand()};
    }
}

}  // namespace

TEST(Extended, NativeOnlyWhereLongDoubleIsTheX87Format) {
    if constexpr (kNativeExtended) {
        EXPECT_TRUE((std::is_same<Extended, long double>::value));
        EXPECT_EQ(std::numeric_limits<long double>::digits, 64);
        EXPECT_EQ(std::numeric_limits<long double>::max_exponent, 16384);
        EXPECT_EQ(std::numeric_limits<long double>::min_exponent, -16381);
        EXPECT_TRUE(std::numeric_limits<long double>::has_denorm == std::denorm_present);
        EXPECT_TRUE(std::numeric_limits<long double>::round_style == std::round_to_nearest);
    } else {
        EXPECT_TRUE((std::is_same<Extended, SoftExtended>::value));
    }
}

TEST(Extended, RoundsAsTheX87FormatDoes) {
    const Extended one(1);
    const struct {
        const char* what;
        Extended value;
        std::uint16_t signExponent;
        std::uint64_t significand;
    } cases[] = {
        {"1/3", one / 3, 0x3FFD, 0xAAAAAAAAAAAAAAABULL},
        {"1/10", one / 10, 0x3FFB, 0xCCCCCCCCCCCCCCCDULL},
        {"-2/3", -one * 2 / 3, 0xBFFE, 0xAAAAAAAAAAAAAAABULL},
        {"1e-6", one / 1000000, 0x3FEB, 0x8637BD05AF6C69B6ULL},
        // 1 + 2^-64 is a tie: to even, 1. A hair more rounds up.
        {"1 + 2^-64", one + ldexp(one, -64), 0x3FFF, 0x8000000000000000ULL},
        {"1 + 3 * 2^-65", one + ldexp(Extended(3), -65), 0x3FFF, 0x8000000000000001ULL},
        // Exponents 65 apart, the gap at which a kept library fell one unit
        // short: a tie (to even, 1), then a hair past it.
        {"1 - 2^-65", one - ldexp(one, -65), 0x3FFF, 0x8000000000000000ULL},
        {"1 - 2^-65 - 2^-128", one - ExtendedFromParts(0x8000000000000001ULL, -128), 0x3FFE, 0xFFFFFFFFFFFFFFFFULL},
        {"2^64 - 1 + 1/2, a tie: to even, 2^64", Extended(UINT64_MAX) + ldexp(one, -1), 0x403F, 0x8000000000000000ULL},
        {"2^-16445, the least subnormal", ldexp(one, -16445), 0x0000, 1},
        {"half of it, a tie: to even, 0", ldexp(one, -16446), 0x0000, 0},
        {"three halves of it: to even, 2", ldexp(Extended(3), -16446), 0x0000, 2},
        {"twice the largest", ExtendedFromParts(UINT64_MAX, 16320) * 2, 0x7FFF, 0x8000000000000000ULL},
        {"0.1 from a double", Extended(0.1), 0x3FFB, 0xCCCCCCCCCCCCD000ULL},
    };
    for (const auto& c : cases) {
        const X87Bits b = BitsOf(c.value);
        EXPECT_EQ(b.signExponent, c.signExponent) << c.what;
        EXPECT_EQ(b.significand, c.significand) << c.what;
    }
}

TEST(Extended, RoundsToDoubleOnceAtTheSubnormalBoundary) {
    const Extended one(1);
    const struct {
        const char* what;
        Extended value;
        double expected;
    } cases[] = {
        // Half the least double subnormal: a tie, to even, 0; a hair more, up.
        {"2^-1075", ldexp(one, -1075), 0.0},
        {"2^-1075 + 2^-1130", ldexp(one, -1075) + ldexp(one, -1130), 0x1p-1074},
        {"3 * 2^-1075", ldexp(Extended(3), -1075), 0x1p-1073},
        {"the largest double plus half a unit", ExtendedFromParts(0x1FFFFFFFFFFFFF, 971) + ldexp(one, 970),
         std::numeric_limits<double>::infinity()},
        {"1/3", one / 3, 1.0 / 3},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<double>(c.value), c.expected) << c.what;
}
