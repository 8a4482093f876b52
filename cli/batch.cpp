/*
 * Reads case lines from a descriptor and turns each into one JSON row in a RowSink's buffer. Each
 * line is split into clock, period or frequency, and duration, plus optional flags, and then
 * evaluated. Blank lines and lines starting with '#' are skipped but still counted, so row numbers
 * match line numbers. A line that fails becomes a failure row carrying its line number, and its
 * localized message is reported; over-long lines are cut short the same way. A failed read or a
 * NUL byte flushes the earlier rows and throws a RunError. BatchRow builds a single line's row
 * into its own buffer.
 */
#include "batch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "evaluation.h"
#include "failure.h"
#include "line_reader.h"
#include "messages.h"
#include "quoted_text.h"
#include "row_sink.h"
#include "writers.h"

namespace tirvalo::cli {
namespace {

// Strips spaces, tabs, CRs and LFs from both ends, and returns empty when nothing else is left;
// for example, "  4МГц\r" becomes "4МГц".
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Splits at every ';' and keeps empty fields: "a;;b" gives "a", "", "b", a line with no semicolon
// gives one field, and a trailing ';' gives a trailing empty field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t semicolon = line.find(';', start);
        fields.push_back(line.substr(start, semicolon - start));
        if (semicolon == std::string::npos) return fields;
        start = semicolon + 1;
    }
}

CaseTexts CaseOf(const std::string& line) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() < 3) throw UsageError(Text(N_("needs clock; period or frequency; duration")));
    CaseTexts c{f[0], f[1], f[2]};
    // Fields after the third are flags, each trimmed before matching. Empty flags are ignored, so
    // a trailing ';' is accepted, and a repeated flag just sets the same value again.
    for (size_t i = 3; i < f.size(); ++i) {
        const std::string flag = Trim(f[i]);
        if (flag == "erase")
            c.Erase = true;
        else if (flag == "write")
            c.Write = true;
        else if (!flag.empty())
            throw UsageError(Text(N_("unknown flag '%1' (erase, write)"), {tirvalo::EscapeForMessage(flag)}));
    }
    return c;
}

// Shown only where a person watches standard error apart from the rows:
// not when both go to the same terminal.
bool ProgressWanted() {
    // No progress when standard error is not a terminal. When only standard error is one, progress
    // is shown. When both are terminals, progress is shown only if they are different devices, or
    // if either fstat fails.
    if (!isatty(STDERR_FILENO)) return false;
    if (!isatty(STDOUT_FILENO)) return true;
    struct stat out {
    }, err{};
    return fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0 || out.st_rdev != err.st_rdev;
}

class Progress {
public:
    explicit Progress(long long size) : size_(size), shown_(ProgressWanted()), start_(Clock::now()) {}
    void update(long long lines, long long bytes) {
        lines_ = lines;
        bytes_ = bytes;
        // The state is always stored so that finish shows the final count. Drawing is checked only
        // on every 1024th line, never in the first second, and at most once every 200 ms.
        if (!shown_ || (lines & 1023) != 0) return;
        const auto now = Clock::now();
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) return;
        last_ = now;
        ShowProgress(Line());
    }
    // The last state, 100 % where the size was known.
    void finish() {
        if (shown_) EndProgress(Line());
    }

private:
    std::string Line() const {
        if (size_ <= 0) return Text(N_("lines: %1"), {std::to_string(lines_)}).Local();
        // The percentage stops at 100; for example, 512 of 2048 bytes gives 25. A size of zero or
        // less means unknown, so only the line count is shown.
        const long long percent = bytes_ >= size_ ? 100 : bytes_ * 100 / size_;
        return Text(N_("lines: %1 (%2 %)"), {std::to_string(lines_), std::to_string(percent)}).Local();
    }

    using Clock = std::chrono::steady_clock;
    long long size_, lines_ = 0, bytes_ = 0;
    bool shown_;
    Clock::time_point start_, last_;
};

// Cuts the buffer back to where this row began, so that any part of a row written before the
// failure is dropped, then writes the failure row in its place.
void WriteFailure(std::string& out, std::size_t start, const Failure& f, long long number) {
    out.resize(start);
    JsonWriter w(out);
    WriteFailureJson(w, f, number);
}

// Appends the row of a line that is no blank or comment.
void AppendRow(std::string& out, const std::string& trimmed, long long number, Row& row) {
    // failed is set first, so that every way out of this function except the success return leaves
    // the row marked as failed.
    const size_t start = out.size();
    row.failed = true;
    try {
        const Evaluation e = EvaluateTexts(CaseOf(trimmed));
        if (const CaseResult* r = e.Result()) {
            JsonWriter w(out);
            output::CaseJsonExtras extras;
            extras.line = number;
            output::WriteCaseJson(w, e.Input, *r, extras);
            for (Warning warning : r->Warnings) row.warnings.push_back(WarningText(warning).Local());
            row.failed = false;
            return;
        }
        WriteFailure(out, start, FailureOf(*e.Error()), number);
        row.localMessage = TextOf(*e.Error()).Local();
    } catch (const UsageError& e) {
        WriteFailure(out, start, {"UsageError", e.what()}, number);
        row.localMessage = e.Local();
    } catch (const std::exception& e) {
        // The escaped text serves both as the reported message and as the failure row's message.
        row.localMessage = tirvalo::EscapeForMessage(e.what());
        WriteFailure(out, start, {"InternalError", row.localMessage}, number);
    } catch (...) {
        row.localMessage = Tr("unknown error");
        WriteFailure(out, start, {"InternalError", "unknown error"}, number);
    }
}

// The input's end, early: a read that failed or a NUL byte in line `number`.
RunError ReadError(const std::string& name, long long number, const LineReader& reader) {
    // A nonzero reader error means the read failed; otherwise the early stop was caused by a NUL
    // byte.
    if (reader.Error() != 0) return RunError(SystemError(name, reader.Error()));
    return RunError(Text(N_("%1:%2: a NUL byte: the input is not text"), {name, std::to_string(number)}));
}

}  // namespace

// A single line into a Row of its own: nullopt for a blank or comment line, and otherwise a row
// whose json holds either the result or the failure.
std::optional<Row> BatchRow(const std::string& line, long long number) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') return std::nullopt;
    Row row;
    AppendRow(row.json, trimmed, number, row);
    return row;
}

// Returns false if any line failed, was too long, or, when strict is set, carried warnings. Throws
// a RunError on a failed read or a NUL byte.
bool RunBatch(const BatchSource& in, std::ostream& out, bool strict) {
    bool allGood = true;
    long long number = 0;
    Progress progress(in.size);
    RowSink sink(out);
    std::string& buffer = sink.Buffer();
    std::string line;
    LineReader reader(in.fd);
    for (;;) {
        LineReader::Got got = reader.Next(line);
        if (got == LineReader::Got::End) break;
        // A failed read does not count a line, so its error names the last line that was read; a
        // line holding a NUL is counted and named.
        if (got != LineReader::Got::Failed) ++number;
        if (got == LineReader::Got::Failed || got == LineReader::Got::NotText) {
            // The rows already built are written out before the throw, so the output keeps every
            // row before the bad line.
            sink.Flush();
            throw ReadError(in.name, number, reader);
        }
        progress.update(number, reader.BytesRead());
        const std::string where = in.name + ":" + std::to_string(number) + ": ";
        if (got == LineReader::Got::TooLong) {
            // Said at once, and the rows before it shown: the rest of the
            // line may be long in coming, or never end.
            const Text message(N_("the line is more than %1 bytes long: %2"),
                               {std::to_string(kMaxLineBytes), QuoteStart(line)});
            JsonWriter w(buffer);
            WriteFailureJson(w, {"LineTooLong", message.English()}, number);
            buffer += '\n';
            allGood = false;
            Report(where + message.Local());
            if (!sink.Flush() || !out.flush()) break;
            // Reads on to the end of the over-long line; any result from SkipRest other than
            // TooLong is treated as a read error.
            got = reader.SkipRest();
            if (got != LineReader::Got::TooLong) throw ReadError(in.name, number, reader);
            continue;
        }
        // On the first line only, these three leading bytes are removed before trimming.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string trimmed = Trim(line);
        // Skipped lines still used up their number above, so later rows keep their file line
        // numbers.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        Row row;
        AppendRow(buffer, trimmed, number, row);
        if (row.failed) {
            allGood = false;
            Report(where + row.localMessage);
        } else if (strict && !row.warnings.empty()) {
            allGood = false;
            for (const std::string& w : row.warnings) Report(where + Text(N_("warning: %1"), {w}).Local());
        }
        buffer += '\n';
        // A failed write is reported once the output is finished.
        if (!sink.RowDone()) break;
    }
    // Shows the final line count, which is 100 % when the size was known.
    progress.finish();
    sink.Flush();
    return allGood;
}

}  // namespace tirvalo::cli
