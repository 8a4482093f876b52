#pragma once
// Outside text quoted in a message. A NUL would cut a C string short, other
// control bytes upset a terminal, and a byte that is no UTF-8 breaks a JSON
// writer, so each of these is written as \xNN (two upper-case hex digits);
// everything else stays exactly as given, backslashes included.
//     1,,5                       -> 1,,5
//     1, NUL, 5 (three bytes)    -> 1\x005
//     a, TAB, b                  -> a\x09b
//     0xC3, ( (no UTF-8 sequence) -> \xC3(
//     мкс                        -> мкс
// The line feed is a control byte too: a quoted text never spans lines.
#include <string>
#include <string_view>

namespace tirvalo {

std::string EscapeForMessage(std::string_view text);

// "'" + EscapeForMessage(text) + "' is not a valid floating point value",
// the conversion error's text for outside input.
std::string ConvertErrorMessage(std::string_view text);

}  // namespace tirvalo
