#pragma once
// The real clock from what the scope shows, and the bytes to load instead.
//
// Rules:
// - from a measured period Tm > 0 of the loaded counts P, N: the real clock
//   F' = 4*P*(N+1) / Tm; from a measured frequency fm > 0:
//   F' = 4*P*(N+1) * fm; from a measured duration Dm > 0 (only where W > 0):
//   F' = W*P / Dm; each formed in extended and rounded once;
// - Corrected = Evaluate(F', T, D, flags): the bytes for the wanted period
//   and duration at the real clock, their achieved values at F' and their
//   deviations (or the calculation's refusal or error);
// - Loaded = the loaded counts at F' (what the generator really makes now);
// - ClockError = DeviationOf(F', nominal F): how far the clock is off;
// - usage errors: a measured value not finite or <= 0 (BadMeasured), a
//   measured duration with W = 0 (NoDurationCount), counts that the
//   controller format cannot hold (BadByte), a nominal clock not finite.
// Example: loaded 24 F9 3E (P 4, N 249, W 250), nominal 4 МГц, wanted 1000
// мкс and 250 мкс, measured 1002 мкс: F' = 4000 / 0.001002 = 3992015.96806387
// Hz; corrected bytes 14 F8 3E (P 4, N 248, W 249).
#include <variant>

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
};

struct Calibration {
    double RealClock;  // Hz
    Deviation ClockError;
    std::variant<BytesOutcome, ErrorReport> Loaded;  // the loaded counts at F'
    Evaluation Corrected;
};

std::variant<Calibration, ErrorReport> Calibrate(const CalibrationInput& input);

}  // namespace tirvalo
