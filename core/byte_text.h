#pragma once
// One controller byte typed as text. One rule for every place that reads a
// byte, with the reading of bare digits chosen by where they are typed:
// - blanks (space, tab) at either end are dropped;
// - "0x" or "0X" followed by one or two hex digits (either case) is always
//   hexadecimal: "0xF9", "0x5", "0XfF";
// - bare digits are read in the given base: ByteBase::Decimal (the command
//   line, where "36" is thirty-six) takes 1 to 3 decimal digits up to 255;
//   ByteBase::Hex (a field labelled hexadecimal, where the program shows
//   "24 F9 3E") takes one or two hex digits;
// - nothing else: no sign, no "h" suffix, no inner blanks, no more digits
//   than above ("007" is 7, "0255" and "0x0F9" are refused).
// So bare hex such as "F9" is read where hex is expected and refused with
// BadByte where decimal is; the message then suggests "0xF9".
// Examples:
//     "249", Decimal -> 249      "0xF9", Decimal -> 249    "F9", Hex  -> 249
//     "24",  Hex     -> 36       "24",  Decimal  -> 24     " 7 ", Decimal -> 7
//     "256", Decimal -> BadByte  "F9",  Decimal  -> BadByte ("... 0xF9?")
//     "0x",  Hex     -> BadByte  "0x100", Hex    -> BadByte  "", any -> BadByte
#include <cstdint>
#include <string_view>
#include <variant>

#include "error_report.h"

namespace tirvalo {

enum class ByteBase { Decimal, Hex };

// A BadByte report quotes the text (EscapeForMessage) and says which forms
// are read.
std::variant<std::uint8_t, ErrorReport> ParseByteText(std::string_view text, ByteBase bareDigits);

}  // namespace tirvalo
