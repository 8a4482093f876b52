/*
 * Finds the program's folder through the /proc/self/exe link.
 */
#include <unistd.h>

#include <climits>

#include "program_path.h"

namespace tirvalo::cli {

std::string ProgramDirectory() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    std::string dir(path, static_cast<size_t>(n));
    // With no slash, npos + 1 is 0 and the whole text is erased, giving "".
    dir.erase(dir.rfind('/') + 1);
    return dir;
}

}  // namespace tirvalo::cli
