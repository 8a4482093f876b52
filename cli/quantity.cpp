#include "quantity.h"

#include "errors.h"
#include "number_text.h"
#include "printable.h"

namespace tirvalo::cli {
namespace {

struct UnitText {
    const char* text;
    bool isFrequency;
    int unit;
};

// Matched exactly: a milli is never taken for a mega.
const UnitText kUnits[] = {
    {"МГц", true, 0}, {"Мгц", true, 0}, {"MHz", true, 0},  {"кГц", true, 1}, {"kHz", true, 1},
    {"Гц", true, 2},  {"Hz", true, 2},  {"мкс", false, 0}, {"us", false, 0}, {"µs", false, 0},
    {"мс", false, 1}, {"ms", false, 1}, {"с", false, 2},   {"s", false, 2},
};

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

}  // namespace

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string AcceptedUnits() {
    std::string list;
    for (const UnitText& u : kUnits) list += (list.empty() ? "" : ", ") + std::string(u.text);
    return list;
}

QuantityText SplitQuantity(const std::string& raw) {
    const std::string text = Trim(raw);
    size_t end = 0;
    while (end < text.size() && IsNumberCharacter(text[end])) ++end;
    return {text, text.substr(0, end), Trim(text.substr(end))};
}

double ParseAmount(const QuantityText& q) {
    const bool comma = q.number.find(',') != std::string::npos;
    tirvalo::SetDecimalSeparator(comma && q.number.find('.') == std::string::npos ? "," : ".");
    if (q.number.empty()) throw ConvertError(Printable(q.whole));
    return tirvalo::ParseNumber(q.number);
}

Quantity WithUnit(const QuantityText& q, double value) {
    for (const UnitText& u : kUnits)
        if (q.unit == u.text) return {value, u.isFrequency, u.unit};
    if (q.unit.empty())
        throw UsageError(Text(N_("'%1': no unit; accepted units: %2"), {Printable(q.whole), AcceptedUnits()}));
    throw UsageError(Text(N_("'%1': unknown unit '%2'; accepted units: %3"),
                          {Printable(q.whole), Printable(q.unit), AcceptedUnits()}));
}

Quantity ParseQuantity(const std::string& text) {
    const QuantityText q = SplitQuantity(text);
    return WithUnit(q, ParseAmount(q));
}

std::vector<std::string> JoinQuantities(const std::vector<std::string>& words) {
    std::vector<std::string> quantities;
    for (const std::string& word : words) {
        const std::string w = Trim(word);
        if (!quantities.empty() && !w.empty() && !IsNumberCharacter(w[0]))
            quantities.back() += w;
        else
            quantities.push_back(w);
    }
    return quantities;
}

}  // namespace tirvalo::cli
