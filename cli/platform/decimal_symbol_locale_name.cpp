#include <cstdlib>

#include "decimal_symbol.h"
#include "locale_decimal.h"

namespace tirvalo::cli {

// No locale data here: the locale's name tells.
std::string UserDecimalSymbol() {
    return DecimalSymbolOfLocale(
        NumericLocale({std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")}));
}

}  // namespace tirvalo::cli
