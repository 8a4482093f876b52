#pragma once
// The short texts a person reads in the tables and reports of every
// front-end: a quantity with its unit, a prescaler, a message on one line.
#include <optional>
#include <string>

#include "number_text.h"

namespace tirvalo::output {

// "1 мс", "250 мкс", "4 МГц": the number in the style given and its unit.
std::string TimeWithUnit(double seconds, const NumberStyle& style);
std::string FrequencyWithUnit(double hertz, const NumberStyle& style);
// A deviation, rounded for reading; "0" for zero: nothing has no unit.
std::string RoughTimeWithUnit(double seconds, const NumberStyle& style);
// A relative deviation in per cent ("-0,401606 %"), "—" where it has none.
std::string PercentText(const std::optional<double>& relative, const NumberStyle& style);
std::string PrescalerText(int prescaler);  // "1:4"
// A multi-line message on one line: its inner line ends turned into
// blanks, the last ones dropped.
std::string OneLine(const std::string& message);
// "4 МГц" from "4МГц": the number and the unit apart, as typed.
std::string SpacedText(const std::string& text);

}  // namespace tirvalo::output
