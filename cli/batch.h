#pragma once
// Many cases, one a line: "clock; period or frequency; duration[; erase][; write]".
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace tirvalo::cli {

// The JSON row of one line (one object, its "line" member the number
// given, no line end), or none for a blank line or one starting with '#'.
// Any bytes give a row; texts quoted from the line are escaped
// (EscapeForMessage). Never throws.
struct Row {
    std::string json;
    std::string localMessage;  // for standard error, when the line failed
    bool failed = false;
};
std::optional<Row> BatchRow(const std::string& line, long long number);

// Writes one JSON line per case line; a bad line is reported on standard
// error as "tirvalo-cli: NAME:LINE: message", and the run goes on. A UTF-8
// byte-order mark before the first line is skipped. Shows progress on
// standard error when it is a terminal and the run lasts; `size` is the
// input's length in bytes where known, else 0. Returns whether every line
// succeeded; throws RunError when the input cannot be read or the output
// cannot be written.
bool RunBatch(std::istream& in, std::ostream& out, long long size, const std::string& name);

}  // namespace tirvalo::cli
