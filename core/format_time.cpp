/*
 * Picks a unit by a value's size and writes the number with it, precise texts through FormatNumber
 * and rough six-digit ones through snprintf, rewritten to the program's exponent form. The scaled
 * products are formed in long double and written unrounded.
 */
#include <cmath>
#include <cstdio>

#include "number_text.h"
#include "unit_table.h"

namespace tirvalo {
namespace {

// The units of results end in a Latin c, unlike the selector items.
constexpr Unit kMicro{UnitKind::Time, 0}, kMilli{UnitKind::Time, 1}, kSecond{UnitKind::Time, 2};
// Positions in the unit table for each kind, handed to ResultText for the result spelling.
constexpr Unit kMega{UnitKind::Frequency, 0}, kKilo{UnitKind::Frequency, 1}, kHertz{UnitKind::Frequency, 2};

}  // namespace

TimeText FormatAutoRangedTime(double seconds) { return FormatAutoRangedTime(seconds, CurrentNumberStyle()); }

TimeText FormatAutoRangedTime(double seconds, const NumberStyle& style) {
    // Both tests strict; the products go on unrounded.
    if (seconds > 10.0) return {FormatNumber(seconds, style), ResultText(kSecond)};
    // Example: 0.1024 s lies above 0.01 and gives 102.4 ms; exactly 0.01 s falls through to 10000
    // µs.
    if (seconds > 0.01) return {FormatNumber(seconds * 1000.0L, style), ResultText(kMilli)};
    // Zero and negative times land here, in microseconds.
    return {FormatNumber(seconds * 1000000.0L, style), ResultText(kMicro)};
}

FrequencyText FormatAutoRangedFrequency(double hertz) { return FormatAutoRangedFrequency(hertz, CurrentNumberStyle()); }

FrequencyText FormatAutoRangedFrequency(double hertz, const NumberStyle& style) {
    // These tests are inclusive, unlike the time tests: 1e6 Hz gives 1 in megahertz.
    if (hertz >= 1e6) return {FormatNumber(hertz / 1e6L, style), ResultText(kMega)};
    if (hertz >= 1e3) return {FormatNumber(hertz / 1e3L, style), ResultText(kKilo)};
    return {FormatNumber(hertz, style), ResultText(kHertz)};
}

}  // namespace tirvalo

namespace tirvalo {

std::string FormatRough(long double value) { return FormatRough(value, CurrentNumberStyle()); }

std::string FormatRough(long double value, const NumberStyle& style) {
    char text[64];
    // Six significant digits with a point and a C-style exponent, which the loop below rewrites.
    std::snprintf(text, sizeof text, "%.6Lg", value);
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c == '.') {
            out += style.Separator();
        } else if (*c == 'e') {
            // "1e-06" as the program writes exponents: "1E-6".
            out += 'E';
            // A minus sign is kept and a plus sign dropped.
            if (c[1] == '-')
                out += *++c;
            else if (c[1] == '+')
                ++c;
            while (c[1] == '0' && c[2]) ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

TimeText FormatRoughTime(double seconds) { return FormatRoughTime(seconds, CurrentNumberStyle()); }

TimeText FormatRoughTime(double seconds, const NumberStyle& style) {
    const double magnitude = std::fabs(seconds);
    // Zero is written in seconds; otherwise the magnitude decides, so negative times range like
    // positive ones.
    if (magnitude > 10.0 || seconds == 0) return {FormatRough(seconds, style), ResultText(kSecond)};
    if (magnitude > 0.01) return {FormatRough(seconds * 1000.0L, style), ResultText(kMilli)};
    return {FormatRough(seconds * 1000000.0L, style), ResultText(kMicro)};
}

}  // namespace tirvalo
