#pragma once
// This emscripten's libc++ declares no floating-point to_chars. Until the
// shared writer (numbers by {fmt}) replaces the command line's, the two
// forms its writers call, from {fmt}'s shortest digits.
#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <cstring>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format) {
    // "-d.ddde+xx", the shortest digits that read back to the value.
    char* p = first;
    if (std::signbit(value)) *p++ = '-';
    std::uint64_t digits = 0;
    int exponent = 0;
    if (value != 0) {
        const auto d = fmt::detail::dragonbox::to_decimal(std::fabs(value));
        digits = d.significand;
        exponent = d.exponent;
    }
    char text[24];
    int n = 0;
    do {
        text[n++] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    exponent += n - 1;
    *p++ = text[n - 1];
    if (n > 1) {
        *p++ = '.';
        for (int i = n - 2; i >= 0; --i) *p++ = text[i];
    }
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *p++ = '0';
    p = to_chars(p, last, magnitude).ptr;
    return {p, errc()};
}

inline to_chars_result to_chars(char* first, char* last, double value) {
    const std::string text = fmt::format("{}", value);
    std::memcpy(first, text.data(), text.size());
    (void)last;
    return {first + text.size(), errc()};
}

}  // namespace std
