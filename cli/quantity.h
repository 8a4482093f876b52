#pragma once
// A number with its unit, as typed on a command line or in a batch line:
// "4МГц", "4 MHz", "1,5 мс", "1.5ms".
#include <stdexcept>
#include <string>
#include <vector>

#include "units.h"

namespace tirvalo::cli {

// A command line or batch line that cannot be read; exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Quantity {
    double value;
    bool isFrequency;
    int unit;  // a TimeUnit or FrequencyUnit position
};

// The accepted unit texts, for messages and help.
std::string AcceptedUnits();

// The number goes through the core's ParseNumber (comma or full stop as the
// separator), so it throws the core's errors; an unknown unit is a
// UsageError.
Quantity ParseQuantity(const std::string& text);

// Without the blanks at either end.
std::string Trim(const std::string& text);

// Arguments with numbers and units apart ("4", "MHz") joined into one text
// per quantity.
std::vector<std::string> JoinQuantities(const std::vector<std::string>& words);

}  // namespace tirvalo::cli
