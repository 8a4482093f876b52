/*
 * Turns decoded controller bytes into the decode command's output, either as one alphabetical JSON
 * line or as Russian text lines. In both forms the achieved timing is added only when a positive
 * clock is given.
 */
#include "case_text.h"
#include "json_writer.h"

namespace tirvalo::output {

// Defined with the case text report; declared here so that the decode report prints timing in the
// same lines.
void AppendTimingText(const AchievedTiming& a, const NumberStyle& style, std::string& out);

std::string DecodeJson(const DecodedBytes& d, double F) {
    std::string out;
    JsonWriter w(out);
    // In the order the program's JSON always had: alphabetical.
    w.BeginObject();
    // With no positive clock there is no timing to derive, so the whole "achieved" member is left
    // out rather than written as null.
    if (F > 0) {
        // The timing is derived from the decoded counts and the clock, not from any wanted values.
        const AchievedTiming a = Achieve(d.Count, F);
        w.Key("achieved");
        w.BeginObject();
        w.NumberMember("duration", a.Duration);
        // A missing duty ratio is written as null.
        w.OptionalMember("duty_ratio", a.DutyRatio);
        w.NumberMember("frequency", a.Frequency);
        w.NumberMember("period", a.Period);
        w.EndObject();
    }
    w.Key("duration_count");
    w.Integer(d.Count.Duration);
    w.Key("erase");
    w.Bool(d.Erase);
    w.Key("period_count");
    w.Integer(d.Count.Period);
    w.Key("prescaler");
    w.Integer(d.Count.Prescaler);
    w.Key("write");
    w.Bool(d.Write);
    w.EndObject();
    // The trailing newline makes the result a complete line, ready to print.
    out += '\n';
    return out;
}

std::string DecodeReport(const DecodedBytes& d, double F, const NumberStyle& style) {
    std::string out;
    out += std::string("Стереть EEPROM: ") + (d.Erase ? "да" : "нет") + "\n";
    out += std::string("Записать EEPROM: ") + (d.Write ? "да" : "нет") + "\n";
    out += "Предделитель: 1:" + FormatDecimal(d.Count.Prescaler) + "\n";
    out += "Счёт периода N: " + FormatDecimal(d.Count.Period) + "\n";
    out += "Счёт длительности W: " + FormatDecimal(d.Count.Duration) + "\n";
    // Timing lines follow the count lines only with a positive clock.
    if (F > 0) AppendTimingText(Achieve(d.Count, F), style, out);
    return out;
}

}  // namespace tirvalo::output
