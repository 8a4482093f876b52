#pragma once
// What a set of controller bytes really makes at a clock F, beside what was
// wanted. The bytes truncate, so the achieved pulse is seldom the wanted one.
//
// Rounding rules (results are compared bit for bit):
// - every value is formed in extended precision from the exact counts and
//   F, then rounded to double once:
//     period    = 4*P*(N+1) / F        frequency = F / (4*P*(N+1))
//     duration  = W*P / F              duty ratio = 4*(N+1) / W, none for W = 0
// - deviation = achieved - wanted, the difference of the two doubles formed
//   in extended and rounded once; relative deviation = that unrounded
//   difference / wanted, rounded once, none for a wanted value of zero.
// Example: 4 МГц, 1000 мкс, 250 мкс gives P 4, N 249, W 250: a period of
// exactly 0.001 s, a duration of 0.00025 s, both with zero deviation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controller_format.h"
#include "timer_settings.h"

namespace tirvalo {

// The ten-bit duration count W: byte 3 shifted left by two, with bits 5..4
// of byte 1 below.
int DurationCount(std::uint8_t controlByte, std::uint8_t durationByte);

Counts CountsOf(const TimerSettings& settings);

struct AchievedTiming {
    double Period;                    // seconds
    double Frequency;                 // Hz
    double Duration;                  // seconds
    std::optional<double> DutyRatio;  // period / duration
};
// Throws OverflowError where a value is beyond the double range.
AchievedTiming Achieve(const Counts& counts, double F);

struct Deviation {
    double Value;                    // achieved - wanted, in the quantity's unit
    std::optional<double> Relative;  // over the wanted value
};
Deviation DeviationOf(double achieved, double wanted);

// The achievable values one count below and above the achieved one, where
// such a count exists (N in 0..255, W in 0..1023).
struct Neighbours {
    std::optional<double> Below, Above;
};
Neighbours PeriodNeighbours(const Counts& counts, double F);
Neighbours DurationNeighbours(const Counts& counts, double F);

// Bytes that will not do what was asked.
enum class Warning {
    NoPulse,              // W = 0: the output never goes high
    DurationNotShorter,   // the pulse fills the whole period or more
    PeriodWraps,          // N wrapped to 255: the longest period, not the shortest
    PeriodBeyondAStep,    // achieved period further from the wanted one than a step
    DurationBeyondAStep,  // likewise for the duration
    // The bytes miss by a step a period or duration that the nearest counts
    // make exactly: the truncated quotient lay a hair below a whole count.
    // First in WarningsFor's list.
    NearestIsExact,
};
const char* WarningMessage(Warning warning);
// The warning's stable English name, as spelled above ("NoPulse", ...):
// what scripts read in JSON and CSV.
const char* WarningKind(Warning warning);

// T and D are the wanted period and duration in seconds. NearestIsExact:
// where NearestCounts(F, T, D, P) is one step from the counts in N and its
// period equals T exactly (DeviationOf 0), or one step in W and its
// duration equals D exactly. At 4 МГц: a period of 249 мкс (N 247 where 248
// makes it exactly), a duration of 249 мкс at P 4 (W 248 where 249 does).
std::vector<Warning> WarningsFor(const Counts& counts, double F, double T, double D);
// The same with Achieve(counts, F) and NearestCounts(F, T, D, P) already
// formed (P the counts' prescaler), so that a caller that has them does not
// form them again.
std::vector<Warning> WarningsFor(const Counts& counts, double F, double T, double D, const AchievedTiming& achieved,
                                 const Counts& nearest);

}  // namespace tirvalo
