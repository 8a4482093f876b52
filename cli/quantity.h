#pragma once
// A number with its unit, as typed on a command line or in a batch line:
// "4МГц", "4 MHz", "1,5 мс", "1.5ms".
#include <string>
#include <vector>

#include "messages.h"
#include "units.h"

namespace tirvalo::cli {

struct Quantity {
    double value;
    bool isFrequency;
    int unit;  // a TimeUnit or FrequencyUnit position
};

// The number's text and the unit's text, read apart so that each can be
// checked in its turn: "1,5 мс" -> "1,5", "мс".
struct QuantityText {
    std::string whole, number, unit;
};
QuantityText SplitQuantity(const std::string& text);

// The accepted unit texts, for messages and help.
std::string AcceptedUnits();

// Either separator, the comma or the full stop (not both); throws the
// core's errors, a ConvertError quoting the number's text as given (the
// whole text when there are no digits at all: "x" -> "'x' is not ...").
double ParseAmount(const QuantityText& q);

// Throws UsageError for no unit or an unknown one.
Quantity WithUnit(const QuantityText& q, double value);

Quantity ParseQuantity(const std::string& text);

// Without the blanks at either end.
std::string Trim(const std::string& text);

// Arguments with numbers and units apart ("4", "MHz") joined into one text
// per quantity.
std::vector<std::string> JoinQuantities(const std::vector<std::string>& words);

}  // namespace tirvalo::cli
