#pragma once
// Standard output that remembers why a write failed, so that a full disk or
// a closed descriptor is reported with its cause, however late the buffer
// is flushed.
#include <streambuf>

namespace tirvalo::cli {

class CheckedOutput : public std::streambuf {
public:
    explicit CheckedOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
    // Flushes and closes the descriptor; the errno value of the first
    // failure, or 0.
    int Finish();

protected:
    int overflow(int c) override;
    int sync() override;

private:
    bool Drain();
    int fd_, error_ = 0;
    char buffer_[8192];
};

}  // namespace tirvalo::cli
