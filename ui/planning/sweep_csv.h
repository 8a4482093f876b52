#pragma once
// A sweep as CSV through the shared writer, the same rows and columns as
// `tirvalo-cli sweep --csv`: a header row, one line per row (RFC 4180). Two
// styles: for programs (commas, full stops) and for a spreadsheet of the
// user's locale (CsvStyle::Spreadsheet). The copied rows are the same
// fields separated by tabs. Lines come without their line end.
#include <string>

#include "csv_writer.h"
#include "sweep.h"

namespace SweepCsv {

// What the sweep was made from, for a "# " line where one is wanted.
std::string CommentLine(const tirvalo::SweepSettings& settings);
std::string HeaderLine(const tirvalo::output::CsvStyle& style);
std::string RowLine(const tirvalo::SweepRow& row, const tirvalo::output::CsvStyle& style);
// The style for programs with another separator (a tab for copied rows).
std::string HeaderLine(char separator = ',');
std::string RowLine(const tirvalo::SweepRow& row, char separator = ',');

}  // namespace SweepCsv
