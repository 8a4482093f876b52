#pragma once
// Field text to number and number to field text. Texts are UTF-8.
//
// The separator is one character, the user's decimal symbol (here ",").
// No thousands separator is read or written.
//
// FormatNumber: at most 15 significant digits; the 16th rounds half up
// (from an 18-digit image rounded ties to even). Fixed notation when the
// rounded value lies in 10^-4 <= |x| < 10^15, otherwise a mantissa with "E"
// and the exponent, no "+" and no leading zeros; no trailing zeros, no
// separator without digits after it; negative zero is "0".
//     0.25                 -> "0,25"
//     1.0 / 3              -> "0,333333333333333"
//     -2.5                 -> "-2,5"
//     0.0001               -> "0,0001"
//     0.00001              -> "1E-5"
//     1.5e-10              -> "1,5E-10"
//     999999999999999      -> "999999999999999"
//     1e15                 -> "1E15"
//     1000000000000005     -> "1,00000000000001E15"   (16th digit 5: up)
//     -0.0                 -> "0"
//
// ParseNumber: blanks around the text are allowed; a sign, digits with at
// most one separator, an exponent "E" or "e" with an optional sign and
// digits (an exponent without digits counts as 0). Computed in extended
// precision, rounded to double once.
//     " 12,5 "   -> 12.5        "+7"     -> 7        "-3,25E+2" -> -325
//     "1E"       -> 1           ","      -> 0        ",5"       -> 0.5
//     "1e-400"   -> 0 (underflow is silent)
//     "1e400"    -> OverflowError "Floating point overflow"
//     "", "-", "12.5", "1 000", "E5"
//                -> ConvertError "'12.5' is not a valid floating point value"
//
// FormatHex 36 -> "24", 5 -> "05"; FormatBinary8 36 -> "00100100";
// FormatAutoRangedTime 0.001024 -> "1024" "мкc", 0.1024 -> "102,4" "мc",
// 341.5 -> "341,5" "c" (above 10 s seconds, above 10 ms milliseconds).
#include <cstdint>
#include <string>

#include "extended.h"

namespace tirvalo {

// The decimal separator in force for ParseNumber and FormatNumber: one
// character (UTF-8), "." unless set otherwise. A value that is not exactly
// one character falls back to ".".
void SetDecimalSeparator(const std::string& separator);
const std::string& DecimalSeparator();

// Throws ConvertError for a text that is no number (or beyond the extended
// range) and OverflowError for one beyond the double range.
double ParseNumber(const std::string& text);

// General text with at most 15 significant digits.
std::string FormatNumber(Extended value);

std::string FormatDecimal(std::int32_t value);
// Two to eight upper-case digits of the 32-bit pattern.
std::string FormatHex(std::int32_t value);
// Eight binary positions for 0..255. Outside that range each position is the
// byte ('0' + quotient) mod 256, the text cut before a zero byte.
std::string FormatBinary8(std::int32_t value);

struct TimeText {
    std::string number;
    std::string unit;  // "c", "мc" or "мкc", ending in a Latin c
};
TimeText FormatAutoRangedTime(double seconds);

// For reading at a glance, never for reading back: six significant digits
// in the program's number text ("-3", "1,5E-7"), and a time auto-ranged on
// its magnitude as FormatAutoRangedTime does (zero in "c").
std::string FormatRough(Extended value);
TimeText FormatRoughTime(double seconds);

}  // namespace tirvalo
