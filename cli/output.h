#pragma once
// A result or failure as the window's texts, as JSON, or as a C initializer.
#include <nlohmann/json.hpp>
#include <string>

#include "calculation.h"
#include "decode_bytes.h"

namespace tirvalo::cli {

std::string TextReport(const Result& r);
std::string CInitializer(const Result& r);
nlohmann::json JsonReport(const Result& r);
nlohmann::json JsonFailure(const Failure& f);

// What the bytes set, for the decode command; with a clock (F > 0) also the
// timing they give.
std::string DecodeReport(const tirvalo::DecodedBytes& d, double F);
// The same as JSON: erase, write, prescaler, period_count, duration_count
// and, with a clock, achieved (period, frequency, duration, duty_ratio).
nlohmann::json JsonDecode(const tirvalo::DecodedBytes& d, double F);

}  // namespace tirvalo::cli
