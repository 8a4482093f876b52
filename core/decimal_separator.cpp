#include "number_text.h"

namespace tirvalo {
namespace {

// Kept as a style, so that the calls without one pass it on without a copy.
NumberStyle& Current() {
    static NumberStyle style(".");
    return style;
}

bool IsOneUtf8Character(const std::string& s) {
    if (s.empty()) return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length != s.size()) return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
    return true;
}

}  // namespace

void SetDecimalSeparator(const std::string& separator) { Current() = NumberStyle(separator); }

NumberStyle::NumberStyle(const std::string& separator)
    : separator_(IsOneUtf8Character(separator) ? separator : std::string(".")) {}

const NumberStyle& CurrentNumberStyle() { return Current(); }

const std::string& DecimalSeparator() { return Current().Separator(); }

}  // namespace tirvalo
