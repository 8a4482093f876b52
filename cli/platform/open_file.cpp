#include "open_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace tirvalo::cli {

std::FILE* OpenForReading(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file) return file;
    const int error = errno;
    struct stat st {};
    errno = stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : error;
    return nullptr;
}

}  // namespace tirvalo::cli
