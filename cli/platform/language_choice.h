#pragma once
// The languages of the program's texts, chosen from the environment as GNU
// gettext chooses them, so that a Windows build under LANG=ru_RU.UTF-8 speaks
// as the Linux one does; the system's own where none is set.
//     ChosenLanguages({nullptr, nullptr, "ru_RU.UTF-8", nullptr}, "en") -> {"ru_RU.UTF-8"}
//     ChosenLanguages({"de_DE", nullptr, nullptr, "en:ru"}, "") -> {"en", "ru"}
//     ChosenLanguages({"C", nullptr, nullptr, "ru"}, "ru") -> {}
//     ChosenLanguages({nullptr, nullptr, nullptr, nullptr}, "ru") -> {"ru"}
#include <string>
#include <vector>

namespace tirvalo::cli {

struct LocaleVariables {
    const char *all, *messages, *lang, *language;  // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
};

std::vector<std::string> ChosenLanguages(const LocaleVariables& v, const std::string& system);

// Whether `language` ("ru", "ru_RU.UTF-8", "ru@...") is Russian.
bool IsRussian(const std::string& language);

}  // namespace tirvalo::cli
