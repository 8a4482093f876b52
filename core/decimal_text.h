#pragma once
// Decimal numbers exactly as typed, for sweeps: S + k*H formed without a
// binary rounding, compared exactly, and written back as a number text.
//
// A number is sign * Digits * 10^Exponent with Digits a run of decimal
// digits without zeros at either end (none for zero), so each value has
// one form. The arithmetic is exact on any number of digits; a sweep keeps
// them to a few dozen.
//
// Reading (ReadDecimal) follows ParseNumber's grammar with the separator
// chosen as a quantity text chooses it ("," where its first "," comes
// before its first "." or there is no ".", else "."): blanks around, a
// sign, digits with at most one separator, an exponent as ExponentAt reads
// it (exponent_text.h); anything else is no number.
// SignificantDigits counts from the first non-zero digit to the last.
//     "0,0250"  -> +25e-3, 2 significant digits     "-1.5E2" -> -15e1
//     "1e-3"    -> +1e-3                             "000"    -> 0
// Writing (DecimalText): a plain decimal where that needs at most 30
// digits, else one digit, the separator, the rest and "e" with the
// exponent; no trailing zeros, "-" for a negative value.
//     25e-3 -> "0.025"     251 -> "251"     1e40 -> "1e40"
//     123e-32 -> "1.23e-30"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tirvalo {

struct DecimalNumber {
    bool Negative = false;
    std::string Digits;  // no zeros at either end; empty for zero
    int Exponent = 0;    // of the last digit; 0 for zero
};

std::optional<DecimalNumber> ReadDecimal(std::string_view numberText);
int SignificantDigits(const DecimalNumber& d);

DecimalNumber operator+(const DecimalNumber& a, const DecimalNumber& b);
DecimalNumber operator-(const DecimalNumber& a, const DecimalNumber& b);
// k below 10^18.
DecimalNumber operator*(const DecimalNumber& a, std::uint64_t k);
// -1, 0 or 1.
int Compare(const DecimalNumber& a, const DecimalNumber& b);
// The value times 10^p.
DecimalNumber ScaledByPowerOfTen(DecimalNumber d, int p);
// The power of ten of the highest digit: 251 -> 2, 25e-3 -> -2, 0 -> 0.
int HighestPosition(const DecimalNumber& d);

std::string DecimalText(const DecimalNumber& d, const std::string& separator = ".");

}  // namespace tirvalo
