/*
 * Renders a computed timer case and a set of decoded timer bytes as Russian-labelled text in the
 * given number style, and as JSON objects. TextReport lists the prescaler, the three bytes, the
 * timer's limits, the achieved timing, the shown deviations and the warnings. DecodeReport and
 * JsonDecode give what the bytes set and, only with a positive clock, the timing Achieve derives
 * from their counts. The helpers in the anonymous namespace return or append the pieces that both
 * text reports share.
 */
#include "output.h"

#include "byte_texts.h"
#include "decode_bytes.h"
#include "number_text.h"
#include "shown_deviation.h"

using namespace tirvalo;
using nlohmann::json;

namespace tirvalo::cli {
namespace {

std::string Time(double seconds, const NumberStyle& style) {
    const TimeText t = FormatAutoRangedTime(seconds, style);
    return t.number + " " + t.unit;
}

// A relative deviation is multiplied by 100 and shown in parentheses with %; when there is none,
// nothing is appended.
std::string Percent(const std::optional<double>& relative, const NumberStyle& style) {
    return relative ? " (" + FormatRough(*relative * Extended(100), style) + " %)" : "";
}

// Deviations at a glance; one within the rounding of the wanted value is
// none, and a zero has no unit.
std::string Shown(const Deviation& d, const std::string& unit, const NumberStyle& style) {
    // An exact zero is written as "0" with no unit, whatever unit the caller passes; units are
    // passed with their leading space, as in " Гц".
    if (d.Value == 0) return "0" + Percent(d.Relative, style);
    return FormatRough(d.Value, style) + unit + Percent(d.Relative, style);
}
std::string ShownTime(const Deviation& d, const NumberStyle& style) {
    // A zero goes through Shown with an empty unit, so it reads "0" without a time unit, like the
    // other zeros.
    if (d.Value == 0) return Shown(d, "", style);
    const TimeText t = FormatRoughTime(d.Value, style);
    return t.number + " " + t.unit + Percent(d.Relative, style);
}

// An absent value, such as a duty ratio that does not exist, becomes JSON null, so its key is
// still written.
json Optional(const std::optional<double>& v) { return v ? json(*v) : json(nullptr); }

void Bytes(const TimerSettings& s, std::string& out) {
    // Byte 1 is the control byte, byte 2 the period and byte 3 the duration, each on its own line
    // in binary, decimal and hex.
    const int bytes[] = {s.ControlByte, s.PeriodByte, s.DurationByte};
    for (int i = 0; i < 3; ++i)
        out += "Байт " + std::to_string(i + 1) + ": " + FormatBinary8(bytes[i]) + " " + FormatDecimal(bytes[i]) + " " +
               FormatHex(bytes[i]) + "\n";
}

void Timing(const AchievedTiming& a, const NumberStyle& style, std::string& out) {
    out += "Период: " + Time(a.Period, style) + "\n";
    out += "Частота: " + FormatNumber(a.Frequency, style) + " Гц\n";
    out += "Длительность: " + Time(a.Duration, style) + "\n";
    // Without a duty ratio the line still appears, reading "нет".
    out += "Скважность: " + (a.DutyRatio ? FormatNumber(*a.DutyRatio, style) : std::string("нет")) + "\n";
}

}  // namespace

// The case input is not read; everything comes from the result. The frequency and duty-ratio
// deviation lines appear only when those deviations exist, and each warning adds a line of its
// own.
std::string TextReport(const CaseInput&, const CaseResult& result, const NumberStyle& style) {
    const TimerSettings& s = result.Calculated.Settings;
    const AchievedTiming& a = result.Calculated.Achieved;
    const Deviations& shown = result.Calculated.Shown;
    std::string out = "Предделитель: 1:" + FormatDecimal(s.Prescaler) + "\n";
    Bytes(s, out);
    out += "Максимальный период: " + Time(s.MaxPeriod, style) + "\n";
    out += "Шаг длительности: " + Time(s.DurationStep, style) + "\n";
    Timing(a, style, out);
    out += "Отклонение периода: " + ShownTime(shown.Period, style) + "\n";
    if (shown.Frequency) out += "Отклонение частоты: " + Shown(*shown.Frequency, " Гц", style) + "\n";
    out += "Отклонение длительности: " + ShownTime(shown.Duration, style) + "\n";
    if (shown.DutyRatio) out += "Отклонение скважности: " + Shown(*shown.DutyRatio, "", style) + "\n";
    for (Warning w : result.Warnings) out += std::string("Внимание: ") + WarningMessage(w) + "\n";
    return out;
}

json JsonFailure(const Failure& f) { return {{"error", {{"kind", f.kind}, {"message", f.message}}}}; }

json JsonDecode(const DecodedBytes& d, double F) {
    json j = {{"erase", d.Erase},
              {"write", d.Write},
              {"prescaler", d.Count.Prescaler},
              {"period_count", d.Count.Period},
              {"duration_count", d.Count.Duration}};
    // The achieved object needs a clock, so with F zero, negative or NaN it is left out.
    if (F > 0) {
        const AchievedTiming a = Achieve(d.Count, F);
        j["achieved"] = {{"period", a.Period},
                         {"frequency", a.Frequency},
                         {"duration", a.Duration},
                         {"duty_ratio", Optional(a.DutyRatio)}};
    }
    return j;
}

std::string DecodeReport(const DecodedBytes& d, double F, const NumberStyle& style) {
    std::string out;
    out += std::string("Стереть EEPROM: ") + (d.Erase ? "да" : "нет") + "\n";
    out += std::string("Записать EEPROM: ") + (d.Write ? "да" : "нет") + "\n";
    out += "Предделитель: 1:" + FormatDecimal(d.Count.Prescaler) + "\n";
    out += "Счёт периода N: " + FormatDecimal(d.Count.Period) + "\n";
    out += "Счёт длительности W: " + FormatDecimal(d.Count.Duration) + "\n";
    if (F > 0) Timing(Achieve(d.Count, F), style, out);
    return out;
}

}  // namespace tirvalo::cli
