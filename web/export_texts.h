#pragma once
// What every exported function needs: a text handed back to the page (it
// lives until the next call, and the page copies it at once) and the
// auto-ranged times and frequencies the page shows.
#include <string>

#include "number_text.h"

namespace tirvalo::web {

const char* Give(std::string text);
std::string Time(double seconds, const NumberStyle& style);
std::string Hertz(double hertz, const NumberStyle& style);

}  // namespace tirvalo::web
