// tirvalo-cli crystals: which clock of a list gives the wanted period and
// duration best, exact ones first.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "byte_texts.h"
#include "case_texts.h"
#include "crystal_search.h"
#include "crystal_text.h"
#include "csv_flags.h"
#include "line_reader.h"
#include "messages.h"
#include "plan_args.h"
#include "quoted_text.h"
#include "row_sink.h"
#include "subcommand.h"

namespace tirvalo::cli {
namespace {

// Adds PERIOD DURATION and the clock list's source to the table options; format, CSV style, stamp,
// erase, write and strict are read from those options.
struct CrystalsArgs : TableOptions {
    std::vector<std::string> quantities;  // PERIOD DURATION
    std::string clocks;                   // a file, "-" or empty for the shipped list
};

// The list's lines, each at most kMaxLineBytes: a longer one (or one that
// never ends) is refused as soon as it is seen, and so is a NUL byte.
std::string ReadList(int fd, const std::string& name) {
    // Returns the list with each accepted line followed by '\n', which is the form LineOf counts
    // lines in. A read failure or a NUL byte is a RunError; an overlong line is a usage error
    // quoting its start.
    std::string text, line;
    LineReader reader(fd);
    // Lines are numbered from 1 so that messages can quote the number.
    for (long long number = 1;; ++number) {
        const LineReader::Got got = reader.Next(line);
        if (got == LineReader::Got::End) return text;
        if (got == LineReader::Got::Failed) throw RunError(SystemError(EscapeForMessage(name), reader.Error()));
        if (got == LineReader::Got::NotText)
            throw RunError(
                Text(N_("%1:%2: a NUL byte: the input is not text"), {EscapeForMessage(name), std::to_string(number)}));
        if (got == LineReader::Got::TooLong)
            throw UsageError(Text(
                N_("%1:%2: the line is more than %3 bytes long: %4"),
                {EscapeForMessage(name), std::to_string(number), std::to_string(kMaxLineBytes), QuoteStart(line)}));
        text += line;
        text += '\n';
    }
}

// Line `number` (from 1) of a list's text as the list reads it: without its
// line end, a byte-order mark or the blanks at its ends.
std::string LineOf(const std::string& text, int number) {
    // Walks to the start of line `number` by skipping number-1 newlines. For "a\nb\n", number 2
    // starts at offset 2 and gives "b". Number 3 starts at offset 4, past the last line end, and
    // gives an empty line.
    std::size_t start = 0;
    for (int i = 1; i < number && start != std::string::npos; ++i) {
        start = text.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return {};
    std::string line = text.substr(start, text.find('\n', start) - start);
    // A byte-order mark is dropped only from the first line.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    // A list's line is read with its blanks and a CR at its end dropped.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::vector<ClockEntry> ClocksOf(const std::string& file) {
    // An empty file name selects the shipped list.
    if (file.empty()) return ShippedClockList();
    std::string text;
    if (file == "-") {
        text = ReadList(STDIN_FILENO, file);
    } else {
        const int fd = OpenForReading(file);
        if (fd < 0) throw RunError(SystemError(EscapeForMessage(file), errno));
        // The descriptor is closed on any exception from ReadList before the exception is
        // rethrown.
        try {
            text = ReadList(fd, file);
        } catch (...) {
            close(fd);
            throw;
        }
        close(fd);
    }
    const auto parsed = ParseClockList(text);
    if (const auto* e = std::get_if<ClockListError>(&parsed)) {
        // An error without a line number concerns the whole list and is prefixed with the escaped
        // file name.
        if (!e->Line) throw InputError({e->Report.Kind, EscapeForMessage(file) + ": " + e->Report.Message});
        // The line's fault as the single case reports its clock.
        const Evaluation asClock = EvaluateTexts({LineOf(text, e->Line), "1мс", "0мкс"});
        const ErrorReport* own = asClock.Error();
        throw InputError(own ? *own : e->Cause, EscapeForMessage(file) + ":" + std::to_string(e->Line) + ": ", e->Line);
    }
    return std::get<std::vector<ClockEntry>>(parsed);
}

// One JSON row for a ranked clock: rank, clock in hertz, whether it is exact, the planning answer
// and the inputs.
void JsonRanked(std::string& out, int rank, const RankedClock& c, const Inputs& inputs) {
    JsonWriter w(out);
    w.BeginObject();
    w.Key("rank");
    w.Integer(rank);
    w.Key("clock");
    w.Number(c.Clock.Hz);
    w.Key("exact");
    w.Bool(c.Exact);
    output::WritePlanningAnswer(w, *c.Case.Result());
    WriteInputs(w, inputs);
    w.EndObject();
    out += '\n';
}

void JsonRefused(std::string& out, const RefusedClock& c, const Inputs& inputs) {
    JsonWriter w(out);
    w.BeginObject();
    w.Key("clock");
    w.Number(c.Clock.Hz);
    WriteErrorMember(w, *c.Case.Error());
    WriteInputs(w, inputs);
    w.EndObject();
    out += '\n';
}

void CsvHeader(CsvWriter& w) {
    // The column order here must match both CsvRanked and CsvRefused field for field.
    for (const char* name : {"rank", "clock", "exact", "prescaler", "byte1", "byte2", "byte3"}) w.Field(name);
    AchievedCsvHeader(w);
    w.Field("error_kind");
    w.Field("warnings");
    output::CalculatedBytesCsvHeader(w);
    w.EndRecord();
}

// The ranked row shows the nearest bytes, leaves error_kind empty, and puts the calculated bytes
// in the trailing columns.
void CsvRanked(CsvWriter& w, int rank, const RankedClock& c) {
    const CaseResult& r = *c.Case.Result();
    const BytesOutcome& o = r.Nearest;
    w.Integer(rank);
    w.Number(c.Clock.Hz);
    w.Bool(c.Exact);
    w.Integer(o.Settings.Prescaler);
    BytesCsv(w, o.Bytes);
    AchievedCsv(w, o);
    w.Empty();
    WarningsCsv(w, r.Nearest.Warnings);
    output::CalculatedBytesCsv(w, &r);
    w.EndRecord();
}

void CsvRefused(CsvWriter& w, const RefusedClock& c) {
    w.Empty();
    w.Number(c.Clock.Hz);
    // Five empty fields stand for exact, prescaler and the three bytes, keeping the columns
    // aligned with the header.
    for (int i = 0; i < 5; ++i) w.Empty();
    NoAchievedCsv(w);
    w.Field(ErrorKindName(c.Case.Error()->Kind));
    w.Empty();
    output::CalculatedBytesCsv(w, nullptr);
    w.EndRecord();
}

int Run(const CrystalsArgs& a, std::ostream& out, const NumberStyle& style) {
    const std::vector<std::string> q = QuantitiesOf(a.quantities, 2, "PERIOD DURATION");
    // The wanted period is read as the single case reads it, so a frequency is turned into a
    // period the way the window's period field shows it.
    const double T = WantedPeriodOf(q[0]);
    const Given D = ReadGiven(q[1], UnitKind::Time);
    Inputs inputs("crystals", a.erase, a.write);
    if (!a.clocks.empty()) inputs.Add("clocks", a.clocks);
    inputs.Add("period", SpacedText(q[0]));
    inputs.Add("duration", D.Text);
    // A frequency stays the wanted frequency.
    const auto f = EvaluateTexts({"1МГц", q[0], "0мкс"}).Input.WantedFrequency;
    const CrystalSearch search = SearchCrystals(T, D.Base, a.erase, a.write, ClocksOf(a.clocks), f);

    RowSink sink(out);
    std::string& buffer = sink.Buffer();
    CsvWriter csv(buffer, a.csvStyle);
    // Both writers append to the same buffer, but only the one for the chosen format ever writes.
    TextTable table = output::CrystalTable(buffer);
    if (a.format == Format::Csv) {
        if (a.stamp) csv.Comment(inputs.Line());
        CsvHeader(csv);
    } else if (a.format == Format::Text) {
        buffer += inputs.Line(true) + "\n";
        buffer += output::ExactCountLine(search);
        table.Header();
    }
    int rank = 0;
    for (const RankedClock& c : search.Ranked) {
        ++rank;
        switch (a.format) {
            case Format::Json: JsonRanked(buffer, rank, c, inputs); break;
            case Format::Csv: CsvRanked(csv, rank, c); break;
            case Format::Text: table.Row(output::RankedClockCells(rank, c, style)); break;
        }
        // The sink is told after each complete row.
        sink.RowDone();
    }
    for (const RefusedClock& c : search.Refused) {
        switch (a.format) {
            case Format::Json: JsonRefused(buffer, c, inputs); break;
            case Format::Csv: CsvRefused(csv, c); break;
            case Format::Text: table.Row(output::RefusedClockCells(c, style)); break;
        }
        sink.RowDone();
    }
    // With no ranked clock, the message is reported and the run ends with exit code 1.
    if (search.Ranked.empty()) Report(Text(N_("every clock of the list is refused")).Local());
    // A failed write is reported by main.
    bool warned = false;
    // Only ranked clocks can warn; refused clocks have no answer.
    for (const RankedClock& r : search.Ranked) warned = warned || !r.Answer().Warnings.empty();
    // Exit 0 needs a successful flush and at least one ranked clock. StrictCode can then fail a
    // run with warnings.
    return StrictCode(sink.Flush() && !search.Ranked.empty() ? 0 : 1, a.strict, warned);
}

}  // namespace

Subcommand AddCrystalsCommand(CLI::App& program) {
    auto args = std::make_shared<CrystalsArgs>();
    auto flags = std::make_shared<CommonFlags>();
    auto csv = std::make_shared<CsvFlags>();
    CLI::App* c = program.add_subcommand(
        "crystals",
        Tr("which clock of a list gives the wanted period and duration best: for each clock the bytes and their "
           "deviations, ranked by the larger of the relative period and duration deviations, smallest first (equal "
           "ones by the lower clock), so the exact clocks come first and are counted; then the clocks that are "
           "refused, in list order; by default the shipped list of common crystals from 1 to 40 МГц; exit code 1 "
           "when every clock is refused"));
    AddCommonFlags(*c, *flags);
    c->add_option("--clocks", args->clocks,
                  Tr("the clocks from FILE (- for standard input), one a line as on the command line (3,6864МГц); "
                     "blank lines and lines starting with # are skipped"))
        ->type_name(Tr("FILE"));
    AddCsvFlags(*c, *csv);
    c->add_option("quantities", args->quantities, Tr("PERIOD DURATION"))->type_name(Tr("QUANTITY"))->required();
    return {c, [=](bool json, bool strict) {
                return RunGuarded(json, [&] {
                    // TakeTableOptions runs inside RunGuarded, so its errors are reported like
                    // those of the run itself.
                    const NumberStyle style = TakeTableOptions(*args, *flags, *csv, json, strict);
                    return Run(*args, std::cout, style);
                });
            }};
}

}  // namespace tirvalo::cli
