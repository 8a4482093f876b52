/*
 * Escapes outside text for a message by walking it one UTF-8 sequence at a time. A whole
 * well-formed sequence is copied unchanged. A byte that starts no well-formed sequence, a C0
 * control or DEL becomes \xNN, and the scan resumes at the very next byte.
 */
#include "quoted_text.h"

namespace tirvalo {
namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(i);
    std::size_t length;
    // The default 80..BF is narrowed below for the leads E0, ED, F0 and F4. All later continuation
    // bytes are checked only for the 10xxxxxx pattern.
    unsigned low = 0x80, high = 0xBF;  // bounds of the second byte
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, so only its lead byte is
    // escaped.
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char c) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
}

}  // namespace

std::string EscapeForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(text, i);
        // Only the lead byte is tested for control values. A well-formed two-byte sequence such as
        // C2 85 is therefore copied as is.
        if (length == 0 || c < 0x20 || c == 0x7F) {
            AppendEscaped(out, c);
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string ConvertErrorMessage(std::string_view text) {
    return "'" + EscapeForMessage(text) + "' is not a valid floating point value";
}

}  // namespace tirvalo
