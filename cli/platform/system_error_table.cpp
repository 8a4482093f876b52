// Where the C library has no English description of its own: the texts
// glibc gives, so that messages and JSON are the same on every system, and
// their translations in the program's catalogue.
#include <cerrno>
#include <cstring>

#include "catalogue.h"
#include "messages.h"
#include "system_error.h"

namespace tirvalo::cli {
namespace {

const struct {
    int error;
    const char* english;
} kTexts[] = {
    {EPERM, N_("Operation not permitted")},
    {ENOENT, N_("No such file or directory")},
    {EIO, N_("Input/output error")},
    {ENXIO, N_("No such device or address")},
    {EBADF, N_("Bad file descriptor")},
    {ENOMEM, N_("Cannot allocate memory")},
    {EACCES, N_("Permission denied")},
    {EBUSY, N_("Device or resource busy")},
    {EEXIST, N_("File exists")},
    {ENOTDIR, N_("Not a directory")},
    {EISDIR, N_("Is a directory")},
    {EINVAL, N_("Invalid argument")},
    {ENFILE, N_("Too many open files in system")},
    {EMFILE, N_("Too many open files")},
    {EFBIG, N_("File too large")},
    {ENOSPC, N_("No space left on device")},
    {ESPIPE, N_("Illegal seek")},
    {EROFS, N_("Read-only file system")},
    {EPIPE, N_("Broken pipe")},
    {ENAMETOOLONG, N_("File name too long")},
    {ELOOP, N_("Too many levels of symbolic links")},
    {EILSEQ, N_("Invalid or incomplete multibyte or wide character")},
};

const char* Known(int error) {
    for (const auto& t : kTexts)
        if (t.error == error) return t.english;
    return nullptr;
}

}  // namespace

std::string EnglishSystemError(int error) {
    const char* english = Known(error);
    return english ? english : std::strerror(error);
}

std::string LocalSystemError(int error) {
    const char* english = Known(error);
    return english ? LookUp(english) : std::strerror(error);
}

}  // namespace tirvalo::cli
