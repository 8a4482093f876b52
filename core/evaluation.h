#pragma once
// One case evaluated once: inputs -> bytes or refusal, what the bytes
// achieve, the deviations of all four quantities, the neighbours, the
// nearest bytes and the warnings. The command line, the details window and
// every planning row take their figures from here. Nothing throws: an error
// the calculation raises is the result, with its kind.
//
// Rules (on top of CalculateTimerSettings, Achieve and DeviationOf):
// - wanted frequency = 1/T, formed in extended and rounded once; none for
//   T <= 0 or where 1/T is beyond the double range;
// - wanted duty ratio = T/D, formed in extended and rounded once; none for
//   D <= 0;
// - deviations (Exact) are DeviationOf(achieved, wanted) for period,
//   frequency, duration and duty ratio (none where the wanted or achieved
//   value is none); Shown are ShownDeviationOf's, for showing to a person;
// - the nearest bytes are NearestTimerSettings's, with their own achieved
//   values and deviations (same rules), and Same when they equal the
//   calculation's bytes;
// - warnings are WarningsFor(counts, F, T, D).
// Example: 4 МГц, 1000 мкс, 250 мкс -> P 4, bytes 24 F9 3E, achieved period
// 0.001 s, frequency 1000 Hz, duration 0.00025 s, duty ratio 4, every
// deviation 0, nearest the same bytes, no warnings. 4 МГц, 999 мкс, 250 мкс
// -> bytes 24 F8 3E, period 0.000996 s, nearest 24 F9 3E at 0.001 s.
//
// Texts (EvaluateTexts) follow the window's Calculate command: first every
// quantity text is split and its unit resolved (usage errors: MissingUnit,
// UnknownUnit, WrongUnitKind; the clock needs a frequency unit, the
// duration a time unit, the second quantity either); then, in the window's
// order, the clock's number text (empty: EmptyClock, "Тактовую частоту
// введи!"), its number (ConvertError, OverflowError), a zero clock
// (ZeroClock, before its unit is applied), its unit (ToHertz:
// OverflowError), then the period, then the duration (each its number, then
// its unit), then the calculation's refusals in their order. A frequency
// given for the period becomes the period the window's period field would
// show: FrequencyToPeriod, written with FormatNumber, read back (so 3 кГц
// is 333.333333333333 мкс, not 1/3000 s).
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "achieved_timing.h"
#include "controller_format.h"
#include "error_report.h"
#include "shown_deviation.h"
#include "timer_settings.h"

namespace tirvalo {

struct CaseInput {
    double F;  // Hz
    double T;  // s, the wanted period
    double D;  // s, the wanted duration
    bool Erase = false, Write = false;
};

struct WantedValues {
    double Period, Duration;
    std::optional<double> Frequency, DutyRatio;
};

struct Deviations {
    Deviation Period, Duration;
    std::optional<Deviation> Frequency, DutyRatio;
};

// Bytes with everything they achieve against the wanted values.
struct BytesOutcome {
    TimerSettings Settings;
    Counts Count;
    ControllerBytes Bytes;
    AchievedTiming Achieved;
    Deviations Exact;  // DeviationOf: the figures scripts read
    Deviations Shown;  // ShownDeviationOf: the figures a person reads
};

struct CaseResult {
    WantedValues Wanted;
    BytesOutcome Calculated;
    Neighbours PeriodNeighbours, DurationNeighbours;
    BytesOutcome Nearest;
    bool NearestSame;  // Nearest.Bytes == Calculated.Bytes
    std::vector<Warning> Warnings;
};

struct Evaluation {
    // As handed to the calculation. From texts, NaN where not reached.
    CaseInput Input;
    std::variant<CaseResult, ErrorReport> Outcome;

    const CaseResult* Result() const { return std::get_if<CaseResult>(&Outcome); }
    const ErrorReport* Error() const { return std::get_if<ErrorReport>(&Outcome); }
};

Evaluation Evaluate(const CaseInput& input);

// Bytes at a clock, measured against wanted values: for the tolerance band,
// calibration and decoded bytes. Throws nothing; an arithmetic error (a
// clock so small that a period is beyond the double range) is the report.
// MaxPeriod and DurationStep are those of P at F.
std::variant<BytesOutcome, ErrorReport> OutcomeOf(const Counts& counts, bool erase, bool write, double F, double T,
                                                  double D);

struct CaseTexts {
    std::string Clock;              // "4МГц"
    std::string PeriodOrFrequency;  // "1000мкс" or "1 кГц"
    std::string Duration;           // "250 мкс"
    bool Erase = false, Write = false;
};
Evaluation EvaluateTexts(const CaseTexts& texts);

}  // namespace tirvalo
