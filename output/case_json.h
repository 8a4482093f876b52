#pragma once
// One case's JSON row, streamed: the members of the single case and the
// batch rows, alphabetical as they always were, numbers that read back to
// the same double.
//     {"achieved":{...},"bytes":[36,249,62],"duration_step":1e-06,
//      "input":{...},"line":3,"max_period":0.001024,"nearest":{...},
//      "prescaler":4,"texts":{...},"version":"1.0.0","warnings":[]}
// input, line, nearest and version only where asked for. Number texts
// inside "texts" use the full stop whatever the locale. Each warning is
// {"kind":"NoPulse","message":"…"} (WarningKind, WarningMessage).
#include <string>
#include <string_view>
#include <vector>

#include "evaluation.h"
#include "json_writer.h"

namespace tirvalo::output {

struct CaseJsonExtras {
    std::string_view input;  // the "input":{...} member, or empty
    long long line = 0;      // a batch line's number, or 0
    bool nearest = false;    // the "nearest" object
    bool version = false;
};

void WriteCaseJson(JsonWriter& w, const CaseInput& in, const CaseResult& r, const CaseJsonExtras& extras);

// {"error":{"kind":...,"message":...}} with "line" after it where given.
void WriteFailureJson(JsonWriter& w, std::string_view kind, std::string_view message, long long line = 0);

// The same as one line, "\n" included: what a failed case prints.
std::string FailureJson(std::string_view kind, std::string_view message, long long line = 0);

// "warnings":[{"kind":...,"message":...},...]
void WriteWarningsMember(JsonWriter& w, const std::vector<Warning>& warnings);

// The "input":{"clock":"4 МГц","period":"1 мс","duration":"250 мкс",
// "erase":false,"write":false} member of a single case (the texts as given,
// their number and unit apart by one blank).
std::string CaseInputMember(const CaseTexts& texts);

// Exactly the line `tirvalo-cli --json [--nearest] CLOCK PERIOD DURATION`
// prints for the texts, "\n" included: the case or its failure.
std::string CaseJson(const Evaluation& e, const CaseTexts& texts, bool nearest);

}  // namespace tirvalo::output
