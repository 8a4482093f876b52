#pragma once
// What a clock within ±p ppm of its nominal value does to the pulse. The
// bytes stay those loaded for the nominal clock: for a case, its nearest
// bytes, with the band of the calculation's bytes beside where they differ.
//
// Rules:
// - low clock  = F * (10^6 - p) / 10^6, high clock = F * (10^6 + p) / 10^6,
//   each formed in extended in that order (10^6 -/+ p, times F, divided by
//   10^6) and rounded once;
// - at each bound: Achieve(counts, clock), the deviations from the wanted
//   values (Evaluate's rules: period, frequency 1/T, duration, duty ratio)
//   and the warnings (WarningsFor at that clock);
// - Low is the slower clock, so it has the longer period: the period band
//   is [High.Achieved.Period, Low.Achieved.Period];
// - usage errors: p not finite or outside 0 <= p < 10^6 (BadPpm), F not
//   finite (NotFinite), counts the format cannot hold (BadByte); a zero or
//   negative F is the calculation's refusal (ZeroClock, NegativeValue).
// Example: 4 МГц, 1000 мкс, 250 мкс (24 F9 3E), ±50 ppm: clocks 3999800 and
// 4000200 Hz; periods 1000.05000250013 мкс and 999.950002499875 мкс.
#include <optional>
#include <variant>

#include "error_report.h"
#include "evaluation.h"

namespace tirvalo {

struct ToleranceBound {
    double Clock;  // Hz
    BytesOutcome At;
};

struct BandOfBytes {
    Counts Count;
    ControllerBytes Bytes;
    ToleranceBound Low, High;  // Low: the slower clock
};

struct ToleranceBand : BandOfBytes {
    // ToleranceFor: the calculation's bytes and their band, where they
    // differ from the nearest bytes (the band's own).
    std::optional<BandOfBytes> Calculated;
};

// The band of bytes already known: counts and flags, the nominal clock F,
// the wanted T and D.
std::variant<ToleranceBand, ErrorReport> ClockTolerance(const Counts& counts, bool erase, bool write, double F,
                                                        double T, double D, double ppm,
                                                        std::optional<double> wantedFrequency = std::nullopt);

// The band of a case: its nearest bytes, and its calculated bytes where
// they differ (its refusal or error if it has none). 4 МГц, 999 мкс, 250
// мкс, ±50 ppm: the band of 24 F9 3E, with that of 24 F8 3E beside.
std::variant<ToleranceBand, ErrorReport> ToleranceFor(const CaseInput& input, double ppm);

}  // namespace tirvalo
