#pragma once
// The real clock from what the scope shows, and the bytes to load instead.
//
// Rules:
// - the loaded bytes are the counts given (the calculation's at the nominal
//   clock) with the flags given, or LoadedBytes where given, read by
//   DecodeControllerData (their own flags then are every candidate's);
// - from a measured period Tm > 0 of the loaded counts P, N: the real clock
//   F' = 4*P*(N+1) / Tm; from a measured frequency fm > 0:
//   F' = 4*P*(N+1) * fm; from a measured duration Dm > 0 (only where W > 0):
//   F' = W*P / Dm; each formed in extended and rounded once;
// - ClockError = DeviationOf(F', nominal F): how far the clock is off;
// - Corrected = Evaluate(F', T, D, flags): the calculation at the real
//   clock, with its nearest bytes (or its refusal or error);
// - three candidates at F', each a BytesOutcome (achieved values,
//   deviations and warnings against the wanted T and D) with its measure
//   (MeasureOf): Loaded (the loaded counts: what the generator makes now),
//   Nearest (Corrected's nearest bytes) and Calculated (Corrected's own);
//   a refused calculation at F' leaves only the loaded candidate, and
//   Corrected holds the refusal;
// - Advice: the candidate of least measure; on a tie the loaded bytes, then
//   the nearest, then the calculated; none only where no candidate could be
//   formed (the loaded counts' values beyond the double range and the
//   calculation refused);
// - usage errors: a measured value not finite or <= 0 (BadMeasured), a
//   measured duration with W = 0 (NoDurationCount), counts that the
//   controller format cannot hold or given bytes it does not read (BadByte),
//   a nominal clock, period or duration not finite (NotFinite).
// Examples:
// - loaded 24 F9 3E (P 4, N 249, W 250), nominal 4 МГц, wanted 1000 мкс and
//   250 мкс, measured 1002 мкс: F' = 4000 / 0.001002 = 3992015.96806387 Hz;
//   loaded: 1002 мкс and 250.5 мкс (measure 0.002); nearest at F': the same
//   24 F9 3E; calculated at F': 14 F8 3E (P 4, N 248, W 249), 997.992 мкс
//   (measure 0.002008). Advice: loaded (kLoadedAlreadyNearest).
// - the same, measured 1010 мкс: F' = 3960396.03960396 Hz; loaded 1010 мкс
//   (measure 0.01); nearest 04 F7 3E (N 247, W 248): 1001.92 мкс and 250.48
//   мкс (measure 0.00192); advice: nearest.
#include <optional>
#include <variant>

#include "controller_format.h"
#include "error_report.h"
#include "evaluation.h"

namespace tirvalo {

enum class Measured { Period, Frequency, Duration };

struct CalibrationInput {
    Counts Loaded;
    double NominalClock = 0;  // Hz
    double T = 0, D = 0;      // the wanted period and duration, s
    bool Erase = false, Write = false;
    Measured What = Measured::Period;
    double Value = 0;  // s, or Hz for a frequency
    // The bytes loaded, where given as bytes: they replace Loaded, Erase and
    // Write.
    std::optional<ControllerBytes> LoadedBytes = std::nullopt;
    // Hz: the frequency typed for the period, as CaseInput's.
    std::optional<double> WantedFrequency = std::nullopt;
};

enum class Candidate { Loaded, Nearest, Calculated };
// "loaded", "nearest", "calculated": what JSON writes for the advice.
const char* CandidateName(Candidate candidate);

struct CalibrationCandidate {
    BytesOutcome At;  // at the real clock, against the wanted T and D
    double Measure;   // MeasureOf(At.Exact)
};

// Said where the advice is the loaded bytes.
extern const char* const kLoadedAlreadyNearest;  // «Загруженные байты уже ближайшие при этой частоте»

struct Calibration {
    double RealClock;  // Hz
    Deviation ClockError;
    std::variant<BytesOutcome, ErrorReport> Loaded;  // the loaded counts at F'
    Evaluation Corrected;                            // the calculation at F'
    std::optional<CalibrationCandidate> LoadedCandidate, NearestCandidate, CalculatedCandidate;
    std::optional<Candidate> Advice;

    const CalibrationCandidate* CandidateFor(Candidate c) const;
    // The advised candidate, or null where there is none.
    const CalibrationCandidate* Advised() const { return Advice ? CandidateFor(*Advice) : nullptr; }
};

std::variant<Calibration, ErrorReport> Calibrate(const CalibrationInput& input);

}  // namespace tirvalo
