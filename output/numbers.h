#pragma once
// Numbers as the writers lay them out, from the shortest digits that read
// back to the same double ({fmt}'s). NaN and infinities are for the caller
// to handle: JSON writes null, CSV an empty cell.
//
// JSON (the layout the program's JSON always had): a double always has a
// fraction or an exponent, so a reader never takes it for an integer:
//     1000.0 -> 1000.0    0.00025 -> 0.00025    1e-06 -> 1e-06
//     1.5e+20 -> 1.5e+20  -0.0 -> -0.0          1e15 -> 1e+15
// (fixed while the point falls within four places after the first digit or
// fifteen before it; otherwise an exponent of two digits or more).
// CSV: the shorter of the fixed and exponent forms, the fixed on a tie:
//     0.001 -> 0.001      1e-06 -> 1e-06        1000 -> 1000   4000000 -> 4e+06
// with `decimal` for the point (a spreadsheet's comma).
#include <string>
#include <string_view>

namespace tirvalo::output {

void AppendJsonNumber(std::string& out, double value);
void AppendCsvNumber(std::string& out, double value, std::string_view decimal = ".");
void AppendInteger(std::string& out, long long value);

}  // namespace tirvalo::output
