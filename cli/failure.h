#pragma once
// A case that gave no bytes, as every mode reports it: the kind's stable
// English name and the message.
#include <string>

#include "achieved_timing.h"
#include "error_report.h"
#include "messages.h"

namespace tirvalo::cli {

struct Failure {
    std::string kind;  // ErrorKindName, or UsageError for the command line's own
    std::string message;
};

// The core's report in the program's two languages. The core writes its
// usage errors in Russian; they are matched against its forms here so that
// a person under another locale reads them in English. The calculation's
// own texts (refusals, "'1,,5' is not a valid floating point value") are
// the same in every locale.
Text TextOf(const ErrorReport& r);

// A warning in the program's two languages: Russian, the core's text, under
// a Russian locale.
Text WarningText(Warning w);

// The failure as JSON shows it: the kind's name and the English text.
Failure FailureOf(const ErrorReport& r);

// The report on standard error (and under --json as one JSON object on
// standard output, a line of its own); exit code 2 for a usage error (with
// the pointer to --help), 1 for the others. Input from a file: `where`
// ("FILE:LINE: ") before the message on standard error, the line in the
// JSON object.
int ReportFailure(bool json, const ErrorReport& r, const std::string& where = "", long long line = 0);

// The pointer to --help after a usage error.
void SuggestHelp();

}  // namespace tirvalo::cli
