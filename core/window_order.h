#pragma once
// The main window's order of checks on a case, from the number texts and
// their units to the clock, period and duration handed to the calculation.
// Written once: the window's Calculate command and EvaluateTexts both run
// it, each with its own reading of a number text.
//
// In this order, the first fault ending it:
// 1. the clock's text of length zero: EmptyClock ("Тактовую частоту введи!");
// 2. the clock's number (the reader's error);
// 3. a zero clock: ZeroClock, before its unit is applied and before the
//    period and duration are read;
// 4. F = the clock scaled by its unit (OverflowError);
// 5. the period's number, then T = it scaled by its unit; a frequency unit
//    (only EvaluateTexts gives one) is read by ReadWantedPeriod's rule
//    (evaluation.h: T = 1/f, and the wanted frequency f), its faults given
//    as the report that stops the case;
// 6. the duration's number, then D = it scaled by its unit.
// The calculation's refusals come after, from CalculateTimerSettings.
// Examples (ParseNumber as the reader):
//     "4", МГц, "1000", мкс, "250", мкс -> F 4000000, T 0.001, D 0.00025
//     "", МГц, "x", ...                  -> EmptyClock, F T D untouched
//     "0", МГц, "x", ...                 -> ZeroClock, F = 0
//     "4", МГц, "x", ...                 -> throws ConvertError, F = 4000000
#include <functional>
#include <optional>
#include <string>

#include "error_report.h"
#include "evaluation.h"
#include "unit_table.h"

namespace tirvalo {

struct FieldTexts {
    std::string Clock, Period, Duration;  // the number texts
    Unit ClockUnit, PeriodUnit, DurationUnit;
};

// Reads a number text; throws ConvertError or OverflowError.
using NumberReader = std::function<double(const std::string&)>;

// Fills input.F, T and D as far as the checks get; returns the window's own
// stops (EmptyClock, ZeroClock) as reports; throws what the reader and the
// scaling throw (errors.h), as the window's fields do.
std::optional<ErrorReport> RunWindowOrder(const FieldTexts& texts, const NumberReader& read, CaseInput& input);

}  // namespace tirvalo
