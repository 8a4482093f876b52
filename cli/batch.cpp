#include "batch.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include "calculation.h"
#include "case_json.h"
#include "evaluation.h"
#include "json_writer.h"
#include "messages.h"
#include "quantity.h"
#include "quoted_text.h"
#include "row_sink.h"

namespace tirvalo::cli {
namespace {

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

Case CaseOf(const std::string& line) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() < 3) throw UsageError(Text(N_("needs clock; period or frequency; duration")));
    Case c{f[0], f[1], f[2]};
    for (size_t i = 3; i < f.size(); ++i) {
        const std::string flag = Trim(f[i]);
        if (flag == "erase")
            c.erase = true;
        else if (flag == "write")
            c.write = true;
        else if (!flag.empty())
            throw UsageError(Text(N_("unknown flag '%1' (erase, write)"), {tirvalo::EscapeForMessage(flag)}));
    }
    return c;
}

class Progress {
public:
    explicit Progress(long long size) : size_(size), shown_(isatty(STDERR_FILENO)), start_(Clock::now()) {}
    void update(long long lines, long long bytes) {
        if (!shown_ || (lines & 1023) != 0) return;
        const auto now = Clock::now();
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) return;
        last_ = now;
        if (size_ > 0)
            std::fprintf(stderr, "\rстрок: %lld (%lld %%)", lines, bytes * 100 / size_);
        else
            std::fprintf(stderr, "\rстрок: %lld", lines);
        drawn_ = true;
    }
    ~Progress() {
        if (drawn_) std::fputc('\n', stderr);
    }

private:
    using Clock = std::chrono::steady_clock;
    long long size_;
    bool shown_, drawn_ = false;
    Clock::time_point start_, last_;
};

}  // namespace

namespace {

using output::JsonWriter;

void WriteFailureJson(JsonWriter& w, const Failure& f, long long line) {
    output::WriteFailureJson(w, f.kind, f.message, line);
}

// Appends the row of a line that is no blank or comment; whether it failed.
bool AppendRow(std::string& out, const std::string& trimmed, long long number, std::string& localMessage) {
    const size_t start = out.size();
    JsonWriter w(out);
    try {
        const Case c = CaseOf(trimmed);
        const auto outcome = Calculate(c);
        if (const auto* r = std::get_if<Result>(&outcome)) {
            const Evaluation e = Evaluate({r->F, r->T, r->D, c.erase, c.write});
            output::CaseJsonExtras extras;
            extras.line = number;
            output::WriteCaseJson(w, e.Input, *e.Result(), extras);
            return false;
        }
        const Failure& f = std::get<Failure>(outcome);
        WriteFailureJson(w, f, number);
        localMessage = f.message;
        return true;
    } catch (const UsageError& e) {
        out.resize(start);
        JsonWriter again(out);
        WriteFailureJson(again, {"UsageError", e.what()}, number);
        localMessage = e.Local();
    } catch (const std::exception& e) {
        out.resize(start);
        localMessage = tirvalo::EscapeForMessage(e.what());
        JsonWriter again(out);
        WriteFailureJson(again, {"InternalError", localMessage}, number);
    } catch (...) {
        out.resize(start);
        localMessage = Tr("unknown error");
        JsonWriter again(out);
        WriteFailureJson(again, {"InternalError", "unknown error"}, number);
    }
    return true;
}

}  // namespace

std::optional<Row> BatchRow(const std::string& line, long long number) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') return std::nullopt;
    Row row;
    row.failed = AppendRow(row.json, trimmed, number, row.localMessage);
    return row;
}

bool RunBatch(std::istream& in, std::ostream& out, long long size, const std::string& name) {
    bool allGood = true;
    long long number = 0, bytes = 0;
    Progress progress(size);
    RowSink sink(out);
    std::string& buffer = sink.Buffer();
    std::string line, localMessage;
    while (std::getline(in, line)) {
        ++number;
        bytes += static_cast<long long>(line.size()) + 1;
        progress.update(number, bytes);
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (AppendRow(buffer, trimmed, number, localMessage)) {
            allGood = false;
            Report(name + ":" + std::to_string(number) + ": " + localMessage);
        }
        buffer += '\n';
        // A failed write is reported once the output is finished.
        if (!sink.RowDone()) break;
    }
    sink.Flush();
    if (in.bad()) throw RunError(SystemError(name, errno));
    return allGood;
}

}  // namespace tirvalo::cli
