#pragma once
// The CSV options of the commands that write tables: --csv for programs,
// --csv-locale for a spreadsheet in the user's locale, --stamp for a comment
// line with the inputs and the version before the header.
#include <CLI/CLI.hpp>

#include "plan_output.h"

namespace tirvalo::cli {

struct CsvFlags {
    bool csv = false, locale = false, stamp = false;
};
void AddCsvFlags(CLI::App& command, CsvFlags& flags);

// The format asked for; UsageError where CSV and JSON are both asked for,
// or --stamp without CSV.
Format FormatOf(const CsvFlags& flags, bool json);
// The CSV style: the locale's under --csv-locale, the programs' otherwise.
CsvStyle CsvStyleOf(const CsvFlags& flags, const NumberStyle& locale);

}  // namespace tirvalo::cli
