#pragma once
// Many cases, one a line: "clock; period or frequency; duration[; erase][; write]".
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tirvalo::cli {

// The JSON row of one line (one object, its "line" member the number
// given, no line end), or none for a blank line or one starting with '#'.
// Any bytes give a row; texts quoted from the line are escaped
// (EscapeForMessage). Never throws.
struct Row {
    std::string json;
    std::string localMessage;  // for standard error, when the line failed
    bool failed = false;
    std::vector<std::string> warnings;  // the case's warnings, in the user's language
};
std::optional<Row> BatchRow(const std::string& line, long long number);

struct BatchSource {
    int fd;            // read to its end, never closed here
    long long size;    // its length in bytes where known, else 0
    std::string name;  // as messages quote it: "-" for standard input
};

// Writes one JSON line per case line; a bad line (also one longer than
// kMaxLineBytes) is reported on standard error as
// "tirvalo-cli: NAME:LINE: message", and the run goes on. A UTF-8 byte-order
// mark before the first line is skipped. Shows progress on standard error
// when it is a terminal of its own and the run lasts. Under `strict` a case
// with a warning counts as a bad line (its row is written as usual). Returns
// whether every line succeeded; throws RunError when the input cannot be
// read or the output cannot be written.
bool RunBatch(const BatchSource& in, std::ostream& out, bool strict);

}  // namespace tirvalo::cli
