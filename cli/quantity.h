#pragma once
// A number with its unit, as typed on a command line or in a batch line:
// "4МГц", "4 MHz", "1,5 мс", "1.5ms".
#include <string>
#include <vector>

#include "messages.h"
#include "quantity_text.h"
#include "units.h"

namespace tirvalo::cli {

struct Quantity {
    double value;
    bool isFrequency;
    int unit;  // a TimeUnit or FrequencyUnit position
};

// The quantity's text split by the core's rules (quantity_text.h), so that
// the number and the unit can each be checked in their turn.
struct QuantityText {
    std::string whole;  // without blanks at either end
    tirvalo::QuantityParts parts;
};
QuantityText SplitQuantity(const std::string& text);

// The accepted unit texts, for messages and help.
std::string AcceptedUnits();

// The number with either separator; throws ConvertError quoting the
// number's text as given (the whole text when it has no digits at all:
// "x" -> "'x' is not a valid floating point value") or OverflowError.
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
