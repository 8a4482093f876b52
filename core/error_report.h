#pragma once
// An error as a value: what went wrong, by kind, with the text a person
// reads. The planning functions and the evaluation of a case give these
// instead of throwing, so that a front-end never needs a try block to show a
// row and one bad row never ends a table.
//
// Kinds fall into two groups:
// - the case's own outcome, the same as the window's: the calculation's
//   refusals (message = RefusalMessage), the arithmetic errors of errors.h
//   (message = the exception's text, e.g. "Floating point overflow"), the
//   conversion error of a number text ("'1,,5' is not a valid floating point
//   value") and the window's refusal of an empty clock text;
// - usage errors: input that no calculation was asked for (a text without a
//   unit, a step of zero, a ppm of a million, ...). IsUsageError tells them
//   apart; a command line exits 2 for these and 1 for the others.
// Example: ReportOf(Refusal::ZeroClock) -> {ErrorKind::ZeroClock,
// "Ну и что ты хочешь увидеть?\n..."}, ErrorKindName -> "ZeroClock".
#include <string>

#include "timer_settings.h"

namespace tirvalo {

enum class ErrorKind {
    // The calculation's refusals, in the order they are checked.
    ZeroClock,
    NegativeValue,
    PeriodTooLong,
    DurationTooLong,
    // The errors of errors.h.
    ConvertError,
    OverflowError,
    ZeroDivideError,
    InvalidOperationError,
    // The window refuses an empty clock text: "Тактовую частоту введи!".
    EmptyClock,
    // Usage errors.
    MissingUnit,      // a quantity text without a unit
    UnknownUnit,      // a unit text that is none of UnitTexts()
    WrongUnitKind,    // a time where a frequency belongs, or the reverse
    BadByte,          // a byte text that is no byte 0..255
    NotFinite,        // a planning input that is infinite or not a number
    BadStep,          // a sweep step of zero or less
    StopBeforeStart,  // a sweep stop below its start
    TooManyRows,      // a sweep longer than kMaxSweepRows
    BadDutyRatio,     // a fixed duty ratio of zero or less
    BadPpm,           // a tolerance outside 0 <= p < 10^6
    BadMeasured,      // a measured period, frequency or duration of zero or less
    NoDurationCount,  // a measured duration where the loaded W is 0
    BadClockList,     // a clock list line that is no frequency
    EmptyClockList,   // a clock list without a clock
    TooManyDigits,    // a sweep text with more than 30 significant digits
};

// The name of the kind, as written in JSON: "ZeroClock", "BadStep", ...
const char* ErrorKindName(ErrorKind kind);
bool IsUsageError(ErrorKind kind);

struct ErrorReport {
    ErrorKind Kind;
    std::string Message;  // valid UTF-8, without control bytes except \n
};

ErrorReport ReportOf(Refusal refusal);
// To be called inside a catch block: the exception in flight as a report.
// The errors of errors.h get their own kinds; anything else (which would be
// a fault of the program) becomes InvalidOperationError with its text.
ErrorReport ReportOfCurrentException();

}  // namespace tirvalo
