#include <cmath>
#include <cstdint>

#include "number_text.h"
#include "pow10.h"

namespace tirvalo {
namespace {

constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;

// A first guess at E with 10^(E-1) <= m < 10^E; it may be off by one and is
// corrected from the image itself.
int EstimateExponent(long double m) {
    int binary = 0;
    const long double fraction = std::frexp(m, &binary);  // m = fraction * 2^binary
    return static_cast<int>(
               std::floor((binary - 1) * 0.30102999566398120 + std::log10(2.0 * static_cast<double>(fraction)))) +
           1;
}

// The 18-digit image N = m * 10^(18-E), rounded to an integer ties to even,
// with E the decimal exponent of m.
std::uint64_t DigitImage(long double m, int& E) {
    E = EstimateExponent(m);
    for (;;) {
        const long double image = std::rint(ScaleByPowerOfTen(m, 18 - E));
        if (image < static_cast<long double>(kTenTo17)) {
            --E;
            continue;
        }
        // Far past 10^18 the guess was low; within a hair of it the value
        // only rounded up to 10^18 and is divided by ten below.
        if (image > static_cast<long double>(kTenTo18) + 1024.0L) {
            ++E;
            continue;
        }
        std::uint64_t n = static_cast<std::uint64_t>(image);
        if (n >= kTenTo18) {
            const std::uint64_t q = n / 10, r = n % 10;
            n = q + (r > 5 || (r == 5 && (q & 1)));
            ++E;
        }
        return n;
    }
}

}  // namespace

std::string FormatNumber(long double value) { return FormatNumber(value, CurrentNumberStyle()); }

std::string FormatNumber(long double value, const NumberStyle& style) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0L) return "0";

    std::string text;
    if (value < 0) text = "-";
    int E = 0;
    const std::uint64_t image = DigitImage(std::fabs(value), E);

    char digits[18];
    std::uint64_t n = image;
    for (int i = 17; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    // Half up at the 16th digit.
    int count = 15;
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            count = 1;
            ++E;
        } else {
            ++digits[i];
        }
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    const std::string& separator = style.Separator();
    if (E >= -3 && E <= 15) {
        if (E <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-E), '0');
            text.append(digits, static_cast<std::size_t>(count));
        } else if (count <= E) {
            text.append(digits, static_cast<std::size_t>(count));
            text.append(static_cast<std::size_t>(E - count), '0');
        } else {
            text.append(digits, static_cast<std::size_t>(E));
            text += separator;
            text.append(digits + E, static_cast<std::size_t>(count - E));
        }
        return text;
    }
    text += digits[0];
    if (count > 1) {
        text += separator;
        text.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    text += 'E';
    text += std::to_string(E - 1);
    return text;
}

}  // namespace tirvalo
