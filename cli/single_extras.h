#pragma once
// What the single case adds to its old outputs: the nearest bytes
// (--nearest), the inputs it was made from, in the JSON and after the C
// initializer.
#include <string>

#include "calculation.h"
#include "number_text.h"

namespace tirvalo::cli {

// The JSON line: the case's members with "input", "version" and, asked for,
// "nearest".
std::string SingleJsonLine(const Result& r, const Case& c, bool nearest);

// The window's texts of the case, its warnings included.
std::string SingleTextReport(const Result& r, const Case& c, const NumberStyle& style);

// "Ближайшие байты: 24 F9 3E (рассчитаны 24 F8 3E)" and the period and
// duration they make, in the style given.
std::string NearestReport(const Result& r, const Case& c, const NumberStyle& style);

// "{0x24, 0xF9, 0x3E}  /* 4 МГц, 1000 мкс, 250 мкс */" and a line end.
std::string CInitializerWithInputs(const Result& r, const Case& c);

}  // namespace tirvalo::cli
