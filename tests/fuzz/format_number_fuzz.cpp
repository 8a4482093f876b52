// FormatNumber on any 80-bit or 64-bit pattern writes text of its layout:
// no grouping, no trailing zero after the separator, at most 15 digits,
// fixed notation exactly for decimal exponents -3..15.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_input.h"
#include "number_text.h"

using namespace tirvalo;

namespace {

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

void CheckLayout(const std::string& text, const std::string& sep) {
    // These four whole texts have no layout of digits to check.
    if (text == "0" || text == "INF" || text == "-INF" || text == "NAN") return;
    std::string body = text[0] == '-' ? text.substr(1) : text;
    // Example: "0.0001" has first=3, so E=-3 and 10^-4 <= 0.0001 < 10^-3. "0.00001" would give
    // E=-4 and must be written in scientific form.
    int E;  // the decimal exponent: 10^(E-1) <= magnitude < 10^E
    std::string digits;
    const std::size_t e = body.find('E');
    if (e != std::string::npos) {
        std::string mantissa = body.substr(0, e), exponent = body.substr(e + 1);
        const bool negative = !exponent.empty() && exponent[0] == '-';
        if (negative) exponent.erase(0, 1);
        // An exponent with a leading zero such as "E05" fails. A lone "-" leaves the exponent
        // empty, and AllDigits rejects it.
        if (!AllDigits(exponent) || (exponent.size() > 1 && exponent[0] == '0')) Fail("exponent", text);
        // The written exponent is one less than E: "1.5E-7" gives E=-6, and "1E16" gives E=17. So
        // the scientific form is needed just for written exponents below -4 or above 14.
        E = std::atoi(exponent.c_str()) * (negative ? -1 : 1) + 1;
        if (E >= -3 && E <= 15) Fail("scientific inside the fixed range", text);
        if (mantissa.size() == 1) {
            digits = mantissa;
        } else {
            // A mantissa of more than one character must have the separator right after its single
            // leading digit.
            if (mantissa.compare(1, sep.size(), sep) != 0) Fail("mantissa", text);
            digits = mantissa.substr(0, 1) + mantissa.substr(1 + sep.size());
        }
        if (!AllDigits(digits) || digits[0] == '0') Fail("mantissa digits", text);
        if (mantissa.size() > 1 && mantissa.back() == '0') Fail("trailing zero after the separator", text);
    } else {
        const std::size_t s = body.find(sep);
        const std::string whole = body.substr(0, s);
        const std::string fraction = s == std::string::npos ? "" : body.substr(s + sep.size());
        // With no separator, whole is the entire body and fraction stays empty.
        if (!AllDigits(whole) || (s != std::string::npos && !AllDigits(fraction))) Fail("fixed digits", text);
        if (!fraction.empty() && fraction.back() == '0') Fail("trailing zero after the separator", text);
        if (whole == "0") {
            const std::size_t first = fraction.find_first_not_of('0');
            if (first == std::string::npos) Fail("zero fraction", text);
            E = -static_cast<int>(first);
            digits = fraction.substr(first);
        } else {
            if (whole[0] == '0') Fail("leading zero", text);
            E = static_cast<int>(whole.size());
            digits = whole + fraction;
        }
        if (E < -3 || E > 15) Fail("fixed outside its range", text);
        // Trailing zeros of the whole part are not significant: "1200" counts as two digits, not
        // four.
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    if (digits.size() > 15) Fail("more than 15 digits", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.Take<std::uint8_t>();
    // Bit 0 picks the separator, and bit 1 picks the long double path over the double path.
    const std::string sep = mode & 1 ? "," : ".";
    SetDecimalSeparator(sep);
    if (mode & 2) {
        // Any 80-bit pattern, unnormals and pseudo-denormals included.
        unsigned char bytes[sizeof(long double)] = {};
        // Ten bytes are the width of the 80-bit format. Any padding past them in the array stays
        // zero.
        for (int i = 0; i < 10; ++i) bytes[i] = in.Take<std::uint8_t>();
        long double x;
        std::memcpy(&x, bytes, sizeof x);
        CheckLayout(FormatNumber(x), sep);
    } else {
        const double x = in.Take<double>();
        const std::string text = FormatNumber(x);
        CheckLayout(text, sep);
        // A relative 1e-14 leaves room for rounding to the 15th significant digit.
        if (std::isfinite(x) && text != "0") {
            // The 15 digits are the value's own, rounded.
            const long double back = std::strtold((sep == "," ? [&] {
                std::string t = text;
                for (char& c : t) if (c == ',') c = '.';
                return t;
            }() : text).c_str(), nullptr);
            if (std::fabs(back - x) > std::fabs(x) * 1e-14L) Fail("digits off", text);
        }
    }
    return 0;
}
