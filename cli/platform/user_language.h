#pragma once
// The language the user chose for the system's texts, where the system has
// such a setting ("ru" for Russian), else "".
#include <string>

namespace tirvalo::cli {

std::string UserLanguage();

}  // namespace tirvalo::cli
