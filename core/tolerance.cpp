/*
 * Computes what a clock within ±ppm of nominal does to one set of counts: the bytes are encoded
 * once for those counts, and OutcomeOf is run at the slower and the faster bound clock.
 * ClockTolerance validates ppm, F and the counts, then fills Low and High in that order.
 * ToleranceFor evaluates the case first, bands its nearest counts and, only where the calculated
 * counts differ, bands those as well and attaches them as Calculated. An error report from either
 * bound, or from the second band, replaces the whole result.
 */
#include "tolerance.h"

#include <cmath>

#include "errors.h"
#include "extended.h"

namespace tirvalo {

std::variant<ToleranceBand, ErrorReport> ClockTolerance(const Counts& counts, bool erase, bool write, double F,
                                                        double T, double D, double ppm,
                                                        std::optional<double> wantedFrequency) {
    // Written as a negated test so a NaN ppm also fails, since every comparison with NaN is false;
    // an infinite ppm fails the upper limit.
    if (!(ppm >= 0 && ppm < 1e6))
        return ErrorReport{ErrorKind::BadPpm, "Допуск частоты должен быть от 0 до 1000000 ppm (без миллиона)"};
    if (!std::isfinite(F)) return ErrorReport{ErrorKind::NotFinite, "Тактовая частота должна быть конечным числом"};
    if (F == 0) return ReportOf(Refusal::ZeroClock);
    if (F < 0) return ReportOf(Refusal::NegativeValue);
    // Checked before EncodeControllerData, so the encoder only ever receives counts the byte
    // format can hold.
    if (!IsEncodable(counts)) return ErrorReport{ErrorKind::BadByte, "Счёты вне формата байтов управления"};
    ToleranceBand band;
    band.Count = counts;
    band.Bytes = EncodeControllerData(counts, erase, write);
    const Extended million(1e6);
    // Index 0 pairs Low with 10^6 - ppm, the slower clock, and index 1 pairs High with 10^6 + ppm.
    ToleranceBound* bounds[] = {&band.Low, &band.High};
    const Extended factors[] = {million - ppm, million + ppm};
    for (int i = 0; i < 2; ++i) {
        double clock;
        try {
            // Multiplied before dividing, in extended, and rounded once: F = 4000000 and ppm 50
            // give 999950 * 4000000 / 10^6 = 3999800 Hz. Anything thrown here comes back as a
            // report instead of escaping.
            clock = RoundToDouble(factors[i] * F / million);
        } catch (...) {
            return ReportOfCurrentException();
        }
        auto at = OutcomeOf(counts, erase, write, clock, T, D, wantedFrequency);
        if (auto* error = std::get_if<ErrorReport>(&at)) return std::move(*error);
        *bounds[i] = {clock, std::get<BytesOutcome>(at)};
    }
    return band;
}

std::variant<ToleranceBand, ErrorReport> ToleranceFor(const CaseInput& input, double ppm) {
    const Evaluation e = Evaluate(input);
    if (const ErrorReport* error = e.Error()) return *error;
    const CaseResult& r = *e.Result();
    auto band = ClockTolerance(r.Nearest.Count, input.Erase, input.Write, input.F, input.T, input.D, ppm,
                               input.WantedFrequency);
    // One band is enough when the nearest bytes are the calculated ones, or when that band has
    // already failed.
    if (r.NearestSame || !std::holds_alternative<ToleranceBand>(band)) return band;
    auto calculated = ClockTolerance(r.Calculated.Count, input.Erase, input.Write, input.F, input.T, input.D, ppm,
                                     input.WantedFrequency);
    if (auto* error = std::get_if<ErrorReport>(&calculated)) return std::move(*error);
    std::get<ToleranceBand>(band).Calculated = std::get<ToleranceBand>(calculated);
    return band;
}

}  // namespace tirvalo
