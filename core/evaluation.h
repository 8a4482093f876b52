#pragma once
// One case evaluated once: inputs -> bytes or refusal, what the bytes
// achieve, the deviations of all four quantities, the neighbours, the
// nearest bytes and the warnings. The command line, the details window and
// every planning row take their figures from here. Nothing throws: an error
// the calculation raises is the result, with its kind.
//
// Rules (on top of CalculateTimerSettings, Achieve and DeviationOf):
// - wanted frequency = the input's WantedFrequency where one was given (a
//   frequency typed for the period), else 1/T, formed in extended and
//   rounded once; none for T <= 0 or where 1/T is beyond the double range;
// - wanted duty ratio = T/D, formed in extended and rounded once; none for
//   D <= 0;
// - deviations (Exact) are DeviationOf(achieved, wanted) for period,
//   frequency, duration and duty ratio (none where the wanted or achieved
//   value is none); Shown are ShownDeviationOf's, for showing to a person;
// - the nearest bytes are NearestTimerSettings's, with their own achieved
//   values and deviations (same rules), and Same when they equal the
//   calculation's bytes;
// - warnings are WarningsFor(counts, F, T, D), for the calculation's bytes
//   and the nearest bytes alike (each BytesOutcome carries its own).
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
// its unit), then the calculation's refusals in their order. A frequency f
// given for the period stays a frequency: f = ToBase(number, unit), the
// period is 1/f formed in extended and rounded once (f = 0:
// ZeroDivideError; 1/f beyond the double range: OverflowError), and the
// wanted frequency is f itself. So 1,8432 МГц, 120 Гц, 0 мкс gives 08 EF 00
// (exactly 120 Hz), where the window's period field (1/120 written with 15
// digits) gives 08 EE 00. The window's Calculate keeps reading its period
// field and never comes here.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "achieved_timing.h"
#include "controller_format.h"
#include "error_report.h"
#include "shown_deviation.h"
#include "timer_settings.h"
#include "unit_table.h"

namespace tirvalo {

struct CaseInput {
    double F;  // Hz
    double T;  // s, the wanted period
    double D;  // s, the wanted duration
    bool Erase = false, Write = false;
    // Hz: the frequency typed for the period, against which the frequency
    // deviation is measured; none where a period was given.
    std::optional<double> WantedFrequency = std::nullopt;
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
    Deviations Exact;               // DeviationOf: the figures scripts read
    Deviations Shown;               // ShownDeviationOf: the figures a person reads
    std::vector<Warning> Warnings;  // WarningsFor(Count, F, wanted T, wanted D)
};

struct CaseResult {
    WantedValues Wanted;
    BytesOutcome Calculated;
    Neighbours PeriodNeighbours, DurationNeighbours;
    BytesOutcome Nearest;
    bool NearestSame;               // Nearest.Bytes == Calculated.Bytes
    std::vector<Warning> Warnings;  // Calculated.Warnings
};

struct Evaluation {
    // As handed to the calculation. From texts, NaN where not reached.
    CaseInput Input;
    std::variant<CaseResult, ErrorReport> Outcome;

    const CaseResult* Result() const { return std::get_if<CaseResult>(&Outcome); }
    const ErrorReport* Error() const { return std::get_if<ErrorReport>(&Outcome); }
};

Evaluation Evaluate(const CaseInput& input);

// How far bytes miss what was asked, for ranking and advice: the larger of
// |relative period deviation| and |relative duration deviation| (the exact
// figures); a relative deviation that does not exist (a wanted value of
// zero) is left out, so a wanted duration of zero counts only the period.
// Example: 5 МГц, 1000 мкс, 250 мкс (998,4 мкс, 249,6 мкс) -> 0.0016.
double MeasureOf(const Deviations& exact);

// Bytes at a clock, measured against wanted values: for the tolerance band,
// calibration and decoded bytes. Throws nothing; an arithmetic error (a
// clock so small that a period is beyond the double range) is the report.
// MaxPeriod and DurationStep are those of P at F. wantedFrequency as
// CaseInput's.
std::variant<BytesOutcome, ErrorReport> OutcomeOf(const Counts& counts, bool erase, bool write, double F, double T,
                                                  double D, std::optional<double> wantedFrequency = std::nullopt);

struct CaseTexts {
    std::string Clock;              // "4МГц"
    std::string PeriodOrFrequency;  // "1000мкс" or "1 кГц"
    std::string Duration;           // "250 мкс"
    bool Erase = false, Write = false;
};
Evaluation EvaluateTexts(const CaseTexts& texts);

// EvaluateTexts's step for the second quantity, whose unit is resolved:
// its number read, its unit applied, a frequency turned into the period.
// Sets input.T (and input.WantedFrequency for a frequency), or gives the
// report that stops the case (T stays as it was where it was not formed).
std::optional<ErrorReport> ReadWantedPeriod(const std::string& numberText, Unit unit, CaseInput& input);

}  // namespace tirvalo
