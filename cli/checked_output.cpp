/*
 * A streambuf that writes its 8192-byte buffer straight to a descriptor and keeps the errno of the
 * first failed write. overflow and sync drain the buffer; Finish drains, closes the descriptor and
 * returns that errno, or 0.
 */
#include "checked_output.h"

#include <unistd.h>

#include <cerrno>

namespace tirvalo::cli {

bool CheckedOutput::Drain() {
    const char* p = pbase();
    // Partial writes continue from where they stopped, and EINTR is retried. Any other error stops
    // draining and is kept.
    while (p < pptr() && error_ == 0) {
        const ssize_t n = write(fd_, p, static_cast<size_t>(pptr() - p));
        if (n >= 0)
            p += n;
        else if (errno != EINTR)
            error_ = errno;
    }
    // The buffer is reset even after a failure, so the bytes not yet written are dropped.
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

int CheckedOutput::overflow(int c) {
    if (!Drain()) return traits_type::eof();
    if (c != traits_type::eof()) {
        *pptr() = static_cast<char>(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedOutput::sync() { return Drain() ? 0 : -1; }

int CheckedOutput::Finish() {
    Drain();
    // A close failure is recorded only if no earlier error was kept.
    if (close(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
    return error_;
}

}  // namespace tirvalo::cli
