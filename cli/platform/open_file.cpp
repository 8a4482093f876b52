#include "open_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace tirvalo::cli {
namespace {

#if defined(O_BINARY)
constexpr int kOpenFlags = O_BINARY;
#elif defined(O_CLOEXEC)
constexpr int kOpenFlags = O_CLOEXEC;
#else
constexpr int kOpenFlags = 0;
#endif

// errno for a path that could not be opened: EISDIR for a folder.
void FolderIsNoFile(const std::string& path) {
    const int error = errno;
    struct stat st {};
    errno = stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : error;
}

}  // namespace

int OpenDescriptorForReading(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) FolderIsNoFile(path);
    return fd;
}

}  // namespace tirvalo::cli
