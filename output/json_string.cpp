/*
 * Quotes and escapes a string for JSON. Plain printable ASCII is copied in runs, and quotes,
 * backslashes and control bytes get escapes. Bytes of 0x80 and above are checked as UTF-8 by
 * Utf8Length; a valid sequence is copied whole, and each maximal bad subpart becomes one U+FFFD.
 */
#include "json_writer.h"

namespace tirvalo::output {
namespace {

// Length of the valid UTF-8 sequence at s (at most n bytes), or 0 where the
// sequence is bad; *bad is then the length of its maximal bad subpart.
size_t Utf8Length(const unsigned char* s, size_t n, size_t* bad) {
    const unsigned char c = s[0];
    size_t length;
    // low and high bound only the first continuation byte; later ones always take 0x80 to 0xBF.
    unsigned char low = 0x80, high = 0xBF;
    // ASCII is one byte. Lead bytes C0, C1 and F5 and above, and a stray continuation byte, fall
    // to the else branch below as a bad subpart of length 1.
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // E0 needs at least A0 next to exclude overlong forms, and ED at most 9F to exclude the
        // UTF-16 surrogates.
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        // F0 needs at least 90 to exclude overlong forms, and F4 at most 8F to stay at or below
        // U+10FFFF.
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        *bad = 1;
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
        // A truncated or out-of-range continuation makes the bad subpart the lead plus the valid
        // bytes before it. For E2 82 41, bad is 2, so one U+FFFD is written and 'A' is scanned
        // next.
        if (i >= n || s[i] < lo || s[i] > hi) {
            *bad = i;
            return 0;
        }
    }
    return length;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        // The common run of plain bytes in one append.
        size_t run = i;
        while (run < n && s[run] >= 0x20 && s[run] < 0x80 && s[run] != '"' && s[run] != '\\') ++run;
        if (run > i) {
            out.append(text.data() + i, run - i);
            i = run;
            continue;
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
            }
            ++i;
            continue;
        }
        size_t bad = 0;
        const size_t length = Utf8Length(s + i, n - i, &bad);
        if (length) {
            out.append(text.data() + i, length);
            i += length;
        } else {
            // The UTF-8 encoding of U+FFFD; the loop then skips the whole bad subpart.
            out += "\xEF\xBF\xBD";
            i += bad;
        }
    }
    out += '"';
}

}  // namespace tirvalo::output
