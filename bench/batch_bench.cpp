// The batch mode on 100,000 generated lines beside a floor: the same lines
// split and evaluated by the core, their numbers written by std::to_chars
// into one buffer. The rest is reading the lines and the JSON's layout.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <vector>

#include "batch.h"
#include "evaluation.h"
#include "timer_settings.h"
#include "units.h"

namespace {

// Output to nowhere, as the sweep benchmark writes it: the cost of the rows,
// not of keeping them.
class Discard : public std::streambuf {
protected:
    // Returning the character, rather than end-of-file, tells the stream that the write succeeded,
    // so the stream never enters a failed state even though every byte is dropped.
    int_type overflow(int_type c) override { return c; }
    // Reports all n bytes as written, so bulk writes are also accepted whole and discarded.
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// One input line's three integers: the clock in MHz, and the period and duration in microseconds.
struct Case {
    int clockMHz, periodUs, durationUs;
};

// The cases are built once, on the first call, and kept in a static, so Text and every benchmark's
// item count see the same 100,000 cases; the fixed seed gives the same cases on every run.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = [] {
        std::mt19937 random(20261216);
        const int clocks[] = {1, 4, 8, 16, 20};
        std::vector<Case> c(100000);
        // The clock is one of five values, the period is 1 to 1000 and the duration is 0 to 199,
        // so the duration can be zero or longer than the period, for example a period of 50 with a
        // duration of 150.
        for (Case& k : c) k = {clocks[random() % 5], int(random() % 1000) + 1, int(random() % 200)};
        return c;
    }();
    return cases;
}

// Each case becomes "clock; period; duration" with unit suffixes, and every line, including the
// last, ends in '\n', which BM_Floor's splitting relies on.
std::string Text() {
    std::string text;
    for (const Case& c : Cases())
        text += std::to_string(c.clockMHz) + "МГц; " + std::to_string(c.periodUs) + "мкс; " +
                std::to_string(c.durationUs) + "мкс\n";
    return text;
}

void BM_BatchLines(benchmark::State& state) {
    const std::string text = Text();
    // The batch reads a file descriptor: the lines in a file of their own.
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
    const int fd = fileno(file);
    for (auto _ : state) {
        // The descriptor is rewound before each pass; without this, every pass after the first
        // would start at the end of the file and read no lines.
        lseek(fd, 0, SEEK_SET);
        Discard discard;
        std::ostream out(&discard);
        // The source is the descriptor, the text's byte count and the name "-". With strict off,
        // rows that carry warnings do not count against the result and are not reported.
        benchmark::DoNotOptimize(tirvalo::cli::RunBatch({fd, static_cast<long long>(text.size()), "-"}, out, false));
    }
    std::fclose(file);
    // One item is one line, so items per second compare directly with BM_Floor.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Cases().size()));
}
BENCHMARK(BM_BatchLines)->Unit(benchmark::kMillisecond);

// Appends v in std::to_chars's shortest round-trip form, then a comma; 32 bytes hold any double in
// that form.
void Put(std::string& out, double v) {
    char b[32];
    out.append(b, std::to_chars(b, b + sizeof b, v).ptr - b);
    out += ',';
}

// The floor: the same lines split by hand and evaluated by the same core, with no JSON layout and
// no line reading from a descriptor.
void BM_Floor(benchmark::State& state) {
    const std::string text = Text();
    std::string buffer;
    buffer.reserve(1 << 17);
    for (auto _ : state) {
        std::size_t start = 0;
        while (start < text.size()) {
            // Every line in Text ends with '\n', so find never returns npos here.
            const std::size_t end = text.find('\n', start);
            const std::string_view line(text.data() + start, end - start);
            start = end + 1;
            // The line is split at its first two semicolons, and the fields are left untrimmed,
            // just as the batch passes them to EvaluateTexts.
            const std::size_t a = line.find(';'), b = line.find(';', a + 1);
            const tirvalo::Evaluation e =
                tirvalo::EvaluateTexts({std::string(line.substr(0, a)), std::string(line.substr(a + 1, b - a - 1)),
                                        std::string(line.substr(b + 1))});
            // An evaluation holds either a result or an error, so exactly one of the two branches
            // writes this line.
            if (const tirvalo::CaseResult* r = e.Result()) {
                const tirvalo::BytesOutcome& o = r->Calculated;
                for (std::uint8_t x : o.Bytes) Put(buffer, x);
                for (double v : {o.Settings.MaxPeriod, o.Settings.DurationStep, o.Achieved.Period, o.Achieved.Frequency,
                                 o.Achieved.Duration, o.Achieved.DutyRatio.value_or(0), o.Exact.Period.Value,
                                 o.Exact.Period.Relative.value_or(0), o.Exact.Duration.Value,
                                 o.Exact.Duration.Relative.value_or(0)})
                    Put(buffer, v);
            } else {
                buffer += e.Error()->Message;
            }
            buffer += '\n';
            // Once the buffer reaches 64 KiB it is marked as used and cleared; with 128 KiB
            // reserved, it does not reallocate while each line adds less than 64 KiB.
            if (buffer.size() >= 1 << 16) {
                benchmark::DoNotOptimize(buffer.data());
                buffer.clear();
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Cases().size()));
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

// Only the calculation: the integers are converted straight to hertz and seconds, with no text
// parsing and no output.
void BM_CoreAlone(benchmark::State& state) {
    for (auto _ : state) {
        for (const Case& c : Cases()) {
            const double F = tirvalo::ToHertz(c.clockMHz, tirvalo::FrequencyUnit::Megahertz);
            benchmark::DoNotOptimize(tirvalo::CalculateTimerSettings(
                F, tirvalo::ToSeconds(c.periodUs, tirvalo::TimeUnit::Microsecond),
                tirvalo::ToSeconds(c.durationUs, tirvalo::TimeUnit::Microsecond), false, false));
        }
    }
}
BENCHMARK(BM_CoreAlone)->Unit(benchmark::kMillisecond);

}  // namespace
