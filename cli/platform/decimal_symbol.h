#pragma once
// The decimal symbol of the user's regional settings, for the text output
// (JSON and CSV always take the full stop).
#include <string>

namespace tirvalo::cli {

std::string UserDecimalSymbol();

}  // namespace tirvalo::cli
