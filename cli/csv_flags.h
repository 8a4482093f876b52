#pragma once
// The CSV options of the commands that write tables: --csv for programs,
// --csv-locale for a spreadsheet in the user's locale, --stamp for a comment
// line with the inputs and the version before the header.
#include <CLI/CLI.hpp>

#include "plan_args.h"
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

// What a command that writes a table takes from its flags once parsed.
struct TableOptions {
    bool erase = false, write = false;
    Format format = Format::Text;
    CsvStyle csvStyle;
    bool stamp = false;  // the CSV's comment line with the inputs
    bool strict = false;
};
// Fills them in; gives the style of the user's locale, for the texts a
// person reads.
NumberStyle TakeTableOptions(TableOptions& options, const CommonFlags& flags, const CsvFlags& csv, bool json,
                             bool strict);

}  // namespace tirvalo::cli
