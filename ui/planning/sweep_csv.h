#pragma once
// A sweep as CSV: a comment line with the inputs and the version, a header
// row, one line per row (RFC 4180, full stops, every number in its shortest
// text that reads back to the same double). The copied rows are the same
// fields separated by tabs.
#include <cstdint>
#include <string>

#include "sweep.h"

namespace SweepCsv {

std::string CommentLine(const tirvalo::SweepSettings& settings);
std::string HeaderLine(char separator = ',');
std::string RowLine(const tirvalo::SweepRow& row, char separator = ',');

}  // namespace SweepCsv
