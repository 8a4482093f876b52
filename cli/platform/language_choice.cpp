/*
 * Picks the message languages from the locale variables. The first set one of LC_ALL, LC_MESSAGES
 * and LANG decides whether LANGUAGE's colon-separated list applies at all. IsRussian tests one
 * entry of the result.
 */
#include "language_choice.h"

#include <initializer_list>

namespace tirvalo::cli {

std::vector<std::string> ChosenLanguages(const LocaleVariables& v, const std::string& system) {
    const char* locale = nullptr;
    // The first non-empty variable wins; an empty string counts as unset.
    for (const char* value : {v.all, v.messages, v.lang})
        if (value && *value) {
            locale = value;
            break;
        }
    if (!locale) return system.empty() ? std::vector<std::string>{} : std::vector<std::string>{system};
    const std::string name = locale;
    // The C locale speaks English whatever LANGUAGE asks for.
    if (name == "C" || name == "POSIX") return {};
    if (!v.language || !*v.language) return {name};
    std::vector<std::string> list;
    const std::string language = v.language;
    size_t start = 0;
    for (;;) {
        const size_t colon = language.find(':', start);
        // When no colon is left, npos - start makes substr take the rest, so the last entry needs
        // no colon; empty entries, as in "en::ru", are dropped.
        const std::string one = language.substr(start, colon - start);
        if (!one.empty()) list.push_back(one);
        if (colon == std::string::npos) return list;
        start = colon + 1;
    }
}

bool IsRussian(const std::string& language) {
    return language.rfind("ru", 0) == 0 && (language.size() == 2 || language[2] == '_' || language[2] == '.' ||
                                            language[2] == '@' || language[2] == '-');
}

}  // namespace tirvalo::cli
