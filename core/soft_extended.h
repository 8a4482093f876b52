#pragma once
// The x87 80-bit extended format in software, for machines whose long
// double is another format: a 64-bit significand with its integer bit
// explicit, a 15-bit exponent with bias 16383 and subnormals below 2^-16382,
// round to nearest even on every operation.
//
// Values are held in the x87 bit layout, so a value and the native long
// double of the same bits are the same number:
//     1     = exponent 0x3FFF, significand 0x8000000000000000
//     0.1L  = exponent 0x3FFB, significand 0xCCCCCCCCCCCCCCCD
//     2^-16445 (the least subnormal) = exponent 0, significand 1
// Only what the core uses is here: + - * /, comparisons, conversions from
// and to double, integers and long double, and fabs, floor, rint, frexp,
// ldexp, isnan and isinf, found by argument-dependent lookup.
#include <cstdint>
#include <type_traits>

namespace tirvalo {

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    SoftExtended(double value);  // exact
    SoftExtended(float value) : SoftExtended(static_cast<double>(value)) {}
    SoftExtended(long double value);  // exact for every x87 value, else rounded
    template <typename Int, typename std::enable_if<std::is_integral<Int>::value, int>::type = 0>
    SoftExtended(Int value) {
        if (value < 0)
            *this = FromMagnitude(true, 0 - static_cast<std::uint64_t>(value));
        else
            *this = FromMagnitude(false, static_cast<std::uint64_t>(value));
    }

    static SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    std::uint16_t SignExponent() const { return signExponent_; }
    std::uint64_t Significand() const { return significand_; }

    explicit operator double() const;  // rounded to nearest even, subnormals too
    explicit operator long double() const;
    explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }
    // Truncated toward zero; the value must fit.
    explicit operator std::uint64_t() const;
    explicit operator std::int64_t() const;
    template <typename Int,
              typename std::enable_if<std::is_integral<Int>::value && !std::is_same<Int, bool>::value, int>::type = 0>
    explicit operator Int() const {
        return static_cast<Int>(static_cast<std::int64_t>(*this));
    }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, false); }
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) { return Add(a, b, true); }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) { return Multiply(a, b); }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) { return Divide(a, b); }
    friend SoftExtended operator-(const SoftExtended& a) { return FromBits(a.signExponent_ ^ 0x8000, a.significand_); }
    friend SoftExtended operator+(const SoftExtended& a) { return a; }
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

    // -1, 0, 1, or 2 when either is a NaN.
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) == 0; }
    friend bool operator!=(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) != 0; }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) == -1; }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return Compare(a, b) == 1; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) {
        const int c = Compare(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) {
        const int c = Compare(a, b);
        return c == 1 || c == 0;
    }

    friend SoftExtended fabs(const SoftExtended& x) { return FromBits(x.signExponent_ & 0x7FFF, x.significand_); }
    friend bool isnan(const SoftExtended& x) { return x.IsSpecial() && x.significand_ << 1 != 0; }
    friend bool isinf(const SoftExtended& x) { return x.IsSpecial() && x.significand_ << 1 == 0; }
    friend bool isfinite(const SoftExtended& x) { return !x.IsSpecial(); }
    friend bool signbit(const SoftExtended& x) { return x.signExponent_ & 0x8000; }
    friend SoftExtended floor(const SoftExtended& x) { return ToInteger(x, false); }
    friend SoftExtended rint(const SoftExtended& x) { return ToInteger(x, true); }
    friend SoftExtended frexp(const SoftExtended& x, int* exponent) { return Frexp(x, exponent); }
    friend SoftExtended ldexp(const SoftExtended& x, int exponent) { return Ldexp(x, exponent); }

private:
    bool IsSpecial() const { return (signExponent_ & 0x7FFF) == 0x7FFF; }
    static SoftExtended FromMagnitude(bool negative, std::uint64_t magnitude);
    static SoftExtended Add(const SoftExtended& a, const SoftExtended& b, bool subtract);
    static SoftExtended Multiply(const SoftExtended& a, const SoftExtended& b);
    static SoftExtended Divide(const SoftExtended& a, const SoftExtended& b);
    static int Compare(const SoftExtended& a, const SoftExtended& b);
    static SoftExtended ToInteger(const SoftExtended& x, bool nearest);
    static SoftExtended Frexp(const SoftExtended& x, int* exponent);
    static SoftExtended Ldexp(const SoftExtended& x, int exponent);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;  // sign in bit 15, biased exponent below
};

}  // namespace tirvalo
