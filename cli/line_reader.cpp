#include "line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/open_file.h"
#include "quoted_text.h"

namespace tirvalo::cli {

bool LineReader::Fill() {
    for (;;) {
        const ssize_t n = read(fd_, buffer_, sizeof buffer_);
        if (n > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
            bytesRead_ += n;
            return true;
        }
        if (n == 0) {
            ended_ = true;
            return false;
        }
        if (errno == EINTR) continue;
        error_ = errno;
        return false;
    }
}

LineReader::Got LineReader::Next(std::string& line) {
    if (inLine_ && SkipRest() == Got::Failed) return Got::Failed;
    line.clear();
    length_ = 0;
    bool any = false;
    for (;;) {
        if (begin_ == end_ && (ended_ || error_ != 0 || !Fill())) {
            if (error_ != 0) return Got::Failed;
            return any ? Got::Line : Got::End;
        }
        any = true;
        const char* start = buffer_ + begin_;
        const void* feed = std::memchr(start, '\n', end_ - begin_);
        const std::size_t n = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) : end_ - begin_;
        const std::size_t room = kMaxLineBytes - line.size();
        if (n > room) {
            line.append(start, room);
            begin_ += room;
            length_ = static_cast<long long>(line.size());
            inLine_ = true;
            return Got::TooLong;
        }
        line.append(start, n);
        length_ += static_cast<long long>(n);
        begin_ += n;
        if (feed) {
            ++begin_;
            return Got::Line;
        }
    }
}

LineReader::Got LineReader::SkipRest() {
    while (inLine_) {
        if (begin_ == end_ && (ended_ || error_ != 0 || !Fill())) {
            inLine_ = false;
            return error_ != 0 ? Got::Failed : Got::TooLong;
        }
        const char* start = buffer_ + begin_;
        const void* feed = std::memchr(start, '\n', end_ - begin_);
        const std::size_t n = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) : end_ - begin_;
        length_ += static_cast<long long>(n);
        begin_ += n;
        if (feed) {
            ++begin_;
            inLine_ = false;
        }
    }
    return Got::TooLong;
}

// A folder fails as a folder on every system (platform/open_file.h).
int OpenForReading(const std::string& path) { return OpenDescriptorForReading(path); }

std::string QuoteStart(const std::string& text) {
    constexpr std::size_t kMaxCharacters = 80;
    std::size_t end = 0, characters = 0;
    while (end < text.size() && characters < kMaxCharacters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    std::string quoted = "'" + EscapeForMessage(std::string_view(text).substr(0, end));
    return quoted + (end < text.size() ? "…'" : "'");
}

}  // namespace tirvalo::cli
