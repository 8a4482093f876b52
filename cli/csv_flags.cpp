/*
 * Turns the three CSV switches into a command's table settings. AddCsvFlags binds them to a CLI11
 * command; once parsing is done, TakeTableOptions checks them against --json through FormatOf and
 * picks the CSV dialect through CsvStyleOf.
 */
#include "csv_flags.h"

#include "messages.h"

namespace tirvalo::cli {

void AddCsvFlags(CLI::App& command, CsvFlags& flags) {
    command.add_flag("--csv", flags.csv, Tr("CSV (RFC 4180) for programs: a header row, then a row each"));
    command.add_flag("--csv-locale", flags.locale,
                     Tr("CSV for a spreadsheet in this locale: where its decimal symbol is the comma, ';' between "
                        "fields and the comma in numbers; the same columns as --csv"));
    command.add_flag("--stamp", flags.stamp, Tr("with CSV: a first line '# ' with the inputs and the version"));
}

Format FormatOf(const CsvFlags& flags, bool json) {
    // --csv-locale alone also counts as CSV, so it too conflicts with --json and is enough for
    // --stamp.
    const bool csv = flags.csv || flags.locale;
    if (json && csv) throw UsageError(Text(N_("--csv excludes --json")));
    if (flags.stamp && !csv) throw UsageError(Text(N_("--stamp needs --csv or --csv-locale")));
    return json ? Format::Json : csv ? Format::Csv : Format::Text;
}

CsvStyle CsvStyleOf(const CsvFlags& flags, const NumberStyle& locale) {
    return flags.locale ? CsvStyle::Spreadsheet(locale.Separator()) : CsvStyle::Programs();
}

NumberStyle TakeTableOptions(TableOptions& options, const CommonFlags& flags, const CsvFlags& csv, bool json,
                             bool strict) {
    options.strict = strict;
    options.format = FormatOf(csv, json);
    options.erase = flags.erase;
    options.write = flags.write;
    // The locale's style is read once and used twice: for the CSV separator, and as the return
    // value for the texts a person reads.
    const NumberStyle style = LocaleNumberStyle();
    options.csvStyle = CsvStyleOf(csv, style);
    options.stamp = csv.stamp;
    return style;
}

}  // namespace tirvalo::cli
