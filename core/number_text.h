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
// most one separator, an exponent as ExponentAt reads it (exponent_text.h;
// one without digits counts as 0). Computed in extended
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

// The separator a text is read and written with, passed in where a
// front-end needs another than the window's: one character (UTF-8); a value
// that is not exactly one character falls back to ".". The functions that
// take no style use the window's separator in force (below).
//     FormatNumber(2.5, NumberStyle(".")) -> "2.5"
//     FormatNumber(2.5, NumberStyle(",")) -> "2,5"
//     ParseNumber("2,5", NumberStyle(",")) -> 2.5, with "." a ConvertError
class NumberStyle {
public:
    explicit NumberStyle(const std::string& separator = ".");
    const std::string& Separator() const { return separator_; }

private:
    std::string separator_;
};
// The window's separator in force, as a style.
const NumberStyle& CurrentNumberStyle();

// The decimal separator in force for ParseNumber and FormatNumber: one
// character (UTF-8), "." unless set otherwise. A value that is not exactly
// one character falls back to ".".
void SetDecimalSeparator(const std::string& separator);
const std::string& DecimalSeparator();

// Throws ConvertError for a text that is no number (or beyond the extended
// range) and OverflowError for one beyond the double range.
double ParseNumber(const std::string& text);
double ParseNumber(const std::string& text, const NumberStyle& style);

// General text with at most 15 significant digits.
std::string FormatNumber(Extended value);
std::string FormatNumber(Extended value, const NumberStyle& style);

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
TimeText FormatAutoRangedTime(double seconds, const NumberStyle& style);

// A frequency with the unit chosen by its size, as the program writes
// frequencies: 1 МГц and above in "МГц", 1 кГц and above in "кГц", the rest
// (zero and negative values too) in "Гц"; the quotient by 10^6 or 10^3 is
// formed in extended and written unrounded.
//     4000000 -> "4" "МГц"   250000 -> "250" "кГц"   999.5 -> "999,5" "Гц"
struct FrequencyText {
    std::string number;
    std::string unit;  // "МГц", "кГц" or "Гц"
};
FrequencyText FormatAutoRangedFrequency(double hertz);
FrequencyText FormatAutoRangedFrequency(double hertz, const NumberStyle& style);

// For reading at a glance, never for reading back: six significant digits
// in the program's number text ("-3", "1,5E-7"), and a time auto-ranged on
// its magnitude as FormatAutoRangedTime does (zero in "c").
std::string FormatRough(Extended value);
std::string FormatRough(Extended value, const NumberStyle& style);
TimeText FormatRoughTime(double seconds);
TimeText FormatRoughTime(double seconds, const NumberStyle& style);

}  // namespace tirvalo
