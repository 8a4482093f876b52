/*
 * Turns refusals and exceptions into ErrorReport values and names each kind for output.
 * ReportOfCurrentException rethrows the exception in flight and sorts it by type, most specific
 * first.
 */
#include "error_report.h"

#include <exception>

#include "errors.h"
#include "quoted_text.h"

namespace tirvalo {

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::ZeroClock: return "ZeroClock";
        case ErrorKind::NegativeValue: return "NegativeValue";
        case ErrorKind::PeriodTooLong: return "PeriodTooLong";
        case ErrorKind::DurationTooLong: return "DurationTooLong";
        case ErrorKind::ConvertError: return "ConvertError";
        case ErrorKind::OverflowError: return "OverflowError";
        case ErrorKind::ZeroDivideError: return "ZeroDivideError";
        case ErrorKind::InvalidOperationError: return "InvalidOperationError";
        case ErrorKind::EmptyClock: return "EmptyClock";
        case ErrorKind::MissingUnit: return "MissingUnit";
        case ErrorKind::UnknownUnit: return "UnknownUnit";
        case ErrorKind::WrongUnitKind: return "WrongUnitKind";
        case ErrorKind::BadByte: return "BadByte";
        case ErrorKind::NotFinite: return "NotFinite";
        case ErrorKind::BadStep: return "BadStep";
        case ErrorKind::StopBeforeStart: return "StopBeforeStart";
        case ErrorKind::TooManyRows: return "TooManyRows";
        case ErrorKind::BadDutyRatio: return "BadDutyRatio";
        case ErrorKind::BadPpm: return "BadPpm";
        case ErrorKind::BadMeasured: return "BadMeasured";
        case ErrorKind::NoDurationCount: return "NoDurationCount";
        case ErrorKind::BadClockList: return "BadClockList";
        case ErrorKind::EmptyClockList: return "EmptyClockList";
        case ErrorKind::TooManyDigits: return "TooManyDigits";
    }
    return "";
}

// Depends on the enum order: every kind declared from MissingUnit on counts as a usage error, so a
// new kind must be placed in its proper group.
bool IsUsageError(ErrorKind kind) { return kind >= ErrorKind::MissingUnit; }

ErrorReport ReportOf(Refusal refusal) {
    // The refusal's value is the index into this table, so the entries must follow Refusal's
    // enumerator order.
    static const ErrorKind kinds[] = {ErrorKind::ZeroClock, ErrorKind::NegativeValue, ErrorKind::PeriodTooLong,
                                      ErrorKind::DurationTooLong};
    return {kinds[static_cast<int>(refusal)], RefusalMessage(refusal)};
}

ErrorReport ReportOfCurrentException() {
    try {
        // A bare rethrow needs an exception being handled; outside a catch block it ends the
        // program through std::terminate.
        throw;
    } catch (const ConvertError& e) {
        // The classes of errors.h derive from std::runtime_error, so they must be caught before
        // std::exception or that handler would take them all. Only a conversion text quotes what
        // the user typed, so it alone is escaped; the other texts are fixed.
        return {ErrorKind::ConvertError, EscapeForMessage(e.what())};
    } catch (const OverflowError& e) {
        return {ErrorKind::OverflowError, e.what()};
    } catch (const ZeroDivideError& e) {
        return {ErrorKind::ZeroDivideError, e.what()};
    } catch (const InvalidOperationError& e) {
        return {ErrorKind::InvalidOperationError, e.what()};
    } catch (const std::exception& e) {
        return {ErrorKind::InvalidOperationError, EscapeForMessage(e.what())};
    } catch (...) {
        // A thrown value that is no std::exception has no text of its own, so the fixed
        // invalid-operation text is used.
        return {ErrorKind::InvalidOperationError, "Invalid floating point operation"};
    }
}

}  // namespace tirvalo
