#pragma once
// tirvalo-cli sweep: the bytes at each step of a period or frequency sweep,
// streamed a row at a time, with the rows where the prescaler changes.
#include <ostream>
#include <string>
#include <vector>

#include "csv_flags.h"

namespace tirvalo::cli {

struct SweepArgs : TableOptions {
    std::vector<std::string> clock;              // words of one quantity
    std::vector<std::string> period, frequency;  // FROM TO STEP
    std::string duration, duty;
};

// Writes every row; 0 when every row has bytes, 1 when some row is refused
// or a write failed. Throws InputError and UsageError for bad arguments,
// before any row.
int RunSweep(const SweepArgs& args, std::ostream& out, const NumberStyle& style);

}  // namespace tirvalo::cli
