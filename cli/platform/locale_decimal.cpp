/*
 * Tells the decimal symbol from a locale's name alone, by looking up its language code in a fixed
 * list. Also picks which variable names the numeric locale.
 */
#include "locale_decimal.h"

#include <algorithm>
#include <iterator>

namespace tirvalo::cli {

namespace {

// Languages whose locales write the decimal comma, as the C library's
// locale data has them.
constexpr const char* kCommaLanguages[] = {
    "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr", "gl",
    "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "nb", "nl", "nn", "no",
    "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tg", "tk", "tr", "tt", "uk", "uz", "vi",
};

}  // namespace

std::string DecimalSymbolOfLocale(const std::string& name) {
    // The language is the name up to the first _, . or @: "de_DE@euro" gives "de", and "C" stays
    // "C", which is not in the list.
    const std::string language = name.substr(0, name.find_first_of("_.@"));
    const bool comma = std::any_of(std::begin(kCommaLanguages), std::end(kCommaLanguages),
                                   [&](const char* l) { return language == l; });
    return comma ? "," : ".";
}

std::string NumericLocale(const NumericLocaleVariables& v) {
    for (const char* value : {v.all, v.numeric, v.lang})
        if (value && *value) return value;
    return "C";
}

}  // namespace tirvalo::cli
