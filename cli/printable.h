#pragma once
// Outside text made fit to quote in a message or a JSON string: valid UTF-8
// stays as it is; control bytes and bytes that are no UTF-8 are written as
// \xHH.
//     "1,5мс"          -> "1,5мс"
//     "1\0мс"          -> "1\x00мс"
//     "\xEC\xF1" (CP1251 "мс") -> "\xEC\xF1"
#include <string>

namespace tirvalo::cli {

std::string Printable(const std::string& text);

}  // namespace tirvalo::cli
