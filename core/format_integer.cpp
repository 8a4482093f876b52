/*
 * Integer texts for the byte displays: decimal, hexadecimal of at least two digits, and eight
 * binary positions.
 */
#include <cstdint>

#include "number_text.h"

namespace tirvalo {

std::string FormatDecimal(std::int32_t value) { return std::to_string(value); }

std::string FormatHex(std::int32_t value) {
    static const char kDigits[] = "0123456789ABCDEF";
    // Hex works on the unsigned bit pattern, so -1 gives FFFFFFFF.
    std::uint32_t pattern = static_cast<std::uint32_t>(value);
    char buffer[8];
    int length = 0;
    do {
        buffer[length++] = kDigits[pattern & 0xF];
        pattern >>= 4;
    } while (pattern != 0);
    // A single digit gets a leading zero: 5 gives 05.
    if (length < 2) buffer[length++] = '0';
    std::string text;
    while (length > 0) text += buffer[--length];
    return text;
}

std::string FormatBinary8(std::int32_t value) {
    std::string text;
    std::int32_t remainder = value;
    std::int32_t weight = 128;
    for (int position = 0; position < 8; ++position) {
        const std::int32_t q = remainder / weight;  // truncates toward zero
        // Outside 0..255 a quotient can be negative or above 1, giving a byte that is not a digit.
        text += static_cast<char>(static_cast<unsigned char>(('0' + q) & 0xFF));
        remainder -= q * weight;
        weight /= 2;
    }
    // A quotient that maps to byte zero cuts the text before it.
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

}  // namespace tirvalo
