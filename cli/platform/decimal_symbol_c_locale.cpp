#include <clocale>

#include "decimal_symbol.h"

namespace tirvalo::cli {

// The locale's for a moment only: the program itself reads and writes
// numbers by its own rules, in the C locale.
std::string UserDecimalSymbol() {
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    const std::string symbol = point && *point ? point : ".";
    std::setlocale(LC_NUMERIC, "C");
    return symbol;
}

}  // namespace tirvalo::cli
