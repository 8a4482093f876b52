/*
 * Reads one controller byte from text under the rules in byte_text.h. It trims blanks, takes an
 * "0x" prefix as hex, reads bare digits in the given base with a cap on their number, and gives a
 * BadByte report for anything else. ReadDigits signals every rejection as -1, and ParseByteText
 * turns that into one range check.
 */
#include "byte_text.h"

#include "quoted_text.h"

namespace tirvalo {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The digits in base 10 or 16, at most maxDigits of them; -1 if any is not one.
int ReadDigits(std::string_view digits, int base, std::size_t maxDigits) {
    // The cap refuses "0255" at three decimal digits and "0x0F9" at two hex digits, while "007"
    // still passes.
    if (digits.empty() || digits.size() > maxDigits) return -1;
    int value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        // HexDigit also accepts a–f in base 10, so d >= base is what refuses them: "1a" in base 10
        // gives -1.
        if (d < 0 || d >= base) return -1;
        value = value * base + d;
    }
    return value;
}

ErrorReport BadByte(std::string_view text, ByteBase base, bool looksHex) {
    std::string message = "«" + EscapeForMessage(text) + "» — не байт: ";
    message += base == ByteBase::Hex ? "00..FF или 0x00..0xFF" : "0..255 или 0x00..0xFF";
    if (looksHex) message += "; шестнадцатеричный пишется с 0x: 0x" + std::string(text);
    return {ErrorKind::BadByte, message};
}

}  // namespace

std::variant<std::uint8_t, ErrorReport> ParseByteText(std::string_view raw, ByteBase bareDigits) {
    std::string_view text = raw;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    int value;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        value = ReadDigits(text.substr(2), 16, 2);
    else if (bareDigits == ByteBase::Hex)
        value = ReadDigits(text, 16, 2);
    else
        value = ReadDigits(text, 10, 3);
    if (value < 0 || value > 255) {
        // The hint is given only where bare digits were read as decimal and the same text is one
        // or two hex digits. "F9" gets it; "256" does not, having three digits.
        const bool looksHex = bareDigits == ByteBase::Decimal && ReadDigits(text, 16, 2) >= 0;
        // Text that was all blanks quotes the raw input rather than an empty string.
        return BadByte(text.empty() ? raw : text, bareDigits, looksHex);
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace tirvalo
