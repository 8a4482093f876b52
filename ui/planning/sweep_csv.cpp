/*
 * Builds single CSV lines for a sweep through the shared writer: a "#" comment naming the
 * settings, the header, and each row. Each call fills a fresh string and cuts the writer's
 * trailing CRLF, so the caller chooses the line ends.
 */
#include "sweep_csv.h"

#include "numbers.h"
#include "sweep_rows.h"

using namespace tirvalo;
using tirvalo::output::CsvStyle;

namespace SweepCsv {
namespace {

void Number(std::string& out, double value) { output::AppendCsvNumber(out, value); }

// The writer ends each record with CRLF; a line is handed out without it.
std::string WithoutEnd(std::string record) {
    // Cuts two characters whatever they are, relying on the record ending in CRLF.
    record.resize(record.size() - 2);
    return record;
}

}  // namespace

std::string CommentLine(const SweepSettings& s) {
    std::string line = "# tirvalo " TIRVALO_VERSION " sweep: clock ";
    Number(line, s.F);
    line += " Hz, ";
    line += s.Of == SweepOf::Period ? "period " : "frequency ";
    Number(line, s.Start);
    line += "..";
    Number(line, s.Stop);
    line += " step ";
    Number(line, s.Step);
    // The step's unit follows the swept quantity: seconds for a period, hertz for a frequency.
    line += s.Of == SweepOf::Period ? " s, " : " Hz, ";
    line += s.Holds == SweepHolds::Duration ? "duration " : "duty ";
    Number(line, s.Fixed);
    // Only a held duration carries a unit; a held duty is written bare.
    if (s.Holds == SweepHolds::Duration) line += " s";
    if (s.Erase) line += ", erase";
    if (s.Write) line += ", write";
    return line;
}

std::string HeaderLine(const CsvStyle& style) {
    std::string out;
    output::CsvWriter w(out, style);
    output::SweepCsvHeader(w);
    return WithoutEnd(std::move(out));
}

std::string RowLine(const SweepRow& row, const CsvStyle& style) {
    std::string out;
    output::CsvWriter w(out, style);
    output::SweepCsvRow(w, row);
    return WithoutEnd(std::move(out));
}

// Full stops as the decimal mark whatever the separator, e.g. a tab for copied rows.
std::string HeaderLine(char separator) { return HeaderLine(CsvStyle{separator, "."}); }

std::string RowLine(const SweepRow& row, char separator) { return RowLine(row, CsvStyle{separator, "."}); }

}  // namespace SweepCsv
