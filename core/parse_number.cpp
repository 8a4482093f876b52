#include <cmath>
#include <cstdint>

#include "errors.h"
#include "exponent_text.h"
#include "number_text.h"
#include "pow10.h"

namespace tirvalo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// value * 10 + digit, each step rounded to extended. While the value fits in
// 64 bits the extended steps are exact, so an integer does them faster.
class Accumulator {
public:
    void Add(int digit) {
        if (exact_ < kExactLimit) {
            exact_ = exact_ * 10 + static_cast<unsigned>(digit);
            return;
        }
        if (!extendedStarted_) {
            extended_ = static_cast<Extended>(exact_);
            extendedStarted_ = true;
        }
        extended_ = extended_ * Extended(10);
        extended_ = extended_ + digit;
    }
    bool MayBeInfinite() const { return extendedStarted_; }
    Extended Value() const { return extendedStarted_ ? extended_ : static_cast<Extended>(exact_); }

private:
    // Below this, exact_ * 10 + 9 still fits in 64 bits.
    static constexpr std::uint64_t kExactLimit = 1844674407370955161ULL;
    std::uint64_t exact_ = 0;
    Extended extended_ = Extended(0);
    bool extendedStarted_ = false;
};

}  // namespace

double ParseNumber(const std::string& text) { return ParseNumber(text, CurrentNumberStyle()); }

double ParseNumber(const std::string& text, const NumberStyle& style) {
    const std::string& separator = style.Separator();
    const std::size_t end = text.size();
    std::size_t i = 0;
    // Only the space is a blank; a tab stops the skipping.
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    Accumulator value;
    bool consumed = false;
    for (; i < end && IsDigit(text[i]); ++i) {
        value.Add(text[i] - '0');
        consumed = true;
    }
    int fractionDigits = 0;
    const bool atSeparator =
        separator.size() == 1 ? i < end && text[i] == separator[0] : text.compare(i, separator.size(), separator) == 0;
    if (atSeparator) {
        i += separator.size();
        consumed = true;
        for (; i < end && IsDigit(text[i]); ++i) {
            value.Add(text[i] - '0');
            // Beyond this the value is 0 or infinite whatever else follows.
            if (fractionDigits < 100000) ++fractionDigits;
        }
    }
    if (!consumed) throw ConvertError(text);

    const ExponentPart e = ExponentAt(text, i);
    const int exponent = e.Exponent;
    i = e.End;
    while (i < end && text[i] == ' ') ++i;
    if (i != end) throw ConvertError(text);

    Extended number = value.Value();
    if (value.MayBeInfinite() && isinf(number)) throw ConvertError(text);
    number = ScaleByPowerOfTen(number, exponent - fractionDigits);
    if (isinf(number)) throw ConvertError(text);
    if (negative) number = -number;
    return RoundToDouble(number);
}

}  // namespace tirvalo
