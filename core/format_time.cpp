#include <cmath>
#include <cstdio>

#include "number_text.h"

namespace tirvalo {

TimeText FormatAutoRangedTime(double seconds) { return FormatAutoRangedTime(seconds, CurrentNumberStyle()); }

TimeText FormatAutoRangedTime(double seconds, const NumberStyle& style) {
    // Both tests strict; the products go on unrounded. The unit texts end in
    // a Latin c, unlike the selector items.
    if (seconds > 10.0) return {FormatNumber(seconds, style), "c"};
    if (seconds > 0.01) return {FormatNumber(seconds * 1000.0L, style), "\u043Cc"};
    return {FormatNumber(seconds * 1000000.0L, style), "\u043C\u043Ac"};
}

FrequencyText FormatAutoRangedFrequency(double hertz) { return FormatAutoRangedFrequency(hertz, CurrentNumberStyle()); }

FrequencyText FormatAutoRangedFrequency(double hertz, const NumberStyle& style) {
    if (hertz >= 1e6) return {FormatNumber(hertz / 1e6L, style), "МГц"};
    if (hertz >= 1e3) return {FormatNumber(hertz / 1e3L, style), "кГц"};
    return {FormatNumber(hertz, style), "Гц"};
}

}  // namespace tirvalo

namespace tirvalo {

std::string FormatRough(long double value) { return FormatRough(value, CurrentNumberStyle()); }

std::string FormatRough(long double value, const NumberStyle& style) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6Lg", value);
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c == '.') {
            out += style.Separator();
        } else if (*c == 'e') {
            // "1e-06" as the program writes exponents: "1E-6".
            out += 'E';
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
    if (magnitude > 10.0 || seconds == 0) return {FormatRough(seconds, style), "c"};
    if (magnitude > 0.01) return {FormatRough(seconds * 1000.0L, style), "\u043Cc"};
    return {FormatRough(seconds * 1000000.0L, style), "\u043C\u043Ac"};
}

}  // namespace tirvalo
