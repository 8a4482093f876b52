/*
 * Streams JSON text into a caller's string. AppendJsonString and AppendJsonNumber give the escaped
 * string and the number layout. JsonWriter builds on them and places the commas: it tracks, for
 * each open object or array, whether it has an item yet, and after Key it lets the next value
 * follow the colon with no comma. Callers pair each Begin with its End and give exactly one value
 * after each Key.
 */
#include "json_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tirvalo::cli {
namespace {

// Length of the valid UTF-8 sequence at s (at most n bytes), or 0 where the
// sequence is bad; *bad is then the length of its maximal bad subpart.
size_t Utf8Length(const unsigned char* s, size_t n, size_t* bad) {
    const unsigned char c = s[0];
    size_t length;
    // low and high bound only the second byte. E0 needs A0 or above to exclude overlong forms, ED
    // stops at 9F to exclude surrogates, and F0 and F4 keep code points within U+10000..U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        *bad = 1;
        // C0, C1 and F5..FF never start a sequence, and a lone continuation byte also ends up
        // here, so the bad subpart is one byte.
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
        // A missing or out-of-range byte at position i makes the first i bytes the bad subpart.
        // For example, E2 82 41 gives bad 2, and 41 is then read afresh.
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
            // One U+FFFD stands for each maximal bad subpart, and scanning resumes at the byte
            // that broke it.
            out += "\xEF\xBF\xBD";
            i += bad;
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest digits and their exponent, from the scientific form
    // "-d.ddde-xx".
    char buffer[32];
    // The scientific form gives the shortest round-trip digits in one place. For 1500.0, "1.5e+03"
    // gives the digits 15 and the exponent 3.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* p = buffer;
    if (*p == '-') {
        out += '-';
        ++p;
    }
    char digits[20];
    int k = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[k++] = *p;
    int exponent = 0;
    // p is at 'e'; a leading '+' is skipped because from_chars does not accept it.
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    // n: where the point falls after the k digits' first.
    const int n = exponent + 1;
    // An integral value that is short enough is written as its digits padded with zeros plus ".0":
    // 1500.0 has k 2 and n 4, giving 1500.0.
    if (k <= n && n <= 15) {
        out.append(digits, k);
        out.append(n - k, '0');
        out += ".0";
    } else if (0 < n && n <= 15) {
        out.append(digits, n);
        out += '.';
        out.append(digits + n, k - n);
    } else if (-4 < n && n <= 0) {
        out += "0.";
        out.append(-n, '0');
        out.append(digits, k);
    } else {
        // Everything else gets an exponent of at least two digits: 1e-06 has n -5 and e -6, giving
        // 1e-06.
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits + 1, k - 1);
        }
        out += 'e';
        const int e = n - 1;
        out += e < 0 ? '-' : '+';
        const int magnitude = e < 0 ? -e : e;
        if (magnitude < 10) out += '0';
        char exp[8];
        out.append(exp, std::to_chars(exp, exp + sizeof exp, magnitude).ptr - exp);
    }
}

void JsonWriter::BeforeValue() {
    // A value right after Key belongs to that key, so no comma is written.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ > 0) {
        if (hasItem_[depth_ - 1]) out_ += ',';
        hasItem_[depth_ - 1] = true;
    }
    // started_ lets Complete tell a closed outermost value apart from a writer that has written
    // nothing yet.
    started_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    hasItem_[depth_++] = false;
}

void JsonWriter::EndObject() {
    --depth_;
    out_ += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasItem_[depth_++] = false;
}

void JsonWriter::EndArray() {
    --depth_;
    out_ += ']';
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendJsonString(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendJsonString(out_, text);
}

void JsonWriter::Number(double value) {
    BeforeValue();
    AppendJsonNumber(out_, value);
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    char buffer[24];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Members(std::string_view members) {
    // If BeforeValue ran for an empty text, the level would be marked as having an item, and the
    // next member would be written as {,"x".
    if (members.empty()) return;
    BeforeValue();
    out_.append(members);
}

void JsonWriter::NumberMember(std::string_view name, double value) {
    Key(name);
    Number(value);
}

void JsonWriter::OptionalMember(std::string_view name, const std::optional<double>& value) {
    Key(name);
    if (value)
        Number(*value);
    else
        Null();
}

}  // namespace tirvalo::cli
