#pragma once
// Lines of a batch or a clock list straight from a file descriptor, each at
// most kMaxLineBytes long, in memory that stays the same however long the
// input or any of its lines is. A longer line is cut: the reader keeps its
// start (for the message) and goes on after its end. A NUL byte is no text:
// the reader says so as soon as it meets one.
#include <string>

namespace tirvalo::cli {

constexpr std::size_t kMaxLineBytes = 64 * 1024;

class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}

    enum class Got { Line, TooLong, NotText, End, Failed };
    // The next line without its line feed. TooLong: `line` holds its first
    // kMaxLineBytes bytes and the rest is not read yet. NotText: the line
    // holds a NUL byte (its bytes before it are in `line`). Failed: Error()
    // is the errno value of the failed read. After NotText or Failed the
    // input is done with: nothing more is read.
    Got Next(std::string& line);
    // After TooLong: reads on to the line's end (TooLong), NotText where
    // the rest holds a NUL byte, Failed where a read fails.
    Got SkipRest();

    long long BytesRead() const { return bytesRead_; }
    int Error() const { return error_; }

private:
    bool Fill();

    int fd_;
    char buffer_[16 * 1024];
    std::size_t begin_ = 0, end_ = 0;
    long long bytesRead_ = 0;
    int error_ = 0;
    bool ended_ = false;
    bool inLine_ = false;  // TooLong returned, the rest not yet skipped
};

// open(2) for reading, bytes as they are; -1 and errno on failure.
int OpenForReading(const std::string& path);

// "'abc…'": the first 80 characters of a text, escaped, "…" where it goes on.
std::string QuoteStart(const std::string& text);

}  // namespace tirvalo::cli
