#include "batch.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>

#include "calculation.h"
#include "messages.h"
#include "output.h"
#include "printable.h"
#include "quantity.h"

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
            throw UsageError(Text(N_("unknown flag '%1' (erase, write)"), {Printable(flag)}));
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

std::string JsonLine(const nlohmann::json& j) {
    // Replacing is only a safety net: every quoted text is printable already.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<Row> BatchRow(const std::string& line) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') return std::nullopt;
    try {
        const auto outcome = Calculate(CaseOf(trimmed));
        if (const auto* r = std::get_if<Result>(&outcome)) return Row{JsonReport(*r), ""};
        const Failure& f = std::get<Failure>(outcome);
        return Row{JsonFailure(f), f.message};
    } catch (const UsageError& e) {
        return Row{JsonFailure({"UsageError", e.what()}), e.Local()};
    } catch (const std::exception& e) {
        return Row{JsonFailure({"InternalError", Printable(e.what())}), Printable(e.what())};
    } catch (...) {
        return Row{JsonFailure({"InternalError", "unknown error"}), Tr("unknown error")};
    }
}

bool RunBatch(std::istream& in, std::ostream& out, long long size, const std::string& name) {
    bool allGood = true;
    long long number = 0, bytes = 0;
    Progress progress(size);
    std::string line;
    while (std::getline(in, line)) {
        ++number;
        bytes += static_cast<long long>(line.size()) + 1;
        progress.update(number, bytes);
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        std::optional<Row> row = BatchRow(line);
        if (!row) continue;
        row->json["line"] = number;
        if (row->json.contains("error")) {
            allGood = false;
            Report(name + ":" + std::to_string(number) + ": " + row->localMessage);
        }
        // A failed write is reported once the output is finished.
        if (!(out << JsonLine(row->json))) break;
    }
    if (in.bad()) throw RunError(SystemError(name, errno));
    return allGood;
}

}  // namespace tirvalo::cli
