#include <cstring>

#include "system_error.h"

namespace tirvalo::cli {

std::string EnglishSystemError(int error) {
    const char* english = strerrordesc_np(error);
    return english ? english : "unknown error";
}

// The C library's own translation, in the locale the catalogue chose.
std::string LocalSystemError(int error) { return std::strerror(error); }

}  // namespace tirvalo::cli
