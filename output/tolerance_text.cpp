/*
 * Formats a tolerance band as a plain-text report. ToleranceText writes title lines into out, then
 * streams a TextTable into the same string, with one row per bound built by ToleranceBoundCells.
 * After the table it adds the period and duration ranges and the warnings of each bound.
 */
#include "tolerance_text.h"

#include "byte_texts.h"
#include "unit_texts.h"

namespace tirvalo::output {

const std::vector<TextTable::Column>& ToleranceColumns() {
    static const std::vector<TextTable::Column> columns{
        {"Граница", 7, false},           {"Тактовая частота", 21, true}, {"Период", 21, true},
        {"Частота", 21, true},           {"Длительность", 21, true},     {"Откл. периода", 12, true},
        {"Откл. длительности", 12, true}};
    return columns;
}

// The deviation cells use the rough form, so a zero deviation reads "0" with no unit.
std::vector<std::string> ToleranceBoundCells(const std::string& name, const ToleranceBound& bound,
                                             const NumberStyle& style) {
    const BytesOutcome& at = bound.At;
    return {name,
            FrequencyWithUnit(bound.Clock, style),
            TimeWithUnit(at.Achieved.Period, style),
            FrequencyWithUnit(at.Achieved.Frequency, style),
            TimeWithUnit(at.Achieved.Duration, style),
            RoughTimeWithUnit(at.Shown.Period.Value, style),
            RoughTimeWithUnit(at.Shown.Duration.Value, style)};
}

// out is built in place. The table's rows are appended directly after the title lines, because
// TextTable writes through a reference to out.
std::string ToleranceText(const ToleranceBand& b, double clock, double ppm, const NumberStyle& style) {
    std::string out = "Байты: " + BytesAsHex(b.Bytes) + ", частота " + FrequencyWithUnit(clock, style) + " ± " +
                      FormatNumber(ppm, style) + " ppm\n";
    if (b.Calculated) out += "Расчёт дал бы " + BytesAsHex(b.Calculated->Bytes) + "\n";
    TextTable t(out, ToleranceColumns());
    t.Header();
    t.Row(ToleranceBoundCells("нижняя", b.Low, style));
    t.Row(ToleranceBoundCells("верхняя", b.High, style));
    // The faster clock gives the shorter period.
    out += "Период: от " + TimeWithUnit(b.High.At.Achieved.Period, style) + " до " +
           TimeWithUnit(b.Low.At.Achieved.Period, style) + "\n";
    out += "Длительность: от " + TimeWithUnit(b.High.At.Achieved.Duration, style) + " до " +
           TimeWithUnit(b.Low.At.Achieved.Duration, style) + "\n";
    // Unlike ToleranceLines, a warning found at both bounds is written once for each bound.
    for (const auto& [name, bound] : {std::pair{"нижней", &b.Low}, std::pair{"верхней", &b.High}})
        for (Warning w : bound->At.Warnings)
            out += std::string("Внимание на ") + name + " границе: " + WarningMessage(w) + "\n";
    return out;
}

}  // namespace tirvalo::output
