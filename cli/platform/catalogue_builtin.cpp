// The catalogue compiled into the program, for systems without gettext: the
// program is then one file, with nothing to find beside it.
#include <cstdlib>

#include "builtin_catalogue.h"
#include "catalogue.h"
#include "language_choice.h"
#include "mo_catalogue.h"
#include "user_language.h"

namespace tirvalo::cli {
namespace {

MoCatalogue catalogue_;

}  // namespace

void OpenCatalogue(const char*) {
    const LocaleVariables v{std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                            std::getenv("LANGUAGE")};
    for (const std::string& language : ChosenLanguages(v, UserLanguage()))
        if (IsRussian(language)) {
            catalogue_ = MoCatalogue(kRussianCatalogue, kRussianCatalogueSize);
            return;
        }
}

const char* LookUp(const char* english) {
    const char* local = catalogue_.Find(english);
    return local ? local : english;
}

}  // namespace tirvalo::cli
