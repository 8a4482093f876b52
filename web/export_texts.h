#pragma once
// What every exported function needs: a text handed back to the page (it
// lives until the next call, and the page copies it at once).
#include <string>

namespace tirvalo::web {

const char* Give(std::string text);

}  // namespace tirvalo::web
