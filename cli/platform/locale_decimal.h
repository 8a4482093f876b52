#pragma once
// The decimal symbol a locale's name stands for, where the system has no
// locale data to ask (WebAssembly): the comma for the languages whose
// numbers are written with one, the full stop otherwise. The variables are
// read as the C library reads them for numbers: LC_ALL, then LC_NUMERIC,
// then LANG.
//     DecimalSymbolOfLocale("ru_RU.UTF-8") -> ","
//     DecimalSymbolOfLocale("de_DE@euro") -> ","
//     DecimalSymbolOfLocale("en_US.UTF-8") -> "."
//     DecimalSymbolOfLocale("C") -> "."
//     NumericLocale({nullptr, "ru_RU", "en_US"}) -> "ru_RU"
#include <string>

namespace tirvalo::cli {

std::string DecimalSymbolOfLocale(const std::string& name);

struct NumericLocaleVariables {
    const char *all, *numeric, *lang;  // LC_ALL, LC_NUMERIC, LANG
};
std::string NumericLocale(const NumericLocaleVariables& v);

}  // namespace tirvalo::cli
