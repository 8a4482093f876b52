/*
 * Implements software 80-bit extended arithmetic on a 16-bit sign-and-exponent field and a 64-bit
 * significand with an explicit integer bit. Each operation unpacks its operands to sign, lsb and
 * significand, and forms an exact result in 128-bit integers, or one with a sticky flag for
 * dropped nonzero bits. Pack then rounds that result to nearest-even into 64 bits, yielding
 * normals, subnormals, zeros or infinities. NaN operands come back quieted, and invalid operations
 * give the default NaN. Conversion to double rounds the same way to 53 bits.
 */
#include "soft_extended.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace tirvalo {
namespace {

using Wide = unsigned __int128;

// The low 15 bits of the sign-and-exponent field hold the biased exponent. All ones marks infinity
// or NaN.
constexpr int kExponentMask = 0x7FFF;
// A finite value is significand * 2^lsb with lsb = max(E, 1) - 16446.
constexpr int kLsbOffset = 16446;
// Exponent fields 0 and 1 share this lsb, -16445. That lets a subnormal whose integer bit rounds
// on become the least normal without any rescaling.
constexpr int kLeastLsb = 1 - kLsbOffset;  // subnormals and the least normals
// The lsb of the least subnormal double.
constexpr int kDoubleLeastLsb = -1074;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

struct Unpacked {
    bool negative;
    int lsb;
    std::uint64_t significand;
};

// Example: 1.0 has field 16383 and significand 2^63, so lsb = 16383 - 16446 = -63, and 2^63 *
// 2^-63 = 1.
Unpacked Unpack(const SoftExtended& x) {
    const int e = x.SignExponent() & kExponentMask;
    return {(x.SignExponent() & 0x8000) != 0, (e == 0 ? 1 : e) - kLsbOffset, x.Significand()};
}

// Gives the index of the highest set bit. m must not be zero.
int TopBit(Wide m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(static_cast<std::uint64_t>(m));
}

std::uint16_t Sign(bool negative) { return negative ? 0x8000 : 0; }
SoftExtended Zero(bool negative) { return SoftExtended::FromBits(Sign(negative), 0); }
// An infinity has the integer bit set and a zero fraction.
SoftExtended Infinity(bool negative) { return SoftExtended::FromBits(Sign(negative) | kExponentMask, kTop); }
// The x87 default NaN, what an invalid operation gives.
SoftExtended DefaultNaN() { return SoftExtended::FromBits(0xFFFF, 0xC000000000000000ULL); }
// Sets bit 62, the quiet bit, and keeps the sign and payload.
SoftExtended Quiet(const SoftExtended& x) {
    return SoftExtended::FromBits(x.SignExponent(), x.Significand() | (kTop >> 1));
}

struct Rounded {
    std::uint64_t significand;  // at most `digits` bits; 0 when all rounded away
    int lsb;
};

// Rounds (m + s) * 2^e to `digits` bits, ties to even, with no lsb below
// leastLsb; s is some amount in (0, 1) when `sticky`, else 0. m is not 0,
// and with `sticky` it has at least digits + 2 bits, so that the rounding
// bit lies within m.
Rounded Round(Wide m, int e, bool sticky, int digits, int leastLsb) {
    // lsb is chosen so the kept value has `digits` bits. Clamping to leastLsb keeps fewer bits,
    // which is how subnormal results arise. Example: m = 0b1011, e = 0, digits = 2 gives lsb = 2
    // and kept = 0b10. The half bit and the sticky bit are both 1, so kept becomes 0b11, which is
    // 12 (11 rounds up to 12).
    int lsb = e + TopBit(m) - (digits - 1);
    if (lsb < leastLsb) lsb = leastLsb;
    const int shift = lsb - e;
    // When shift is zero or negative, every bit of m fits, so the result is exact with no
    // rounding.
    if (shift <= 0) return {static_cast<std::uint64_t>(m << -shift), lsb};
    Wide kept = 0;
    bool half = false;
    // With a shift of 128, only bit 127 can be the half bit. Beyond 128 all of m lies below half,
    // so kept and half stay 0 and the result rounds to zero.
    if (shift < 128) {
        kept = m >> shift;
        half = (m >> (shift - 1)) & 1;
        sticky = sticky || (m & ((Wide{1} << (shift - 1)) - 1)) != 0;
    } else if (shift == 128) {
        half = (m >> 127) & 1;
        sticky = sticky || (m << 1) != 0;
    } else {
        sticky = true;
    }
    if (half && (sticky || (kept & 1))) ++kept;
    // Rounding up can carry into a new top bit, as in 0b11 becoming 0b100 with two digits. Halving
    // then keeps the same value one lsb higher.
    if (kept >> digits) {
        kept >>= 1;
        ++lsb;
    }
    return {static_cast<std::uint64_t>(kept), lsb};
}

SoftExtended Pack(bool negative, Wide m, int e, bool sticky) {
    if (m == 0) return Zero(negative);
    // Most results: normal, with the rounding bit and all below within m.
    const int top = TopBit(m);
    int lsb = e + top - 63;
    // This fast path needs at least two bits below the kept 64, so the half bit and one more lie
    // within m. It also needs the result to be normal.
    if (top >= 65 && lsb >= kLeastLsb) {
        const int shift = top - 63;
        auto kept = static_cast<std::uint64_t>(m >> shift);
        const Wide rest = m & ((Wide{1} << shift) - 1), half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (sticky || (kept & 1)))) {
            // All ones plus one wraps to zero. That value is 2^64, stored as 2^63 one lsb higher.
            if (++kept == 0) {
                kept = kTop;
                ++lsb;
            }
        }
        const int exponent = lsb + kLsbOffset;
        // Under round-to-nearest, any exponent past the largest finite one becomes infinity.
        if (exponent >= kExponentMask) return Infinity(negative);
        return SoftExtended::FromBits(Sign(negative) | static_cast<std::uint16_t>(exponent), kept);
    }
    // The general path covers short values of m, which shift up exactly, and results below the
    // normal range.
    const Rounded r = Round(m, e, sticky, 64, kLeastLsb);
    if (r.significand == 0) return Zero(negative);
    // A clear integer bit means the result is subnormal, stored with exponent field 0.
    if (!(r.significand & kTop)) return SoftExtended::FromBits(Sign(negative), r.significand);  // subnormal
    // A subnormal that rounds up into the integer bit gets field kLeastLsb + kLsbOffset = 1, the
    // least normal.
    const int exponent = r.lsb + kLsbOffset;
    if (exponent >= kExponentMask) return Infinity(negative);
    return SoftExtended::FromBits(Sign(negative) | static_cast<std::uint16_t>(exponent), r.significand);
}

// Magnitudes in the order of the numbers: the exponent field, then the
// significand (a subnormal's integer bit is clear, a normal's set).
Wide MagnitudeKey(const SoftExtended& x) {
    // Add compares these keys to find the larger magnitude.
    return (Wide{static_cast<std::uint64_t>(x.SignExponent() & kExponentMask)} << 64) | x.Significand();
}

bool IsZero(const SoftExtended& x) { return (x.SignExponent() & kExponentMask) == 0 && x.Significand() == 0; }

}  // namespace

SoftExtended::SoftExtended(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63;
    const int e = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // A NaN's 52 fraction bits move to the top of the extended fraction, with the integer and
    // quiet bits set.
    if (e == 0x7FF) {
        *this = fraction == 0 ? Infinity(negative)
                              : FromBits(Sign(negative) | kExponentMask, kTop | (kTop >> 1) | (fraction << 11));
        return;
    }
    // The exponent is rebiased from 1023 to 16383, and the 53-bit significand, hidden bit
    // included, is shifted up by 11 to fill 64 bits.
    if (e != 0) {  // every normal double is a normal extended
        *this = FromBits(Sign(negative) | static_cast<std::uint16_t>(e - 1023 + 16383),
                         (fraction | (std::uint64_t{1} << 52)) << 11);
        return;
    }
    // A subnormal double is fraction * 2^-1074, since lsb = 1 - 1075. Pack normalizes it exactly
    // because the extended range covers it.
    const std::uint64_t m = fraction;
    *this = Pack(negative, m, (e == 0 ? 1 : e) - 1075, false);
}

SoftExtended::SoftExtended(long double value) {
    if (std::isnan(value)) {
        *this = DefaultNaN();
        return;
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        *this = Infinity(negative);
        return;
    }
    if (value == 0) {
        *this = Zero(negative);
        return;
    }
    // Up to 128 bits of the significand in two steps, each exact.
    int e = 0;
    // frexp gives a fraction in [0.5, 1). Scaling it by 2^64 twice peels off 128 significand bits,
    // so the value is (highBits * 2^64 + lowBits) * 2^(e - 128). Any bits still left set the
    // sticky flag.
    const long double fraction = std::frexp(std::fabs(value), &e);
    const long double high = std::ldexp(fraction, 64);
    const auto highBits = static_cast<std::uint64_t>(high);
    const long double low = std::ldexp(high - static_cast<long double>(highBits), 64);
    const auto lowBits = static_cast<std::uint64_t>(low);
    const bool sticky = low != static_cast<long double>(lowBits);
    *this = Pack(negative, (Wide{highBits} << 64) | lowBits, e - 128, sticky);
}

SoftExtended SoftExtended::FromMagnitude(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return Zero(negative);
    // Normalizing by the leading zeros makes this exact. Example: magnitude 1 gives z = 63, field
    // 16383 and significand 2^63, which is 1.0.
    const int z = __builtin_clzll(magnitude);
    return FromBits(Sign(negative) | static_cast<std::uint16_t>(16383 + 63 - z), magnitude << z);
}

SoftExtended::operator double() const {
    const bool negative = signbit(*this);
    if (isnan(*this)) return std::numeric_limits<double>::quiet_NaN();
    if (isinf(*this))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    std::uint64_t bits = negative ? std::uint64_t{1} << 63 : 0;
    const int e = (signExponent_ & kExponentMask) - 16383;
    // The 11 bits dropped below a 53-bit significand round to nearest-even: above 0x400 rounds up,
    // and exactly 0x400 rounds up only when kept is odd. A carry that reaches field 0x7FF falls
    // through to the general path, which returns infinity.
    if (e >= -1022 && e <= 1023) {  // a normal double unless it rounds past the largest
        std::uint64_t kept = significand_ >> 11;
        const std::uint64_t rest = significand_ & 0x7FF;
        int exponent = e + 1023;
        if (rest > 0x400 || (rest == 0x400 && (kept & 1))) ++kept;
        if (kept >> 53) {
            kept >>= 1;
            ++exponent;
        }
        if (exponent < 0x7FF) {
            bits |= (static_cast<std::uint64_t>(exponent) << 52) | (kept & ((std::uint64_t{1} << 52) - 1));
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
    }
    const Unpacked u = Unpack(*this);
    if (u.significand != 0) {
        // The general path rounds to 53 bits with no lsb below -1074. A result with bit 52 set is
        // normal, with field lsb + 1075. Otherwise it is encoded as a subnormal with field 0. A
        // zero significand leaves only the sign bit, a signed zero.
        const Rounded r = Round(u.significand, u.lsb, false, 53, kDoubleLeastLsb);
        if (r.significand >> 52) {
            const int exponent = r.lsb + 1075;
            if (exponent >= 0x7FF)
                return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            bits |= (static_cast<std::uint64_t>(exponent) << 52) | (r.significand & ((std::uint64_t{1} << 52) - 1));
        } else {
            bits |= r.significand;
        }
    }
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

SoftExtended::operator long double() const {
    const bool negative = signbit(*this);
    if (isnan(*this)) return std::numeric_limits<long double>::quiet_NaN();
    if (isinf(*this))
        return negative ? -std::numeric_limits<long double>::infinity() : std::numeric_limits<long double>::infinity();
    const Unpacked u = Unpack(*this);
    const long double magnitude = std::ldexp(static_cast<long double>(u.significand), u.lsb);
    return negative ? -magnitude : magnitude;
}

SoftExtended::operator std::uint64_t() const {
    // Infinities and NaNs give 0. A value needing a shift of 64 or more either way also gives 0,
    // and any fraction is dropped toward zero. A negative value gives the two's complement of its
    // magnitude: -3.5 gives 2^64 - 3, which the int64 conversion reads as -3.
    if (IsSpecial()) return 0;
    const Unpacked u = Unpack(*this);
    std::uint64_t magnitude = 0;
    if (u.lsb >= 0)
        magnitude = u.lsb < 64 ? u.significand << u.lsb : 0;
    else if (u.lsb > -64)
        magnitude = u.significand >> -u.lsb;
    return u.negative ? 0 - magnitude : magnitude;
}

SoftExtended::operator std::int64_t() const { return static_cast<std::int64_t>(static_cast<std::uint64_t>(*this)); }

SoftExtended SoftExtended::Add(const SoftExtended& a, const SoftExtended& b, bool subtract) {
    if (isnan(a)) return Quiet(a);
    if (isnan(b)) return Quiet(b);
    // Subtraction is addition with b's sign flipped. Infinity minus infinity of the same sign
    // gives the default NaN.
    const bool aNegative = signbit(a), bNegative = signbit(b) != subtract;
    if (isinf(a)) return isinf(b) && aNegative != bNegative ? DefaultNaN() : a;
    if (isinf(b)) return Infinity(bNegative);
    // Two zeros sum to -0 only when both are effectively negative, as under round-to-nearest.
    if (IsZero(a) && IsZero(b)) return Zero(aNegative && bNegative);
    if (IsZero(b)) return a;
    // A zero a returns b with its effective sign, so 0 - b is -b.
    if (IsZero(a)) return FromBits(Sign(bNegative) | (b.signExponent_ & kExponentMask), b.significand_);

    Unpacked big = Unpack(a), small = Unpack(b);
    small.negative = bNegative;
    // Ordering by magnitude keeps A at least B after alignment, so the difference never goes
    // negative.
    if (MagnitudeKey(a) < MagnitudeKey(b)) std::swap(big, small);
    // 62 spare bits below the larger significand; what the smaller loses
    // beyond them is kept as a sticky bit.
    const int gap = big.lsb - small.lsb;
    const Wide A = Wide{big.significand} << 62, shifted = Wide{small.significand} << 62;
    Wide B = 0;
    bool sticky = false;
    if (gap < 128) {
        B = shifted >> gap;
        sticky = (B << gap) != shifted;
    } else {
        sticky = true;
    }
    Wide m;
    if (big.negative == small.negative) {
        m = A + B;
    } else {
        m = A - B;
        // The sticky part s lies in (0, 1) units of the lowest bit. Subtracting one and keeping
        // sticky set leaves the true remainder, 1 - s, also in (0, 1).
        if (sticky) --m;  // A - (B + s) = (A - B - 1) + (1 - s)
        // Exact cancellation gives +0.
        if (m == 0 && !sticky) return Zero(false);
    }
    // Example: 1 + 1 has gap 0 and m = 2^125 + 2^125 = 2^126 at e = -125. Pack finds lsb = -62 and
    // significand 2^63, which is 2.
    return Pack(big.negative, m, big.lsb - 62, sticky);
}

SoftExtended SoftExtended::Multiply(const SoftExtended& a, const SoftExtended& b) {
    if (isnan(a)) return Quiet(a);
    if (isnan(b)) return Quiet(b);
    const bool negative = signbit(a) != signbit(b);
    if (isinf(a) || isinf(b)) return IsZero(a) || IsZero(b) ? DefaultNaN() : Infinity(negative);
    const Unpacked x = Unpack(a), y = Unpack(b);
    // The 64-by-64-bit product is exact in 128 bits, so nothing is sticky. A zero operand makes m
    // zero, and Pack returns a signed zero. Infinity times zero gives the default NaN.
    return Pack(negative, Wide{x.significand} * y.significand, x.lsb + y.lsb, false);
}

SoftExtended SoftExtended::Divide(const SoftExtended& a, const SoftExtended& b) {
    if (isnan(a)) return Quiet(a);
    if (isnan(b)) return Quiet(b);
    const bool negative = signbit(a) != signbit(b);
    if (isinf(a)) return isinf(b) ? DefaultNaN() : Infinity(negative);
    if (isinf(b)) return Zero(negative);
    if (IsZero(b)) return IsZero(a) ? DefaultNaN() : Infinity(negative);
    if (IsZero(a)) return Zero(negative);
    Unpacked x = Unpack(a), y = Unpack(b);
    // Normalizing lets subnormal operands divide like normal ones.
    for (Unpacked* u : {&x, &y}) {
        const int z = __builtin_clzll(u->significand);
        u->significand <<= z;
        u->lsb -= z;
    }
    // Both significands in [2^63, 2^64): the quotient has 64 or 65 bits,
    // two more come from the remainder, and what remains is sticky.
    const Wide numerator = Wide{x.significand} << 64;
    // With both significands in [2^63, 2^64), the quotient's two extra bits make it 66 or 67 bits.
    // That keeps Pack's rounding bit within q. The value is q * 2^(x.lsb - y.lsb - 66).
    Wide q = numerator / y.significand, r = numerator - q * y.significand;
    for (int bit = 0; bit < 2; ++bit) {
        r <<= 1;
        q <<= 1;
        if (r >= y.significand) {
            r -= y.significand;
            q |= 1;
        }
    }
    return Pack(negative, q, x.lsb - y.lsb - 66, r != 0);
}

int SoftExtended::Compare(const SoftExtended& a, const SoftExtended& b) {
    // Returns -1, 0 or 1, or 2 when either operand is NaN, and the two zeros compare equal.
    // Otherwise the sign decides, then the exponent field, then the significand, with the order
    // reversed for negatives. Field 0 sorting below field 1 orders subnormals correctly.
    if (isnan(a) || isnan(b)) return 2;
    const int ea = a.signExponent_ & kExponentMask, eb = b.signExponent_ & kExponentMask;
    if (IsZero(a) && IsZero(b)) return 0;
    const bool aNegative = signbit(a);
    if (aNegative != signbit(b)) return aNegative ? -1 : 1;
    int order = 0;
    if (ea != eb)
        order = ea < eb ? -1 : 1;
    else if (a.significand_ != b.significand_)
        order = a.significand_ < b.significand_ ? -1 : 1;
    return aNegative ? -order : order;
}

SoftExtended SoftExtended::ToInteger(const SoftExtended& x, bool nearest) {
    if (isnan(x)) return Quiet(x);
    if (x.IsSpecial() || IsZero(x)) return x;
    const Unpacked u = Unpack(x);
    if (u.lsb >= 0) return x;
    std::uint64_t whole;
    if (nearest) {
        // Rounding to lsb 0 with ties to even sends 2.5 to 2 and 3.5 to 4. A value below one half
        // rounds to a signed zero.
        whole = Round(u.significand, u.lsb, false, 64, 0).significand;
    } else {
        whole = u.lsb > -64 ? u.significand >> -u.lsb : 0;
        const bool fraction = u.lsb <= -64 || (whole << -u.lsb) != u.significand;
        // Truncation plus one for a negative value with a fraction gives the floor: -2.5 becomes
        // -3, and -0.25 becomes -1.
        if (u.negative && fraction) ++whole;
    }
    return Pack(u.negative, whole, 0, false);
}

SoftExtended SoftExtended::Frexp(const SoftExtended& x, int* exponent) {
    *exponent = 0;
    if (isnan(x)) return Quiet(x);
    if (x.IsSpecial() || IsZero(x)) return x;
    Unpacked u = Unpack(x);
    const int z = __builtin_clzll(u.significand);
    *exponent = u.lsb - z + 64;
    // Field 16382 puts the result in [0.5, 1), so x = result * 2^exponent. Zeros, infinities and
    // NaNs report exponent 0.
    return FromBits(Sign(u.negative) | 16382, u.significand << z);
}

SoftExtended SoftExtended::Ldexp(const SoftExtended& x, int exponent) {
    if (isnan(x)) return Quiet(x);
    if (x.IsSpecial() || IsZero(x)) return x;
    const Unpacked u = Unpack(x);
    // Past these the result is infinite or zero whatever x is.
    const int n = exponent > 40000 ? 40000 : exponent < -40000 ? -40000 : exponent;
    // Pack rounds the scaled value, so results in the subnormal range lose bits, and ones past the
    // top become infinity.
    return Pack(u.negative, u.significand, u.lsb + n, false);
}

}  // namespace tirvalo
