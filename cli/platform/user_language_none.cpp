/*
 * Systems with no language setting of their own report none.
 */
#include "user_language.h"

namespace tirvalo::cli {

std::string UserLanguage() { return ""; }

}  // namespace tirvalo::cli
