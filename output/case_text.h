#pragma once
// A case as the window's texts, or as a C initializer; decoded bytes as
// texts or JSON (a case's JSON: case_json.h).
#include <string>

#include "decode_bytes.h"
#include "evaluation.h"
#include "number_text.h"

namespace tirvalo::output {

// Numbers in the text reports are written in `style`, the user's decimal
// symbol; the JSON always with the full stop. Each warning is a line
// "Внимание: …".
std::string TextReport(const CaseInput& in, const CaseResult& r, const NumberStyle& style);
std::string CInitializer(const CaseResult& r);

// What the bytes set, for the decode command; with a clock (F > 0) also the
// timing they give.
std::string DecodeReport(const DecodedBytes& d, double F, const NumberStyle& style);
// The same as one JSON line ("\n" included): erase, write, prescaler,
// period_count, duration_count and, with a clock, achieved (period,
// frequency, duration, duty_ratio).
std::string DecodeJson(const DecodedBytes& d, double F);

}  // namespace tirvalo::output
