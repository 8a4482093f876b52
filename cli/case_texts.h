#pragma once
// CLOCK PERIOD DURATION from a command line's words, for the commands that
// start from one case: evaluated as the single case is.
#include <string>
#include <vector>

#include "evaluation.h"
#include "plan_output.h"

namespace tirvalo::cli {

struct GivenCase {
    Evaluation Case;                      // throws InputError where it has no result
    std::string Clock, Period, Duration;  // as given, number and unit apart
};

// Words that make exactly the quantities named (UsageError otherwise).
std::vector<std::string> QuantitiesOf(const std::vector<std::string>& words, size_t count, const char* synopsis);

// The case of CLOCK PERIOD DURATION; InputError for its refusal or error.
GivenCase EvaluateGiven(const std::vector<std::string>& words, bool erase, bool write, const char* synopsis);

// The wanted period in seconds of a PERIOD (or FREQUENCY) text, as the
// single case takes it (a frequency as the window's period field shows it).
double WantedPeriodOf(const std::string& text);

using output::SpacedText;

}  // namespace tirvalo::cli
