/*
 * Builds the plain-text calibration report line by line. It starts with the loaded bytes and the
 * real clock with its ppm error. Then comes each candidate that exists (loaded, nearest,
 * calculated) with its period and duration at that clock, or the calculation's refusal. Last is
 * the advised candidate with its prescaler, corrected bytes and warnings.
 */
#include "calibration_text.h"

#include "byte_texts.h"
#include "unit_texts.h"

namespace tirvalo::output {

namespace {

// The achieved values are written in full, the deviations in rough form, one line each for period
// and duration.
void Timing(std::string& out, const BytesOutcome& o, const NumberStyle& style) {
    out += "Период: " + TimeWithUnit(o.Achieved.Period, style) + " (отклонение " +
           RoughTimeWithUnit(o.Shown.Period.Value, style) + ")\n";
    out += "Длительность: " + TimeWithUnit(o.Achieved.Duration, style) + " (отклонение " +
           RoughTimeWithUnit(o.Shown.Duration.Value, style) + ")\n";
}

}  // namespace

std::string CalibrationText(const Calibration& c, const ControllerBytes& loaded, const NumberStyle& style) {
    std::string out = "Загруженные байты: " + BytesAsHex(loaded) + "\n";
    out += "Реальная частота: " + FrequencyWithUnit(c.RealClock, style);
    // Relative error times 10^6, formed in extended: a relative error of 0.00005 shows as 50 ppm.
    // The bracket is left out when there is no relative error.
    if (c.ClockError.Relative) out += " (" + FormatRough(*c.ClockError.Relative * Extended(1000000), style) + " ppm)";
    out += "\n";
    if (const CalibrationCandidate* now = c.CandidateFor(Candidate::Loaded)) {
        out += "Сейчас генератор даёт:\n";
        Timing(out, now->At, style);
    }
    if (const CalibrationCandidate* nearest = c.CandidateFor(Candidate::Nearest)) {
        out += "Ближайшие байты при этой частоте: " + BytesAsHex(nearest->At.Bytes) + ", " +
               PrescalerText(nearest->At.Settings.Prescaler) + "\n";
        Timing(out, nearest->At, style);
    }
    if (const CalibrationCandidate* calculated = c.CandidateFor(Candidate::Calculated)) {
        out += "Рассчитанные байты при этой частоте: " + BytesAsHex(calculated->At.Bytes) + ", " +
               PrescalerText(calculated->At.Settings.Prescaler) + "\n";
        Timing(out, calculated->At, style);
    } else if (const ErrorReport* refused = c.Corrected.Error()) {
        out += "Рассчитанные байты при этой частоте: нет\n" + refused->Message;
        if (out.back() != '\n') out += '\n';
    }
    if (const CalibrationCandidate* advised = c.Advised()) {
        const BytesOutcome& o = advised->At;
        out += "Предделитель: " + PrescalerText(o.Settings.Prescaler) + "\n";
        // «(те же)» marks advice whose bytes equal the loaded ones, compared byte for byte.
        out += "Исправленные байты: " + BytesAsHex(o.Bytes) + (o.Bytes == loaded ? " (те же)" : "") + "\n";
        // The already-nearest note appears only when the advice is the loaded candidate itself.
        if (*c.Advice == Candidate::Loaded) out += std::string(kLoadedAlreadyNearest) + "\n";
        for (Warning w : o.Warnings) out += std::string("Внимание: ") + WarningMessage(w) + "\n";
    }
    return out;
}

}  // namespace tirvalo::output
