#include <cmath>
#include <cstdio>

#include "number_text.h"

namespace tirvalo {

TimeText FormatAutoRangedTime(double seconds) {
    // Both tests strict; the products go on unrounded. The unit texts end in
    // a Latin c, unlike the selector items.
    if (seconds > 10.0) return {FormatNumber(seconds), "c"};
    if (seconds > 0.01) return {FormatNumber(seconds * Extended(1000)), "\u043Cc"};
    return {FormatNumber(seconds * Extended(1000000)), "\u043C\u043Ac"};
}

}  // namespace tirvalo

namespace tirvalo {

std::string FormatRough(Extended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6Lg", static_cast<long double>(value));
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c == '.') {
            out += DecimalSeparator();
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

TimeText FormatRoughTime(double seconds) {
    const double magnitude = std::fabs(seconds);
    if (magnitude > 10.0 || seconds == 0) return {FormatRough(seconds), "c"};
    if (magnitude > 0.01) return {FormatRough(seconds * Extended(1000)), "\u043Cc"};
    return {FormatRough(seconds * Extended(1000000)), "\u043C\u043Ac"};
}

}  // namespace tirvalo
