#pragma once
// Rows gathered in one buffer and handed to the stream in large pieces, so
// that a million rows cost a few hundred writes and no more memory than one
// piece. A failed write is reported, never passed over.
#include <ostream>
#include <string>

namespace tirvalo::cli {

class RowSink {
public:
    explicit RowSink(std::ostream& out) : out_(out) { buffer_.reserve(kPiece + 4096); }
    ~RowSink() { Flush(); }

    std::string& Buffer() { return buffer_; }
    // After each row: writes the buffer once it holds a piece; false once a
    // write has failed.
    bool RowDone() { return buffer_.size() < kPiece || Flush(); }
    // Writes what is left; false once any write has failed.
    bool Flush();

private:
    static constexpr size_t kPiece = 1 << 16;
    std::ostream& out_;
    std::string buffer_;
};

}  // namespace tirvalo::cli
