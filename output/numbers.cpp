/*
 * Lays out doubles for JSON and CSV from {fmt}'s shortest round-trip text. ShortestOf parses that
 * text into a sign, significant digits and a decimal point position. AppendJsonNumber and
 * AppendCsvNumber then choose fixed or exponent form from the digit count k and point n.
 * AppendExponent is shared by both, and AppendInteger serves whole numbers.
 */
#include "numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace tirvalo::output {
namespace {

// value = (negative ? -1 : 1) * 0.d1d2...dk * 10^point, no leading or
// trailing zero digit (zero itself is the one digit 0 with point 1).
struct Shortest {
    bool negative = false;
    // Holds the significant digits only: no sign, point or exponent.
    char digits[24];
    int count = 0;
    int point = 0;
};

Shortest ShortestOf(double value) {
    char text[40];
    // "{}" gives the shortest digits that read back to the same double, in fixed or exponent form.
    const auto end = fmt::format_to_n(text, sizeof text, "{}", value).out;
    Shortest s;
    const char* p = text;
    if (p < end && *p == '-') {
        s.negative = true;
        ++p;
    }
    // point stays -1 when the text has no '.'.
    int point = -1, exponent = 0;
    bool leading = true;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            point = s.count;
            continue;
        }
        // Leading zeros move the point instead of being digits.
        if (leading && *p == '0') {
            // Zeros after the point but before the first nonzero digit lower the position. For
            // "0.00025", s.point reaches -3 with digits 25, meaning 0.25·10^-3. Zeros before the
            // point add nothing.
            if (point >= 0) --s.point;
            continue;
        }
        leading = false;
        s.digits[s.count++] = *p;
    }
    // Without a point every digit is integral: "1000" gives integral 4.
    const int integral = point < 0 ? s.count : point;
    if (p < end && *p == 'e') {
        ++p;
        const bool minus = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
        if (minus) exponent = -exponent;
    }
    // Zero, including -0, has no significant digit. It becomes the digit 0 with point 1, and the
    // sign is kept.
    if (s.count == 0) {
        s.digits[s.count++] = '0';
        s.point = 1;
        return s;
    }
    // A leading-zero fraction (0.00025) counted its zeros into s.point.
    s.point = (point >= 0 && integral == 0 ? s.point : integral) + exponent;
    while (s.count > 1 && s.digits[s.count - 1] == '0') --s.count;
    return s;
}

void AppendExponent(std::string& out, const Shortest& s) {
    out += s.digits[0];
    if (s.count > 1) {
        out += '.';
        out.append(s.digits + 1, s.count - 1);
    }
    // The mantissa has one digit before its point, so the exponent is point - 1: point -5 gives
    // "1e-06".
    const int e = s.point - 1;
    out += 'e';
    out += e < 0 ? '-' : '+';
    const int magnitude = e < 0 ? -e : e;
    // Exponents are padded to at least two digits, as in e+06.
    if (magnitude < 10) out += '0';
    AppendInteger(out, magnitude);
}

int DecimalDigits(int value) {
    int n = 1;
    while (value >= 10) value /= 10, ++n;
    return n;
}

}  // namespace

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    const Shortest s = ShortestOf(value);
    const int k = s.count, n = s.point;
    if (s.negative) out += '-';
    // A whole number up to 15 digits is padded with zeros and given ".0": digit 1 with point 4
    // gives 1000.0. Zero gives 0.0 or -0.0.
    if (k <= n && n <= 15) {
        out.append(s.digits, k);
        out.append(n - k, '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out.append(s.digits, n);
        out += '.';
        out.append(s.digits + n, k - n);
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(-n, '0');
        out.append(s.digits, k);
    } else {
        // Anything else takes the exponent: 1e15 has n 16 and gives 1e+15.
        AppendExponent(out, s);
    }
}

void AppendCsvNumber(std::string& out, double value, std::string_view decimal) {
    if (!std::isfinite(value)) return;
    const Shortest s = ShortestOf(value);
    const int k = s.count, n = s.point;
    // magnitude is |n - 1|, the absolute exponent.
    const int magnitude = n - 1 < 0 ? 1 - n : n - 1;
    // Exponent length is the digits, plus a point when there are two or more, plus 'e' and its
    // sign, plus at least two exponent digits. The leading minus sign is left out of both lengths.
    const int exponentLength = k + (k > 1) + 2 + (magnitude < 10 ? 2 : DecimalDigits(magnitude));
    // Fixed length is n digits for whole numbers, k+1 when the point falls inside the digits,
    // otherwise "0.", -n zeros and k digits. 4000000 gives 7 against 5, so 4e+06. 0.001 gives 5
    // against 5, a tie, which keeps the fixed form.
    const int fixedLength = n >= k ? n : n > 0 ? k + 1 : 2 - n + k;
    if (s.negative) out += '-';
    if (fixedLength > exponentLength) {
        const size_t start = out.size();
        AppendExponent(out, s);
        // The mantissa's point sits right after its first digit, at start+1, and only exists when
        // k > 1; it is replaced with the style's decimal symbol.
        if (k > 1 && decimal != ".") out.replace(start + 1, 1, decimal);
    } else if (n >= k) {
        out.append(s.digits, k);
        out.append(n - k, '0');
    } else if (n > 0) {
        out.append(s.digits, n);
        out += decimal;
        out.append(s.digits + n, k - n);
    } else {
        out += '0';
        out += decimal;
        out.append(-n, '0');
        out.append(s.digits, k);
    }
}

void AppendInteger(std::string& out, long long value) {
    // fmt::format_int formats into its own buffer, so no allocation happens before the append.
    const fmt::format_int text(value);
    out.append(text.data(), text.size());
}

}  // namespace tirvalo::output
