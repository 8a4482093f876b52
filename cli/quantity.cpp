/*
 * Reads a typed quantity in checked steps. The core splits the text into number and unit.
 * ParseAmount reads the number with either decimal separator. WithUnit attaches the recognised
 * unit. Each step turns a failure into the program's own error.
 */
#include "quantity.h"

#include "errors.h"
#include "number_text.h"
#include "quoted_text.h"

namespace tirvalo::cli {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string AcceptedUnits() { return tirvalo::AcceptedUnitTexts(); }

// The whole text is trimmed for messages, but the core splits the raw text.
QuantityText SplitQuantity(const std::string& raw) { return {Trim(raw), tirvalo::SplitQuantity(raw)}; }

double ParseAmount(const QuantityText& q) {
    const std::string& number = q.parts.NumberText;
    // With no digits at all, the message quotes the whole text rather than an empty number.
    if (number.empty()) throw ConvertError(EscapeForMessage(q.whole));
    const auto read = tirvalo::ReadNumberEitherSeparator(number);
    if (const auto* value = std::get_if<double>(&read)) return *value;
    // Only an overflow gets its own error; every other read failure becomes a ConvertError.
    if (std::get<ErrorReport>(read).Kind == ErrorKind::OverflowError) throw OverflowError();
    throw ConvertError(EscapeForMessage(number));
}

Quantity WithUnit(const QuantityText& q, double value) {
    if (q.parts.Of) return {value, q.parts.Of->Kind == UnitKind::Frequency, q.parts.Of->Position};
    if (q.parts.UnitText.empty())
        throw UsageError(Text(N_("'%1': no unit; accepted units: %2"), {EscapeForMessage(q.whole), AcceptedUnits()}));
    throw UsageError(Text(N_("'%1': unknown unit '%2'; accepted units: %3"),
                          {EscapeForMessage(q.whole), EscapeForMessage(q.parts.UnitText), AcceptedUnits()}));
}

Quantity ParseQuantity(const std::string& text) {
    const QuantityText q = SplitQuantity(text);
    return WithUnit(q, ParseAmount(q));
}

std::vector<std::string> JoinQuantities(const std::vector<std::string>& words) {
    return tirvalo::JoinQuantityWords(words);
}

}  // namespace tirvalo::cli
