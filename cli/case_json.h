#pragma once
// One case's JSON row, streamed: the members of the single case and the
// batch rows, in the order and with the texts they always had (alphabetical,
// as the old tree kept them), numbers that read back to the same double.
//     {"achieved":{...},"bytes":[36,249,62],"duration_step":1e-06,
//      "input":{...},"line":3,"max_period":0.001024,"nearest":{...},
//      "prescaler":4,"texts":{...},"version":"1.0.0","warnings":[]}
// input, line, nearest and version only where given. Number texts inside
// "texts" use the full stop whatever the locale.
#include <string>
#include <string_view>

#include "evaluation.h"
#include "failure.h"
#include "json_writer.h"

namespace tirvalo::cli {

struct CaseJsonExtras {
    std::string_view input;  // the "input":{...} member, or empty
    long long line = 0;      // a batch line's number, or 0
    bool nearest = false;    // the result's nearest bytes too
    bool version = false;
};

void WriteCaseJson(JsonWriter& w, const CaseInput& in, const CaseResult& r, const CaseJsonExtras& extras);

// {"error":{"kind":...,"message":...}} with "line" after it where given.
void WriteFailureJson(JsonWriter& w, const Failure& f, long long line = 0);

}  // namespace tirvalo::cli
