/*
 * Works out the real clock from a scope measurement of the loaded bytes and picks the bytes to
 * load at that clock. Calibrate decodes any given bytes and checks the inputs. It then derives the
 * clock in Extended precision and evaluates both the loaded counts and a fresh calculation at that
 * clock. Each outcome is paired with its measure as a candidate, and the candidate of least
 * measure is advised. CandidateFor finds a candidate's slot by the enum's order.
 */
#include "calibration.h"

#include <cmath>

#include "decode_bytes.h"
#include "errors.h"
#include "extended.h"

namespace tirvalo {

const char* const kLoadedAlreadyNearest = "Загруженные байты уже ближайшие при этой частоте";

const char* CandidateName(Candidate c) {
    switch (c) {
        case Candidate::Loaded: return "loaded";
        case Candidate::Nearest: return "nearest";
        case Candidate::Calculated: return "calculated";
    }
    // Reached only for a value outside the enumerators.
    return "loaded";
}

const CalibrationCandidate* Calibration::CandidateFor(Candidate c) const {
    // The order must match the enum (Loaded, Nearest, Calculated), because the enum value cast to
    // int is the index.
    const std::optional<CalibrationCandidate>* all[] = {&LoadedCandidate, &NearestCandidate, &CalculatedCandidate};
    const auto& chosen = *all[static_cast<int>(c)];
    return chosen ? &*chosen : nullptr;
}

namespace {

CalibrationCandidate CandidateOf(const BytesOutcome& o) { return {o, MeasureOf(o.Exact)}; }

}  // namespace

std::variant<Calibration, ErrorReport> Calibrate(const CalibrationInput& given) {
    // A copy, so that decoded bytes can replace the counts and flags without changing the caller's
    // input.
    CalibrationInput in = given;
    if (in.LoadedBytes) {
        const auto decoded = DecodeControllerData(*in.LoadedBytes);
        if (const auto* fault = std::get_if<DecodeFault>(&decoded))
            return ErrorReport{ErrorKind::BadByte, DecodeFaultMessage(*fault)};
        const DecodedBytes& d = std::get<DecodedBytes>(decoded);
        in.Loaded = d.Count;
        in.Erase = d.Erase;
        in.Write = d.Write;
    }
    // Checked after decoding, so it holds both for counts given directly and for counts read from
    // bytes.
    if (!IsEncodable(in.Loaded)) return ErrorReport{ErrorKind::BadByte, "Счёты вне формата байтов управления"};
    if (!std::isfinite(in.NominalClock) || !std::isfinite(in.T) || !std::isfinite(in.D))
        return ErrorReport{ErrorKind::NotFinite, "Тактовая частота, период и длительность должны быть конечными"};
    if (!std::isfinite(in.Value) || !(in.Value > 0))
        return ErrorReport{ErrorKind::BadMeasured, "Измеренное значение должно быть больше нуля"};
    const Counts& c = in.Loaded;
    // With W 0 the duration formula would give a clock of zero, so this is refused first.
    if (in.What == Measured::Duration && c.Duration == 0)
        return ErrorReport{ErrorKind::NoDurationCount,
                           "Длительность нельзя измерить: счёт длительности загруженных байтов равен нулю"};
    // Example: P 4, N 249 gives 4000 cycles. A measured period of 0.001002 s then gives 4000 /
    // 0.001002 = 3992015.96806387 Hz.
    const Extended periodCycles = Extended(4) * Extended(c.Prescaler) * Extended(c.Period + 1);
    Extended real(0);
    switch (in.What) {
        case Measured::Period: real = periodCycles / in.Value; break;
        case Measured::Frequency: real = periodCycles * in.Value; break;
        case Measured::Duration: real = Extended(c.Duration) * Extended(c.Prescaler) / in.Value; break;
    }
    Calibration cal;
    // Anything these throw, such as a clock beyond the double range, is returned as an
    // ErrorReport.
    try {
        cal.RealClock = RoundToDouble(real);
        cal.ClockError = DeviationOf(cal.RealClock, in.NominalClock);
    } catch (...) {
        return ReportOfCurrentException();
    }
    // This may be a report rather than an outcome; then there is no loaded candidate.
    cal.Loaded = OutcomeOf(c, in.Erase, in.Write, cal.RealClock, in.T, in.D, in.WantedFrequency);
    cal.Corrected = Evaluate({cal.RealClock, in.T, in.D, in.Erase, in.Write, in.WantedFrequency});
    if (const auto* loaded = std::get_if<BytesOutcome>(&cal.Loaded)) cal.LoadedCandidate = CandidateOf(*loaded);
    // Result() is null when the calculation at the real clock is refused, which leaves only the
    // loaded candidate.
    if (const CaseResult* r = cal.Corrected.Result()) {
        cal.NearestCandidate = CandidateOf(r->Nearest);
        cal.CalculatedCandidate = CandidateOf(r->Calculated);
    }
    // In the order of preference, so that only a strictly smaller measure
    // moves the advice on.
    for (Candidate k : {Candidate::Loaded, Candidate::Nearest, Candidate::Calculated}) {
        const CalibrationCandidate* candidate = cal.CandidateFor(k);
        // Advised() reads the advice chosen so far. In the header's example the loaded 0.002 beats
        // the calculated 0.002008, and equal measures keep the earlier choice.
        if (candidate && (!cal.Advice || candidate->Measure < cal.Advised()->Measure)) cal.Advice = k;
    }
    return cal;
}

}  // namespace tirvalo
