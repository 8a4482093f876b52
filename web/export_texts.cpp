/*
 * Keeps the last text given alive, so its pointer outlives the call.
 */
#include "export_texts.h"

namespace tirvalo::web {

namespace {
std::string given;
}  // namespace

const char* Give(std::string text) {
    // Each call replaces it, invalidating the previous returned pointer.
    given = std::move(text);
    return given.c_str();
}

}  // namespace tirvalo::web
