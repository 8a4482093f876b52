// SoftExtended against this machine's x87 long double, bit for bit, on
// operands drawn where a software rounding goes wrong: exponent gaps around
// 64 and 65, cancellation, ties, overflow, underflow into subnormals, and
// the double subnormal boundary. Fixed seeds; a mismatch prints its operands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "soft_extended.h"

using tirvalo::SoftExtended;

namespace {

#ifndef TIRVALO_DIFFERENTIAL_OPERANDS
#define TIRVALO_DIFFERENTIAL_OPERANDS 200000
#endif
// Per operation; under the sanitizers the build sets fewer.
constexpr int kOperands = TIRVALO_DIFFERENTIAL_OPERANDS;

// The x87 80-bit format is recognized by its 64-bit significand and its maximum exponent of 16384.
// On any other long double, SetUp skips every differential test.
constexpr bool kX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

// These are the two stored fields of an x87 value: the sign bit with the 15-bit biased exponent,
// and the 64-bit significand with its explicit integer bit. Padding bytes of a 12- or 16-byte long
// double are left out, so equality ignores them.
struct Bits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    bool operator==(const Bits& o) const { return signExponent == o.signExponent && significand == o.significand; }
};

// The significand comes from the first 8 bytes and the sign and exponent from the next 2,
// following the little-endian x87 layout.
Bits BitsOf(long double x) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, sizeof x);
    Bits b;
    std::memcpy(&b.significand, bytes, 8);
    std::memcpy(&b.signExponent, bytes + 8, 2);
    return b;
}

// This is the inverse of BitsOf. The zeroed buffer gives the padding bytes defined values.
long double NativeOf(Bits b) {
    long double x = 0;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &b.significand, 8);
    std::memcpy(bytes + 8, &b.signExponent, 2);
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

SoftExtended SoftOf(long double x) {
    const Bits b = BitsOf(x);
    return SoftExtended::FromBits(b.signExponent, b.significand);
}

// Shows the raw fields in hex, then the value to 21 significant digits, which is enough to tell
// any two extended values apart.
std::string Show(long double x) {
    const Bits b = BitsOf(x);
    char text[96];
    std::snprintf(text, sizeof text, "%04X:%016llX (%.21Lg)", b.signExponent,
                  static_cast<unsigned long long>(b.significand), x);
    return text;
}

bool Same(const SoftExtended& soft, long double native) {
    // Any NaN matches any NaN, since payloads are not compared. Everything else must match bit for
    // bit, so +0 and -0 differ.
    if (std::isnan(native)) return isnan(soft);
    const Bits b = BitsOf(native);
    return soft.SignExponent() == b.signExponent && soft.Significand() == b.significand;
}

bool SameDouble(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    std::uint64_t x, y;
    std::memcpy(&x, &a, 8);
    std::memcpy(&y, &b, 8);
    return x == y;
}

constexpr int kBias = 16383;

// Random extended operands, by kind.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t Next() { return rng_(); }
    // Draws an inclusive range lo..hi by remainder.
    int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    bool Chance(int percent) { return static_cast<int>(Next() % 100) < percent; }

    // Full random, sparse (ties and exact results) or runs of ones.
    std::uint64_t Significand() {
        // Cases 0 and 1 give half the draws fully random bits. Case 2 sets up to three single
        // bits, and may set none. The default sets a run of ones from bit lo to bit hi.
        switch (Next() % 4) {
            case 0:
            case 1: return Next();
            case 2: {
                std::uint64_t s = 0;
                for (int i = Between(0, 3); i > 0; --i) s |= std::uint64_t{1} << Between(0, 63);
                return s;
            }
            default: {
                const int lo = Between(0, 63), hi = Between(lo, 63);
                // hi == 63 is handled separately because shifting 1 by 64 is undefined. For
                // example, lo 4 and hi 7 give 0xFF & ~0xF = 0xF0.
                const std::uint64_t ones = hi == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (hi + 1)) - 1;
                return ones & ~((std::uint64_t{1} << lo) - 1);
            }
        }
    }

    // A valid x87 value (no unnormals) with the biased exponent e.
    long double WithExponent(int e, std::uint64_t significand, bool negative) {
        const std::uint64_t top = std::uint64_t{1} << 63;
        // Exponent 0 is a denormal, whose integer bit must be clear. 0x7FFF is infinity or NaN,
        // with the integer bit set, and is infinity when no other bit is set. Normal exponents
        // need the integer bit, or the value would be an unnormal.
        if (e <= 0) {
            e = 0;
            significand &= ~top;
        } else if (e >= 0x7FFF) {
            e = 0x7FFF;
            significand |= top;
        } else {
            significand |= top;
        }
        return NativeOf({static_cast<std::uint16_t>((negative ? 0x8000 : 0) | e), significand});
    }

    // Cases 2 and 4 reach the subnormal ranges of extended and of double. 1022 is the double's
    // least normal exponent, and the extra 64 + 2 go past the double's subnormals.
    int Exponent() {
        switch (Next() % 8) {
            case 0: return Between(0, 0x7FFE);                          // anywhere
            case 1: return kBias + Between(-70, 70);                    // everyday
            case 2: return Between(0, 70);                              // subnormal and least normals
            case 3: return Between(0x7FFE - 70, 0x7FFE);                // largest
            case 4: return kBias + Between(-1022 - 64 - 2, -1022 + 2);  // double subnormals
            case 5: return kBias + Between(1020, 1024);                 // double overflow
            case 6: return kBias + Between(-2, 66);                     // integers and halves
            default: return kBias + Between(-16, 16);
        }
    }

    long double Special() {
        switch (Next() % 5) {
            case 0: return Chance(50) ? 0.0L : -0.0L;
            case 1:
                return Chance(50) ? std::numeric_limits<long double>::infinity()
                                  : -std::numeric_limits<long double>::infinity();
            case 2: return std::numeric_limits<long double>::quiet_NaN();
            case 3: return std::numeric_limits<long double>::denorm_min() * (Chance(50) ? 1 : -1);
            default: return std::numeric_limits<long double>::max() * (Chance(50) ? 1 : -1);
        }
    }

    // About 3% of draws are special values; the rest get a random exponent and significand with
    // either sign.
    long double Any() {
        if (Chance(3)) return Special();
        return WithExponent(Exponent(), Significand(), Chance(50));
    }

    // A pair for + and -: exponent gaps around the significand's width,
    // and near-equal values for cancellation.
    void AddPair(long double& a, long double& b) {
        a = Any();
        if (Chance(10)) {
            b = Any();
            return;
        }
        // With a at infinity or NaN, an exponent gap means nothing, so b is drawn independently.
        const int e = BitsOf(a).signExponent & 0x7FFF;
        if (e == 0x7FFF) {
            b = Any();
            return;
        }
        // Gaps near 64 and 65 place b's bits across a's last significand bit, where guard and
        // sticky bits decide the rounding, and 127 to 129 push b past two widths. When the gap
        // exceeds e, e - gap ≤ 0, and WithExponent turns that into a denormal.
        static const int kGaps[] = {0, 0, 1, 2, 3, 62, 63, 64, 64, 65, 65, 66, 67, 127, 128, 129};
        const int gap = Chance(80) ? kGaps[Next() % (sizeof kGaps / sizeof kGaps[0])] : Between(0, 200);
        const bool negative = Chance(50);
        if (gap == 0 && Chance(50)) {
            // The same significand but a few low bits: cancellation.
            b = WithExponent(e, BitsOf(a).significand ^ (Next() & 0xFF), negative);
        } else if (Chance(30)) {
            // Exactly half a unit of a or a power of two below it: ties.
            b = WithExponent(e - gap, std::uint64_t{1} << 63, negative);
        } else {
            b = WithExponent(e - gap, Significand(), negative);
        }
        // The swap puts the smaller operand first as often as second.
        if (Chance(50)) std::swap(a, b);
    }

    // A pair for * and / whose result lands near overflow, near underflow
    // or in the everyday range.
    void ProductPair(long double& a, long double& b, bool divide) {
        a = Any();
        if (Chance(10)) {
            b = Any();
            return;
        }
        const int e = BitsOf(a).signExponent & 0x7FFF;
        int target;
        switch (Next() % 3) {
            // target is a biased exponent. The first case straddles zero into the denormal range,
            // the second straddles 0x7FFE into overflow, and the third stays near 1.
            case 0: target = Between(-70, 3); break;
            case 1: target = Between(0x7FFE - 3, 0x7FFE + 2); break;
            default: target = kBias + Between(-100, 100); break;
        }
        // e + eb - bias = target for a product, e - eb + bias for a quotient.
        const int eb = divide ? e + kBias - target : target - e + kBias;
        b = WithExponent(eb, Significand(), Chance(50));
    }

private:
    std::mt19937_64 rng_;
};

struct Tally {
    explicit Tally(std::string n) : name(std::move(n)) {}
    std::string name;
    long operands = 0;
    long disagreements = 0;
    std::string first;
    // `what` describes the operands, formed only for a mismatch.
    template <typename What>
    void Check(bool same, What what) {
        ++operands;
        // Only the first five mismatches are described; later ones are only counted.
        if (!same && ++disagreements <= 5) first += "\n  " + what();
    }
};

void Report(const Tally& t) {
    // The tally is printed even when every operand agrees. If any disagreed, the test fails and
    // lists the recorded operands.
    std::printf("%-18s %9ld operands %6ld disagreements\n", t.name.c_str(), t.operands, t.disagreements);
    EXPECT_EQ(t.disagreements, 0) << t.name << t.first;
}

class ExtendedDifferential : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp marks the test as skipped, and the body never runs.
        if (!kX87) GTEST_SKIP() << "needs the x87 long double to compare with";
    }
};

using BinaryNative = std::function<long double(long double, long double)>;
using BinarySoft = std::function<SoftExtended(const SoftExtended&, const SoftExtended&)>;

}  // namespace

TEST_F(ExtendedDifferential, ArithmeticAgreesBitForBit) {
    const struct {
        const char* name;
        BinaryNative native;
        BinarySoft soft;
        bool product, divide;
    } operations[] = {
        {"add", std::plus<long double>(), [](auto& a, auto& b) { return a + b; }, false, false},
        {"subtract", std::minus<long double>(), [](auto& a, auto& b) { return a - b; }, false, false},
        {"multiply", std::multiplies<long double>(), [](auto& a, auto& b) { return a * b; }, true, false},
        {"divide", std::divides<long double>(), [](auto& a, auto& b) { return a / b; }, true, true},
    };
    // Each operation draws from its own seed, 1 to 4, so a failure in one operation reproduces
    // without running the others.
    std::uint64_t seed = 1;
    for (const auto& op : operations) {
        Draw draw(seed++);
        Tally tally{op.name};
        for (int i = 0; i < kOperands; ++i) {
            long double a, b;
            if (op.product)
                draw.ProductPair(a, b, op.divide);
            else
                draw.AddPair(a, b);
            // The native operator runs on the machine's own long double arithmetic and serves as
            // the reference.
            const long double expected = op.native(a, b);
            tally.Check(Same(op.soft(SoftOf(a), SoftOf(b)), expected),
                        [&] { return Show(a) + " , " + Show(b) + " -> " + Show(expected); });
        }
        Report(tally);
    }
}

TEST_F(ExtendedDifferential, ComparisonsAgree) {
    Draw draw(11);
    Tally tally{"compare"};
    for (int i = 0; i < kOperands; ++i) {
        long double a, b;
        draw.AddPair(a, b);
        // Ten percent of pairs are made equal, and three percent are +0 against -0, which compare
        // equal although their bits differ.
        if (draw.Chance(10)) b = a;
        if (draw.Chance(3)) a = 0.0L, b = -0.0L;
        const SoftExtended x = SoftOf(a), y = SoftOf(b);
        const bool same = (x == y) == (a == b) && (x != y) == (a != b) && (x < y) == (a < b) && (x > y) == (a > b) &&
                          (x <= y) == (a <= b) && (x >= y) == (a >= b);
        tally.Check(same, [&] { return Show(a) + " , " + Show(b); });
    }
    Report(tally);
}

TEST_F(ExtendedDifferential, ConversionsAgree) {
    Draw draw(21);
    Tally toDouble{"to double"}, fromDouble{"from double"}, fromLong{"from long double"}, toLong{"to long double"},
        fromInteger{"from integers"}, toInteger{"to integers"};
    for (int i = 0; i < kOperands; ++i) {
        const long double x = draw.Any();
        const SoftExtended s = SoftOf(x);
        toDouble.Check(SameDouble(static_cast<double>(s), static_cast<double>(x)), [&] { return Show(x); });
        // fromLong builds a SoftExtended straight from the long double. toLong must return the
        // same bits, except for NaN, which only has to stay NaN.
        fromLong.Check(Same(SoftExtended(x), x), [&] { return Show(x); });
        const long double back = static_cast<long double>(s);
        toLong.Check(std::isnan(x) ? std::isnan(back) : BitsOf(back) == BitsOf(x), [&] { return Show(x); });

        // Every double bit pattern class: subnormal, normal, infinite, NaN.
        std::uint64_t pattern = draw.Next();
        // The mask keeps the sign and fraction and clears the exponent, giving a subnormal or
        // zero. Setting every exponent bit gives infinity, or NaN when the fraction is nonzero.
        if (draw.Chance(30)) pattern &= 0x800FFFFFFFFFFFFFULL;  // subnormal or zero
        if (draw.Chance(5)) pattern |= 0x7FF0000000000000ULL;   // infinite or NaN
        double d;
        std::memcpy(&d, &pattern, 8);
        fromDouble.Check(Same(SoftExtended(d), static_cast<long double>(d)), [&] { return std::to_string(pattern); });

        // Shifting right by a random 0 to 63 bits spreads the magnitudes across every width.
        const std::uint64_t u = draw.Next() >> draw.Between(0, 63);
        const auto signedValue = static_cast<std::int64_t>(draw.Next()) >> draw.Between(0, 63);
        const int small = static_cast<int>(draw.Next() % 2001) - 1000;
        fromInteger.Check(Same(SoftExtended(u), static_cast<long double>(u)) &&
                              Same(SoftExtended(signedValue), static_cast<long double>(signedValue)) &&
                              Same(SoftExtended(small), static_cast<long double>(small)),
                          [&] { return std::to_string(u) + " " + std::to_string(signedValue); });

        // Truncation toward zero, within each type's range.
        const long double magnitude = std::fabs(x);
        // Converting a value outside an integer type's range is undefined. So int64 is checked
        // only below 2^63 in magnitude, int only below 2^31, and uint64 only for 0 ≤ x < 2^64.
        if (!std::isnan(x) && magnitude < 0x1p63L) {
            toInteger.Check(static_cast<std::int64_t>(s) == static_cast<std::int64_t>(x) &&
                                (magnitude >= 0x1p31L || static_cast<int>(s) == static_cast<int>(x)),
                            [&] { return Show(x); });
        }
        if (!std::isnan(x) && x >= 0 && x < 0x1p64L)
            toInteger.Check(static_cast<std::uint64_t>(s) == static_cast<std::uint64_t>(x), [&] { return Show(x); });
    }
    for (const Tally* t : {&toDouble, &fromDouble, &fromLong, &toLong, &fromInteger, &toInteger}) Report(*t);
}

TEST_F(ExtendedDifferential, FunctionsAgree) {
    Draw draw(31);
    Tally absolute{"fabs"}, down{"floor"}, nearest{"rint"}, split{"frexp"}, scale{"ldexp"}, classify{"classification"};
    for (int i = 0; i < kOperands; ++i) {
        long double x = draw.Any();
        // Halves and near-halves, where rint's ties to even shows.
        if (draw.Chance(20)) x = std::ldexp(static_cast<long double>(draw.Between(-4000, 4000)), -1);
        const SoftExtended s = SoftOf(x);
        absolute.Check(Same(fabs(s), std::fabs(x)), [&] { return Show(x); });
        down.Check(Same(floor(s), std::floor(x)), [&] { return Show(x); });
        nearest.Check(Same(rint(s), std::rint(x)), [&] { return Show(x); });
        int softExponent = 0, nativeExponent = 0;
        const SoftExtended softFraction = frexp(s, &softExponent);
        const long double nativeFraction = std::frexp(x, &nativeExponent);
        // frexp's exponent is compared only for finite x, because it is unspecified for infinity
        // and NaN.
        split.Check(Same(softFraction, nativeFraction) && (!std::isfinite(x) || softExponent == nativeExponent),
                    [&] { return Show(x); });
        // Most scalings are small, but some reach ±40000, past the extended exponent range, to
        // force overflow to infinity or underflow to zero.
        const int n = draw.Chance(70) ? draw.Between(-140, 140) : draw.Between(-40000, 40000);
        scale.Check(Same(ldexp(s, n), std::ldexp(x, n)), [&] { return Show(x) + " " + std::to_string(n); });
        classify.Check(isnan(s) == std::isnan(x) && isinf(s) == std::isinf(x) && isfinite(s) == std::isfinite(x) &&
                           signbit(s) == std::signbit(x),
                       [&] { return Show(x); });
    }
    for (const Tally* t : {&absolute, &down, &nearest, &split, &scale, &classify}) Report(*t);
}
