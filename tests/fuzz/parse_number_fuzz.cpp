// ParseNumber on any bytes: a double or one of its two errors, and every
// value it accepts survives FormatNumber and back.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "errors.h"
#include "fuzz_input.h"
#include "number_text.h"

using namespace tirvalo;

namespace {

// Whether the double's exact decimal value has at most 15 significant
// digits (glibc prints the exact expansion).
bool FifteenDigitsSuffice(double v) {
    char buffer[1100];
    std::snprintf(buffer, sizeof buffer, "%.800e", v);
    const char* digits = buffer + (buffer[0] == '-');
    // d.ddd...e+XX: digits after the 15th significant one must all be zero.
    for (const char* p = digits + 16; *p && *p != 'e'; ++p)
        if (*p != '0') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    SetDecimalSeparator(in.Take<std::uint8_t>() & 1 ? "," : ".");
    const std::string text = in.Rest();
    double v;
    try {
        v = ParseNumber(text);
    } catch (const ConvertError& e) {
        // The message is a C string: a NUL in the text ends it there.
        const std::string expected = "'" + text + "' is not a valid floating point value";
        if (std::strcmp(e.what(), expected.c_str()) != 0) Fail("conversion message", text);
        return 0;
    } catch (const OverflowError& e) {
        if (std::string(e.what()) != "Floating point overflow") Fail("overflow message", text);
        return 0;
    }
    if (!std::isfinite(v)) Fail("not finite", text);
    const std::string shown = FormatNumber(v);
    double back;
    try {
        back = ParseNumber(shown);
    } catch (const OverflowError&) {
        // Fifteen digits of the largest doubles round up past the range.
        if (std::fabs(v) < 1.797693134862315e308) Fail("formatted text overflows", text + " -> " + shown);
        return 0;
    } catch (const Error&) {
        Fail("formatted text does not parse", text + " -> " + shown);
        return 0;
    }
    if (back == v) return 0;
    if (FifteenDigitsSuffice(v)) Fail("no exact round trip", text + " -> " + shown);
    // Otherwise within one unit of the 15th digit (or one step of a subnormal).
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 14);
    const double spacing = std::nextafter(std::fabs(v), INFINITY) - std::fabs(v);
    if (std::fabs(back - v) > std::fmax(unit, spacing)) Fail("round trip too far", text + " -> " + shown);
    return 0;
}
