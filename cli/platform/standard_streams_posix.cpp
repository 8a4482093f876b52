/*
 * Puts a read-only /dev/null on a closed standard output, so that writes to it fail instead of
 * reaching another file.
 */
#include <fcntl.h>
#include <unistd.h>

#include "standard_streams.h"

namespace tirvalo::cli {

void PrepareStandardStreams() {
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1) return;
    const int fd = open("/dev/null", O_RDONLY);
    if (fd >= 0 && fd != STDOUT_FILENO) {
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
}

}  // namespace tirvalo::cli
