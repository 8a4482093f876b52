#pragma once
// A result as the window's texts or a C initializer, a failure as JSON
// (a result's JSON is streamed: case_json.h).
#include <nlohmann/json.hpp>
#include <string>

#include "decode_bytes.h"
#include "evaluation.h"
#include "failure.h"
#include "number_text.h"

namespace tirvalo::cli {

// Numbers in the text reports are written in `style`, the user's decimal
// symbol; the JSON always with the full stop.
std::string TextReport(const tirvalo::CaseInput& in, const tirvalo::CaseResult& r, const tirvalo::NumberStyle& style);
nlohmann::json JsonFailure(const Failure& f);

// What the bytes set, for the decode command; with a clock (F > 0) also the
// timing they give.
std::string DecodeReport(const tirvalo::DecodedBytes& d, double F, const tirvalo::NumberStyle& style);
// The same as JSON: erase, write, prescaler, period_count, duration_count
// and, with a clock, achieved (period, frequency, duration, duty_ratio).
nlohmann::json JsonDecode(const tirvalo::DecodedBytes& d, double F);

}  // namespace tirvalo::cli
