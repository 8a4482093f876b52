// The type the core computes in behaves as the x87 extended format on
// every build: native where long double is that format, software elsewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "extended.h"
#include "pow10.h"

using namespace tirvalo;

namespace {

// Splits an x87 value into the word holding the sign bit and 15-bit biased exponent, and the
// 64-bit significand whose top bit is explicit, so 1.0 is 0x3FFF with 0x8000000000000000.
struct X87Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
};

// Gives the same two fields whether Extended is long double or SoftExtended, so one expected table
// serves both builds.
X87Bits BitsOf(const Extended& x) {
    if constexpr (kNativeExtended) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &x, sizeof x);
        X87Bits b{};
        // In the little-endian x87 image the significand is bytes 0 to 7 and the sign and exponent
        // are bytes 8 and 9; padding past the tenth byte is never read.
        std::memcpy(&b.significand, bytes, 8);
        std::memcpy(&b.signExponent, bytes + 8, 2);
        return b;
    } else {
        const SoftExtended s(x);
        return {s.SignExponent(), s.Significand()};
    }
}

}  // namespace

// The limits pin the x87 shape: 64 significand bits, the exponent range of a 15-bit field biased
// by 16383, subnormals and round to nearest.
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
    // Each value is computed at run time and must match the round-to-nearest-even x87 bits. For
    // example, 1/3 is 1.0101... times 2^-2, so the exponent is 0x3FFF - 2 = 0x3FFD, and the
    // pattern 1010... left after 64 bits is over half a unit, which ends the significand in B.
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
    // Doubling the largest finite value overflows to exponent 0x7FFF with only the integer bit
    // set, the x87 infinity. A double's 0.1 keeps its 53 bits, so the low 11 are zero.
    for (const auto& c : cases) {
        const X87Bits b = BitsOf(c.value);
        EXPECT_EQ(b.signExponent, c.signExponent) << c.what;
        EXPECT_EQ(b.significand, c.significand) << c.what;
    }
}

// Conversion to double rounds the extended value once. 3 * 2^-1075 is one and a half least
// subnormals, a tie that goes to the even 2^-1073. The largest double has an odd last bit, so
// adding half its 2^971 unit ties upward into infinity.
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

// Each table power alone (x = 1, one factor) against the compiler's own
// correctly rounded literal: a wrong digit in any entry shows here.
TEST(ScaleByPowerOfTen, TablePowersAreTheNearestExtendedValues) {
    // The literals are rounded by the compiler to this platform's long double, so they equal x87
    // values only with 64 significand digits; elsewhere the test is skipped, not failed.
    if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "the literals are x87 values only here";
// Token pasting makes TIRVALO_POWER(22) the pair {22, 1e22L}.
#define TIRVALO_POWER(k) \
    { k, 1e##k##L }
    const struct {
        int k;
        long double expected;
    } powers[] = {
        TIRVALO_POWER(1),    TIRVALO_POWER(2),    TIRVALO_POWER(3),    TIRVALO_POWER(4),    TIRVALO_POWER(5),
        TIRVALO_POWER(6),    TIRVALO_POWER(7),    TIRVALO_POWER(8),    TIRVALO_POWER(9),    TIRVALO_POWER(10),
        TIRVALO_POWER(11),   TIRVALO_POWER(12),   TIRVALO_POWER(13),   TIRVALO_POWER(14),   TIRVALO_POWER(15),
        TIRVALO_POWER(16),   TIRVALO_POWER(17),   TIRVALO_POWER(18),   TIRVALO_POWER(19),   TIRVALO_POWER(20),
        TIRVALO_POWER(21),   TIRVALO_POWER(22),   TIRVALO_POWER(23),   TIRVALO_POWER(24),   TIRVALO_POWER(25),
        TIRVALO_POWER(26),   TIRVALO_POWER(27),   TIRVALO_POWER(28),   TIRVALO_POWER(29),   TIRVALO_POWER(30),
        TIRVALO_POWER(31),   TIRVALO_POWER(32),   TIRVALO_POWER(64),   TIRVALO_POWER(96),   TIRVALO_POWER(128),
        TIRVALO_POWER(160),  TIRVALO_POWER(192),  TIRVALO_POWER(224),  TIRVALO_POWER(256),  TIRVALO_POWER(288),
        TIRVALO_POWER(320),  TIRVALO_POWER(352),  TIRVALO_POWER(384),  TIRVALO_POWER(416),  TIRVALO_POWER(448),
        TIRVALO_POWER(480),  TIRVALO_POWER(512),  TIRVALO_POWER(1024), TIRVALO_POWER(1536), TIRVALO_POWER(2048),
        TIRVALO_POWER(2560), TIRVALO_POWER(3072), TIRVALO_POWER(3584), TIRVALO_POWER(4096), TIRVALO_POWER(4608),
    };
#undef TIRVALO_POWER
    for (const auto& p : powers) {
        // Both sides go through BitsOf, so a mismatch in any significand bit fails;
        // Extended(p.expected) carries the literal into SoftExtended when that is the Extended
        // type.
        const X87Bits got = BitsOf(ScaleByPowerOfTen(Extended(1), p.k)), want = BitsOf(Extended(p.expected));
        EXPECT_EQ(got.signExponent, want.signExponent) << p.k;
        EXPECT_EQ(got.significand, want.significand) << p.k;
    }
}
