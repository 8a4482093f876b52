#pragma once
// What the single case adds to its report for a person, the same for the
// command line and the browser page: the nearest bytes' lines and the C
// initializer with the case it was made from.
#include <string>

#include "evaluation.h"
#include "number_text.h"

namespace tirvalo::output {

// «Ближайшие байты: 24 F9 3E (рассчитаны 24 F8 3E)» («(те же)» where they
// are the calculated ones), then «Ближайший период» and «Ближайшая
// длительность» in the style given; a line end after each.
std::string NearestText(const CaseResult& r, const NumberStyle& style);

// "{0x24, 0xF9, 0x3E}  /* 4 МГц, 1000 мкс, 250 мкс */" and a line end: the
// calculated bytes, the texts as typed (number and unit apart), ", erase"
// and ", write" where set.
std::string CInitializerLine(const CaseResult& r, const CaseTexts& texts);

}  // namespace tirvalo::output
