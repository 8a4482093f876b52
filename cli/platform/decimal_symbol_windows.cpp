/*
 * Reads the user's decimal symbol from the Windows settings as UTF-8, or gives the full stop when
 * it cannot be read.
 */
#include <windows.h>

#include "decimal_symbol.h"

namespace tirvalo::cli {

std::string UserDecimalSymbol() {
    wchar_t symbol[8];
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    // n counts the closing NUL, so 1 or less means no symbol was returned.
    if (n <= 1) return ".";
    char utf8[32];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, symbol, n - 1, utf8, sizeof utf8, nullptr, nullptr);
    return bytes > 0 ? std::string(utf8, static_cast<size_t>(bytes)) : ".";
}

}  // namespace tirvalo::cli
