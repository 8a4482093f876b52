#pragma once
// Field text to number and number to field text. Texts are UTF-8.
#include <cstdint>
#include <string>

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
std::string FormatNumber(long double value);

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
std::string FormatRough(long double value);
TimeText FormatRoughTime(double seconds);

}  // namespace tirvalo
