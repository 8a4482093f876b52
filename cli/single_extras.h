#pragma once
// What the single case adds to its old outputs: the nearest bytes
// (--nearest), the inputs it was made from, in the JSON and after the C
// initializer. Everything from the one evaluation of the case.
#include <string>

#include "evaluation.h"
#include "number_text.h"

namespace tirvalo::cli {

// The texts of a single case as given.
struct GivenTexts {
    std::string clock, periodOrFrequency, duration;
    bool erase = false, write = false;
};

// The JSON line: the case's members with "input", "version" and, asked for,
// "nearest".
std::string SingleJsonLine(const Evaluation& e, const GivenTexts& c, bool nearest);

// "Ближайшие байты: 24 F9 3E (рассчитаны 24 F8 3E)" and the period and
// duration they make, in the style given.
std::string NearestReport(const CaseResult& r, const NumberStyle& style);

// "{0x24, 0xF9, 0x3E}  /* 4 МГц, 1000 мкс, 250 мкс */" and a line end.
std::string CInitializerWithInputs(const CaseResult& r, const GivenTexts& c);

}  // namespace tirvalo::cli
