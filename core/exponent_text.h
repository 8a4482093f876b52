#pragma once
// The exponent part of a number text, one rule for the main window's
// numbers (ParseNumber) and the decimals typed for a sweep (ReadDecimal):
// "E" or "e", then a sign, then digits, each taken while the exponent read
// so far is below 500 (beyond it a number is 0 or infinite anyway); an "E"
// without digits is the exponent 0. Where no "E" stands at `from`, nothing
// is read. Gives the exponent and where the text goes on after it.
//     ExponentAt("-3,25E+2", 5) -> {2, 8}      ExponentAt("2,5", 3) -> {0, 3}
//     ExponentAt("1e-400", 1)   -> {-400, 6}   ExponentAt("1E", 1)  -> {0, 2}
//     ExponentAt("1e5000", 1)   -> {500, 5}    (the last "0" is left unread)
#include <cstddef>
#include <string_view>

namespace tirvalo {

struct ExponentPart {
    int Exponent;
    std::size_t End;
};

ExponentPart ExponentAt(std::string_view text, std::size_t from);

}  // namespace tirvalo
