/*
 * Reads an optional exponent after a mantissa, giving its value and the index just past what was
 * read.
 */
#include "exponent_text.h"

namespace tirvalo {

ExponentPart ExponentAt(std::string_view text, std::size_t from) {
    std::size_t i = from;
    const std::size_t end = text.size();
    if (i >= end || (text[i] != 'E' && text[i] != 'e')) return {0, from};
    ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int exponent = 0;
    while (i < end && text[i] >= '0' && text[i] <= '9' && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
    return {negative ? -exponent : exponent, i};
}

}  // namespace tirvalo
