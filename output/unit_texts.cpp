/*
 * Turns numbers into short texts with units, plus a few string helpers, on top of the number
 * formatters from number_text and quantity_text.
 */
#include "unit_texts.h"

#include "extended.h"
#include "quantity_text.h"

namespace tirvalo::output {

std::string TimeWithUnit(double seconds, const NumberStyle& style) {
    const TimeText t = FormatAutoRangedTime(seconds, style);
    return t.number + " " + t.unit;
}

std::string FrequencyWithUnit(double hertz, const NumberStyle& style) {
    const FrequencyText f = FormatAutoRangedFrequency(hertz, style);
    return f.number + " " + f.unit;
}

std::string RoughTimeWithUnit(double seconds, const NumberStyle& style) {
    // Zero returns early as a bare "0", so no unit is chosen for a value that has none.
    if (seconds == 0) return "0";
    const TimeText t = FormatRoughTime(seconds, style);
    return t.number + " " + t.unit;
}

std::string PercentText(const std::optional<double>& relative, const NumberStyle& style) {
    // The relative value is multiplied by 100 as Extended before rounding. An empty optional reads
    // "—".
    return relative ? FormatRough(*relative * Extended(100), style) + " %" : "—";
}

std::string PrescalerText(int prescaler) { return "1:" + std::to_string(prescaler); }

std::string OneLine(const std::string& message) {
    std::string line = message;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    for (char& c : line)
        if (c == '\n') c = ' ';
    return line;
}

std::string SpacedText(const std::string& text) {
    const QuantityParts parts = SplitQuantity(text);
    // With no unit, the number stands alone with no trailing blank.
    return parts.NumberText + (parts.UnitText.empty() ? "" : " " + parts.UnitText);
}

}  // namespace tirvalo::output
