#include <windows.h>

#include "user_language.h"

namespace tirvalo::cli {

// Only whether it is Russian matters: that is the one catalogue there is.
std::string UserLanguage() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? "ru" : "en"; }

}  // namespace tirvalo::cli
