#pragma once
// The description of an errno value: in English for the JSON and the
// English messages, in the user's language for standard error.
#include <string>

namespace tirvalo::cli {

std::string EnglishSystemError(int error);
std::string LocalSystemError(int error);

}  // namespace tirvalo::cli
