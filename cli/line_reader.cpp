/*
 * Reads a file descriptor in 16 KiB chunks and hands out lines. Next copies the bytes up to each
 * line feed into the caller's string, capped at kMaxLineBytes. When a line is cut, inLine_ records
 * it so that the next call first skips the rest through SkipRest. Fill refills the buffer and
 * records either the end of input or a read's errno; after that, no more reads are made.
 */
#include "line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
        // A read interrupted by a signal is retried rather than taken as a failure.
        if (errno == EINTR) continue;
        error_ = errno;
        return false;
    }
}

namespace {

// The bytes of the buffer up to the next line feed (or its end), and
// whether a line feed ends them.
struct Piece {
    std::size_t size;
    bool fed;
};

Piece PieceAt(const char* start, std::size_t available) {
    const void* feed = std::memchr(start, '\n', available);
    if (!feed) return {available, false};
    return {static_cast<std::size_t>(static_cast<const char*>(feed) - start), true};
}

}  // namespace

LineReader::Got LineReader::Next(std::string& line) {
    if (inLine_) {
        const Got skipped = SkipRest();
        // Next goes on to a fresh line only when the skip ended normally; NotText or Failed from
        // the skip is returned as is.
        if (skipped != Got::TooLong) return skipped;
    }
    line.clear();
    bool any = false;
    for (;;) {
        if (begin_ == end_ && (ended_ || error_ != 0 || !Fill())) {
            if (error_ != 0) return Got::Failed;
            // Input that ends without a final line feed still gives its last line; `any` tells
            // that case apart from input that is used up.
            return any ? Got::Line : Got::End;
        }
        any = true;
        const char* start = buffer_ + begin_;
        const Piece piece = PieceAt(start, end_ - begin_);
        const std::size_t room = kMaxLineBytes - line.size();
        // With 65530 bytes already kept and a 10-byte piece, 6 bytes are taken and TooLong
        // follows.
        const std::size_t taken = std::min(piece.size, room);
        // Only the bytes to be taken are checked for NUL; a NUL past the cut is found by SkipRest.
        if (const void* nul = std::memchr(start, '\0', taken)) {
            line.append(start, static_cast<std::size_t>(static_cast<const char*>(nul) - start));
            return Got::NotText;
        }
        line.append(start, taken);
        begin_ += taken;
        if (piece.size > room) {
            inLine_ = true;
            return Got::TooLong;
        }
        if (piece.fed) {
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
        const Piece piece = PieceAt(start, end_ - begin_);
        if (std::memchr(start, '\0', piece.size)) {
            inLine_ = false;
            return Got::NotText;
        }
        begin_ += piece.size;
        if (piece.fed) {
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
