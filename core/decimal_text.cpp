/*
 * Does exact decimal arithmetic on digit strings. ReadDecimal turns a text into a normalized
 * DecimalNumber. Addition and subtraction align both operands to the smaller exponent with
 * DigitsAt and then add or subtract magnitudes digit by digit. Normalized strips zeros at both
 * ends, so every result keeps the one form that Compare's zero test and DecimalText rely on.
 */
#include "decimal_text.h"

#include <algorithm>

#include "exponent_text.h"

namespace tirvalo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading zeros are dropped and trailing zeros move into the exponent: "00250" with exponent -4
// becomes "25" with exponent -3. All zeros gives the default zero, which is never negative.
DecimalNumber Normalized(bool negative, std::string digits, int exponent) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    const auto last = digits.find_last_not_of('0');
    exponent += static_cast<int>(digits.size() - 1 - last);
    return {negative, digits.substr(first, last - first + 1), exponent};
}

// The magnitude's digits with the last one at position `exponent`
// (exponent <= d.Exponent), zeros appended.
std::string DigitsAt(const DecimalNumber& d, int exponent) {
    // d.Exponent - exponent must not be negative; operator+ passes the smaller exponent of the two
    // operands.
    return d.Digits + std::string(static_cast<std::size_t>(d.Exponent - exponent), '0');
}

int CompareDigits(const std::string& a, const std::string& b) {
    // Both strings come from normalized digits, so neither starts with a zero; the longer is
    // therefore larger, and equal lengths compare as text in numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string AddDigits(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    // Keeps going while a carry is left, so a final carry adds a digit: "95" + "7" gives "102".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int s = carry;
        if (i < a.size()) s += a[a.size() - 1 - i] - '0';
        if (i < b.size()) s += b[b.size() - 1 - i] - '0';
        sum.push_back(static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for a >= b.
std::string SubtractDigits(const std::string& a, const std::string& b) {
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The difference can start with zeros ("100" - "99" gives "001"); Normalized removes them
        // afterwards.
        int s = (a[a.size() - 1 - i] - '0') - borrow;
        if (i < b.size()) s -= b[b.size() - 1 - i] - '0';
        borrow = s < 0;
        difference.push_back(static_cast<char>('0' + (s + 10) % 10));
    }
    std::reverse(difference.begin(), difference.end());
    return difference;
}

}  // namespace

std::optional<DecimalNumber> ReadDecimal(std::string_view text) {
    // find returns npos when a character is absent. With no ',' the test fails and '.' is chosen;
    // with a ',' and no '.' the comma wins. A later second separator is left unread, so the text
    // is refused.
    const std::size_t comma = text.find(','), stop = text.find('.');
    const char separator = comma < stop ? ',' : '.';
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    // Set by a digit or by the separator. A text holding only blanks or a sign reads nothing and
    // is no number.
    bool consumed = false;
    for (; i < end && IsDigit(text[i]); ++i) digits.push_back(text[i]), consumed = true;
    int fraction = 0;
    if (i < end && text[i] == separator) {
        ++i;
        consumed = true;
        // Each fraction digit lowers the exponent by one: "0,0250" gives digits "00250" and
        // fraction 4, so the exponent is -4 before Normalized makes it -3.
        for (; i < end && IsDigit(text[i]); ++i) digits.push_back(text[i]), ++fraction;
    }
    if (!consumed) return std::nullopt;
    const ExponentPart e = ExponentAt(text, i);
    const int exponent = e.Exponent;
    i = e.End;
    while (i < end && text[i] == ' ') ++i;
    // Anything left after the exponent and the trailing blanks makes the whole text no number.
    if (i != end) return std::nullopt;
    return Normalized(negative, digits, exponent - fraction);
}

int SignificantDigits(const DecimalNumber& d) { return static_cast<int>(d.Digits.size()); }

int HighestPosition(const DecimalNumber& d) {
    return d.Digits.empty() ? 0 : d.Exponent + static_cast<int>(d.Digits.size()) - 1;
}

DecimalNumber operator+(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.Digits.empty()) return b;
    if (b.Digits.empty()) return a;
    // Example 15e-1 + 2e0: both are aligned at exponent -1 as "15" and "20", which add to "35",
    // that is 35e-1.
    const int exponent = std::min(a.Exponent, b.Exponent);
    const std::string x = DigitsAt(a, exponent), y = DigitsAt(b, exponent);
    if (a.Negative == b.Negative) return Normalized(a.Negative, AddDigits(x, y), exponent);
    const int c = CompareDigits(x, y);
    // Equal magnitudes with opposite signs cancel to zero.
    if (c == 0) return {};
    // The result takes the sign of the operand with the larger magnitude.
    return c > 0 ? Normalized(a.Negative, SubtractDigits(x, y), exponent)
                 : Normalized(b.Negative, SubtractDigits(y, x), exponent);
}

DecimalNumber operator-(const DecimalNumber& a, const DecimalNumber& b) {
    DecimalNumber negated = b;
    // Zero is left unnegated so it stays in its one form.
    if (!negated.Digits.empty()) negated.Negative = !negated.Negative;
    return a + negated;
}

DecimalNumber operator*(const DecimalNumber& a, std::uint64_t k) {
    if (a.Digits.empty() || k == 0) return {};
    std::string product;
    // With k below 10^18, digit * k + carry stays below 2^64.
    std::uint64_t carry = 0;
    // Works from the last digit up with a carry: "25" * 4 gives 0 carry 2, then 0 carry 1, then
    // "1", that is "100", which normalizes to "1" two positions higher.
    for (std::size_t i = a.Digits.size(); i-- > 0;) {
        const std::uint64_t s = static_cast<std::uint64_t>(a.Digits[i] - '0') * k + carry;
        product.push_back(static_cast<char>('0' + static_cast<int>(s % 10)));
        carry = s / 10;
    }
    while (carry) {
        product.push_back(static_cast<char>('0' + static_cast<int>(carry % 10)));
        carry /= 10;
    }
    std::reverse(product.begin(), product.end());
    return Normalized(a.Negative, product, a.Exponent);
}

int Compare(const DecimalNumber& a, const DecimalNumber& b) {
    const DecimalNumber d = a - b;
    // The sign of a - b decides the order; zero has no digits.
    if (d.Digits.empty()) return 0;
    return d.Negative ? -1 : 1;
}

DecimalNumber ScaledByPowerOfTen(DecimalNumber d, int p) {
    // Zero keeps exponent 0, as its one form needs.
    if (!d.Digits.empty()) d.Exponent += p;
    return d;
}

std::string DecimalText(const DecimalNumber& d, const std::string& separator) {
    if (d.Digits.empty()) return "0";
    const std::string sign = d.Negative ? "-" : "";
    const int n = static_cast<int>(d.Digits.size()), e = d.Exponent;
    // Digits a plain decimal needs: the digits and zeros after them, or a
    // leading "0" and zeros before them.
    const int plainDigits = e >= 0 ? n + e : std::max(n, 1 - e);
    if (plainDigits <= 30) {
        if (e >= 0) return sign + d.Digits + std::string(static_cast<std::size_t>(e), '0');
        // The separator falls inside the digits: 15e-1 gives "1", the separator, then "5".
        if (n > -e) return sign + d.Digits.substr(0, n + e) + separator + d.Digits.substr(n + e);
        return sign + "0" + separator + std::string(static_cast<std::size_t>(-e - n), '0') + d.Digits;
    }
    std::string text = sign + d.Digits.substr(0, 1);
    if (n > 1) text += separator + d.Digits.substr(1);
    // The exponent is that of the first digit: 123e-32 gives 1.23e-30.
    return text + "e" + std::to_string(e + n - 1);
}

}  // namespace tirvalo
