/*
 * Empties the buffer into the stream, skipping the write once the stream has failed.
 */
#include "row_sink.h"

namespace tirvalo::cli {

bool RowSink::Flush() {
    if (!buffer_.empty() && out_) out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    return static_cast<bool>(out_);
}

}  // namespace tirvalo::cli
