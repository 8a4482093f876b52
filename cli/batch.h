#pragma once
// Many cases, one a line: "clock; period or frequency; duration[; erase][; write]".
#include <istream>
#include <ostream>

namespace tirvalo::cli {

// Writes one JSON line per case line (blank lines and lines starting with
// '#' are skipped). A bad line is reported with its number, and the run goes
// on. Shows progress on standard error when it is a terminal and the run
// lasts; `size` is the input's length in bytes where known, else 0.
// Returns whether every line succeeded.
bool RunBatch(std::istream& in, std::ostream& out, long long size);

}  // namespace tirvalo::cli
