#include "line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    line.clear();
    length_ = 0;
    bool any = false;
    for (;;) {
        if (begin_ == end_) {
            if (ended_ || error_ != 0 || !Fill()) {
                if (error_ != 0) return Got::Failed;
                if (!any) return Got::End;
                break;
            }
        }
        any = true;
        const char* start = buffer_ + begin_;
        const void* feed = std::memchr(start, '\n', end_ - begin_);
        const std::size_t n = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) : end_ - begin_;
        if (line.size() < kMaxLineBytes) line.append(start, std::min(n, kMaxLineBytes - line.size()));
        length_ += static_cast<long long>(n);
        begin_ += n;
        if (feed) {
            ++begin_;
            break;
        }
    }
    return length_ > static_cast<long long>(kMaxLineBytes) ? Got::TooLong : Got::Line;
}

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
