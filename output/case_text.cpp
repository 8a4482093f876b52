/*
 * Builds the window's plain-text report of one case. It writes the prescaler, then the three bytes
 * in binary, decimal and hex, then the maximum period and duration step. After that come the
 * achieved timing and the deviations from the wanted period, frequency, duration and duty ratio,
 * and last one line per warning. Times use auto-ranged formatting; deviations use rough formatting
 * with a relative part in percent. AppendTimingText is shared with the decode report, which
 * declares it itself.
 */
#include "case_text.h"

#include "byte_texts.h"
#include "shown_deviation.h"

namespace tirvalo::output {
namespace {

// A time as its auto-ranged number and unit, separated by one blank.
std::string Time(double seconds, const NumberStyle& style) {
    const TimeText t = FormatAutoRangedTime(seconds, style);
    return t.number + " " + t.unit;
}

// The relative deviation is a fraction, so it is scaled by 100 in Extended precision before rough
// formatting; a relative of 0.0025 shows as a quarter of a percent. Without a relative the suffix
// is empty.
std::string Percent(const std::optional<double>& relative, const NumberStyle& style) {
    return relative ? " (" + FormatRough(*relative * Extended(100), style) + " %)" : "";
}

// Deviations at a glance; one within the rounding of the wanted value is
// none, and a zero has no unit.
std::string Shown(const Deviation& d, const std::string& unit, const NumberStyle& style) {
    if (d.Value == 0) return "0" + Percent(d.Relative, style);
    return FormatRough(d.Value, style) + unit + Percent(d.Relative, style);
}
// A zero deviation goes through Shown so that it reads as a bare "0" with no time unit.
std::string ShownTime(const Deviation& d, const NumberStyle& style) {
    if (d.Value == 0) return Shown(d, "", style);
    const TimeText t = FormatRoughTime(d.Value, style);
    return t.number + " " + t.unit + Percent(d.Relative, style);
}

// The bytes are numbered 1 to 3 in the order control, period, duration, each shown in three bases
// on its own line.
void Bytes(const TimerSettings& s, std::string& out) {
    const int bytes[] = {s.ControlByte, s.PeriodByte, s.DurationByte};
    for (int i = 0; i < 3; ++i)
        out += "Байт " + std::to_string(i + 1) + ": " + FormatBinary8(bytes[i]) + " " + FormatDecimal(bytes[i]) + " " +
               FormatHex(bytes[i]) + "\n";
}

}  // namespace

// The duty ratio is optional; where it is absent the line reads «нет» instead of a number.
void AppendTimingText(const AchievedTiming& a, const NumberStyle& style, std::string& out) {
    out += "Период: " + Time(a.Period, style) + "\n";
    out += "Частота: " + FormatNumber(a.Frequency, style) + " Гц\n";
    out += "Длительность: " + Time(a.Duration, style) + "\n";
    out += "Скважность: " + (a.DutyRatio ? FormatNumber(*a.DutyRatio, style) : std::string("нет")) + "\n";
}

// Deviations are taken from the calculated bytes' achieved timing, not from the nearest bytes'.
std::string TextReport(const CaseInput& in, const CaseResult& r, const NumberStyle& style) {
    const TimerSettings& s = r.Calculated.Settings;
    const AchievedTiming& a = r.Calculated.Achieved;
    std::string out = "Предделитель: 1:" + FormatDecimal(s.Prescaler) + "\n";
    Bytes(s, out);
    out += "Максимальный период: " + Time(s.MaxPeriod, style) + "\n";
    out += "Шаг длительности: " + Time(s.DurationStep, style) + "\n";
    AppendTimingText(a, style, out);
    out += "Отклонение периода: " + ShownTime(ShownDeviationOf(a.Period, in.T), style) + "\n";
    // The wanted frequency is 1/T, so its deviation line is written only for a positive wanted
    // period; a zero period would divide by zero.
    if (in.T > 0) {
        const double wanted = static_cast<double>(Extended(1) / in.T);
        out += "Отклонение частоты: " + Shown(ShownDeviationOf(a.Frequency, wanted), " Гц", style) + "\n";
    }
    out += "Отклонение длительности: " + ShownTime(ShownDeviationOf(a.Duration, in.D), style) + "\n";
    if (in.D > 0 && a.DutyRatio) {
        // The wanted duty ratio T/D is formed in Extended before narrowing, and it needs both a
        // positive D and an achieved duty ratio to compare against.
        const double wanted = static_cast<double>(static_cast<Extended>(in.T) / in.D);
        out += "Отклонение скважности: " + Shown(ShownDeviationOf(*a.DutyRatio, wanted), "", style) + "\n";
    }
    // Warnings keep the order of r.Warnings.
    for (Warning w : r.Warnings) out += std::string("Внимание: ") + WarningMessage(w) + "\n";
    return out;
}

// The initializer holds the calculated bytes, not the nearest ones.
std::string CInitializer(const CaseResult& r) { return BytesAsCInitializer(r.Calculated.Bytes) + "\n"; }

}  // namespace tirvalo::output
